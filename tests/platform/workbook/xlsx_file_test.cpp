#include "platform/workbook/xlsx_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/workbook/spreadsheet_program.h"
#include "platform/workbook/xlsx_reader.h"

namespace kvelbor::platform {
namespace {

using testing::ReadFont;
using testing::TempFolder;
using testing::XlsxReader;

TEST(XlsxFile, EveryValueArrivesAsTheTextItWas) {
  TempFolder folder;
  Worksheet sheet("Kvelbor 1.4");
  const std::vector<std::string> texts = {"=1+1", "0012",   "-320", "+5",          "@ref", "03.01.2005",
                                          "1500,5", "Příliš žluťoučký kůň", "a & <b> \"c\"", "  mezery  "};
  for (std::size_t i = 0; i < texts.size(); ++i) sheet.setCell(static_cast<int>(i) + 1, 2, texts[i]);
  sheet.setCell(1, 1, "");
  saveWorkbook(sheet, folder / "out.xlsx");

  const XlsxReader book(folder / "out.xlsx");
  EXPECT_EQ(book.sheetName(), "Kvelbor 1.4");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const testing::ReadCell& cell = book.cell(static_cast<int>(i) + 1, 2);
    EXPECT_EQ(cell.text, texts[i]);
    EXPECT_FALSE(cell.formula) << texts[i];
    ASSERT_TRUE(cell.type) << texts[i];
    EXPECT_TRUE(*cell.type == "s" || *cell.type == "inlineStr") << texts[i];
  }
  // An empty text without a format of its own leaves no cell.
  EXPECT_FALSE(book.cell(1, 1).present);
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"out.xlsx"}));
}

// A cell set as an amount is a number when its text reads as an amount, and
// the text it was otherwise.
TEST(XlsxFile, AmountCellsAreNumbersOnlyWhenTheyReadAsAmounts) {
  TempFolder folder;
  Worksheet sheet;
  const struct {
    const char* text;
    std::optional<double> number;
  } cases[] = {
      {"1500", 1500},  {"1500,5", 1500.5}, {"-320", -320}, {"0", 0},     {"0,01", 0.01},
      {"/", std::nullopt}, {"1.5", std::nullopt}, {"12a", std::nullopt}, {"=1+1", std::nullopt},
  };
  int row = 0;
  for (const auto& c : cases) sheet.setAmount(++row, 1, c.text);
  saveWorkbook(sheet, folder / "out.xlsx");

  const XlsxReader book(folder / "out.xlsx");
  row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ++row;
    EXPECT_EQ(sheet.cell(row, 1).text, c.text);
    EXPECT_EQ(sheet.cell(row, 1).number, c.number);
    const testing::ReadCell& cell = book.cell(row, 1);
    EXPECT_FALSE(cell.formula);
    if (c.number) {
      EXPECT_TRUE(!cell.type || *cell.type == "n");
      EXPECT_DOUBLE_EQ(std::stod(cell.text), *c.number);
    } else {
      EXPECT_EQ(cell.text, c.text);
    }
  }
  // A text written over an amount is a text again.
  sheet.setCell(1, 1, "1500");
  EXPECT_FALSE(sheet.cell(1, 1).number);
}

TEST(XlsxFile, WritesFontsAlignmentsAndWidthsAsTheSheetHasThem) {
  TempFolder folder;
  Worksheet sheet;
  struct Case {
    CellFormat format;
    ReadFont shown;
  };
  const ReadFont plain{.name = "Calibri", .size = 11};
  const std::vector<Case> cases = {
      {{}, plain},
      {{.fontName = "MS Sans Serif", .fontSize = 10, .fontColor = clBlack, .bold = true, .italic = false,
        .underline = true},
       {.name = "MS Sans Serif", .size = 10, .color = "FF000000", .bold = true, .underline = true}},
      // Colours are the program's values, red in the low byte.
      {{.fontColor = clRed}, {.name = "Calibri", .size = 11, .color = "FFFF0000"}},
      {{.fontSize = 12, .fontColor = clBlue}, {.name = "Calibri", .size = 12, .color = "FF0000FF"}},
      {{.fontColor = 0x336699}, {.name = "Calibri", .size = 11, .color = "FF996633"}},
      // System colours as the desktop draws them, never masked.
      {{.fontColor = clWindowText}, {.name = "Calibri", .size = 11, .color = "FF000000"}},
      {{.fontColor = clBtnFace}, {.name = "Calibri", .size = 11, .color = "FFD4D0C8"}},
      {{.italic = true, .alignment = HorizontalAlignment::Left},
       {.name = "Calibri", .size = 11, .italic = true, .alignment = "left"}},
      {{.alignment = HorizontalAlignment::Center}, {.name = "Calibri", .size = 11, .alignment = "center"}},
      {{.alignment = HorizontalAlignment::Right}, {.name = "Calibri", .size = 11, .alignment = "right"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const CellFormat& f = cases[i].format;
    // The same format in two cells is written once.
    for (int column : {1, 2}) {
      sheet.setCell(row, column, "x");
      FontAccess font = sheet.cellFont(row, column);
      if (f.fontName) font.name(*f.fontName);
      if (f.fontSize) font.size(*f.fontSize);
      if (f.fontColor) font.color(*f.fontColor);
      if (f.bold) font.bold(*f.bold);
      if (f.italic) font.italic(*f.italic);
      if (f.underline) font.underline(*f.underline);
      if (f.alignment) sheet.setAlignment(columnLetters(column) + std::to_string(row), *f.alignment);
    }
  }
  // Column D: a width and a font; E: a width only; a formatted blank in D.
  sheet.setColumnWidth(4, 53);
  sheet.columnFont(4).name("Arial").size(10);
  sheet.setColumnWidth(5, 7);
  sheet.setAlignment("D2:D2", HorizontalAlignment::Center);
  saveWorkbook(sheet, folder / "out.xlsx");

  const XlsxReader book(folder / "out.xlsx");
  for (std::size_t i = 0; i < cases.size(); ++i)
    for (int column : {1, 2})
      EXPECT_EQ(book.format(static_cast<int>(i) + 1, column), cases[i].shown) << "row " << i + 1;
  // Ten formats besides the default at most, however many cells use them.
  EXPECT_LE(book.styleCount(), cases.size() + 2);
  EXPECT_EQ(book.columnWidth(4), 53);
  EXPECT_EQ(book.columnWidth(5), 7);
  EXPECT_EQ(book.columnFormat(4), (ReadFont{.name = "Arial", .size = 10}));
  EXPECT_EQ(book.format(9, 4), (ReadFont{.name = "Arial", .size = 10}));
  EXPECT_TRUE(book.cell(2, 4).present);
  EXPECT_EQ(book.format(2, 4), (ReadFont{.name = "Arial", .size = 10, .alignment = "center"}));
}

TEST(XlsxFile, AFileThatCannotBeWrittenLeavesNothingBehind) {
  TempFolder folder;
  Worksheet sheet;
  sheet.setCell(1, 1, "x");
  const std::string target = folder / "missing/out.xlsx";
  try {
    saveWorkbook(sheet, target);
    FAIL() << "no error";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Soubor „" + target + "“ nelze zapsat.\rSložka „" + folder / "missing" + "“ neexistuje.");
  }
  EXPECT_TRUE(folder.entries().empty());
}

// ---------------------------------------------------------------- the program

mode_t permissionBits(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST(SpreadsheetProgram, ShowsTheWorkbookFromAFreshPrivateFolder) {
  TempFolder root;
  std::vector<std::string> opened;
  SpreadsheetProgram program([&](const std::string& path, std::function<void()>) { opened.push_back(path); },
                             root.path());
  program.addWorkbook().setCell(1, 1, "první");
  const SpreadsheetProgram::Shown first = program.show();
  program.addWorkbook().setCell(1, 1, "druhý");
  const SpreadsheetProgram::Shown second = program.show();

  ASSERT_EQ(opened, (std::vector<std::string>{first.path, second.path}));
  EXPECT_NE(first.path, second.path);
  for (const auto& [shown, text] : {std::pair{first, "první"}, std::pair{second, "druhý"}}) {
    const std::string folder = extractFilePath(shown.path);
    EXPECT_EQ(extractFileName(shown.path), "Kvelbor 1.4.xlsx");
    EXPECT_EQ(folder.rfind(root.path(), 0), 0u) << folder;
    EXPECT_EQ(permissionBits(folder), 0700u);
    EXPECT_EQ(root.entries(folder), (std::set<std::string>{"Kvelbor 1.4.xlsx"}));
    EXPECT_EQ(XlsxReader(shown.path).text(1, 1), text);
  }
}

// The opener's failure comes when the opener ends, after the workbook was
// shown; it names the file, which stays where it is.
TEST(SpreadsheetProgram, AnOpenerThatFailsLaterNamesTheFileLeftWhereItIs) {
  TempFolder root;
  std::function<void()> openerFails;
  SpreadsheetProgram program([&](const std::string&, std::function<void()> failed) { openerFails = std::move(failed); },
                             root.path());
  program.addWorkbook().setCell(1, 1, "x");
  std::vector<std::string> notOpened;
  const SpreadsheetProgram::Shown shown = program.show([&](const std::string& path) { notOpened.push_back(path); });
  EXPECT_TRUE(notOpened.empty());
  ASSERT_TRUE(openerFails);
  openerFails();
  EXPECT_EQ(notOpened, std::vector<std::string>{shown.path});
  EXPECT_TRUE(fileExists(shown.path));
}

TEST(SpreadsheetProgram, AFolderThatCannotBeMadeIsAnErrorAndNothingIsOpened) {
  TempFolder root;
  TempFolder::write(root / "file", "not a folder");
  bool opened = false;
  SpreadsheetProgram program([&](const std::string&, std::function<void()>) { opened = true; }, root / "file");
  program.addWorkbook().setCell(1, 1, "x");
  EXPECT_THROW(program.show(), FileWriteError);
  EXPECT_FALSE(opened);
  EXPECT_EQ(root.entries(), (std::set<std::string>{"file"}));
}

// Under a file size limit the rows' temporary file is cut off while the
// packed workbook stays small enough to be written: the library reports
// success, and only reading the file back finds the part cut short. Either
// way nothing reaches the opener and nothing is left. The limit is set in a
// child process, which ignores its signal as the application does.
TEST(SpreadsheetProgramDeathTest, AWorkbookCutShortUnderAFileSizeLimitIsNeverOpened) {
  for (const rlim_t limit : {rlim_t{1000}, rlim_t{1'000'000}}) {
    SCOPED_TRACE(limit);
    TempFolder root;
    EXPECT_EXIT(
        {
          ignoreFileSizeSignal();
          bool opened = false;
          SpreadsheetProgram program([&](const std::string&, std::function<void()>) { opened = true; }, root.path());
          Worksheet& sheet = program.addWorkbook();
          for (int row = 1; row <= 20000; ++row)
            for (int column = 1; column <= 4; ++column) sheet.setCell(row, column, "Nákup řízků a lívanců");
          struct rlimit fileSize {};
          fileSize.rlim_cur = fileSize.rlim_max = limit;
          ::setrlimit(RLIMIT_FSIZE, &fileSize);
          try {
            program.show();
          } catch (const FileWriteError& error) {
            const std::string text = error.what();
            const bool named = text == "Při ukládání sešitu nastala chyba.\rZkontrolujte, zda je na disku se složkou „" +
                                           folderForMessage(root.path()) + "“ volné místo.";
            ::_exit(named && !opened && !program.hasWorkbook() ? 0 : 1);
          }
          ::_exit(2);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(root.entries().empty());
  }
}

// What a run that ended while writing left is removed by the next export:
// the unfinished file of a folder no running program holds, and the folder
// when nothing else is in it, also one the run had not yet begun to write
// into. A finished workbook, a folder still being written or about to be
// and anything not of this program stay.
TEST(SpreadsheetProgram, RemovesWhatRunsThatEndedWhileWritingLeft) {
  TempFolder root;
  const std::string unfinished = ".Kvelbor 1.4.xlsx.part";
  const auto folderWith = [&](const std::string& name, std::initializer_list<std::string> files) {
    ::mkdir((root / name).c_str(), 0700);
    for (const std::string& file : files) TempFolder::write(root / name + "/" + file, "PK");
    return root / name;
  };
  folderWith("kvelbor-ended1", {unfinished});
  folderWith("kvelbor-ended2", {unfinished, "poznámka.txt"});
  folderWith("kvelbor-opened", {"Kvelbor 1.4.xlsx"});
  folderWith("kvelbor-empty1", {});
  const std::string writing = folderWith("kvelbor-writes", {unfinished});
  const std::string starting = folderWith("kvelbor-starts", {});
  folderWith("kvelbor-other-folder", {unfinished});
  folderWith("jiný-program", {unfinished});
  ::symlink((root / "jiný-program").c_str(), (root / "kvelbor-linked").c_str());
  // Another user's folder, where one can make it.
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    const std::string foreign = folderWith("kvelbor-nobody", {unfinished});
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
  }
  // A running writer holds its folder locked.
  const int held = ::open(writing.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const int heldEmpty = ::open(starting.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(heldEmpty, LOCK_EX), 0);

  SpreadsheetProgram program([](const std::string&, std::function<void()>) {}, root.path());
  program.addWorkbook().setCell(1, 1, "x");
  const std::string shown = program.show().path.substr(root.path().size(), 14);
  ::close(held);
  ::close(heldEmpty);

  std::set<std::string> kept{"kvelbor-ended2", "kvelbor-opened", "kvelbor-writes", "kvelbor-starts",
                             "kvelbor-other-folder", "jiný-program", "kvelbor-linked", shown};
  if (asRoot) kept.insert("kvelbor-nobody");
  EXPECT_EQ(root.entries(), kept);
  EXPECT_EQ(root.entries(root / "kvelbor-ended2"), std::set<std::string>{"poznámka.txt"});
  EXPECT_EQ(root.entries(root / "kvelbor-opened"), std::set<std::string>{"Kvelbor 1.4.xlsx"});
  for (const char* kept : {"kvelbor-writes", "kvelbor-other-folder", "jiný-program"})
    EXPECT_EQ(root.entries(root / kept), std::set<std::string>{unfinished}) << kept;
}

}  // namespace
}  // namespace kvelbor::platform
