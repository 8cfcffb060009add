#include "studioset/parts/part_panel.h"

namespace velmora::studioset {

PartPanel::PartPanel(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* parent)
    : QWidget(parent), model(model), common(std::move(common)), send(std::move(send)), searchResults(new QWidget(this)) {
    searchResults->hide();
}

void PartPanel::ShowPart() {}
void PartPanel::SetEditable(bool editable) { setEnabled(editable); }
QWidget* PartPanel::SearchResults() const { return searchResults; }

}  // namespace velmora::studioset
