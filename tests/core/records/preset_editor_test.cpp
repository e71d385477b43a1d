/*
 * Tests the preset text editor that the main window opens, checking four things: which preset file
 * it lists for the main window's order label, how inserting, removing and clearing change its
 * list, what it writes to both files when it closes, and which order it hands back to the label.
 * Each test queues message answers and a modal handler before the command that shows the editor.
 * The editor runs modally, so the handler is the only place the test can act on it. SetUp starts
 * and shows the main window once for every test.
 */
#include "records/preset_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/main/main_window_fixture.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;
using Items = std::vector<std::string>;

class PresetEditor : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override {
    start();
    form->show();
  }

  // Reads a preset file back from the temporary folder, so tests check what closing the editor
  // left on disk.
  std::string sortedFile() const { return TempFolder::read(folder / kSortedPresetsFile); }
  std::string inOrderFile() const { return TempFolder::read(folder / kInsertionPresetsFile); }
  // Opens the editor from the menu; `steps` act on it while it is shown.
  void openEditor(std::vector<std::function<void(Tvkladtextu&)>> steps) {
    // The handler is registered before the click because the editor is shown modally from inside
    // that click.
    desktop.onModal<Tvkladtextu>(std::move(steps));
    form->commands.editor1->userClick();
    // This check runs after the modal editor has returned, so the editor must already be gone from
    // the main form.
    EXPECT_EQ(form->findComponent("vkladtextu"), nullptr) << "the editor is freed when it closes";
  }
};

// A caption of "ANO" lists the sorted file with the box checked, and "NE" lists the insertion file
// unchecked. Any other caption, such as "jinak", behaves like "ANO" and comes back as "ANO".
// Escape closes the editor without changing either file.
TEST_F(PresetEditor, OpensWithTheOrderSwitchOfTheMainWindowAndHandsItBackOnClose) {
  TempFolder::write(folder / kSortedPresetsFile, "Benz\xEDn\r\nN\xE1jem\r\n");
  TempFolder::write(folder / kInsertionPresetsFile, "N\xE1jem\r\nBenz\xEDn\r\n");
  const struct {
    const char* name;
    std::function<void(TForm1&, ScriptedDesktop&)> open;
    const char* order;
    bool checked;
    Items shown;
    const char* orderAfter;
  } cases[] = {
      {"menu", [](TForm1& f, ScriptedDesktop&) { f.commands.editor1->userClick(); }, "ANO", true,
       {"Benzín", "Nájem"}, "ANO"},
      {"Ctrl+E", [](TForm1& f, ScriptedDesktop& d) { d.pressKey(f, 'E', ssCtrl); }, "NE", false,
       {"Nájem", "Benzín"}, "NE"},
      {"tool button", [](TForm1& f, ScriptedDesktop& d) { d.click(*f.commands.editor2); }, "jinak", true,
       {"Benzín", "Nájem"}, "ANO"},
  };
  for (const auto& c : cases) {
    // The caption is set before opening because the editor reads it when it is shown.
    form->serazenelabel->setCaption(c.order);
    bool opened = false;
    desktop.onModal<Tvkladtextu>([&](Tvkladtextu& editor) {
      opened = true;
      EXPECT_EQ(editor.caption(), "Editor textů v záznamech");
      EXPECT_EQ(editor.formStyle(), FormStyle::StayOnTop);
      EXPECT_EQ(editor.Edit1->maxLength(), 50) << "the longest record text the settings allow";
      EXPECT_EQ(editor.CheckBox1->checked(), c.checked) << c.name;
      EXPECT_EQ(editor.ListBox1->items().items(), c.shown) << c.name;
      // Escape ends the modal editor, so the checks after c.open run once it has closed.
      desktop.pressKey(editor, vk::Escape);
    });
    c.open(*form, desktop);
    EXPECT_TRUE(opened) << c.name;
    EXPECT_EQ(form->serazenelabel->caption(), c.orderAfter) << c.name;
    EXPECT_EQ(sortedFile(), "Benz\xEDn\r\nN\xE1jem\r\n") << c.name;
    EXPECT_EQ(inOrderFile(), "N\xE1jem\r\nBenz\xEDn\r\n") << c.name;
  }
}

TEST_F(PresetEditor, InsertsRemovesAndWritesBothListsOnClose) {
  // Enabled here so the last check can show that closing the editor runs the command enabling,
  // which turns it off.
  form->commands.Editovatzaznam->setEnabled(true);
  // Answers the empty-text warning raised by the Return on an empty field further down.
  desktop.answerNextMessage(MessageResult::Ok);
  openEditor({[&](Tvkladtextu& e) {
    // "nájem" differs from "Nájem" only in case and adds no item, so four inserts leave three
    // items.
    for (const char* text : {"Nájem", "Benzín", "nájem", "Cestovné"}) {
      desktop.typeText(*e.Edit1, text);
      desktop.pressKey(e, vk::Return);  // the first default button, "Vložit"
      EXPECT_EQ(e.Edit1->text(), "");
    }
    // Return with an empty field warns instead of inserting and puts the focus back on Edit1.
    desktop.pressKey(e, vk::Return);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "Nezadali jste žádný text");
    EXPECT_EQ(desktop.messages()[0].caption, "Upozornění");
    EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(e.activeControl(), e.Edit1);
    EXPECT_EQ(e.ListBox1->items().items(), (Items{"Benzín", "Cestovné", "Nájem"}));

    // Unchecking switches to insertion order, and Nájem stays first because its duplicate did not
    // move it.
    desktop.click(*e.CheckBox1);
    EXPECT_EQ(e.ListBox1->items().items(), (Items{"Nájem", "Benzín", "Cestovné"}));
    // Selecting item 1 shows its text in Panel1, and Button2 then removes that item.
    desktop.input(*e.ListBox1, [&] { e.ListBox1->userClickItem(1); });
    EXPECT_EQ(e.Panel1->caption(), "Benzín");
    desktop.click(*e.Button2);
    EXPECT_EQ(e.ListBox1->items().items(), (Items{"Nájem", "Cestovné"}));
    desktop.click(*e.Button2);  // nothing selected: nothing removed
    EXPECT_EQ(e.ListBox1->items().items(), (Items{"Nájem", "Cestovné"}));
    desktop.click(*e.Button4);
  }});

  // Both files hold the same two remaining texts, sorted and in insertion order, and the label
  // follows the unchecked box.
  EXPECT_EQ(sortedFile(), "Cestovn\xE9\r\nN\xE1jem\r\n");
  EXPECT_EQ(inOrderFile(), "N\xE1jem\r\nCestovn\xE9\r\n");
  EXPECT_EQ(form->serazenelabel->caption(), "NE");
  EXPECT_FALSE(form->commands.Editovatzaznam->enabled()) << "the close runs the command enabling";
}

TEST_F(PresetEditor, RemovesEverythingOnlyWhenTheQuestionIsAnsweredYes) {
  TempFolder::write(folder / kSortedPresetsFile, "Benz\xEDn\r\n");
  TempFolder::write(folder / kInsertionPresetsFile, "Benz\xEDn\r\n");
  // The first confirmation is answered No and the second Yes.
  desktop.answerNextMessage(MessageResult::No);
  desktop.answerNextMessage(MessageResult::Yes);
  openEditor({[&](Tvkladtextu& e) {
    desktop.typeText(*e.Edit1, "rozepsáno");
    // The No answer leaves both the list and the half-typed text untouched.
    desktop.click(*e.Button3);
    EXPECT_EQ(desktop.messages().back().text, "Opravdu chcete smazat všechny vložené texty ?");
    EXPECT_EQ(desktop.messages().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(e.ListBox1->items().items(), (Items{"Benzín"}));
    EXPECT_EQ(e.Edit1->text(), "rozepsáno");
    // The Yes answer empties both the list and Edit1, and closing by the close box writes both
    // files empty.
    desktop.click(*e.Button3);
    EXPECT_TRUE(e.ListBox1->items().empty());
    EXPECT_EQ(e.Edit1->text(), "");
    desktop.closeBox(e);
  }});
  EXPECT_EQ(sortedFile(), "");
  EXPECT_EQ(inOrderFile(), "");
}

TEST_F(PresetEditor, AFileThatCannotBeWrittenIsReportedAndTheEditorStillCloses) {
  // A directory in place of the insertion file makes writing it fail.
  std::filesystem::create_directory(folder / kInsertionPresetsFile);
  form->serazenelabel->setCaption("ANO");
  desktop.answerNextMessage(MessageResult::Ok);
  openEditor({[&](Tvkladtextu& e) {
    desktop.click(*e.CheckBox1);
    desktop.click(*e.Button4);
  }});
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].caption, "Upozornění");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Warning);
  // rfind with position 0 checks only that the text starts with this line, since the rest of the
  // message can vary.
  EXPECT_EQ(desktop.messages()[0].text.rfind("Texty záznamů se nepodařilo zapsat.\r", 0), 0u)
      << desktop.messages()[0].text;
  // Even though the write failed, the editor still closes and hands back "NE" from the unchecked
  // box.
  EXPECT_EQ(form->serazenelabel->caption(), "NE");
}

}  // namespace
}  // namespace kvelbor
