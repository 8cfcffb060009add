#include "studioset/module_question.h"

#include <utility>

namespace velmora::studioset {

void ConfirmForModule(platform::Dialogs& dialogs, QWidget* parent, const QString& title, const QString& text,
                      const QStringList& buttons, int keep, QObject* context, const Link& link,
                      std::function<void(int chosen)> answered, std::function<void()> lostWhileAsked) {
    // Without a link there is no module the question is about, and nothing its answer could reach.
    const core::MIDI* module = link ? link() : nullptr;
    const core::ModuleAsked asked = core::ModuleAsked::Of(module);
    dialogs.Confirm(parent, title, text, buttons, keep, context,
                    [link, asked, keep, answered = std::move(answered), lost = std::move(lostWhileAsked)](int chosen) {
                        // Closed without a choice (-1) changes nothing either way.
                        const bool writes = chosen >= 0 && chosen != keep;
                        if (writes && asked.link != nullptr && !asked.StillSame(link())) {
                            if (lost) lost();
                            chosen = keep;
                        }
                        if (answered) answered(chosen);
                    });
}

}  // namespace velmora::studioset
