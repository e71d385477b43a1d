#include "platform/workbook/spreadsheet_program.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/io/file_errors.h"
#include "platform/workbook/workbook_folder.h"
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
  if (root.back() != '/') root += '/';
  // The sheet is let go of on every way out: a large one holds much memory.
  const std::optional<Worksheet> sheet = std::exchange(sheet_, std::nullopt);
  const std::string unfinished = unfinishedWorkbookName(std::string(kFileName));
  removeUnfinishedWorkbooks(root, unfinished);
  Shown shown;
  {
    WorkbookFolder folder(root);
    shown.path = folder.path() + "/" + std::string(kFileName);
    try {
      // The filled sheet is saved where it stands: a year's journal is too
      // large to be copied on the way.
      if (sheet)
        saveWorkbook(*sheet, shown.path);
      else
        saveWorkbook(Worksheet(), shown.path);
    } catch (const FilePlaceError& error) {
      // The folder was removed or made read-only meanwhile.
      folder.remove();
      throw FileWriteError(workbookWriteErrorText(error.cause()));
    } catch (const FileWriteError&) {
      folder.remove();
      // The folder was just made: a workbook that cannot be written whole
      // there fails for a cause of the disk of the temporary folder.
      throw FileWriteError(workbookWriteErrorText(diskSpaceText(folderForMessage(root))));
    } catch (...) {
      folder.remove();
      throw;
    }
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
