#include "platform/workbook/xlsx_file.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/paths.h"
#include "platform/io/safe_file.h"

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

// Writes the workbook file at `target`; false when the library fails.
bool writeWorkbookFile(const Worksheet& sheet, const std::string& target, const std::string& folder) {
  std::string tmpdir = folder;
  lxw_workbook_options options{};
  // Rows go out one by one through temporary files in the target's folder,
  // so a large sheet is not held twice in memory.
  options.constant_memory = LXW_TRUE;
  options.tmpdir = tmpdir.data();
  WorkbookHandle workbook(workbook_new_opt(target.c_str(), &options));
  if (!workbook) return false;
  lxw_worksheet* ws = workbook_add_worksheet(workbook.get(), sheet.name().c_str());
  if (!ws) return false;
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
  return workbook_close(workbook.release()) == LXW_NO_ERROR;
}

}  // namespace

void saveWorkbook(const Worksheet& sheet, const std::string& path) {
  ignoreFileSizeSignal();
  const std::string folder = extractFilePath(path);
  const std::string temporary = folder + "." + extractFileName(path) + ".part";
  const bool written = writeWorkbookFile(sheet, temporary, folder.empty() ? std::string(".") : folder);
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw FileWriteError(fileWriteErrorText(path));
  }
}

}  // namespace kvelbor::platform
