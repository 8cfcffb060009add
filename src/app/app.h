#pragma once
// The application object: makes the main window with its one frame and shows the main page in it.
#include "app/frame.h"

#include <QMainWindow>

namespace velmora::app {

class App {
public:
    explicit App(platform::Services& services);
    // Creates the frame on the first launch and navigates it to the main page with the launch text;
    // a later launch only activates the window.
    void OnLaunched(const QString& arguments);
    QMainWindow& Window() { return window; }
    Frame* RootFrame() const { return frame; }

private:
    platform::Services& services;
    QMainWindow window;
    Frame* frame = nullptr;
};

}  // namespace velmora::app
