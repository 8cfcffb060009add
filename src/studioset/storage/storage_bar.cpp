#include "studioset/storage/storage_bar.h"

namespace velmora::studioset {

StorageBar::StorageBar(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* parent)
    : QWidget(parent), model(model), common(std::move(common)), send(std::move(send)) {}

void StorageBar::ShowModel() {}
void StorageBar::SetEditable(bool editable) { setEnabled(editable); }
bool StorageBar::Reply(const core::Bytes&) { return false; }

}  // namespace velmora::studioset
