#pragma once
// The program's frame on the simulated module, with dialogs, file picker, clipboard and settings
// that the tests script or read; every test over it ends by asserting that the module refused nothing.
#include "app/frame.h"
#include "sim/sim_backend.h"

#include <gtest/gtest.h>

namespace velmora {

class FrameOnSim : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(sim.Module().rejected.empty()) << "the simulated module refused a message"; }

    sim::SimBackend sim;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemoryClipboard clipboard;
    platform::MemorySettings settings;
    platform::Services services{&sim, &dialogs, &picker, &clipboard, &settings, 20};
    app::Frame frame{services};
};

}  // namespace velmora
