// A close whose save fails: once the failure is told, the window asks
// whether to close without saving, so a book that cannot be written never
// traps its window; a save the user cancelled keeps the window as before.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "documents_fixture.h"
#include "journal/state_texts.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/safe_file.h"
#include "platform/ui/events.h"
#include "platform/ui/form.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

class CloseAfterFailedSave : public kvelbor::testing::DocumentsTest {
 protected:
  // The question after the failure, the save question of saving mode "0",
  // and the start of the failure's cause.
  static constexpr std::string_view kQuestion =
      "Změny účtu se nepodařilo uložit.\r\rMá se program přesto ukončit bez uložení změn ? Změny provedené v tomto "
      "okně se ztratí.";
  static constexpr std::string_view kSaveQuestion = "Obsah účtu byl změněn.\r\rMají se provedené změny uložit ???";
  static constexpr std::string_view kCannotWrite = "Do souboru „";

  const std::string place = folder / "kniha";
  const std::string book = folder / "kniha/firma.ucet";
  std::string saved;

  // A book of three records that the user may read but not write (the file
  // and its folder without write permission), open in a fresh window with
  // a record added, closing in saving mode `mode`.
  void openReadOnlyBookChanged(const std::string& mode) {
    if (saved.empty()) {
      std::filesystem::create_directory(place);
      start();
      fillDocument();
      saveAs(book);
      saved = TempFolder::read(book);
      ::chmod(book.c_str(), 0444);
      ::chmod(place.c_str(), 0555);
    }
    start();
    form->show();
    desktop.answerFileDialog(book);
    form->commands.Otevrit->click();
    ASSERT_EQ(form->ccesta->caption(), book);
    addRecords(*form->prehled, form->prehled2, 1);
    form->upsu->setCaption(mode);
    form->esclabel->setCaption(state::kOn);
    // The failure is told; in saving mode "0" the save question's Ano
    // chooses the book's own name.
    desktop.answerMessagesWhere([](const MessageBoxRequest& m) { return m.caption == "Chyba"; }, MessageResult::Ok);
    desktop.answerMessagesWhere([](const MessageBoxRequest& m) { return m.text == kSaveQuestion; },
                                MessageResult::Yes);
  }
  void tearDownBook() {
    ::chmod(place.c_str(), 0755);
    ::chmod(book.c_str(), 0644);
  }
  std::size_t asked(std::size_t from) const {
    std::size_t count = 0;
    for (std::size_t i = from; i < desktop.messages().size(); ++i) {
      const auto& m = desktop.messages()[i];
      if (m.text != kQuestion) continue;
      EXPECT_EQ(m.caption, "Ukončení programu");
      EXPECT_EQ(m.buttons, MessageButtons::YesNo);
      EXPECT_EQ(m.focused, MessageResult::No);
      ++count;
    }
    return count;
  }
  std::size_t errorsTold(std::size_t from) const {
    std::size_t count = 0;
    for (std::size_t i = from; i < desktop.messages().size(); ++i)
      if (desktop.messages()[i].caption == "Chyba" && desktop.messages()[i].text.find(kCannotWrite) != std::string::npos)
        ++count;
    return count;
  }
};

// In either saving mode and whichever way the close is asked for, the
// failed save is told, then the question comes: a bare Enter (Ne) keeps the
// window with its change, Ano closes it and leaves the book as it was. A
// save the user cancelled asks nothing more.
TEST_F(CloseAfterFailedSave, TheWindowAsksWhetherToCloseWithoutSaving) {
  const platform::testing::PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const struct {
    const char* name;
    std::function<void(ScriptedDesktop&, TForm1&)> close;
  } ways[] = {
      {"F12", [](ScriptedDesktop& d, TForm1& f) { d.pressKey(f, vk::F1 + 11); }},
      {"Esc", [](ScriptedDesktop& d, TForm1& f) { d.pressKey(f, vk::Escape); }},
      {"close box", [](ScriptedDesktop& d, TForm1& f) { d.closeBox(f); }},
      {"menu", [](ScriptedDesktop& d, TForm1& f) { d.pick(*f.commands.Konec); }},
  };
  for (const char* mode : {"1", "0"}) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string("mode ") + mode + ", " + way.name);
      openReadOnlyBookChanged(mode);
      desktop.pressEnterAtMessagesWhere([](const MessageBoxRequest& m) { return m.text == kQuestion; });
      std::size_t before = desktop.messages().size();
      if (std::string(mode) == "0") desktop.answerFileDialog(book);
      way.close(desktop, *form);
      EXPECT_EQ(errorsTold(before), 1u);
      EXPECT_EQ(asked(before), 1u);
      EXPECT_FALSE(app->terminated());
      EXPECT_TRUE(form->documentModified());
      EXPECT_EQ(form->prehled->rowCount() - 1, 3);

      desktop.answerMessagesWhere([](const MessageBoxRequest& m) { return m.text == kQuestion; }, MessageResult::Yes);
      before = desktop.messages().size();
      if (std::string(mode) == "0") desktop.answerFileDialog(book);
      way.close(desktop, *form);
      EXPECT_EQ(errorsTold(before), 1u);
      EXPECT_EQ(asked(before), 1u);
      EXPECT_TRUE(app->terminated());
      EXPECT_EQ(TempFolder::read(book), saved);
    }
  }

  // A save the user cancelled (the save dialog, the save question's
  // Storno) asks nothing more: the window stays open, as asked.
  for (const bool storno : {false, true}) {
    SCOPED_TRACE(storno ? "Storno" : "the save dialog cancelled");
    openReadOnlyBookChanged("0");
    if (storno)
      desktop.answerMessagesWhere([](const MessageBoxRequest& m) { return m.text == kSaveQuestion; },
                                  MessageResult::Cancel);
    else
      desktop.cancelFileDialog();
    const std::size_t before = desktop.messages().size();
    desktop.pick(*form->commands.Konec);
    EXPECT_EQ(desktop.messages().size(), before + 1);
    EXPECT_EQ(asked(before), 0u);
    EXPECT_FALSE(app->terminated());
    EXPECT_TRUE(form->documentModified());
  }
  tearDownBook();
}

}  // namespace
}  // namespace kvelbor
