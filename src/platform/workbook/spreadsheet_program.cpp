#include "platform/workbook/spreadsheet_program.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/workbook/xlsx_file.h"

namespace kvelbor::platform {

SpreadsheetProgram::SpreadsheetProgram(FileOpener opener, std::string tempRoot)
    : opener_(std::move(opener)), tempRoot_(std::move(tempRoot)) {}

Worksheet& SpreadsheetProgram::addWorkbook() {
  sheet_.emplace();
  return *sheet_;
}

SpreadsheetProgram::Shown SpreadsheetProgram::show(std::function<void(const std::string& path)> notOpened) {
  std::string root = tempRoot_;
  if (root.empty()) {
    std::error_code ignored;
    root = std::filesystem::temp_directory_path(ignored).string();
    if (root.empty()) root = "/tmp";
  }
  const std::string parent = root.size() > 1 && root.back() == '/' ? root.substr(0, root.size() - 1) : root;
  if (root.back() != '/') root += '/';
  // mkdtemp makes the folder with mode 0700 under a name nobody else has.
  std::string folder = root + "kvelbor-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr)
    throw FileWriteError("Složku pro sešit nelze vytvořit ve složce \"" + parent + "\".");
  Shown shown{folder + "/" + std::string(kFileName)};
  try {
    // The filled sheet is saved where it stands: a year's journal is too
    // large to be copied on the way.
    if (sheet_)
      saveWorkbook(*sheet_, shown.path);
    else
      saveWorkbook(Worksheet(), shown.path);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    throw;
  }
  std::function<void()> failed = [notOpened = std::move(notOpened), path = shown.path] {
    if (notOpened) notOpened(path);
  };
  if (opener_)
    opener_(shown.path, std::move(failed));
  else
    failed();
  return shown;
}

}  // namespace kvelbor::platform
