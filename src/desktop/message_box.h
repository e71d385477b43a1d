#pragma once

#include <QString>
#include <memory>

#include "platform/ui/desktop.h"

class QAbstractButton;
class QMessageBox;
class QPushButton;
class QWidget;

namespace kvelbor::desktop {

// The text of a message as the box shows it: a carriage return, alone or
// followed by a line feed, breaks the line.
QString messageText(const std::string& text);

// A message box laid out for a request: Czech button captions, the focus on
// the button the request names (else the first), the given icon and
// caption. Enter presses the button that has the focus, the only one drawn
// as the default; A and N answer Ano and Ne. Esc and the close box give
// the safe answer: OK for a plain box, No for a yes/no question, Cancel
// where there is a Cancel button.
class MessageBox {
 public:
  MessageBox(const platform::MessageBoxRequest& request, QWidget* parent);
  ~MessageBox();
  MessageBox(const MessageBox&) = delete;
  MessageBox& operator=(const MessageBox&) = delete;

  QMessageBox& box() { return *box_; }
  // Shows the box modally and returns the answer.
  platform::MessageResult exec();
  // The answer a clicked button (null: the box was dismissed) stands for.
  platform::MessageResult resultFor(const QAbstractButton* button) const;

 private:
  struct Choice {
    QPushButton* button;
    platform::MessageResult result;
  };
  std::unique_ptr<QMessageBox> box_;
  std::vector<Choice> choices_;
  platform::MessageResult escapeResult_ = platform::MessageResult::Ok;
};

}  // namespace kvelbor::desktop
