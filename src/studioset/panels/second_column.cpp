#include "studioset/panels/second_column.h"

namespace velmora::studioset {

SecondColumn::SecondColumn(PageModel& model, Send send, QWidget* parent)
    : QWidget(parent), model(model), send(std::move(send)) {}

void SecondColumn::ShowModel() {}
void SecondColumn::SetEditable(bool editable) { setEnabled(editable); }

}  // namespace velmora::studioset
