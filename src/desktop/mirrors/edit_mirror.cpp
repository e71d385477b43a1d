#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/edit.h"

namespace kvelbor::desktop {

namespace {

// A text field. The component holds the text and the caret: typed keys and
// characters reach it through the form's keyboard pipeline, clipboard keys
// and anything Qt still changes on its own (a middle-button paste) through
// its paste and whole-text entry points. The field then shows what the
// component holds. The caret and selection the user sets with the mouse are
// reported back. MaxLength is the component's to apply, never Qt's, which
// would cut text set from code.
class EditMirror : public ControlMirror {
 public:
  EditMirror(FormWindow& window, platform::Edit& edit) : ControlMirror(window, edit), edit_(edit) {
    auto* line = new QLineEdit;
    line->setFocusPolicy(Qt::ClickFocus);
    line->setContextMenuPolicy(Qt::NoContextMenu);
    line->setDragEnabled(false);
    line->setAcceptDrops(false);
    line->setFrame(true);
    QObject::connect(line, &QLineEdit::textEdited, line, [this](const QString& text) {
      act([this, text] { edit_.userSetText(text.toStdString()); });
    });
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this] { reportSelection(); });
    QObject::connect(line, &QLineEdit::selectionChanged, line, [this] { reportSelection(); });
    line_ = line;
    setWidget(line);
  }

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

}  // namespace

std::unique_ptr<ControlMirror> makeEditMirror(FormWindow& window, platform::Edit& edit) {
  return std::make_unique<EditMirror>(window, edit);
}

}  // namespace kvelbor::desktop
