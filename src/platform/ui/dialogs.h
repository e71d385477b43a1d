#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/component.h"
#include "platform/ui/events.h"
#include "platform/ui/font.h"

namespace kvelbor::platform {

class Desktop;

// One entry of a file dialog's filter: the text the list shows and the
// patterns it matches.
struct FileFilter {
  std::string caption;
  std::vector<std::string> patterns;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// Splits a filter text "caption|patterns|caption|patterns" into its entries;
// patterns are separated by ";". Captions are kept unchanged. A pattern
// without a wildcard matches as a wildcard of its extension (".bmp" and "bmp"
// match as "*.bmp"). A caption without patterns at the end is dropped.
std::vector<FileFilter> parseFileFilter(std::string_view filter);

// The name with "." and ext appended when its file name has no extension
// (and ext is not empty); otherwise the name unchanged.
std::string withDefaultExtension(const std::string& name, std::string_view ext);

// A standard dialog object, owned by a form and reused: what it last
// accepted stays in it. OnShow runs before the dialog opens and OnClose after
// it closed, whether it was confirmed or cancelled.
class CommonDialog : public Component {
 public:
  using Component::Component;

  NotifyEvent onShow;
  NotifyEvent onClose;

 protected:
  // Runs ask on the application's desktop between OnShow and OnClose.
  bool run(const std::function<bool(Desktop&)>& ask);
};

// The open and save dialogs. FileName is document state: it stays between
// executions and is only changed by a confirmed one.
class FileDialog : public CommonDialog {
 public:
  const std::string& fileName() const { return fileName_; }
  void setFileName(std::string f) { fileName_ = std::move(f); }
  const std::string& title() const { return title_; }
  void setTitle(std::string t) { title_ = std::move(t); }
  const std::string& filter() const { return filter_; }
  void setFilter(std::string f) { filter_ = std::move(f); }
  int filterIndex() const { return filterIndex_; }  // 1-based
  void setFilterIndex(int i) { filterIndex_ = i; }
  const std::string& defaultExt() const { return defaultExt_; }
  void setDefaultExt(std::string e) { defaultExt_ = std::move(e); }
  const std::string& initialDir() const { return initialDir_; }
  void setInitialDir(std::string d) { initialDir_ = std::move(d); }
  // Save dialogs ask before a chosen file is replaced.
  bool overwritePrompt() const { return overwritePrompt_; }
  void setOverwritePrompt(bool o) { overwritePrompt_ = o; }

  // True when the user chose a file: FileName is then the chosen name, with
  // the default extension appended when it has none, and FilterIndex the
  // chosen filter.
  bool execute();

 protected:
  FileDialog(std::string name, bool save) : CommonDialog(std::move(name)), save_(save) {}

 private:
  bool save_;
  std::string fileName_;
  std::string title_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string defaultExt_;
  std::string initialDir_;
  bool overwritePrompt_ = false;
};

class OpenDialog : public FileDialog {
 public:
  explicit OpenDialog(std::string name = {}) : FileDialog(std::move(name), false) {}
};

class SaveDialog : public FileDialog {
 public:
  explicit SaveDialog(std::string name = {}) : FileDialog(std::move(name), true) {}
};

// The colour dialog: it opens with the colour last accepted (black at
// first, or what the opener preset); Cancel changes nothing.
class ColorDialog : public CommonDialog {
 public:
  using CommonDialog::CommonDialog;

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool execute();

 private:
  Color color_ = clBlack;
};

// The font dialog: it offers the family, bold, italic and size; underline,
// strike-out and colour pass through unchanged.
class FontDialog : public CommonDialog {
 public:
  using CommonDialog::CommonDialog;

  const Font& font() const { return font_; }
  Font& font() { return font_; }
  void setFont(const Font& f) { font_ = f; }
  bool execute();

 private:
  Font font_;
};

// The print dialog: confirm or cancel, and the number of copies (at least
// one), remembered for the next execution.
class PrintDialog : public CommonDialog {
 public:
  using CommonDialog::CommonDialog;

  int copies() const { return copies_; }
  void setCopies(int c) { copies_ = c; }
  bool execute();

 private:
  int copies_ = 1;
};

// The printer setup dialog: what it confirms becomes the current printer.
class PrinterSetupDialog : public CommonDialog {
 public:
  using CommonDialog::CommonDialog;

  bool execute();
};

}  // namespace kvelbor::platform
