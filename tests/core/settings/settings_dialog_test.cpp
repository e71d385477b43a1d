#include "settings/settings_dialog.h"
#include "settings/format_choosers.h"
#include "settings/settings_choosers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main/main_window_fixture.h"
#include "core/settings/recording_integration.h"
#include "journal/column_sets.h"
#include "journal/state_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/color_button.h"
#include "platform/io/ini_file.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/panel.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using Step = std::function<void(Tnastav&)>;

constexpr const char* kRestartQuestion =
    "Nastavení asociace souborů se projeví až po restartu programu.\rPřejete si restartovat program nyní?";

class SettingsDialogTest : public kvelbor::testing::MainWindowTest {
 protected:
  std::vector<std::string> calls;
  kvelbor::testing::RecordingIntegration* integration = nullptr;

  void startProgram() {
    if (app) {
      app.reset();
      desktop.clearModalScripts();
    }
    start();
    auto made = std::make_unique<kvelbor::testing::RecordingIntegration>(calls);
    integration = made.get();
    form->setDesktopIntegration(std::move(made));
    form->show();
  }

  // Opens "Nastavení programu" and runs the steps in the dialog; the last
  // one must close it.
  void runDialog(std::vector<Step> steps) {
    desktop.onModal<Tnastav>(std::move(steps));
    desktop.pick(*form->commands.nastavenip);
  }

  void showPage(Tnastav& d, int index) { desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(index); }); }
  template <typename T = Control>
  T& control(Tnastav& d, const std::string& name) {
    return namedComponent<T>(d, name);
  }
  void click(Tnastav& d, const std::string& name) { desktop.click(control(d, name)); }
  void type(Tnastav& d, const std::string& name, const std::string& text) {
    Edit& edit = control<Edit>(d, name);
    desktop.input(edit, [&] { edit.userSetText(text); });
    desktop.focus(*d.ListBox1);
  }
  void ok(Tnastav& d) { desktop.click(*d.Button17); }

  std::string setting(const std::string& field) const { return form->currentProgramSettings().text(field); }
};

// Every page changed, "Ok": the window shows each change at once, and after
// "Nastavení.ini" is written and the program starts again it has them all.
TEST_F(SettingsDialogTest, EveryPageChangedReachesTheWindowAndSurvivesARestart) {
  startProgram();
  desktop.answerColorDialog(clYellow);
  runDialog({[&](Tnastav& d) {
    showPage(d, 0);
    type(d, "SpinEdit3", "5");
    type(d, "SpinEdit2", "7");
    click(d, "logo");
    click(d, "cjslabel");  // the state label toggles its box
    showPage(d, 1);
    click(d, "uloz");
    type(d, "SpinEdit1", "10");
    click(d, "esc");
    click(d, "ulozsheslem");
    click(d, "rzaznamy");
    click(d, "Label58");
    click(d, "manual");
    click(d, "vypln");
    showPage(d, 2);
    click(d, "vybratb3");
    showPage(d, 3);
    desktop.onModal<Tzarovnani>([&](Tzarovnani& chooser) {
      desktop.click(*chooser.vpravo);
      desktop.pressKey(chooser, vk::Escape);
    });
    click(d, "vybratf0");
    desktop.onModal<Tstyl>([&](Tstyl& chooser) {
      desktop.click(*chooser.tucne);
      desktop.pressKey(chooser, vk::Escape);
    });
    click(d, "vybratf2");
    showPage(d, 4);
    type(d, "Edit1", "Tržby");
    showPage(d, 5);
    type(d, "se5", "150");
    showPage(d, 6);
    type(d, "sr12", "200");  // item count 5: the first column of pn14..pn21
    showPage(d, 7);
    type(d, "nazev", "Firma s.r.o.");
    desktop.typeText(control(d, "psc1"), "a1");
    showPage(d, 8);
    click(d, "startp");
    ok(d);
  }});

  const std::pair<const char*, const char*> expected[] = {
      {"pocetp", "5"},           {"SpinEdit1", "7"},         {"logotext", state::kOff},
      {"cjslabel", state::kOn},  {"ulozlabel", state::kOn},  {"SpinEdit2", "10"},
      {"esclabel", state::kOff}, {"ulozsheslemlabel", state::kOn}, {"rzaznamylabel", state::kOff},
      {"upsu", "0"},             {"vyplnlabel", state::kOff}, {"label7", "Tržby"},
      {"ns5", "150"},            {"pn14", "200"},            {"nazev", "Firma s.r.o."},
      {"pscn1", "1"},            {"startlabel", state::kOn}};
  auto expectSettings = [&] {
    for (const auto& [field, value] : expected) EXPECT_EQ(setting(field), value) << field;
    EXPECT_EQ(form->prehled->color(), clYellow);
    EXPECT_EQ(form->prehlednd->color(), clYellow);
    EXPECT_EQ(form->prehled->alignment(), Alignment::Right);
    EXPECT_TRUE(form->commands.doprava->down());
    EXPECT_TRUE(form->prehledpl->font().bold());
    EXPECT_TRUE(form->commands.tucnes->down());
  };
  expectSettings();
  // What else the window shows of it.
  EXPECT_EQ(form->labelupozorneni[1]->caption(), "Není vyplněno pole - Tržby");
  const ColumnSetInfo& five = columnSetInfo(*columnSetFor("1", 0, "5"));
  EXPECT_EQ(namedComponent<Panel>(*form, five.amountColumns[0].headerPanel).caption(), "Tržby");
  EXPECT_EQ(form->prehled->colWidth(4), 150);
  EXPECT_TRUE(form->Timer1->enabled());
  EXPECT_EQ(calls, (std::vector<std::string>{"registerAutostart"}));

  form->puoClick();
  startProgram();
  expectSettings();
}

// "Zrušit", Esc and the close box leave the window as it was.
TEST_F(SettingsDialogTest, EveryOtherWayOutDropsTheChanges) {
  const std::vector<std::function<void(ScriptedDesktop&, Tnastav&)>> ways = {
      [](ScriptedDesktop& desktop, Tnastav& d) { desktop.click(*d.Button18); },
      [](ScriptedDesktop& desktop, Tnastav& d) { desktop.pressKey(d, vk::Escape); },
      [](ScriptedDesktop& desktop, Tnastav& d) { desktop.closeBox(d); },
  };
  for (const auto& way : ways) {
    startProgram();
    const ProgramSettings before = form->currentProgramSettings();
    bool endOfFileMenuShown = true;
    runDialog({[&](Tnastav& d) {
      showPage(d, 0);
      type(d, "SpinEdit2", "9");
      endOfFileMenuShown = form->commands.Konec->visible() || form->commands.posledni[0]->visible();
      showPage(d, 4);
      type(d, "Edit2", "Náklady");
      showPage(d, 7);
      type(d, "ico", "12345678");
      way(desktop, d);
    }});
    EXPECT_EQ(form->currentProgramSettings(), before);
    EXPECT_TRUE(calls.empty());
    // The count changed in the dialog hid the File menu's end; the close
    // showed it again with the window's own count.
    EXPECT_FALSE(endOfFileMenuShown);
    EXPECT_TRUE(form->commands.Konec->visible());
    for (int n = 0; n < 10; ++n) EXPECT_EQ(form->commands.posledni[static_cast<std::size_t>(n)]->visible(), n < 5) << n;
  }
}

// A lower item count takes the last item columns out of the journal, their
// amounts with them: where they hold amounts, "Ok" asks first, naming them;
// "Ne", the button the question opens on, keeps the dialog open and the
// count as it was. Once they are gone, so are their totals.
TEST_F(SettingsDialogTest, ALowerItemCountAsksBeforeItsColumnsAmountsGo) {
  startProgram();
  const auto setItems = [&](const char* items) {
    runDialog({[&](Tnastav& d) {
      showPage(d, 0);
      type(d, "SpinEdit3", items);
      ok(d);
    }});
  };
  setItems("8");
  EXPECT_TRUE(desktop.messages().empty());
  StringGrid& journal = *form->prehled;
  ASSERT_EQ(journal.colCount(), 14);
  journal.setRowCount(2);
  const std::vector<std::string> record = {"1", "01.02.2026", "D1", "Nákup", "0", "150,5", "0", "0", "0",
                                           "0", "0",          "0",  "0",     "150,5"};
  for (int c = 0; c < 14; ++c) journal.setCell(c, 0, record[static_cast<std::size_t>(c)]);
  const ColumnSetInfo& widest = columnSetInfo(journalInfo(Journal::NonPayerTaxBase).widestSet);
  const auto totalOf = [&](int column) -> Edit& {
    for (const AmountColumn& amount : widest.amountColumns)
      if (amount.column == column) return namedComponent<Edit>(*form, amount.totalField);
    throw std::logic_error("no such amount column");
  };
  totalOf(13).setText("150,5");

  const std::string tail = " ztratí.\r\rPřesto počet položek snížit?";
  desktop.answerNextMessage(MessageResult::No);
  runDialog({[&](Tnastav& d) {
    showPage(d, 0);
    type(d, "SpinEdit3", "7");
    ok(d);
    EXPECT_TRUE(d.visible()) << "the dialog closed after Ne";
    desktop.click(*d.Button18);
  }});
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages().back().text,
            "Sloupec „Položka 5“ obsahuje částky, které se snížením počtu položek na 7" + tail);
  // Ano gives the amounts up: the box opens on Ne, which a bare Enter answers.
  EXPECT_EQ(desktop.messages().back().focused, MessageResult::No);
  EXPECT_EQ(form->pocetp->caption(), "8");
  EXPECT_EQ(journal.cell(13, 0), "150,5");

  journal.setCell(10, 0, "0,5");
  totalOf(10).setText("0,5");
  desktop.answerNextMessage(MessageResult::Yes);
  setItems("3");
  ASSERT_EQ(desktop.messages().size(), 2u);
  EXPECT_EQ(desktop.messages().back().text,
            "Sloupce „Položka 2“, „Položka 5“ obsahují částky, které se snížením počtu položek na 3" + tail);
  EXPECT_EQ(form->pocetp->caption(), "3");
  for (int column = 9; column < 14; ++column) EXPECT_EQ(totalOf(column).text(), "0") << column;

  // Nothing to lose: no question.
  setItems("5");
  journal.setCell(10, 0, "0");
  setItems("4");
  EXPECT_EQ(desktop.messages().size(), 2u);
  EXPECT_EQ(form->pocetp->caption(), "4");
}

// With "Plátci DPH" the item count lies under its cover: Tab through the
// whole dialog never stops on it or on its "Výchozí", and a digit typed at
// every stop leaves the count as it was, in the window, in "Nastavení.ini"
// and in the book's companion INI.
TEST_F(SettingsDialogTest, TheCoveredItemCountTakesNoKeys) {
  startProgram();
  const std::string book = folder / "firma.ucet";
  desktop.answerFileDialog(book);
  form->commands.Ulozitjako->click();
  ASSERT_EQ(IniFile(folder / "firma.ini").readString("Počet", "Položky", ""), "3");

  std::vector<std::string> stops;
  runDialog({[&](Tnastav& d) {
    showPage(d, 0);
    desktop.input(*d.dph, [&] { d.dph->userPick(0); });
    ASSERT_EQ(d.dph->items().item(d.dph->itemIndex()), "Plátci DPH");
    ASSERT_TRUE(d.skryti->visible());
    for (int n = 0; n < 40; ++n) {
      desktop.pressKey(d, vk::Tab);
      stops.push_back(d.activeControl() ? d.activeControl()->name() : "");
      d.userKeyPress(U'7');
    }
    ok(d);
  }});
  for (const char* covered : {"SpinEdit3", "vychozipolozky"})
    EXPECT_EQ(std::count(stops.begin(), stops.end(), covered), 0) << covered;
  // The whole dialog was passed: the stops around the cover came round.
  for (const char* around : {"dph", "vychozidph", "SpinEdit2", "Button17"})
    EXPECT_GT(std::count(stops.begin(), stops.end(), around), 0) << around;
  EXPECT_EQ(form->pocetp->caption(), "3");
  EXPECT_EQ(IniFile(folder / "Nastavení.ini").readString("Nastavení", "Počet položek ", ""), "3");
  EXPECT_EQ(IniFile(folder / "Nastavení.ini").readString("Nastavení", "DPH", ""), "0") << "the dialog's Ok wrote nothing";
  form->commands.Ulozit->click();
  EXPECT_EQ(IniFile(folder / "firma.ini").readString("Počet", "Položky", ""), "3");
}

// Tab goes through the rows of " Chování programu" as they stand, top to
// bottom, each from left to right, and then on to "Ok".
TEST_F(SettingsDialogTest, TabGoesThroughTheBehaviourRowsTopToBottom) {
  startProgram();
  std::vector<std::string> order;
  runDialog({[&](Tnastav& d) {
    showPage(d, 1);
    desktop.focus(*d.ListBox1);
    for (int n = 0; n < 19; ++n) {
      desktop.pressKey(d, vk::Tab);
      order.push_back(d.activeControl() ? d.activeControl()->name() : "");
    }
    desktop.click(*d.Button18);
  }});
  const std::vector<std::string> expected = {
      "uloz",     "SpinEdit1", "vychoziuloz",     "esc",         "vychoziesc",         "Button1",  "vychozitn",
      "vybratzobrazeni", "vychozizobrazeni", "np", "vychozins", "Button3", "vychozipn", "ulozsheslem",
      "vychoziulozsheslem", "rzaznamy", "vychozirzaznamy", "Button17", "Button18"};
  EXPECT_EQ(order, expected);
}

// The second half of " Chování programu" is laid over the first: Tab goes
// through its rows and the dialog's own controls, never into a row of the
// first half under it.
TEST_F(SettingsDialogTest, TabOnTheSecondHalfOfTheBehaviourPageSkipsTheFirstHalf) {
  startProgram();
  std::vector<std::string> stops;
  std::vector<std::string> elsewhere;
  runDialog({[&](Tnastav& d) {
    showPage(d, 1);
    click(d, "Label58");
    ASSERT_TRUE(d.chovani1->visible());
    desktop.focus(*d.ListBox1);
    for (int n = 0; n < 20; ++n) {
      desktop.pressKey(d, vk::Tab);
      Control* at = d.activeControl();
      ASSERT_NE(at, nullptr);
      stops.push_back(at->name());
      bool inSecondHalf = false;
      for (const Control* c = at; c; c = c->parent()) inSecondHalf = inSecondHalf || c == d.chovani1;
      const bool dialogOwn = at == d.ListBox1 || at == d.Button17 || at == d.Button18 || at == d.Button19;
      if (!inSecondHalf && !dialogOwn) elsewhere.push_back(at->name());
    }
    desktop.click(*d.Button18);
  }});
  EXPECT_TRUE(elsewhere.empty()) << "Tab stopped under the second half on " << ::testing::PrintToString(elsewhere);
  for (const char* row : {"automatic", "vychoziupsu", "vypln", "vychozivypln"})
    EXPECT_GT(std::count(stops.begin(), stops.end(), row), 0) << row;
}

// "Výchozí nastavení" asks first; "Ano" puts every default into the dialog,
// and only "Ok" would hand them to the window.
TEST_F(SettingsDialogTest, DefaultsAfterTheQuestionOnlyInTheDialog) {
  startProgram();
  form->ndph->setCaption("0");
  form->SpinEdit1->setValue(9);
  form->nazev->setText("Firma");
  form->label7->setCaption("Tržby");
  form->commands.barvapozadi->setActiveColor(clAqua);
  form->colourButtonClick(2);
  const ProgramSettings before = form->currentProgramSettings();

  ProgramSettings afterNo, afterYes;
  desktop.answerNextMessage(MessageResult::No);
  desktop.answerNextMessage(MessageResult::Yes);
  runDialog({[&](Tnastav& d) {
    desktop.click(*d.Button19);
    afterNo = d.collect();
    desktop.click(*d.Button19);
    afterYes = d.collect();
    desktop.click(*d.Button18);
  }});
  EXPECT_EQ(afterNo, before);
  EXPECT_EQ(afterYes, defaultProgramSettings());
  EXPECT_EQ(desktop.messages().back().text, "Opravdu chcete použít výchozí nastavení ?");
  EXPECT_EQ(form->currentProgramSettings(), before);
}

// A DIČ entered before the EU entry gets its hyphen after the third
// character, once, when the focus leaves it; after the entry it stays.
TEST_F(SettingsDialogTest, TaxNumberHyphen) {
  struct Case {
    bool beforeEu;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {{true, "123456789", "123-456789"}, {true, "123-456789", "123-456789"},
                        {true, "12", "12"},                {true, "", ""},
                        {true, "1234", "123-4"},           {false, "123456789", "123456789"}};
  startProgram();
  for (const Case& c : cases) {
    std::string kept;
    runDialog({[&](Tnastav& d) {
      showPage(d, 7);
      if (c.beforeEu) click(d, "predEU");
      type(d, "dic", c.typed);
      type(d, "dic", d.dic->text());  // leaving it again adds nothing
      kept = d.dic->text();
      desktop.click(*d.Button18);
    }});
    EXPECT_EQ(kept, c.kept) << c.typed;
  }
}

// Opening copies the firm data in as stored, a DIČ of either period
// included, and "Ok" hands it back unchanged however often the dialog
// opens; only the user's own choice of the period empties the DIČ.
TEST_F(SettingsDialogTest, OpeningKeepsTheTaxNumber) {
  for (const char* stored : {"CZ12345678", "123-4567890123"}) {
    startProgram();
    form->dic->setText(stored);
    form->nazev->setText("Firma");
    for (int opening = 0; opening < 2; ++opening) {
      runDialog({[&](Tnastav& d) {
        EXPECT_EQ(d.dic->text(), stored);
        EXPECT_TRUE(d.poEU->checked());
        ok(d);
      }});
      EXPECT_EQ(form->dic->text(), stored) << opening;
      EXPECT_EQ(form->nazev->text(), "Firma");
    }
    std::string afterChoice = "unset";
    runDialog({[&](Tnastav& d) {
      showPage(d, 7);
      click(d, "predEU");
      afterChoice = d.dic->text();
      desktop.click(*d.Button18);
    }});
    EXPECT_EQ(afterChoice, "");
    EXPECT_EQ(form->dic->text(), stored);
  }
}

// The column titles: an emptied title goes back empty with its warning;
// with item count 3 showing the page resets only item 1's title.
TEST_F(SettingsDialogTest, TitlesAndTheirWarnings) {
  startProgram();
  form->label17->setCaption("Nájem");
  form->label16->setCaption("Energie");
  runDialog({[&](Tnastav& d) {
    showPage(d, 4);
    EXPECT_EQ(control<Edit>(d, "Edit6").text(), "Položka 1");
    EXPECT_EQ(control<Edit>(d, "Edit7").text(), "Nájem");
    EXPECT_FALSE(control(d, "Edit7").visible());
    type(d, "Edit3", "");
    EXPECT_EQ(control<Label>(d, "Label33").caption(), "Změna názvu - :");
    ok(d);
  }});
  EXPECT_EQ(form->label10->caption(), "");
  EXPECT_EQ(form->labelupozorneni[3]->caption(), "Není vyplněno pole - ");
  EXPECT_EQ(form->label16->caption(), "Položka 1");
  EXPECT_EQ(form->label17->caption(), "Nájem");
}

// The payer widths page has three sub-pages; the dialog remembers the one
// shown per set while it lives.
TEST_F(SettingsDialogTest, WidthSubPagesAreRemembered) {
  startProgram();
  runDialog({[&](Tnastav& d) {
    showPage(d, 0);
    desktop.input(*d.dph, [&] { d.dph->userPick(0); });
    showPage(d, 5);
    EXPECT_EQ(d.subPageCount(), 3);
    click(d, "dalsi");
    click(d, "dalsi");
    EXPECT_EQ(control<Label>(d, "pocitadlo").caption(), "3 / 3");
    EXPECT_FALSE(control(d, "dalsi").enabled());
    EXPECT_TRUE(control(d, "se29").visible());
    EXPECT_FALSE(control(d, "se5").visible());
    showPage(d, 0);
    showPage(d, 5);
    EXPECT_EQ(d.subPage(), 2);
    desktop.click(*d.Button18);
  }});
}

// The text length stands on the row of the Text width, under a two-line
// caption between that row's caption and its spin; the amount rows follow
// right below that row.
TEST_F(SettingsDialogTest, TheTextLengthStandsOnTheTextRow) {
  startProgram();
  runDialog({[&](Tnastav& d) {
    showPage(d, 5);
    const Control& textCaption = control(d, "lse4");
    const Control& textWidth = control(d, "se4");
    const Control& lengthCaption = control(d, "lspocet");
    const Control& length = control(d, "spocet");
    const Control& lengthDefault = control(d, "vychozispz");
    for (const Control* shown : {&lengthCaption, &length, &lengthDefault}) EXPECT_TRUE(shown->visible());
    EXPECT_EQ(control<Label>(d, "lspocet").caption(), "počet\r\nznaků:");
    EXPECT_EQ(length.top(), textWidth.top());
    EXPECT_EQ(lengthDefault.top(), textWidth.top());
    EXPECT_LE(lengthCaption.top(), length.top());
    EXPECT_GE(lengthCaption.top() + lengthCaption.height(), length.top() + length.height());
    // Left to right, none over another.
    const Control* across[] = {&textCaption, &lengthCaption, &length, &lengthDefault, &textWidth};
    for (std::size_t i = 1; i < std::size(across); ++i)
      EXPECT_LE(across[i - 1]->left() + across[i - 1]->width(), across[i]->left()) << across[i]->name();
    EXPECT_EQ(control(d, "se5").top(), textWidth.top() + 24);
    desktop.click(*d.Button18);
  }});
}

// The status-line widths stand in the frame of their status bar page:
// "1. Stavový řádek" on page 1, "2. Stavový řádek" on page 2, the frame
// holding exactly the rows of the set shown, whatever was shown before.
TEST_F(SettingsDialogTest, StatusWidthRowsStandInTheFrameOfTheirPage) {
  startProgram();
  const struct {
    int dph;  // 0 payer, 1 non-payer
    int mix;  // 0 tax base, 1 not
    int items;
    int sub;
    const char* frame;
    std::vector<std::string> spins;
  } cases[] = {
      {1, 0, 5, 1, "2. Stavový řádek", {"sr44", "sr33", "sr45"}},
      {1, 0, 3, 0, "1. Stavový řádek", {"sr1", "sr2", "sr3", "sr4", "sr5", "sr6"}},
      {1, 0, 5, 0, "1. Stavový řádek", {"sr12", "sr13", "sr14", "sr15", "sr16"}},
      {1, 1, 3, 0, "1. Stavový řádek", {"sr38", "sr39", "sr40", "sr41", "sr42", "sr43"}},
      {0, 0, 3, 0, "1. Stavový řádek", {"sr1p", "sr2p", "sr3p", "sr4p", "sr5p", "sr6p", "sr7p"}},
      {0, 0, 3, 1, "2. Stavový řádek", {"sr8p", "sr9p", "sr10p", "sr11p", "sr12p", "sr13p"}},
      {0, 1, 3, 1, "2. Stavový řádek", {"sr21p", "sr22p", "sr23p", "sr24p", "sr25p", "sr26p"}},
  };
  runDialog({[&](Tnastav& d) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.frame) + " " + c.spins.front());
      d.dph->setItemIndex(c.dph);
      d.dphClick();
      d.SpinEdit3->setValue(c.items);
      d.mix->setItemIndex(c.mix);
      showPage(d, 6);
      while (d.subPage() > c.sub) d.previousSubPage();
      while (d.subPage() < c.sub) d.nextSubPage();
      ASSERT_EQ(d.subPage(), c.sub);
      std::vector<GroupBox*> shown;
      for (Control* child : d.page(6).children())
        if (auto* frame = dynamic_cast<GroupBox*>(child); frame && frame->visible()) shown.push_back(frame);
      ASSERT_EQ(shown.size(), 1u);
      const GroupBox& frame = *shown.front();
      EXPECT_EQ(frame.caption(), c.frame);
      std::vector<std::string> visible;
      int bottom = 0;
      for (Control* row : frame.children())
        if (row->visible() && dynamic_cast<SpinEdit*>(row)) {
          visible.push_back(row->name());
          bottom = std::max(bottom, row->top() + row->height());
        }
      EXPECT_EQ(visible, c.spins);
      EXPECT_LE(bottom, frame.height()) << "the frame holds its last row";
      EXPECT_LE(frame.top() + frame.height(), d.page(6).height());
    }
    desktop.click(*d.Button18);
  }});
}

// The arrow caption of " Chování programu" stands right-aligned in its
// place on both halves.
TEST_F(SettingsDialogTest, BehaviourArrowCaptionIsRightAligned) {
  startProgram();
  runDialog({[&](Tnastav& d) {
    showPage(d, 1);
    Label& arrow = control<Label>(d, "Label58");
    for (const char* caption : {"Další strana", "Předchozí strana", "Další strana"}) {
      EXPECT_EQ(arrow.caption(), caption);
      EXPECT_EQ(arrow.alignment(), Alignment::Right);
      EXPECT_FALSE(arrow.autoSize()) << "a label sized to its text shows no alignment";
      click(d, "Label58");
    }
    desktop.click(*d.Button18);
  }});
}

// Autostart and association are written when the option changed or what is
// in place differs, and the restart offer follows only a change of the box.
TEST_F(SettingsDialogTest, AssociationOnOffAndUnchanged) {
  struct Case {
    const char* name;
    const char* stored;
    bool inPlace;
    int clicks;
    std::vector<std::string> calls;
    bool asked;
  };
  const Case cases[] = {
      {"on", state::kOff, false, 1, {"registerAssociation"}, true},
      {"off", state::kOn, true, 1, {"removeAssociation"}, true},
      {"unchanged", state::kOn, true, 0, {}, false},
      {"unchanged, entry missing", state::kOn, false, 0, {"registerAssociation"}, false},
      {"ticked and cleared", state::kOff, false, 2, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startProgram();
    calls.clear();
    form->asociacelabel->setCaption(c.stored);
    integration->association = c.inPlace;
    desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.text == kRestartQuestion; },
                                MessageResult::No);
    const std::size_t messagesBefore = desktop.messages().size();
    runDialog({[&](Tnastav& d) {
      showPage(d, 8);
      for (int n = 0; n < c.clicks; ++n) click(d, "asociace");
      ok(d);
    }});
    EXPECT_EQ(calls, c.calls);
    bool asked = false;
    for (std::size_t i = messagesBefore; i < desktop.messages().size(); ++i)
      asked = asked || desktop.messages()[i].text == kRestartQuestion;
    EXPECT_EQ(asked, c.asked);
    EXPECT_TRUE(desktop.processStarts().empty());
  }
}

// "Ano" to the restart offer closes the window and starts the program
// again; the computer is never asked to restart.
TEST_F(SettingsDialogTest, RestartStartsTheProgramAgain) {
  startProgram();
  desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.text == kRestartQuestion; },
                              MessageResult::Yes);
  runDialog({[&](Tnastav& d) {
    showPage(d, 8);
    click(d, "asociace");
    ok(d);
  }});
  ASSERT_EQ(desktop.processStarts().size(), 1u);
  EXPECT_EQ(desktop.processStarts()[0], (std::vector<std::string>{app->exeName()}));
  EXPECT_FALSE(form->showing());
}

// A failed entry is reported after the rest of "Ok" took effect; a shortcut
// is confirmed only when it was written.
TEST_F(SettingsDialogTest, FailuresAreReportedAfterTheRest) {
  startProgram();
  desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.buttons == MessageButtons::Ok; },
                              MessageResult::Ok);
  integration->failure = "Chyba při přístupu do registrů";
  runDialog({[&](Tnastav& d) {
    showPage(d, 8);
    click(d, "startp");
    click(d, "zastupcenaplose");
    showPage(d, 7);
    type(d, "mesto", "Brno");
    ok(d);
  }});
  EXPECT_EQ(form->mesto->text(), "Brno");
  std::vector<std::string> texts;
  for (const auto& m : desktop.messages()) texts.push_back(m.caption + ": " + m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Chyba: Zástupce se nepodařilo vytvořit.",
                                             "Chyba: Chyba při přístupu do registrů"}));

  integration->failure.clear();
  runDialog({[&](Tnastav& d) {
    showPage(d, 8);
    click(d, "zastupcevnabidcestart");
    desktop.click(*d.Button18);
  }});
  EXPECT_EQ(desktop.messages().back().text, "Zástupce v nabídce Start byl vytvořen");
}

}  // namespace
}  // namespace kvelbor

namespace kvelbor {
namespace {

// The entry-default choosers write into the dialog only, from their "Ok".
TEST_F(SettingsDialogTest, EntryDefaultChoosers) {
  startProgram();
  form->nz[2]->setCaption("A");
  form->nz[5]->setCaption("A");
  form->nz[18]->setCaption("4");
  std::vector<std::string> captions;
  std::vector<bool> visible;
  std::string incomeSelected;
  runDialog({[&](Tnastav& d) {
    showPage(d, 4);
    type(d, "Edit3", "Nákup");  // a title not yet confirmed captions its box
    showPage(d, 1);
    // Item count 3: three boxes shown; "Ok" also writes the hidden ones.
    desktop.onModal<Tnvybern>([&](Tnvybern& chooser) {
      for (int i = 0; i < 8; ++i) {
        captions.push_back(chooser.box(i).caption());
        visible.push_back(chooser.box(i).visible());
      }
      desktop.click(chooser.box(0));
      desktop.click(chooser.box(1));
      desktop.click(chooser.okButton());
    });
    click(d, "Button1");
    // The payer non-tax radios: "4" selects "pokaždé jinak"; the third
    // income radio stores "2".
    showPage(d, 0);
    desktop.input(*d.dph, [&] { d.dph->userPick(0); });
    desktop.input(*d.dan, [&] { d.dan->userPick(1); });
    showPage(d, 1);
    desktop.onModal<Tprepinace>([&](Tprepinace& chooser) {
      incomeSelected = chooser.radio(0, 4).checked() ? "pokaždé jinak" : "?";
      desktop.click(chooser.radio(0, 2));
      desktop.click(chooser.okButton());
    });
    click(d, "Button3");
    // Esc in a chooser changes nothing.
    desktop.onModal<Tprepinace>([&](Tprepinace& chooser) {
      desktop.click(chooser.radio(1, 0));
      desktop.pressKey(chooser, vk::Escape);
    });
    click(d, "Button3");
    ok(d);
  }});
  EXPECT_EQ(captions, (std::vector<std::string>{"Nákup", "S. + Z. pojištění", "Provozní režie", "Položka 1",
                                                "Položka 2", "Položka 3", "Položka 4", "Položka 5"}));
  EXPECT_EQ(visible, (std::vector<bool>{true, true, true, false, false, false, false, false}));
  std::string boxes;
  for (int n = 1; n <= 8; ++n) boxes += form->nz[n]->caption();
  EXPECT_EQ(boxes, "AZZZAZZZ");
  EXPECT_EQ(incomeSelected, "pokaždé jinak");
  EXPECT_EQ(form->nz[18]->caption(), "2");
  EXPECT_EQ(form->nz[19]->caption(), "7");
}

// The expense-box chooser of the non-payer journal shows one box per item,
// its separator and "Ok" below the last one, and ends below "Ok"; the
// window-place chooser's button reads "OK".
TEST_F(SettingsDialogTest, ChoosersStandAsLaidOut) {
  startProgram();
  runDialog({[&](Tnastav& d) {
    showPage(d, 1);
    for (int items = 3; items <= 8; ++items) {
      SCOPED_TRACE("item count " + std::to_string(items));
      d.SpinEdit3->setValue(items);
      desktop.onModal<Tnvybern>([&](Tnvybern& chooser) {
        int shown = 0;
        int lastBottom = 0;
        for (int i = 0; i < 8; ++i)
          if (chooser.box(i).visible()) {
            ++shown;
            lastBottom = chooser.box(i).top() + chooser.box(i).height();
          }
        EXPECT_EQ(shown, items);
        auto* separator = dynamic_cast<Panel*>(chooser.findComponent("Panel1"));
        ASSERT_NE(separator, nullptr);
        EXPECT_TRUE(separator->visible());
        EXPECT_GT(separator->top(), lastBottom);
        const Control& ok = chooser.okButton();
        EXPECT_GE(ok.top(), separator->top() + separator->height());
        EXPECT_GE(chooser.clientHeight(), ok.top() + ok.height());
        EXPECT_LE(chooser.clientHeight(), ok.top() + ok.height() + 5);
        if (items == 3) {
          EXPECT_EQ(chooser.clientHeight(), 105);
        }
        desktop.pressKey(chooser, vk::Escape);
      });
      click(d, "Button1");
    }
    std::string caption;
    desktop.onModal<Tzobrazstav>([&](Tzobrazstav& chooser) {
      caption = dynamic_cast<Button&>(chooser.okButton()).caption();
      desktop.pressKey(chooser, vk::Escape);
    });
    click(d, "vybratzobrazeni");
    EXPECT_EQ(caption, "OK");
    desktop.click(*d.Button18);
  }});
}

}  // namespace
}  // namespace kvelbor
