// Typing through the real key path: key presses as the X keyboard sends
// them, with the US and the Czech layout, dead keys composed by the input
// method; what a field's component holds is what was typed.
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>

#include "datafile/password_dialogs.h"
#include "desktop_fixture.h"
#include "keyboard.h"
#include "main_window_desktop.h"
#include "platform/ui/button.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/short_cut.h"
#include "records/entry_form.h"
#include "records/entry_form_tax_base.h"
#include "reports/search_window.h"
#include "settings/settings_dialog.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;
using testing::utf8;


struct Typed {
  const char* what;
  const Keyboard& keyboard;
  std::u32string text;
};

// Every printable ASCII character with either layout, the Czech layout's own
// characters, and letters composed with its dead keys; each text at most 30
// characters, the entry form's default text length.
const std::vector<Typed>& typedTexts() {
  static const std::vector<Typed> texts = [] {
    std::vector<Typed> all;
    std::u32string ascii;
    for (char32_t ch = 0x20; ch < 0x7f; ++ch) ascii.push_back(ch);
    for (std::size_t at = 0; at < ascii.size(); at += 30) {
      all.push_back({"ASCII, US layout", Keyboard::us(), ascii.substr(at, 30)});
      all.push_back({"ASCII, Czech layout", Keyboard::czech(), ascii.substr(at, 30)});
    }
    all.push_back({"invoice text, US layout", Keyboard::us(), U"Faktura #12 (oprava) & 50% [A]"});
    all.push_back({"invoice text, Czech layout", Keyboard::czech(), U"Faktura #12 (oprava) & 50% [A]"});
    all.push_back({"Czech keys without letters", Keyboard::czech(), U";+ěščřžýáíé=ú)ů§\\ °%/(\"!'|?:_"});
    all.push_back({"dead keys", Keyboard::czech(), U"óÓďĎťŤňŇüÜöäĚŠČŘŽÝÁÍÉÚŮ´ˇ¨"});
    all.push_back({"Czech text", Keyboard::czech(), U"Nákup kóje, Ťapka & spol."});
    return all;
  }();
  return texts;
}

class TypingTest : public testing::MainWindowDesktopTest {
 protected:
  // Types every text into the field, emptied first; what the edit holds
  // must be what was typed.
  void typeEveryText(const char* field, Edit& edit) {
    desktop.refresh();
    QWidget* widget = focusWidgetOf(edit);
    ASSERT_NE(widget, nullptr) << field;
    for (const Typed& t : typedTexts()) {
      edit.setText({});
      desktop.refresh();
      t.keyboard.type(*widget, t.text);
      EXPECT_EQ(edit.text(), utf8(t.text)) << field << ": " << t.what;
    }
  }
};

TEST_F(TypingTest, EveryCharacterReachesAPlainAndAPasswordField) {
  auto& form = app.createForm<Form>("Form1");
  form.setClientWidth(300);
  form.setClientHeight(100);
  auto& edit = form.make<Edit>("Edit1");
  edit.setBounds(10, 10, 250, 21);
  form.show();
  edit.setFocus();
  typeEveryText("plain field", edit);

  auto& prompt = app.createForm<TPasswordPrompt>(TPasswordPrompt::Look{"heslo", "Heslo", {"Vložte heslo:"}});
  std::string confirmed;
  prompt.onConfirm = [&](const std::string& password) {
    confirmed = password;
    return false;
  };
  prompt.show();
  typeEveryText("password field", *prompt.Password);
  // Enter confirms what was typed, stars on the screen.
  prompt.Password->setText({});
  desktop.refresh();
  QWidget& field = *focusWidgetOf(*prompt.Password);
  Keyboard::czech().type(field, U"a|b");
  EXPECT_EQ(qobject_cast<QLineEdit*>(&field)->text(), "***");
  Keyboard::press(field, Qt::Key_Return, {}, "\r", 36);
  EXPECT_EQ(confirmed, "a|b");
}

// A new record's text, then stored, and the search text.
TEST_F(TypingTest, EveryCharacterReachesARecordsTextAndTheSearchText) {
  TForm1& main = startMainWindow();
  const std::optional<ColumnSet> set = main.activeColumnSet();
  ASSERT_TRUE(set);
  const auto& journal = *dynamic_cast<StringGrid*>(main.findComponent(std::string(columnSetInfo(*set).grid)));

  EXPECT_TRUE(inNewIncome(main, false, [&](EntryForm& form) {
    form.Text->setFocus();
    typeEveryText("record text", *form.Text);
    form.Text->setText({});
    desktop.refresh();
    Keyboard::czech().type(*focusWidgetOf(*form.Text), U"Faktura #12 (oprava) & 50% [A]");
    storeIncome(form, U"100");
  }));
  EXPECT_EQ(journal.cell(3, 0), "Faktura #12 (oprava) & 50% [A]");

  EXPECT_TRUE(inSearch(main, 3, [&](SearchWindow& search) { typeEveryText("search text", *search.Edit2); }));
}

// Keys that act instead of typing: menu shortcuts, Alt with any letter (a
// button's, a menu's or none), Enter, Esc and Tab, the clipboard keys; a
// field with the focus takes no character from them.
TEST_F(TypingTest, ShortcutsMnemonicsAndDialogKeysStillAct) {
  auto& form = app.createForm<Form>("Form1");
  form.setClientWidth(300);
  form.setClientHeight(120);
  auto& menu = form.make<MainMenu>("MainMenu1");
  form.setMenu(&menu);
  MenuItem& file = menu.items().add("Soubor1", "&Soubor");
  MenuItem& save = file.add("Ulozit1", "&Uložit");
  save.setShortCut(ctrlKey('S'));
  MenuItem& open = file.add("Otevrit1", "&Otevřít");
  open.setShortCut(functionKey(3));
  auto& edit = form.make<Edit>("Edit1");
  edit.setBounds(10, 10, 200, 21);
  auto& other = form.make<Edit>("Edit2");
  other.setBounds(10, 40, 200, 21);
  auto& print = form.make<Button>("Tisk");
  print.setCaption("&Tisk");
  print.setBounds(10, 70, 75, 25);
  auto& ok = form.make<Button>("OK");
  ok.setCaption("OK");
  ok.setDefault(true);
  ok.setBounds(100, 70, 75, 25);
  auto& cancel = form.make<Button>("Zrusit");
  cancel.setCaption("Zrušit");
  cancel.setCancel(true);
  cancel.setBounds(190, 70, 75, 25);
  std::string ran;
  save.onClick = [&](Component*) { ran += "save "; };
  open.onClick = [&](Component*) { ran += "open "; };
  print.onClick = [&](Component*) { ran += "print "; };
  ok.onClick = [&](Component*) { ran += "ok "; };
  cancel.onClick = [&](Component*) { ran += "cancel "; };
  // A handler that uses the key of "\" and "|".
  form.setKeyPreview(true);
  form.onKeyDown = [&](Component*, int& key, int) {
    if (key == 0xDC) {
      ran += "backslash key ";
      key = 0;
    }
  };
  form.show();
  edit.setFocus();
  desktop.refresh();
  QWidget& field = *focusWidgetOf(edit);
  QApplication::clipboard()->setText("#1 & |2|");

  const struct {
    const char* key;
    Qt::Key qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    quint32 place;
    const char* ran;        // the handlers that ran
    const char* edit;       // what the field then holds
    Control* focus;         // where the focus then is
  } cases[] = {
      {"| on a used key", Qt::Key_Bar, Qt::ShiftModifier, "|", 51, "backslash key ", "", &edit},
      {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "\x13", 39, "save ", "", &edit},
      {"F3", Qt::Key_F3, {}, "", 69, "open ", "", &edit},
      {"Alt+T", Qt::Key_T, Qt::AltModifier, "t", 28, "print ", "", &edit},
      {"Enter", Qt::Key_Return, {}, "\r", 36, "ok ", "", &edit},
      {"Esc", Qt::Key_Escape, {}, "\x1b", 9, "cancel ", "", &edit},
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", 55, "", "#1 & |2|", &edit},
      {"Ctrl+A, then a letter", Qt::Key_A, Qt::ControlModifier, "\x01", 38, "", "x", &edit},
      // Alt makes a letter a command key even where nothing takes it; AltGr
      // (its own modifier, or Ctrl+Alt on some layouts) types.
      {"Alt+Q that nothing takes", Qt::Key_Q, Qt::AltModifier, "q", 24, "", "x", &edit},
      {"Alt+Shift+Z", Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier, "Z", 52, "", "x", &edit},
      {"AltGr+V", Qt::Key_At, Qt::GroupSwitchModifier, "@", 55, "", "x@", &edit},
      {"AltGr as Ctrl+Alt+V", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", 55, "", "x@@", &edit},
      {"Tab", Qt::Key_Tab, {}, "\t", 23, "", "x@@", &other},
  };
  for (const auto& c : cases) {
    ran.clear();
    Keyboard::press(field, c.qtKey, c.modifiers, QString::fromLatin1(c.text), c.place);
    if (std::string_view(c.key).starts_with("Ctrl+A")) Keyboard::us().type(field, U"x");
    EXPECT_EQ(ran, c.ran) << c.key;
    EXPECT_EQ(edit.text(), c.edit) << c.key;
    EXPECT_EQ(form.activeControl(), c.focus) << c.key;
  }

  // Alt with a heading's letter opens that menu of the menu bar, its first
  // command highlighted.
  Keyboard::press(*focusWidgetOf(other), Qt::Key_S, Qt::AltModifier, "s", 39);
  auto* bar = windowOf(form)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction()->text(), "&Soubor");
  ASSERT_NE(bar->activeAction()->menu(), nullptr);
  const QAction* highlighted = bar->activeAction()->menu()->activeAction();
  ASSERT_NE(highlighted, nullptr);
  EXPECT_EQ(highlighted, bar->activeAction()->menu()->actions().value(0));
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  EXPECT_EQ(other.text(), "");
}


// Fields that take only some characters still refuse the rest, from either
// layout: a record's amount (a "." is its decimal comma) and date, the
// search window's amount and the firm's postcode.
TEST_F(TypingTest, FieldFiltersStillRefuse) {
  TForm1& main = startMainWindow();
  struct Case {
    const char* what;
    const Keyboard& keyboard;
    std::u32string typed;
    std::string kept;  // "": the field keeps what it held
  };
  auto typeCases = [&](const char* field, Edit* edit, DateEdit* date, std::vector<Case> cases) {
    Control& control = edit ? static_cast<Control&>(*edit) : *date;
    control.setFocus();
    for (const Case& c : cases) {
      if (edit) edit->setText({});
      const std::string before = date ? date->text() : "";
      desktop.refresh();
      c.keyboard.type(*focusWidgetOf(control), c.typed);
      EXPECT_EQ(edit ? edit->text() : date->text(), c.kept.empty() ? before : c.kept) << field << ": " << c.what;
    }
  };

  EXPECT_TRUE(inNewIncome(main, true, [&](EntryForm& entry) {
    typeCases("amount", entry.Prijem, nullptr,
              {{"US layout", Keyboard::us(), U"1a2#-+ 3.5e%", "123,5"},
               {"Czech layout", Keyboard::czech(), U"ě1š,2)ó", "1,2"}});
    typeCases("date", nullptr, entry.datum,
              {{"US layout", Keyboard::us(), U"a#%(/-_", ""}, {"Czech layout", Keyboard::czech(), U"ěščó§", ""}});
    // A record to search for.
    storeIncome(entry, U"5");
  }));

  // The first amount column.
  EXPECT_TRUE(inSearch(main, 4, [&](SearchWindow& search) {
    typeCases("search amount", search.Edit3, nullptr,
              {{"US layout", Keyboard::us(), U"1a,5.-e", "1,5"}, {"Czech layout", Keyboard::czech(), U"ě2é,0", "2,0"}});
  }));

  // The firm's postcode, one digit a field, in the program settings (F9).
  EXPECT_TRUE(inModal<Tnastav>(main, Qt::Key_F9, {}, {}, 75, [&](Tnastav& settings) {
    pickItem(*settings.ListBox1, 7);  // " Nastavení informací"
    auto& postcode = namedComponent<Edit>(settings, "psc1");
    typeCases("postcode", &postcode, nullptr,
              {{"US layout", Keyboard::us(), U"a#%(-.", ""},
               {"Czech layout", Keyboard::czech(), U"ěó§+7", "7"}});
  }));
}

}  // namespace
}  // namespace kvelbor::desktop
