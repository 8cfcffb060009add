#pragma once
// The program's own frame on the simulated module, with the platform doubles, for the tests of the
// Edit page: the main page comes up without a scan of the user tones, the Edit page opens from its
// edit button, the controls are moved as a user moves them, and every test ends by asserting that
// the module rejected nothing it was sent.
#include "app/frame.h"
#include "core/common_state.h"
#include "editor/edit_page.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/file_picker.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound_devices.h"
#include "sim/sim_backend.h"
#include "support/cuttable_backend.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSize>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace velmora::editor {

class EditPageFixture : public testing::Test {
protected:
    // Some pages want a taller window to show all their rows in a screenshot.
    explicit EditPageFixture(QSize windowSize = {1280, 800}) : windowSize(windowSize) {}

    void SetUp() override;
    void TearDown() override;

    sim::SimulatedModule& Module() { return backend.Module(); }

    // The main page is usable once its start-up with the module has ended.
    bool WaitForMainPage();
    // Opens the editor with the main page's edit button and waits until the tone has been read;
    // null if it did not come.
    Edit* Open();
    // Picks a page in the page selector as the user would, and waits until it stands.
    static bool ChoosePage(Edit* edit, int index);
    // Picks an entry of a selector that rebuilds the page, and waits for the rebuild and `done`.
    static bool Choose(Edit* edit, QComboBox* selector, int index, const std::function<bool()>& done = [] { return true; });
    // The page's return button, then the main page usable again.
    bool Return(Edit* edit);

    // A user's pick in a list, typing in a box, and focus coming to a control.
    static void Pick(QComboBox* combo, int index);
    static void Type(QLineEdit* box, const QString& text);
    static void Focus(QWidget* w);

    // What the module received from the given count of messages on.
    std::vector<platform::MidiMessage> SentSince(std::size_t from);
    std::size_t Dt1sSince(std::size_t from);

    // A picture of the widget among the test screenshots, to be looked at by eye.
    static void Shot(QWidget* w, const QString& name);

    // Its cable can be pulled in the middle of a send (UnplugAfter).
    test::CuttableBackend backend;
    platform::MemorySettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemoryClipboard clipboard;
    platform::FakeSoundDevices sound;
    platform::Services services{&backend, &dialogs, &picker, &clipboard, &settings, 50, &sound};
    std::unique_ptr<app::Frame> frame;
    // The main page's shared state, as the pages it opens get it.
    std::shared_ptr<core::CommonState> state;

private:
    QSize windowSize;
};

}  // namespace velmora::editor
