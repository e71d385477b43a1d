/*
 * Parses file-dialog filter texts, appends default extensions and runs the standard dialogs. Each
 * execute() copies its stored settings into a request, hands it to the application's desktop
 * through CommonDialog::run, and copies results back only when the desktop confirms. A cancelled
 * dialog therefore keeps what it held before. run calls OnShow before the desktop and OnClose
 * after it, whichever answer the desktop gives.
 */
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/desktop.h"

namespace kvelbor::platform {

namespace {

// Empty parts are kept: "a||b" gives three parts, and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The pattern must not be empty (front()). "*.txt" stays, ".bmp" and "bmp" both become "*.bmp",
// and a name with a dot such as "data.bin" stays whole.
std::string matchingPattern(std::string_view pattern) {
  if (pattern.find_first_of("*?") != std::string_view::npos) return std::string(pattern);
  if (pattern.front() == '.') return "*" + std::string(pattern);
  if (pattern.find('.') == std::string_view::npos) return "*." + std::string(pattern);
  return std::string(pattern);  // a whole file name
}

}  // namespace

std::vector<FileFilter> parseFileFilter(std::string_view filter) {
  std::vector<FileFilter> entries;
  if (filter.empty()) return entries;
  const std::vector<std::string_view> parts = split(filter, '|');
  // Parts go in caption-pattern pairs; a trailing caption without a pattern part ends the loop, so
  // "A|*.a|B" gives one entry.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter entry{std::string(parts[i]), {}};
    for (std::string_view pattern : split(parts[i + 1], ';')) {
      // Blank patterns are dropped: "*.a; ;b" gives "*.a" and "*.b". An entry left with no
      // patterns is still kept.
      pattern = trimmed(pattern);
      if (!pattern.empty()) entry.patterns.push_back(matchingPattern(pattern));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string withDefaultExtension(const std::string& name, std::string_view ext) {
  while (!ext.empty() && ext.front() == '.') ext.remove_prefix(1);
  if (ext.empty() || name.empty()) return name;
  // Only '/' separates directories here.
  const std::size_t slash = name.rfind('/');
  const std::string_view fileName =
      std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
  if (fileName.empty()) return name;
  // The search starts at 1, so a leading dot is not an extension: ".profile" with "txt" becomes
  // ".profile.txt", "report" becomes "report.txt", and "a.b" stays as it is.
  if (fileName.find('.', 1) != std::string_view::npos) return name;
  return name + "." + std::string(ext);
}

bool CommonDialog::run(const std::function<bool(Desktop&)>& ask) {
  Application* app = application();
  // The dialog finds the desktop through the application its owner belongs to.
  if (!app) throw std::logic_error("A standard dialog needs an owner that belongs to the application");
  fire(onShow, this);
  const bool confirmed = ask(app->desktop());
  fire(onClose, this);
  return confirmed;
}

bool FileDialog::execute() {
  FileDialogRequest request;
  request.save = save_;
  request.title = title_;
  request.filter = filter_;
  request.filterIndex = filterIndex_;
  request.defaultExt = defaultExt_;
  request.initialDir = initialDir_;
  request.fileName = fileName_;
  request.overwritePrompt = overwritePrompt_;
  return run([&](Desktop& desktop) {
    if (!desktop.fileDialog(request)) return false;
    // The default extension is applied to the returned name before it is stored.
    fileName_ = withDefaultExtension(request.fileName, defaultExt_);
    filterIndex_ = request.filterIndex;
    return true;
  });
}

bool ColorDialog::execute() {
  ColorDialogRequest request{color_};
  return run([&](Desktop& desktop) {
    if (!desktop.colorDialog(request)) return false;
    color_ = request.color;
    return true;
  });
}

bool FontDialog::execute() {
  FontDialogRequest request{font_};
  return run([&](Desktop& desktop) {
    if (!desktop.fontDialog(request)) return false;
    const Font& chosen = request.font;
    font_.setName(chosen.name());
    font_.setSize(chosen.size());
    // Underline and strike-out come from the stored font, bold and italic from the chosen one. The
    // stored colour is never touched.
    font_.setStyle((font_.style() & (fsUnderline | fsStrikeOut)) | (chosen.style() & (fsBold | fsItalic)));
    return true;
  });
}

bool PrintDialog::execute() {
  PrintDialogRequest request{copies_};
  return run([&](Desktop& desktop) {
    if (!desktop.printDialog(request)) return false;
    // A desktop answer of zero or fewer copies is stored as one.
    copies_ = std::max(1, request.copies);
    return true;
  });
}

bool PrinterSetupDialog::execute() {
  // No settings pass either way; the result is the desktop's answer alone.
  return run([](Desktop& desktop) { return desktop.printerSetupDialog(); });
}

}  // namespace kvelbor::platform
