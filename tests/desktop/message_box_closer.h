#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

namespace kvelbor::desktop::testing {

// Notes the text of every message box that comes up while it lives (a
// refused record's, say) and closes the box, as its Esc would; it looks
// every 20 ms.
class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_.push_back(box->text().toStdString());
        box->escapeButton() ? box->escapeButton()->click() : box->reject();
      }
    });
    timer_.start(20);
  }
  MessageBoxCloser(const MessageBoxCloser&) = delete;
  MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

  // The texts of the boxes closed since the last clear().
  const std::vector<std::string>& texts() const { return texts_; }
  void clear() { texts_.clear(); }

 private:
  QTimer timer_;
  std::vector<std::string> texts_;
};

}  // namespace kvelbor::desktop::testing
