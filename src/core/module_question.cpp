#include "core/module_question.h"

#include "core/midi.h"

#include <cstdint>
#include <utility>

namespace velmora::core {
namespace {

// The module a question was asked about: the link and how many times its ports had been lost when
// it was asked.
struct ModuleAsked {
    const MIDI* link = nullptr;
    std::uint64_t losses = 0;

    static ModuleAsked Of(const MIDI* midi) { return {midi, midi ? midi->Losses() : 0}; }
    // The same link, not lost now and not lost since the question was asked.
    bool StillSame(const MIDI* midi) const {
        return midi != nullptr && midi == link && !midi->Lost() && midi->Losses() == losses;
    }
};

}  // namespace

QString LostWhileAskedText() {
    return QStringLiteral("The INTEGRA-7 was switched off while the question was open, so nothing was stored, deleted, "
                          "reset or changed. Please ask again.");
}

void ConfirmForModule(platform::Dialogs& dialogs, ModuleQuestion question, std::function<void(int chosen)> answered) {
    // Without a link there is no module the question is about, and nothing its answer could reach.
    const MIDI* module = question.link ? question.link() : nullptr;
    const ModuleAsked asked = ModuleAsked::Of(module);
    dialogs.Confirm(question.parent, question.title, question.text, question.buttons, question.keep, question.context,
                    [link = std::move(question.link), asked, keep = question.keep, answered = std::move(answered),
                     failed = std::move(question.showFailure)](int chosen) {
                        // Closed without a choice (-1) changes nothing either way.
                        const bool writes = chosen >= 0 && chosen != keep;
                        if (writes && asked.link != nullptr && !asked.StillSame(link())) {
                            if (failed) failed(LostWhileAskedText());
                            chosen = keep;
                        }
                        if (answered) answered(chosen);
                    });
}

}  // namespace velmora::core
