#include "desktop/message_box.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace kvelbor::desktop {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

QString messageText(const std::string& text) {
  QString out;
  const QString in = QString::fromStdString(text);
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == u'\r') {
      out += u'\n';
      if (i + 1 < in.size() && in[i + 1] == u'\n') ++i;
    } else {
      out += in[i];
    }
  }
  return out;
}

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonSpec {
  const char* caption;
  QMessageBox::ButtonRole role;
  MessageResult result;
};

std::vector<ButtonSpec> buttonsFor(MessageButtons buttons) {
  const ButtonSpec ok{"OK", QMessageBox::AcceptRole, MessageResult::Ok};
  const ButtonSpec yes{"&Ano", QMessageBox::YesRole, MessageResult::Yes};
  const ButtonSpec no{"&Ne", QMessageBox::NoRole, MessageResult::No};
  const ButtonSpec cancel{"Storno", QMessageBox::RejectRole, MessageResult::Cancel};
  switch (buttons) {
    case MessageButtons::Ok: return {ok};
    case MessageButtons::OkCancel: return {ok, cancel};
    case MessageButtons::YesNo: return {yes, no};
    case MessageButtons::YesNoCancel: return {yes, no, cancel};
  }
  return {ok};
}

// A box where Enter presses the button that has the focus (the one the box
// opens with until Tab moves it), whether the key comes to the button or to
// the box itself (a window without an active focus widget).
class FocusedEnterBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && buttons().contains(focused)) {
        focused->click();
        return;
      }
    }
    QMessageBox::keyPressEvent(event);
  }
};

MessageResult escapeAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return MessageResult::Ok;
    case MessageButtons::YesNo: return MessageResult::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return MessageResult::Cancel;
  }
  return MessageResult::Ok;
}

}  // namespace

MessageBox::MessageBox(const platform::MessageBoxRequest& request, QWidget* parent)
    : box_(std::make_unique<FocusedEnterBox>(parent)), escapeResult_(escapeAnswer(request.buttons)) {
  box_->setWindowTitle(QString::fromStdString(request.caption));
  box_->setTextFormat(Qt::PlainText);
  box_->setText(messageText(request.text));
  box_->setIcon(qtIcon(request.icon));
  for (const ButtonSpec& spec : buttonsFor(request.buttons)) {
    QPushButton* button = box_->addButton(QString::fromUtf8(spec.caption), spec.role);
    // The button with the focus is the one drawn as the default, the one
    // Enter presses: the default look moves with the focus frame.
    button->setAutoDefault(true);
    choices_.push_back({button, spec.result});
    if (spec.result == escapeResult_) box_->setEscapeButton(button);
  }
  // The box opens with the focus on the button Enter answers.
  const MessageResult opening = platform::enterAnswer(request);
  QPushButton* focused = choices_.front().button;
  for (const Choice& c : choices_)
    if (c.result == opening) focused = c.button;
  box_->setDefaultButton(focused);
}

MessageBox::~MessageBox() = default;

MessageResult MessageBox::resultFor(const QAbstractButton* button) const {
  for (const Choice& c : choices_)
    if (c.button == button) return c.result;
  return escapeResult_;
}

MessageResult MessageBox::exec() {
  box_->exec();
  return resultFor(box_->clickedButton());
}

}  // namespace kvelbor::desktop
