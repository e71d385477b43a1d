#include "platform/workbook/xlsx_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/file_identity.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/workbook/package_check.h"

namespace kvelbor::platform {

namespace {

// A workbook given up on is freed without being written.
struct WorkbookFree {
  void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookFree>;

// The workbook's colour of a font colour: red in the high byte. System
// colours are resolved first. The library takes 0 for "no colour", so black
// is passed as its own constant.
lxw_color_t workbookColor(Color color) {
  const Rgb rgb = resolveColor(color);
  const lxw_color_t value = (lxw_color_t{rgb.r} << 16) | (lxw_color_t{rgb.g} << 8) | lxw_color_t{rgb.b};
  return value == 0 ? lxw_color_t{LXW_COLOR_BLACK} : value;
}

uint8_t workbookAlignment(HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::Left: return LXW_ALIGN_LEFT;
    case HorizontalAlignment::Center: return LXW_ALIGN_CENTER;
    case HorizontalAlignment::Right: return LXW_ALIGN_RIGHT;
  }
  return LXW_ALIGN_NONE;
}

// One library format per format of the sheet, made when first used; the
// empty format is the library's default (no format at all).
class Formats {
 public:
  Formats(lxw_workbook* workbook, const std::vector<CellFormat>& formats)
      : workbook_(workbook), formats_(formats), made_(formats.size(), nullptr) {}

  lxw_format* operator()(int index) {
    if (index <= 0) return nullptr;
    lxw_format*& made = made_[static_cast<std::size_t>(index)];
    if (!made) made = make(formats_[static_cast<std::size_t>(index)]);
    return made;
  }

 private:
  lxw_format* make(const CellFormat& f) {
    lxw_format* format = workbook_add_format(workbook_);
    if (!format) throw std::bad_alloc();
    if (f.fontName) format_set_font_name(format, f.fontName->c_str());
    if (f.fontSize) format_set_font_size(format, *f.fontSize);
    if (f.fontColor) format_set_font_color(format, workbookColor(*f.fontColor));
    if (f.bold.value_or(false)) format_set_bold(format);
    if (f.italic.value_or(false)) format_set_italic(format);
    if (f.underline.value_or(false)) format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (f.alignment) format_set_align(format, workbookAlignment(*f.alignment));
    return format;
  }

  lxw_workbook* workbook_;
  const std::vector<CellFormat>& formats_;
  std::vector<lxw_format*> made_;
};

// The file a worksheet's rows wait in until the workbook is packed. The
// library opens it with the worksheet and closes it only when it packs the
// sheet; a workbook given up on before that (a row that cannot be written,
// a packing that fails on a full disk) would keep it open, deleted but
// still filling the disk, for the rest of the run. It is closed here then,
// once the library has let go of the workbook: when its descriptor still
// names the same file, nothing has closed it.
// This reads the library's own worksheet field (optimize_tmpfile) and
// relies on when the library closes that file, both as in version 1.1.4 of
// the library; the build stops on any other version until this is checked
// against it.
#if !defined(LXW_VERSION_ID) || LXW_VERSION_ID != 114
#error "RowFile was written for libxlsxwriter 1.1.4: check how this version keeps and closes a worksheet's row file"
#endif
class RowFile {
 public:
  RowFile() = default;
  RowFile(const RowFile&) = delete;
  RowFile& operator=(const RowFile&) = delete;
  ~RowFile() {
    struct stat st {};
    if (file_ && ::fstat(fd_, &st) == 0 && sameFile(fileIdentityOf(st), watched_)) std::fclose(file_);
  }

  void watch(FILE* file) {
    struct stat st {};
    if (!file || ::fstat(::fileno(file), &st) != 0) return;
    file_ = file;
    fd_ = ::fileno(file);
    watched_ = fileIdentityOf(st);
  }
  // The library packed the sheet and closed the file itself.
  void forget() { file_ = nullptr; }

 private:
  FILE* file_ = nullptr;
  int fd_ = -1;
  FileIdentity watched_;
};

// Writes the workbook file at `target`; false when the library fails.
bool writeWorkbookFile(const Worksheet& sheet, const std::string& target, const std::string& folder) {
  std::string tmpdir = folder;
  lxw_workbook_options options{};
  // Rows go out one by one through temporary files in the target's folder,
  // so a large sheet is not held twice in memory; what is written there is
  // checked in the finished file (isWholeWorkbook).
  options.constant_memory = LXW_TRUE;
  options.tmpdir = tmpdir.data();
  RowFile rowFile;  // made before the workbook, so it is closed after it is freed
  WorkbookHandle workbook(workbook_new_opt(target.c_str(), &options));
  if (!workbook) return false;
  lxw_worksheet* ws = workbook_add_worksheet(workbook.get(), sheet.name().c_str());
  if (!ws) return false;
  rowFile.watch(ws->optimize_tmpfile);
  Formats formats(workbook.get(), sheet.formats());

  for (int c = 1; c <= sheet.columnCount(); ++c) {
    const Worksheet::Column& column = sheet.column(c);
    if (!column.width && column.format == 0) continue;
    if (worksheet_set_column(ws, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1),
                             column.width.value_or(LXW_DEF_COL_WIDTH), formats(column.format)) != LXW_NO_ERROR)
      return false;
  }
  std::string text;  // the library takes texts that end in a zero byte
  for (int r = 1; r <= sheet.rowCount(); ++r)
    for (int c = 1; c <= sheet.columnCount(); ++c) {
      const Worksheet::Cell cell = sheet.cell(r, c);
      if (!cell.exists()) continue;
      const auto row = static_cast<lxw_row_t>(r - 1);
      const auto col = static_cast<lxw_col_t>(c - 1);
      lxw_error error = LXW_NO_ERROR;
      if (cell.number)
        error = worksheet_write_number(ws, row, col, *cell.number, formats(cell.format));
      else if (!cell.text.empty())
        error = worksheet_write_string(ws, row, col, text.assign(cell.text).c_str(), formats(cell.format));
      else if (cell.format != sheet.column(c).format)
        // A blank cell shows its column's format anyway; only one formatted
        // otherwise needs writing.
        error = worksheet_write_blank(ws, row, col, formats(cell.format));
      if (error != LXW_NO_ERROR) return false;
    }
  // The library frees the workbook whether it could write it or not.
  if (workbook_close(workbook.release()) != LXW_NO_ERROR) return false;
  rowFile.forget();
  return true;
}

// Flushes a written file to the disk; false when the disk refuses.
bool flushToDisk(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

void saveWorkbook(const Worksheet& sheet, const std::string& path) {
  const std::string folder = extractFilePath(path);
  const std::string temporary = folder + unfinishedWorkbookName(extractFileName(path));
  // A file the library reports as written may still hold a part cut short:
  // it is read back before it takes its name.
  const bool written = writeWorkbookFile(sheet, temporary, folder.empty() ? std::string(".") : folder) &&
                       flushToDisk(temporary) && isWholeWorkbook(temporary);
  const bool renamed = written && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!renamed) {
    // The library does not say why it failed: what the folder shows is the
    // cause, else the disk is.
    int error = errno;
    if (!written)
      error = ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK, AT_EACCESS) != 0 ? errno : 0;
    std::remove(temporary.c_str());
    throwWriteFailure(error, written ? WriteStep::PutInPlace : WriteStep::WriteFile, path,
                      folderOfFileForMessage(path));
  }
}

std::string unfinishedWorkbookName(const std::string& fileName) { return "." + fileName + ".part"; }

}  // namespace kvelbor::platform
