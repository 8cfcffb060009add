#pragma once
// The program's frame with every page registered, shown at 1280 x 800 over the simulated module
// (`Backend`: the simulated module's backend, or one that wraps its ports), with the settings and
// the clipboard in memory and the dialogs and the file picker scripted. `Base` is the test's own
// base (testing::Test, or testing::TestWithParam for a table of cases). Every test over it ends by
// holding that the module refused nothing.
#include "app/frame.h"
#include "app/page_registry.h"
#include "platform/services.h"
#include "sim/sim_backend.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {

template <class Backend = sim::SimBackend, class Base = testing::Test>
class ProgramFrame : public Base {
public:
    sim::SimulatedModule& Module() { return backend.Module(); }

    Backend backend;
    platform::MemorySettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemoryClipboard clipboard;
    platform::Services services{&backend, &dialogs, &picker, &clipboard, &settings, 50};
    std::unique_ptr<app::Frame> frame;

protected:
    void SetUp() override {
        frame = std::make_unique<app::Frame>(services);
        app::RegisterPages(*frame);
        frame->resize(1280, 800);
        frame->show();
    }
    void TearDown() override {
        EXPECT_TRUE(Module().rejected.empty()) << (Module().rejected.empty() ? "" : Module().rejected[0].reason);
    }
};

}  // namespace velmora::test
