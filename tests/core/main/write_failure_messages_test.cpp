// Every writer of the program names the cause of a write that fails, at
// whichever step it fails, the final rename included: the settings files at
// close, the data file, the chart picture of either kind and the workbook
// of an export. Each case runs in a child process of its own, where the
// cause is made real (a folder removed, made read-only or full) or, for the
// final rename, where the system's rename and link calls fail with the
// cause's error.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_chooser.h"
#include "charts/chart_window.h"
#include "documents_fixture.h"
#include "main/spreadsheet_choice_window.h"
#include "platform/io/child_result.h"
#include "platform/io/failing_calls.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/small_disk.h"
#include "platform/ui/events.h"
#include "platform/ui/label.h"
#include "platform/workbook/spreadsheet_program.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

enum class Writer { Settings, DataFile, ChartBitmap, ChartMetafile, Workbook };

// Each writer, its name in the test's trace and the file it writes in the
// program folder (a workbook goes into a new folder of its own there).
constexpr struct {
  Writer writer;
  const char* name;
  const char* file;
} kWriters[] = {
    {Writer::Settings, "settings at close", "Nastavení.ini"},
    {Writer::DataFile, "data file", "firma.ucet"},
    {Writer::ChartBitmap, "chart picture .bmp", "graf.bmp"},
    {Writer::ChartMetafile, "chart picture .wmf", "graf.wmf"},
    {Writer::Workbook, "export", ""},
};

std::string fileOf(Writer writer) {
  for (const auto& w : kWriters)
    if (w.writer == writer) return w.file;
  return "";
}

// A cause, made in two steps: before the window starts (a disk of its own
// mounted at the folder) and right before the write.
struct Cause {
  const char* name;
  bool smallDisk = false;
  std::function<std::string(const std::string& folder, const std::string& file)> apply;
  // The cause's sentence for a file in the folder.
  std::function<std::string(const std::string& folder, const std::string& file)> text;
  // The cause is one of the file itself: its sentence names it, so messages
  // that name the file give only that.
  bool ofTheFile = false;
  // The writers it cannot meet (a workbook is always a new file of its own
  // folder).
  std::vector<Writer> notFor = {};
};

class WriteFailureMessages : public kvelbor::testing::DocumentsTest {
 protected:
  const std::string place = folder / "f";

  // The program started with `place` as its program folder.
  void startIn(const std::string& programFolder) {
    ::setenv("KVELBOR_REGISTRY", registryFile().c_str(), 1);
    app = std::make_unique<Application>(desktop, exePath());
    desktop.onModal<Tlogo>([this](Tlogo&) { desktop.advance(1800); });
    form = &app->createForm<TForm1>(*app, programFolder);
    form->show();
    desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
    // A document changed on disk (its folder gone, say) is written all the same.
    desktop.answerMessagesWhere([](const MessageBoxRequest& m) { return m.buttons == MessageButtons::YesNo; },
                                MessageResult::Yes);
  }

  // The text of the first "Chyba" box from index `from` on.
  std::string errorSince(std::size_t from) const {
    for (std::size_t i = from; i < desktop.messages().size(); ++i)
      if (desktop.messages()[i].caption == "Chyba") return desktop.messages()[i].text;
    return "<no error box>";
  }

  // Saves the chart picture under `path` from the pie chart's window.
  std::string saveChartPicture(const std::string& path) {
    std::string message = "<no chart window>";
    desktop.onModal<ChartWindow>(std::vector<std::function<void(ChartWindow&)>>{[&](ChartWindow& window) {
      const std::size_t before = desktop.messages().size();
      desktop.answerFileDialog(path);
      desktop.click(*window.StaticText2);
      message = errorSince(before);
      window.close();
    }});
    desktop.onModal<ChartChooser>(std::vector<std::function<void(ChartChooser&)>>{
        [this](ChartChooser& chooser) { desktop.click(*chooser.captions[0]); },
        [this](ChartChooser& chooser) { desktop.pressKey(chooser, vk::Escape); }});
    form->commands.Graf1->setEnabled(true);
    desktop.pick(*form->commands.Graf1);
    return message;
  }

  // The message the writer gives, in a child process where the cause was
  // made before the write.
  std::string messageOf(Writer writer, const Cause& cause) {
    std::string message = platform::testing::inChildProcess([&]() -> std::string {
      std::filesystem::create_directory(place);
      if (cause.smallDisk) {
        if (std::string why = platform::testing::mountSmallDisk(place, 1 << 20); !why.empty()) return why;
      }
      startIn(place + "/");
      const std::string file = fileOf(writer).empty() ? std::string() : place + "/" + fileOf(writer);
      if (writer != Writer::Settings) {
        fillDocument();
        form->zakazClick();  // the commands follow the records
      }
      if (writer == Writer::DataFile) {
        // A document saved before, written over by "Uložit".
        saveAs(file);
        if (!desktop.messages().empty() && errorSince(0) != "<no error box>") return "<first save failed>";
      }
      if (writer == Writer::Settings) {
        // The files are there, and the close has a change to write.
        form->puoClick();
        form->ns[1]->setValue(form->ns[1]->value() + 1);
      }
      const platform::testing::PermissionsHold permissions;
      if (std::string why = cause.apply(place, file); !why.empty()) return why;
      const std::size_t before = desktop.messages().size();
      switch (writer) {
        case Writer::Settings:
          form->close();
          return errorSince(before);
        case Writer::DataFile:
          form->commands.Ulozit->click();
          return errorSince(before);
        case Writer::ChartBitmap:
        case Writer::ChartMetafile:
          return saveChartPicture(file);
        case Writer::Workbook:
          form->setSpreadsheetFactory([this] {
            return std::make_unique<SpreadsheetProgram>([](const std::string&, std::function<void()>) {},
                                                        place + "/");
          });
          desktop.onModal<Todeslatme>([this](Todeslatme& choice) {
            desktop.click(*choice.Button1);
            desktop.click(*choice.Button3);
          });
          desktop.pick(*form->commands.me1);
          return errorSince(before);
      }
      return "";
    });
    ::chmod(place.c_str(), 0700);
    std::error_code ignored;
    std::filesystem::remove_all(place, ignored);
    return message;
  }

  // The message each writer gives for a cause (its sentence `cause`).
  std::string expected(Writer writer, const Cause& c) const {
    const std::string file = place + "/" + fileOf(writer);
    const std::string cause = c.text(place, file);
    const bool disk = cause.starts_with("Zkontrolujte");
    switch (writer) {
      case Writer::Settings:
      case Writer::ChartBitmap:
      case Writer::ChartMetafile:
        return c.ofTheFile ? cause : "Soubor „" + file + "“ nelze zapsat.\r" + cause;
      case Writer::DataFile:
        // The data file's own text for the disk.
        return disk ? "Při ukládání souboru nastala chyba.\rZkontrolujte, zda je na disku volné místo."
                    : "Při ukládání souboru nastala chyba.\r" + cause;
      case Writer::Workbook:
        return "Při ukládání sešitu nastala chyba.\r" + cause;
    }
    return "";
  }
};

std::string missingText(const std::string& folder, const std::string&) { return "Složka „" + folder + "“ neexistuje."; }
std::string notWritableText(const std::string& folder, const std::string&) {
  return "Do složky „" + folder + "“ nelze zapisovat.";
}
std::string readOnlyText(const std::string& folder, const std::string&) {
  return "Disk se složkou „" + folder + "“ je jen pro čtení.";
}
std::string diskText(const std::string& folder, const std::string&) {
  return "Zkontrolujte, zda je na disku se složkou „" + folder + "“ volné místo.";
}
std::string fileText(const std::string&, const std::string& file) { return "Do souboru „" + file + "“ nelze zapisovat."; }

// Makes the rename and link calls of the process fail with `error`.
std::function<std::string(const std::string&, const std::string&)> renameFails(int error) {
  return [error](const std::string&, const std::string&) { return platform::testing::failPuttingInPlace(error); };
}

TEST_F(WriteFailureMessages, EveryWriterNamesTheCauseOfEveryFailure) {
  if (const std::string why = platform::testing::smallDiskUnavailable(folder / ""); !why.empty())
    GTEST_SKIP() << "no file system of its own for a process here: " << why;
  if (const std::string why = platform::testing::PermissionsHold().whyNot(); !why.empty()) GTEST_SKIP() << why;
  const Cause causes[] = {
      {"the folder removed", false,
       [](const std::string& folder, const std::string&) {
         std::filesystem::remove_all(folder);
         return std::string();
       },
       missingText},
      {"a file where the folder should be", false,
       [](const std::string& folder, const std::string&) {
         std::filesystem::remove_all(folder);
         TempFolder::write(folder, "a file");
         return std::string();
       },
       missingText},
      {"a folder that may not be written", false,
       [](const std::string& folder, const std::string&) {
         ::chmod(folder.c_str(), 0555);
         return std::string();
       },
       notWritableText},
      {"a file that may not be written", false,
       [](const std::string&, const std::string& file) {
         if (!std::filesystem::exists(file)) TempFolder::write(file, "previous");
         ::chmod(file.c_str(), 0444);
         return std::string();
       },
       fileText, true, {Writer::Workbook}},
      {"a read-only disk", true,
       [](const std::string& folder, const std::string& file) {
         if (!file.empty() && !std::filesystem::exists(file)) TempFolder::write(file, "previous");
         return platform::testing::remountReadOnly(folder);
       },
       readOnlyText},
      {"a full disk", true,
       [](const std::string& folder, const std::string&) { return platform::testing::fillDisk(folder); },
       diskText},
      // The final rename (or link, or swap) meets the cause.
      {"the folder removed before the rename", false, renameFails(ENOENT), missingText, false, {Writer::Workbook}},
      {"the folder's write permission taken before the rename", false, renameFails(EACCES), notWritableText, false,
       {Writer::Workbook}},
      {"another user's file in a sticky folder at the rename", false, renameFails(EPERM), fileText, true,
       {Writer::Workbook}},
  };
  for (const Cause& cause : causes) {
    for (const auto& w : kWriters) {
      if (std::find(cause.notFor.begin(), cause.notFor.end(), w.writer) != cause.notFor.end()) continue;
      SCOPED_TRACE(std::string(w.name) + ": " + cause.name);
      EXPECT_EQ(messageOf(w.writer, cause), expected(w.writer, cause));
    }
  }
}

// The workbook of an export goes into a folder of its own, made for it:
// that folder removed before the rename is named.
TEST_F(WriteFailureMessages, AnExportWhoseFolderWasRemovedBeforeTheRenameSaysSo) {
  const Cause removed{"the folder removed before the rename", false, renameFails(ENOENT), missingText};
  const std::string message = messageOf(Writer::Workbook, removed);
  // The folder's name ends in six characters of its own.
  const std::string before = "Při ukládání sešitu nastala chyba.\rSložka „" + place + "/kvelbor-";
  const std::string after = "“ neexistuje.";
  ASSERT_EQ(message.size(), before.size() + 6 + after.size()) << message;
  EXPECT_TRUE(message.starts_with(before)) << message;
  EXPECT_TRUE(message.ends_with(after)) << message;
  const std::string unique = message.substr(before.size(), 6);
  EXPECT_TRUE(std::all_of(unique.begin(), unique.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      << message;
}

// A cause the program folder gives every settings file (a full disk, a
// read-only one, the folder removed) keeps each of them out that the close
// has to write: the one box names each of them, and the cause once. With one
// block left free the short names go in and the full paths do not: both the
// settings file and the full paths are named.
TEST_F(WriteFailureMessages, EverySettingsFileThatFailedIsNamedAndTheSharedCauseSaidOnce) {
  if (const std::string why = platform::testing::smallDiskUnavailable(folder / ""); !why.empty())
    GTEST_SKIP() << "no file system of its own for a process here: " << why;
  const auto fill = [](const std::string& at, std::uint64_t leaveBlocks) {
    if (std::string why = platform::testing::fillDisk(at, leaveBlocks); !why.empty()) return why;
    const std::uint64_t left = platform::testing::freeBytes(at);
    return left == leaveBlocks * 4096 ? std::string() : "free bytes: " + std::to_string(left);
  };
  const std::string settingsFile = place + "/Nastavení.ini";
  const std::string shortNames = place + "/Zkrácená cesta.dat";
  const std::string fullPaths = place + "/Celá cesta.dat";
  const struct {
    const char* name;
    std::function<std::string()> apply;
    std::vector<std::string> failed;
    std::string cause;
    const char* shortNamesAfter;  // none: no file
    bool smallDisk = true;
  } cases[] = {
      {"a full disk", [&] { return fill(place, 0); }, {settingsFile, shortNames, fullPaths}, diskText(place, ""),
       nullptr},
      {"one block free", [&] { return fill(place, 1); }, {settingsFile, fullPaths}, diskText(place, ""),
       "a.ucet\r\n"},
      {"a read-only disk", [&] { return platform::testing::remountReadOnly(place); },
       {settingsFile, shortNames, fullPaths}, readOnlyText(place, ""), nullptr},
      // The lock file goes with the folder: nothing can be written.
      {"the folder removed",
       [&] {
         std::filesystem::remove_all(place);
         return std::string();
       },
       {settingsFile, shortNames, fullPaths}, missingText(place, ""), nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string outcome = platform::testing::inChildProcess([&]() -> std::string {
      std::filesystem::create_directory(place);
      if (c.smallDisk) {
        if (std::string why = platform::testing::mountSmallDisk(place, 1 << 20); !why.empty()) return why;
      }
      startIn(place + "/");
      // The document goes elsewhere; the close has both lists and the
      // settings file to write, and the lock file is there.
      saveAs(folder / "a.ucet");
      TempFolder::write(place + "/.Nastavení.lock", "");
      if (std::string why = c.apply(); !why.empty()) return why;
      const std::size_t before = desktop.messages().size();
      form->close();
      if (!app->terminated()) return "<still open>";
      const std::string names = std::filesystem::exists(shortNames) ? TempFolder::read(shortNames) : "<none>";
      return errorSince(before) + "|" + names;
    });
    std::string expected;
    for (const std::string& file : c.failed) expected += "Soubor „" + file + "“ nelze zapsat.\r";
    expected += c.cause + "|" + (c.shortNamesAfter ? c.shortNamesAfter : "<none>");
    EXPECT_EQ(outcome, expected);
    std::error_code ignored;
    std::filesystem::remove_all(place, ignored);
  }
}

}  // namespace
}  // namespace kvelbor
