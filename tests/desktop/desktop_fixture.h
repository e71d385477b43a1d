#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <functional>
#include <memory>

#include "desktop/control_mirror.h"
#include "desktop/form_window.h"
#include "desktop/qt_desktop.h"
#include "modal_watch.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace kvelbor::desktop::testing {

// The one QApplication of the test program, made before the first test.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The program's own name, which names the folders the toolkit makes.
    static int argc = 1;
    static char* argv[] = {program_invocation_name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// A Qt desktop serving an application, and ways to reach the widgets that
// mirror its controls.
class DesktopTest : public ::testing::Test {
 protected:
  template <typename W = QWidget>
  W* widgetOf(platform::Control& control) {
    platform::Form* form = control.form();
    FormWindow* window = form ? desktop.windowOf(*form) : nullptr;
    ControlMirror* mirror = window ? window->mirrorOf(control) : nullptr;
    return mirror ? qobject_cast<W*>(mirror->widget()) : nullptr;
  }
  template <typename W = QWidget>
  W* focusWidgetOf(platform::Control& control) {
    platform::Form* form = control.form();
    FormWindow* window = form ? desktop.windowOf(*form) : nullptr;
    ControlMirror* mirror = window ? window->mirrorOf(control) : nullptr;
    return mirror ? qobject_cast<W*>(mirror->focusWidget()) : nullptr;
  }
  QWidget* windowOf(platform::Form& form) {
    FormWindow* window = desktop.windowOf(form);
    return window ? &window->window() : nullptr;
  }
  // Runs fn once the event loop is back (inside a modal loop, a message box...).
  void later(std::function<void()> fn) { QTimer::singleShot(0, &context, std::move(fn)); }
  static void settle() { QCoreApplication::processEvents(); }
  // Runs the event loop until done() holds, at most limitMs; whether it holds.
  static bool runUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    QTimer wake;  // the loop looks again at least this often
    wake.start(10);
    while (!done() && waited.elapsed() < limitMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
  }

  QtDesktop desktop;
  platform::Application app{desktop, "/tmp/kvelbor/kvelbor"};
  QObject context;
  // No wait of the test on a window lasts longer than the watch's limit.
  ModalWatch modalWatch{desktop};
};

}  // namespace kvelbor::desktop::testing
