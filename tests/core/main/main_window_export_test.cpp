#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/export/export_fixture.h"
#include "main/spreadsheet_choice_window.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/io/small_disk.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::freeBytes;
using platform::testing::mountSmallDisk;
using platform::testing::smallDiskUnavailable;
using platform::testing::TempFolder;

class SpreadsheetExportCommands : public kvelbor::testing::ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    showRecords(ColumnSet::NonPayerTaxBase3, {{"03.01.2005", "P1", "Tržba", {{4, "500"}}}});
    prehled2().setRowCount(2);
    prehled2().setRowTexts(0, {"500", "0", "", "0", "0", "", ""});
  }
  StringGrid& prehled2() { return *form->prehled2; }

  // Runs the choice window of the command with these steps.
  void choose(const std::function<void(Todeslatme&)>& steps, bool byToolButton = false) {
    desktop.onModal<Todeslatme>(steps);
    if (byToolButton)
      desktop.click(*form->commands.me2);
    else
      desktop.pick(*form->commands.me1);
  }
};

TEST_F(SpreadsheetExportCommands, TheCommandOffersBothExportsAndEachWritesAWorkbook) {
  for (const bool byToolButton : {false, true}) {
    SCOPED_TRACE(byToolButton ? "tool button" : "menu");
    opened.clear();
    choose(
        [&](Todeslatme& choice) {
          desktop.click(*choice.Button1);
          ASSERT_EQ(opened.size(), 1u);
          EXPECT_EQ(exported().text(5, 1), "Příjmy: 500");
          desktop.click(*choice.Button2);
          ASSERT_EQ(opened.size(), 2u);
          // The listing's balances were recomputed before it was sent.
          EXPECT_EQ(exported().row(3, 5), (kvelbor::testing::Texts{"1", "03.01.2005", "500", "/", "500"}));
          desktop.click(*choice.Button1);  // again, from the start
          EXPECT_EQ(opened.size(), 3u);
          EXPECT_TRUE(choice.showing());
          desktop.click(*choice.Button3);
        },
        byToolButton);
    EXPECT_NE(opened[0], opened[2]);
    EXPECT_TRUE(desktop.messages().empty());
  }
}

TEST_F(SpreadsheetExportCommands, ASpreadsheetThatCannotBeReachedIsReported) {
  TempFolder::write(exports / "file", "not a folder");
  const struct {
    const char* name;
    std::function<std::unique_ptr<SpreadsheetProgram>()> factory;
    bool openerWorks;
    MessageIcon icon;
    bool written;
  } cases[] = {
      {"no program", [] { return nullptr; }, true, MessageIcon::Warning, false},
      {"no opener", recordingSpreadsheet(), false, MessageIcon::Warning, true},
      {"cannot write",
       [&] {
         return std::make_unique<SpreadsheetProgram>([](const std::string&, std::function<void()>) {}, exports / "file");
       },
       true, MessageIcon::Error, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    openerWorks = c.openerWorks;
    form->setSpreadsheetFactory(c.factory);
    const std::size_t before = desktop.messages().size();
    desktop.answerNextMessage(MessageResult::Ok);
    choose([&](Todeslatme& choice) {
      desktop.click(*choice.Button1);
      EXPECT_TRUE(choice.showing());
      desktop.click(*choice.Button3);
    });
    ASSERT_EQ(desktop.messages().size(), before + 1);
    const auto& message = desktop.messages().back();
    EXPECT_EQ(message.icon, c.icon);
    EXPECT_EQ(message.caption, c.icon == MessageIcon::Warning ? "Upozornění" : "Chyba");
    if (c.written) {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_TRUE(fileExists(opened[0]));
      EXPECT_EQ(message.text, "Propojení na aplikaci Microsoft Excel není dostupné.\r\rSešit je uložen v souboru\r" +
                                  opened[0]);
    } else if (c.icon == MessageIcon::Warning) {
      EXPECT_EQ(message.text, "Propojení na aplikaci Microsoft Excel není dostupné.");
    } else {
      // The folder that could not be made in, not a file that never was: a
      // file stands where the folder should be.
      EXPECT_EQ(message.text, "Při ukládání sešitu nastala chyba.\rSložka „" + exports / "file" + "“ neexistuje.");
    }
  }
  // Nothing half-written was left anywhere.
  EXPECT_EQ(exports.entries().size(), 2u);  // the file and the one folder written
}

using SpreadsheetExportDeathTest = SpreadsheetExportCommands;

// The message of an export that the disk of the temporary folder `root` cut short.
std::string diskFullMessage(std::string root) {
  if (root.ends_with('/')) root.pop_back();
  return "Při ukládání sešitu nastala chyba.\rZkontrolujte, zda je na disku se složkou „" + root + "“ volné místo.";
}

// A write that fails part way, here at the file size limit, is an error box
// that sends the user to the disk of the temporary folder, not to the
// workbook's folder, which is gone; the program runs on. The limit is set in
// a child process, on the program as it started.
TEST_F(SpreadsheetExportDeathTest, AWriteCutShortIsAnErrorAndLeavesNothing) {
  EXPECT_EXIT(
      {
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        desktop.answerNextMessage(MessageResult::Ok);
        choose([&](Todeslatme& choice) {
          desktop.click(*choice.Button1);
          desktop.click(*choice.Button3);
        });
        if (desktop.messages().empty()) ::_exit(1);
        const auto& message = desktop.messages().back();
        const bool reported = message.icon == MessageIcon::Error && message.text == diskFullMessage(exports.path());
        ::_exit(reported && opened.empty() && exports.entries().empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(exports.entries().empty());
}

// An export that fails on a full disk lets go of all it wrote before it
// reports, so the disk has its space back and the document, changed after it
// was saved, can be saved again. The document and the temporary folder share
// one small file system, which the child process mounts for itself.
TEST_F(SpreadsheetExportDeathTest, AnExportFailingOnAFullDiskLeavesTheSpaceToSaveTheDocument) {
  const std::string disk = exports / "disk";
  ASSERT_EQ(::mkdir(disk.c_str(), 0700), 0);
  if (const std::string why = smallDiskUnavailable(disk); !why.empty())
    GTEST_SKIP() << "no file system of its own for a process here: " << why;
  EXPECT_EXIT(
      {
        if (!mountSmallDisk(disk, 1'500'000).empty()) ::_exit(2);
        const std::vector<kvelbor::testing::Record> records(5000, {"03.01.2005", "P1", "Nákup řízků", {{4, "500"}}});
        StringGrid& journal = showRecords(ColumnSet::NonPayerTaxBase3, records);
        const std::string document = disk + "/firma.ucet";
        desktop.answerFileDialog(document);
        form->commands.Ulozitjako->click();
        const std::string saved = TempFolder::read(document);
        if (saved.empty() || !desktop.messages().empty()) ::_exit(3);

        form->setSpreadsheetFactory([&] {
          return std::make_unique<SpreadsheetProgram>(
              [&](const std::string& path, std::function<void()>) { opened.push_back(path); },
              disk);
        });
        const std::uint64_t space = freeBytes(disk);
        const std::set<std::string> files = exports.entries(disk);
        desktop.answerNextMessage(MessageResult::Ok);
        choose([&](Todeslatme& choice) {
          desktop.click(*choice.Button1);
          desktop.click(*choice.Button3);
        });
        if (desktop.messages().size() != 1 || desktop.messages()[0].icon != MessageIcon::Error ||
            desktop.messages()[0].text != diskFullMessage(disk) || !opened.empty())
          ::_exit(4);
        if (freeBytes(disk) != space || exports.entries(disk) != files) ::_exit(5);

        journal.setCell(3, 0, "Oprava");
        form->markDocumentModified();
        form->commands.Ulozit->click();
        ::_exit(desktop.messages().size() == 1 && TempFolder::read(document) != saved ? 0 : 6);
      },
      ::testing::ExitedWithCode(0), "");
}

// A main window that the program lock can block.
class LockableWindow : public TForm1 {
 public:
  using TForm1::TForm1;
  bool locked = false;
  bool journalInputBlocked() const override { return locked; }
};

class LockedExport : public kvelbor::testing::MainWindowTest {};

// While the program is locked the command opens nothing and neither export
// reads a record.
TEST_F(LockedExport, NothingIsExportedWhileTheProgramIsLocked) {
  auto& window = start<LockableWindow>();
  window.show();
  kvelbor::testing::showColumnSet(window, ColumnSet::NonPayerTaxBase3);
  window.prehled->setRowCount(2);
  window.prehled->setCell(0, 0, "1");
  window.prehled2->setRowCount(2);
  window.prehled2->setRowTexts(0, {"1", "0", "", "0", "0", "", ""});
  int started = 0;
  window.setSpreadsheetFactory([&] {
    ++started;
    return nullptr;
  });
  window.locked = true;
  window.me1Click();  // a choice window shown here would fail the test: nothing answers it
  window.MEP->click();
  window.MEV->click();
  EXPECT_EQ(started, 0);
  EXPECT_EQ(window.prehled2->cell(5, 0), "");  // the balances were not recomputed either

  window.locked = false;
  desktop.answerNextMessage(MessageResult::Ok);
  window.MEP->click();
  EXPECT_EQ(started, 1);
}

// The program's own spreadsheet, writing into a temporary folder of the test.
class ProgramSpreadsheet : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("TMPDIR");
    if (previous) savedTmpdir_ = previous;
    ::setenv("TMPDIR", temp.path().c_str(), 1);
    start();
    form->show();
    kvelbor::testing::showColumnSet(*form, ColumnSet::NonPayerTaxBase3);
    form->prehled->setRowCount(2);
    form->prehled->setCell(0, 0, "1");
  }
  void TearDown() override {
    if (savedTmpdir_)
      ::setenv("TMPDIR", savedTmpdir_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

  platform::testing::TempFolder temp;

 private:
  std::optional<std::string> savedTmpdir_;
};

// The workbook is written into the system's temporary folder and handed to
// the desktop's opener.
TEST_F(ProgramSpreadsheet, TheWorkbookOpensWithTheDesktopsOpener) {
  form->MEP->click();
  ASSERT_EQ(desktop.openedFiles().size(), 1u);
  const std::string path = desktop.openedFiles()[0];
  EXPECT_EQ(extractFileName(path), "Kvelbor 1.4.xlsx");
  EXPECT_EQ(path.rfind(temp.path(), 0), 0u);
  EXPECT_EQ(platform::testing::XlsxReader(path).text(2, 1), "1");
}

// The export ends while the opener still runs; an opener that fails later,
// here after 2 s, still brings the box naming the workbook, whatever the
// user did meanwhile, and one that takes the file late brings none.
TEST_F(ProgramSpreadsheet, AnOpenerThatFailsLaterStillBringsTheBox) {
  desktop.scriptOpener(false, 2000);
  desktop.scriptOpener(true, 10000);
  form->MEP->click();
  EXPECT_EQ(desktop.runningOpeners(), 1u);
  EXPECT_TRUE(desktop.messages().empty());
  form->MEP->click();  // a second export meanwhile
  EXPECT_EQ(desktop.runningOpeners(), 2u);
  desktop.advance(1999);
  EXPECT_TRUE(desktop.messages().empty());

  desktop.answerNextMessage(MessageResult::Ok);
  desktop.advance(1);
  ASSERT_EQ(desktop.messages().size(), 1u);
  const auto& message = desktop.messages()[0];
  EXPECT_EQ(message.caption, "Upozornění");
  EXPECT_EQ(message.icon, MessageIcon::Warning);
  EXPECT_EQ(message.text, "Propojení na aplikaci Microsoft Excel není dostupné.\r\rSešit je uložen v souboru\r" +
                              desktop.openedFiles()[0]);
  EXPECT_TRUE(fileExists(desktop.openedFiles()[0]));

  desktop.advance(10000);
  EXPECT_EQ(desktop.runningOpeners(), 0u);
  EXPECT_EQ(desktop.messages().size(), 1u);
}

}  // namespace
}  // namespace kvelbor
