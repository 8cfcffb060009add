#pragma once
// The program's own window over the simulated module, started as the user starts it: the settings in
// memory, the dialogs and the file picker scripted, and the main page's question about the user
// tones answered "no scan". What the test sets up before the start (a tone in the module, a value
// in the settings) goes in before Launch.
#include "app/app.h"
#include "app/frame.h"
#include "librarian/main_page.h"
#include "platform/services.h"
#include "sim/sim_backend.h"

#include <QMainWindow>
#include <QString>

#include <memory>

namespace velmora::test {

struct ProgramWindow {
    // Builds the program and launches it; the window opens at the size it opens with.
    QMainWindow& Launch() {
        application = std::make_unique<app::App>(services);
        dialogs.QueueAnswer(2);  // no scan of the user tones
        application->OnLaunched(QString());
        return application->Window();
    }
    QMainWindow& Window() { return application->Window(); }
    app::Frame& Frame() { return *application->RootFrame(); }
    // The main page while it is the one shown, else null.
    librarian::MainPage* Main() { return qobject_cast<librarian::MainPage*>(Frame().CurrentPage()); }
    sim::SimulatedModule& Module() { return backend.Module(); }

    sim::SimBackend backend;
    platform::MemorySettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 50};
    std::unique_ptr<app::App> application;
};

}  // namespace velmora::test
