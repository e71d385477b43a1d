#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <string>

#include "desktop/form_window.h"
#include "desktop/qt_desktop.h"
#include "platform/ui/form.h"

namespace kvelbor::desktop::testing {

// Keeps a test from waiting for ever on a window. A test that opens a
// modal form, a message box, a dialog or a menu waits inside it until it
// closes; a test whose way of closing it fails would wait for good. While
// the watch lives, a window of these that stays open longer than the limit
// fails the test, naming it, and is closed, so the wait returns and the test
// goes on to its end; a main loop that runs that long without such a window
// is ended the same way.
class ModalWatch {
 public:
  static constexpr std::chrono::milliseconds kLimit{10'000};

  explicit ModalWatch(QtDesktop& desktop, std::chrono::milliseconds limit = kLimit)
      : desktop_(desktop), limit_(limit) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
    timer_.start(100);
    since_.start();
  }
  ModalWatch(const ModalWatch&) = delete;
  ModalWatch& operator=(const ModalWatch&) = delete;

 private:
  // What the test waits on now: the menu or list open, else the modal
  // window on top, else the main loop (null window), else nothing.
  struct Wait {
    QWidget* window = nullptr;
    bool loop = false;
    bool operator==(const Wait&) const = default;
  };
  static Wait current() {
    if (QWidget* popup = QApplication::activePopupWidget()) return {popup, false};
    if (QWidget* modal = QApplication::activeModalWidget()) return {modal, false};
    return {nullptr, QThread::currentThread()->loopLevel() > 0};
  }

  void look() {
    const Wait now = current();
    if (now.window != watched_ || now.loop != loop_ || (now.window && !watched_)) {
      watched_ = now.window;
      loop_ = now.loop;
      since_.restart();
      return;
    }
    if ((!watched_ && !loop_) || since_.elapsed() < limit_.count()) return;
    const std::string seconds = std::to_string(limit_.count() / 1000) + " s";
    if (QWidget* window = watched_) {
      ADD_FAILURE() << "Gave up waiting: " << window->metaObject()->className() << " \""
                    << window->windowTitle().toStdString() << "\" was still open after " << seconds
                    << "; the test closes it now.";
      close(*window);
    } else {
      ADD_FAILURE() << "Gave up waiting: the main loop still ran after " << seconds << "; the test ends it now.";
      desktop_.quit();
    }
    since_.restart();
  }

  // Closes the window in the way that ends the wait on it: a form's modal
  // loop ends when the form hides, a dialog's and a menu's when they close.
  void close(QWidget& window) {
    if (FormWindow* form = desktop_.windowOf(&window); form && &form->window() == &window) {
      form->form().hide();
    } else if (auto* dialog = qobject_cast<QDialog*>(&window)) {
      dialog->done(QDialog::Rejected);
    } else {
      window.close();
    }
  }

  QtDesktop& desktop_;
  std::chrono::milliseconds limit_;
  QTimer timer_;
  QPointer<QWidget> watched_;
  bool loop_ = false;
  QElapsedTimer since_;
};

}  // namespace kvelbor::desktop::testing
