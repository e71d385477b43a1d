#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "desktop/mirrors/mirrors.h"
#include "desktop/text_field.h"
#include "platform/ui/edit.h"
#include "platform/ui/spin_edit.h"

namespace kvelbor::desktop {

namespace {

// A text field (and a spin edit's field). The component holds the text and the caret: typed keys and
// characters reach it through the form's keyboard pipeline, clipboard keys
// and anything Qt still changes on its own (a middle-button paste) through
// its paste and whole-text entry points. The field then shows what the
// component holds. The caret and selection the user sets with the mouse are
// reported back. MaxLength is the component's to apply, never Qt's, which
// would cut text set from code.
class EditMirror : public ControlMirror {
 public:
  EditMirror(FormWindow& window, platform::Edit& edit) : EditMirror(window, edit, new QLineEdit, nullptr) {}

  // outer: the widget that holds line (null: line itself).
  EditMirror(FormWindow& window, platform::Edit& edit, QLineEdit* line, QWidget* outer)
      : ControlMirror(window, edit), edit_(edit) {
    makeDisplayField(*line);
    QObject::connect(line, &QLineEdit::textEdited, line, [this](const QString& text) {
      act([this, text] { edit_.userSetText(text.toStdString()); });
    });
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this] { reportSelection(); });
    QObject::connect(line, &QLineEdit::selectionChanged, line, [this] { reportSelection(); });
    line_ = line;
    setWidget(outer ? outer : line);
  }

  QWidget* focusWidget() const override { return line_; }

  void unusedKey(const QKeyEvent& event) override {
    if (event.matches(QKeySequence::Paste)) {
      const std::string text = QApplication::clipboard()->text().toStdString();
      act([this, text] { edit_.userPaste(text); });
    } else if (event.matches(QKeySequence::Copy)) {
      copySelection();
    } else if (event.matches(QKeySequence::Cut)) {
      if (copySelection() && !edit_.readOnly()) act([this] { edit_.userPaste(""); });
    } else if (event.matches(QKeySequence::SelectAll)) {
      edit_.setSelStart(0);
      edit_.setSelLength(edit_.length());
      refreshContent();
    }
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void refreshContent() override {
    if (line_ != widget()) {
      // The field takes the look the outer widget was given.
      line_->setPalette(widget()->palette());
      line_->setFont(widget()->font());
    }
    QSignalBlocker block(line_);
    const QString shown = QString::fromStdString(edit_.displayText());
    if (line_->text() != shown) line_->setText(shown);
    if (line_->isReadOnly() != edit_.readOnly()) line_->setReadOnly(edit_.readOnly());
    const int start = edit_.selStart();
    const int length = edit_.selLength();
    if (length > 0) {
      if (line_->selectionStart() != start || line_->selectedText().size() != length)
        line_->setSelection(start, length);
    } else if (line_->hasSelectedText() || line_->cursorPosition() != start) {
      line_->deselect();
      line_->setCursorPosition(start);
    }
  }

 private:
  void reportSelection() {
    if (retired()) return;
    if (line_->hasSelectedText()) {
      edit_.setSelStart(line_->selectionStart());
      edit_.setSelLength(static_cast<int>(line_->selectedText().size()));
    } else {
      edit_.setSelStart(line_->cursorPosition());
    }
  }

  // The selected text goes to the clipboard, except from a password field.
  bool copySelection() {
    if (edit_.selLength() == 0 || edit_.passwordChar() != 0) return false;
    QApplication::clipboard()->setText(QString::fromStdString(edit_.selText()));
    return true;
  }

  platform::Edit& edit_;
  QLineEdit* line_;
};

// A spin edit: the text field with up and down buttons beside it, which step
// the component's value. No spin box of Qt's: it would clamp, could not be
// unbounded with equal bounds, and could not hold a text that is no number.
class SpinEditMirror : public EditMirror {
 public:
  SpinEditMirror(FormWindow& window, platform::SpinEdit& spin)
      : EditMirror(window, spin, new QLineEdit, new QWidget), spin_(spin) {
    QWidget* outer = widget();
    outer->setFocusPolicy(Qt::NoFocus);
    focusWidget()->setParent(outer);
    up_ = stepButton(Qt::UpArrow, +1);
    down_ = stepButton(Qt::DownArrow, -1);
  }

 protected:
  void refreshContent() override {
    EditMirror::refreshContent();
    const int w = spin_.width();
    const int h = spin_.height();
    const int buttons = std::min(16, w / 2);
    focusWidget()->setGeometry(0, 0, w - buttons, h);
    up_->setGeometry(w - buttons, 0, buttons, h / 2);
    down_->setGeometry(w - buttons, h / 2, buttons, h - h / 2);
  }

 private:
  QToolButton* stepButton(Qt::ArrowType arrow, int steps) {
    auto* b = new QToolButton(widget());
    b->setArrowType(arrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    QObject::connect(b, &QToolButton::clicked, b, [this, steps] { act([this, steps] { spin_.userStep(steps); }); });
    return b;
  }

  platform::SpinEdit& spin_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeSpinEditMirror(FormWindow& window, platform::SpinEdit& spin) {
  return std::make_unique<SpinEditMirror>(window, spin);
}

std::unique_ptr<ControlMirror> makeEditMirror(FormWindow& window, platform::Edit& edit) {
  return std::make_unique<EditMirror>(window, edit);
}

}  // namespace kvelbor::desktop
