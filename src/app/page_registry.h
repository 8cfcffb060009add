#pragma once
#include "app/frame.h"

namespace velmora::app {
// Registers what each PageKind builds. The one place that knows every page.
void RegisterPages(Frame& frame);
}  // namespace velmora::app
