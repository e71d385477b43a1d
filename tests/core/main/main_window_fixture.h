#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "main/main_window.h"
#include "main/splash_window.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_desktop.h"

namespace kvelbor::testing {

// The program started on the headless desktop in a program folder of its
// own, as its main routine starts it. The splash closes on its own time.
class MainWindowTest : public ::testing::Test {
 protected:
  platform::testing::TempFolder folder;
  platform::ScriptedDesktop desktop;
  std::unique_ptr<platform::Application> app;
  TForm1* form = nullptr;
  int splashesShown = 0;

  std::string exePath() const { return folder / "kvelbor"; }
  // The registry the program uses, its own for every test.
  std::string registryFile() const { return folder / "registry.ini"; }

  // Window may be a test's own kind of main window.
  template <typename Window = TForm1>
  Window& start(std::vector<std::string> args = {}) {
    ::setenv("KVELBOR_REGISTRY", registryFile().c_str(), 1);
    app = std::make_unique<platform::Application>(desktop, exePath(), std::move(args));
    desktop.onModal<Tlogo>([this](Tlogo&) {
      ++splashesShown;
      desktop.advance(1800);
    });
    Window& window = app->createForm<Window>(*app, folder.path());
    form = &window;
    return window;
  }

  // A component of the main window by name; fails the test when it is missing.
  platform::Component& field(const std::string& name) const {
    platform::Component* found = form->findComponent(name);
    if (!found) throw std::runtime_error("no component named " + name);
    return *found;
  }
};

}  // namespace kvelbor::testing
