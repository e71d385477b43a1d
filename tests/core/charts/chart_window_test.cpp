/*
 * Drives the chart window through the main form's "Graf" command on a scripted desktop and checks
 * what the window shows, saves, prints and copies. openChart queues a script for the chooser
 * (click the kind's tile, then Esc) and one for the chart window, then picks the command. The
 * chart window's steps run while it is modal, and the last step must close it. State is shared
 * across openings only through the per-kind settings file in the fixture's folder: a first opening
 * reports it missing, closing writes it, and later openings read it back. Because SetUp answers
 * every "Chyba" box with Ok, chyba() can collect those boxes afterwards.
 */
#include "charts/chart_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_chooser.h"
#include "charts/chart_settings_dialog.h"
#include "core/main/main_window_fixture.h"
#include "platform/charting/chart_layout.h"
#include "platform/io/ini_file.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using charting::LegendAlignment;
using charting::MarksStyle;
using ChartStep = std::function<void(ChartWindow&)>;

// Reads the whole file as raw bytes, so a settings or image file can be compared byte for byte
// before and after an opening.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The four kinds in enum order; each kind's integer value also indexes the chooser's captions and
// labels the SCOPED_TRACE.
constexpr ChartKind kKinds[] = {ChartKind::Pie, ChartKind::Column, ChartKind::Bar, ChartKind::Line};

class ChartWindowTest : public kvelbor::testing::MainWindowTest {
 protected:
  // Fills three totals and the second point's label. Every chart is built from these values; for
  // example, the last point "Celkem" comes out as 1500.5 − 2000 = −499.5.
  void SetUp() override {
    start();
    form->show();
    // The non-payer tax-base journal at item count 3, with some totals.
    form->Penize1->setText("1500,5");
    form->penize2->setText("2000");
    form->penize3->setText("120");
    form->label8->setCaption("Náklady");
    // Error boxes are answered with Ok so that the missing-file and bad-total messages do not
    // stall the modal scripts; each box is still recorded in desktop.messages().
    desktop.answerMessagesWhere([](const MessageBoxRequest& m) { return m.caption == "Chyba"; }, MessageResult::Ok);
  }

  // The kind's settings file sits in the fixture's folder under the name chartSettingsFileName
  // gives, so tests can prepare, read or check it around an opening.
  std::string settingsFile(ChartKind kind) const { return folder / std::string(chartSettingsFileName(kind)); }

  // "Graf", the tile of the kind, the steps in its chart window (the last
  // one closes it), and the chooser closed with Esc.
  void openChart(ChartKind kind, std::vector<ChartStep> steps) {
    // This script runs only if the tile click below actually opens a ChartWindow.
    desktop.onModal<ChartWindow>(std::move(steps));
    // The first step clicks the caption indexed by the kind's enum value, which opens the chart
    // window modally; once that window closes, the second step presses Esc to close the chooser.
    desktop.onModal<ChartChooser>(std::vector<std::function<void(ChartChooser&)>>{
        [this, kind](ChartChooser& chooser) { desktop.click(*chooser.captions[static_cast<std::size_t>(kind)]); },
        [this](ChartChooser& chooser) { desktop.pressKey(chooser, vk::Escape); }});
    form->commands.Graf1->setEnabled(true);  // closing the chooser enables the commands by the record count
    // Picking the command opens the chooser modally, so this call returns only after both scripts
    // have run and both windows are closed.
    desktop.pick(*form->commands.Graf1);
    // Unused scripts are dropped here so they cannot fire in a later opening, for example when a
    // bad total keeps the chart window from opening.
    desktop.clearModalScripts();
  }

  // Texts of all "Chyba" boxes so far, oldest first. Tests read back() for the latest one or
  // size() for the count over the whole test.
  std::vector<std::string> chyba() const {
    std::vector<std::string> texts;
    for (const auto& m : desktop.messages())
      if (m.caption == "Chyba") texts.push_back(m.text);
    return texts;
  }
};

// One opening per kind, each finding no file, so each gives a fresh "neexistuje" message and four
// come in all.
TEST_F(ChartWindowTest, AFirstOpeningTellsTheFileIsMissingTakesTheDefaultsAndCloseWritesIt) {
  for (ChartKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    std::vector<std::string> labels;
    std::vector<double> values;
    charting::ChartLook look;
    bool shown = false;
    // The step copies the points and the look before the button closes the window, because the
    // checks run after openChart returns.
    openChart(kind, {[&](ChartWindow& window) {
                       for (const auto& p : window.chart().points()) {
                         labels.push_back(p.label);
                         values.push_back(p.value);
                       }
                       look = window.chart().look();
                       shown = window.Chart1->visible() && window.Panel2->visible() && window.Panel3->visible();
                       desktop.click(*window.Button1);  // "Výběr grafu"
                     }});
    EXPECT_EQ(chyba().back(),
              std::string(chartSettingsFileName(kind)) + " neexistuje. Bude použito výchozí nastavení.");
    EXPECT_TRUE(shown);
    EXPECT_EQ(labels, (std::vector<std::string>{"Příjmy", "Náklady", "Materiál", "S. + Z. pojištění",
                                                "Provozní režie", "Celkem"}));
    // penize4 and the fifth total are left unset, so they read 0. The last value is 1500.5 − 2000.
    EXPECT_EQ(values, (std::vector<double>{1500.5, 2000, 120, 0, 0, -499.5}));
    EXPECT_EQ(look, charting::ChartLook{});
    // Closing writes the settings file even though nothing was changed.
    EXPECT_TRUE(std::filesystem::exists(settingsFile(kind)));
  }
  EXPECT_EQ(chyba().size(), 4u);
  // After the loop neither the chart window nor the chooser is still registered.
  EXPECT_EQ(form->recordWindows().openCount(), 0u);
}

TEST_F(ChartWindowTest, RecolouredPointsAndTheLegendPositionAreKeptAcrossOpenings) {
  openChart(ChartKind::Column, {[&](ChartWindow& window) {
              // A click on the second column, then "Dole".
              const auto layout = charting::layoutChart(window.chart(), window.Chart1->width(), window.Chart1->height());
              // The layout is computed at the chart's own size, so the mouse-down lands inside the
              // second column, three pixels in from its top-left corner.
              const auto& bar = layout.bars[1];
              // The colour dialog is answered before the click because the mouse-down opens it.
              desktop.answerColorDialog(clNavy);
              desktop.input(*window.Chart1, [&] {
                window.Chart1->userMouseDown(static_cast<int>(bar.left + 3), static_cast<int>(bar.top + 3));
              });
              desktop.click(*window.legendRadios[1]);
              desktop.click(*window.CheckBox3);  // "Další popis"
              // The window is closed with Esc; the reopened chart below shows that this path saves
              // too.
              desktop.pressKey(window, vk::Escape);
            }});
  // Counted here so the next opening can be shown to add no missing-file message.
  const std::size_t messages = desktop.messages().size();
  charting::ChartModel reopened;
  openChart(ChartKind::Column, {[&](ChartWindow& window) {
              reopened = window.chart();
              window.close();
            }});
  EXPECT_EQ(desktop.messages().size(), messages);  // the file is there now
  EXPECT_EQ(reopened.pointColor(1), clNavy);
  // The first column keeps its maroon default, so only the clicked point was recoloured.
  EXPECT_EQ(reopened.pointColor(0), clMaroon);
  EXPECT_EQ(reopened.look().legendAlignment, LegendAlignment::Bottom);
  EXPECT_EQ(reopened.look().marksStyle, MarksStyle::LabelAndValue);
  const IniFile file(settingsFile(ChartKind::Column));
  // Point index 1 is stored under the key numbered from one, "2. Barva výseče".
  EXPECT_EQ(file.readInteger("Další nastavení", "2. Barva výseče", 0), clNavy);
  // Each legend position is stored as its own boolean; choosing "Dole" clears "Vpravo".
  EXPECT_TRUE(file.readBool("Pozice legendy", "Dole", false));
  EXPECT_FALSE(file.readBool("Pozice legendy", "Vpravo", true));

  // Another column set leaves these slots alone and keeps its own.
  form->ndph->setCaption("0");
  // With ndph at "0" the column set has 13 points. Reading the file afterwards shows that this
  // opening left the saved slot 2 colour as it was.
  openChart(ChartKind::Column, {[&](ChartWindow& window) {
              EXPECT_EQ(window.chart().count(), 13u);
              window.close();
            }});
  EXPECT_EQ(IniFile(settingsFile(ChartKind::Column)).readInteger("Další nastavení", "2. Barva výseče", 0), clNavy);
}

TEST_F(ChartWindowTest, TheSwatchShowsThePointUnderTheMouse) {
  openChart(ChartKind::Pie, {[&](ChartWindow& window) {
              // The pie's centre and vertical radius give a point inside the first slice: 10
              // pixels right of the centre and half a radius above it.
              const auto layout = charting::layoutChart(window.chart(), window.Chart1->width(), window.Chart1->height());
              // The first slice (income) starts at twelve o'clock and runs clockwise.
              const int x = static_cast<int>(layout.centre.x + 10);
              const int y = static_cast<int>(layout.centre.y - layout.radiusY / 2);
              desktop.input(*window.Chart1, [&] { window.Chart1->userMouseMove(x, y); });
              EXPECT_TRUE(window.Shape1->visible());
              // Maroon is the income point's default colour, as in the column test.
              EXPECT_EQ(window.Shape1->brushColor(), clMaroon);
              EXPECT_EQ(window.Chart1->cursorAt(x, y), Cursor::Hand);
              // The corner at (2, 2) lies outside the pie, so the swatch hides.
              desktop.input(*window.Chart1, [&] { window.Chart1->userMouseMove(2, 2); });
              EXPECT_FALSE(window.Shape1->visible());
              window.close();
            }});
}

TEST_F(ChartWindowTest, PrintingLeavesTheLookAndTheFileAsTheyWere) {
  // This opening only creates the Line file, whose bytes become the baseline.
  openChart(ChartKind::Line, {[&](ChartWindow& window) { window.close(); }});
  const std::string before = fileBytes(settingsFile(ChartKind::Line));
  charting::ChartModel onScreen;
  openChart(ChartKind::Line, {[&](ChartWindow& window) {
              // The gradient is changed only in memory, so a later write of the file would show up
              // in the byte comparison.
              window.chart().look().gradientVisible = true;
              onScreen = window.chart();
              desktop.answerPrinterSetupDialog(true);
              desktop.click(*window.tisk);  // landscape, with the background
              desktop.click(*window.bezpozadi);
              // Ticking "vyska" switches the next print to portrait.
              desktop.click(*window.vyska);
              desktop.answerPrinterSetupDialog(true);
              desktop.click(*window.tisk);  // portrait, white and without gradient
              desktop.answerPrinterSetupDialog(false);
              desktop.click(*window.tisk);  // cancelled
              // Neither print, not even the white one without gradient, has altered the model
              // shown on screen.
              EXPECT_EQ(window.chart(), onScreen);
              window.vyska->setChecked(false);  // neither orientation: nothing prints
              desktop.answerPrinterSetupDialog(true);
              desktop.click(*window.tisk);
              // The look and boxes are put back to their file state before the close, so an
              // unchanged file shows that printing wrote nothing.
              window.chart().look().gradientVisible = false;
              window.bezpozadi->setChecked(false);
              window.sirka->setChecked(true);
              window.close();
            }});
  // Exactly two prints are recorded, because the cancelled setup and the print with no orientation
  // produce nothing.
  ASSERT_EQ(desktop.chartPrints().size(), 2u);
  const auto& first = desktop.chartPrints()[0];
  EXPECT_EQ(first.model, onScreen);
  EXPECT_EQ(first.orientation, Orientation::Landscape);
  EXPECT_EQ(first.title, "Spojnicový graf");
  const auto& second = desktop.chartPrints()[1];
  EXPECT_EQ(second.orientation, Orientation::Portrait);
  EXPECT_FALSE(second.model.look().gradientVisible);
  EXPECT_EQ(second.model.look().panelColor, clWhite);
  EXPECT_EQ(second.model.points(), onScreen.points());
  EXPECT_EQ(fileBytes(settingsFile(ChartKind::Line)), before);
}

// A settings file that ticks neither orientation opens with "Tisk na šířku"
// ticked and prints landscape; one orientation ticked is taken as it is.
TEST_F(ChartWindowTest, TheOrientationInForceIsTheOneTicked) {
  // Each case writes "Dole" (read as portrait) and "Vpravo" (read as landscape) under "Tisk";
  // printed is the orientation expected both ticked and printed.
  const struct {
    const char* portrait;
    const char* landscape;
    Orientation printed;
  } cases[] = {{"0", "0", Orientation::Landscape}, {"1", "0", Orientation::Portrait}, {"0", "1", Orientation::Landscape}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.portrait) + c.landscape);
    {
      // The block commits and releases the IniFile before the window reads the file.
      IniFile file(settingsFile(ChartKind::Bar));
      file.writeString("Tisk", "Dole", c.portrait);
      file.writeString("Tisk", "Vpravo", c.landscape);
      file.commit();
    }
    // Taken first so that each case checks for exactly one new print.
    const std::size_t prints = desktop.chartPrints().size();
    openChart(ChartKind::Bar, {[&](ChartWindow& window) {
                EXPECT_EQ(window.sirka->checked(), c.printed == Orientation::Landscape);
                EXPECT_EQ(window.vyska->checked(), c.printed == Orientation::Portrait);
                desktop.answerPrinterSetupDialog(true);
                desktop.click(*window.tisk);
                window.close();
              }});
    ASSERT_EQ(desktop.chartPrints().size(), prints + 1);
    EXPECT_EQ(desktop.chartPrints().back().orientation, c.printed);
  }
}

// The window keeps "Vpravo", both print orientations and "Bez pozadí" out
// of the tab order, also where no radio of their group is checked: a
// settings file that ticks no legend position leaves the legend's group so,
// and the print orientations may be left so as well. Tab goes through the
// other legend positions, which reach the group, and "Nastavení".
TEST_F(ChartWindowTest, TabLeavesOutTheRadiosTheWindowKeepsOutWithNoneOfTheirGroupChecked) {
  {
    // All four legend positions are written as "0", so the window opens with no legend radio
    // checked.
    IniFile file(settingsFile(ChartKind::Bar));
    for (const char* position : {"Nahoře", "Dole", "Vpravo", "Vlevo"}) file.writeString("Pozice legendy", position, "0");
    file.commit();
  }
  std::vector<std::string> asOpened, neitherOrientation;
  // Tab from "Nastavení" round to it again (at most a dozen times).
  const auto tabFromNastaveni = [this](ChartWindow& window, std::vector<std::string>& stops) {
    // Tabbing starts at "Nastavení" and stops once focus is back on it, or after 12 presses if it
    // never returns; an empty name stands for no active control.
    desktop.focus(*window.Button2);
    do {
      desktop.pressKey(window, vk::Tab);
      stops.push_back(window.activeControl() ? window.activeControl()->name() : "");
    } while (stops.back() != "Button2" && stops.size() < 12);
  };
  openChart(ChartKind::Bar, {[&](ChartWindow& window) {
              // The third legend radio is unchecked, as the file left it.
              EXPECT_FALSE(window.legendRadios[2]->checked());
              tabFromNastaveni(window, asOpened);
              // Unchecking "sirka" while "vyska" is already unchecked leaves neither orientation
              // ticked for the second pass.
              window.sirka->setChecked(false);
              ASSERT_FALSE(window.vyska->checked());
              tabFromNastaveni(window, neitherOrientation);
              window.close();
            }});
  // Both passes must stop at these same four controls, whether or not an orientation is ticked.
  const std::vector<std::string> expected = {"RadioButton1", "RadioButton2", "RadioButton4", "Button2"};
  EXPECT_EQ(asOpened, expected);
  EXPECT_EQ(neitherOrientation, expected);
}

TEST_F(ChartWindowTest, CopyAndSaveGiveTheirMessagesAndFormats) {
  // The pie's and the bar's copy messages differ only by a final full stop, and both show no icon.
  for (ChartKind kind : {ChartKind::Pie, ChartKind::Bar}) {
    openChart(kind, {[&](ChartWindow& window) {
                // The confirmation box is answered before the StaticText1 click that copies the
                // chart and shows the box.
                desktop.answerNextMessage(MessageResult::Ok);
                desktop.click(*window.StaticText1);
                window.close();
              }});
    EXPECT_EQ(desktop.messages().back().text,
              kind == ChartKind::Pie ? "Graf byl úspěšně zkopírován" : "Graf byl úspěšně zkopírován.");
    EXPECT_EQ(desktop.messages().back().icon, MessageIcon::None);
  }
  EXPECT_EQ(desktop.clipboardCharts().size(), 2u);

  // Saved through filter index 2; the second name is in mixed case.
  const std::string bitmaps[] = {folder / "graf.bmp", folder / "GRAF.Bmp"};
  // Saved through filter index 1: one name ends in .wmf, one has another extension, and one has
  // none.
  const std::string metafiles[] = {folder / "graf.wmf", folder / "graf.png", folder / "graf"};
  openChart(ChartKind::Pie, {[&](ChartWindow& window) {
              for (const std::string& name : bitmaps) {
                desktop.answerFileDialog(name, 2);
                desktop.click(*window.StaticText2);
              }
              for (const std::string& name : metafiles) {
                desktop.answerFileDialog(name, 1);
                desktop.click(*window.StaticText2);
              }
              desktop.cancelFileDialog();
              desktop.click(*window.StaticText2);
              window.close();
            }});
  // Only the two bitmap saves are recorded, the second under the path exactly as typed.
  ASSERT_EQ(desktop.savedChartBitmaps().size(), 2u);
  EXPECT_EQ(desktop.savedChartBitmaps()[1].path, bitmaps[1]);
  // Each metafile keeps its typed name, except the one without an extension, which gains ".wmf".
  // All three must start with the same four bytes.
  for (const std::string& name : {metafiles[0], metafiles[1], metafiles[2] + ".wmf"})
    EXPECT_EQ(fileBytes(name).substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4)) << name;
  // Even the last, cancelled dialog offered both formats and the overwrite prompt.
  EXPECT_EQ(desktop.fileDialogs().back().filter, "BMP - Windows bitmap|.bmp|WMF - Windows MetaFile|.wmf");
  EXPECT_TRUE(desktop.fileDialogs().back().overwritePrompt);
}

TEST_F(ChartWindowTest, AnUnreadableTotalGivesOneBoxAndNoChart) {
  form->penize4->setText("abc");
  // No steps are given because the bad total keeps the chart window from opening; the chooser
  // still gets its Esc.
  openChart(ChartKind::Pie, {});
  ASSERT_EQ(chyba().size(), 1u);
  // The message quotes the text that could not be read.
  EXPECT_NE(chyba()[0].find("abc"), std::string::npos);
  for (const auto& shown : desktop.modalForms()) EXPECT_NE(shown.caption, "Výsečový Graf");
  // With no window opened, no settings file is written.
  EXPECT_FALSE(std::filesystem::exists(settingsFile(ChartKind::Pie)));
}

TEST_F(ChartWindowTest, LockingClosesTheChartAndItsChooserAndTheFileIsWritten) {
  openChart(ChartKind::Bar, {[&](ChartWindow& window) {
              // While the chart is open, the chooser and the chart window count as two record
              // windows.
              EXPECT_EQ(form->recordWindows().openCount(), 2u);
              window.legendRadios[0]->setChecked(true);
              // closeAll closes both windows; the chart window's close writes the file, including
              // the "Nahoře" radio ticked just before.
              form->recordWindows().closeAll();
            }});
  EXPECT_EQ(form->recordWindows().openCount(), 0u);
  EXPECT_TRUE(IniFile(settingsFile(ChartKind::Bar)).readBool("Pozice legendy", "Nahoře", false));
}

TEST_F(ChartWindowTest, TheSettingsDialogAppliesOnOkOnly) {
  // Three openings: changes cancelled, the same changes applied, then the
  // defaults taken after "Ano" and left with Esc.
  int opening = 0;
  charting::ChartLook cancelled, applied, afterEsc;
  // One script serves all three openings of the dialog, and the counter picks its branch.
  desktop.onModal<ChartSettingsDialog>(std::function<void(ChartSettingsDialog&)>([&](ChartSettingsDialog& dialog) {
    EXPECT_NE(dynamic_cast<Tnastavgrafv*>(&dialog), nullptr);  // the pie's own kind
    // The third opening checks that the dialog shows the applied state, takes the defaults with
    // Yes, and then leaves with Esc so that nothing is applied.
    if (++opening == 3) {
      // It shows what was applied.
      EXPECT_EQ(dialog.barva[1]->color(), clRed);
      EXPECT_TRUE(dialog.RadioButton1->checked());
      desktop.answerNextMessage(MessageResult::Yes);
      desktop.click(*dialog.Button22);
      EXPECT_EQ(dialog.barva[1]->color(), clWhite);
      EXPECT_TRUE(dialog.RadioButton2->checked());
      desktop.pressKey(dialog, vk::Escape);
      return;
    }
    desktop.answerColorDialog(clRed);
    desktop.click(namedComponent<Button>(dialog, "Button1"));  // the legend background
    desktop.click(*dialog.CheckBox2);                          // "Legendy" off
    dialog.SpinEdit1->setValue(250);                           // brought to 100
    desktop.input(*dialog.PageControl1, [&] { dialog.PageControl1->userSelectPage(1); });
    desktop.click(*dialog.RadioButton1);  // the blend
    // Declining "Výchozí nastavení" keeps the edited colour, as the next check shows.
    desktop.answerNextMessage(MessageResult::No);
    desktop.click(*dialog.Button22);  // "Výchozí nastavení" declined
    EXPECT_EQ(dialog.barva[1]->color(), clRed);
    // The first opening leaves through Button21 and the second through Button20; the looks read
    // afterwards show that only the second applies.
    desktop.click(opening == 1 ? *dialog.Button21 : *dialog.Button20);
  }));
  openChart(ChartKind::Pie, {[&](ChartWindow& window) {
              // Each Button2 click opens the dialog modally, so the look is read only after it has
              // closed.
              desktop.click(*window.Button2);
              cancelled = window.chart().look();
              desktop.click(*window.Button2);
              applied = window.chart().look();
              desktop.click(*window.Button2);
              afterEsc = window.chart().look();
              window.close();
            }});
  EXPECT_EQ(opening, 3);
  // The file was new, so the look after the cancelled opening is still the default.
  EXPECT_EQ(cancelled, charting::ChartLook{});
  EXPECT_EQ(applied.legendColor, clRed);
  EXPECT_FALSE(applied.showInLegend);
  EXPECT_EQ(applied.legendShadowSize, 100);
  EXPECT_TRUE(applied.gradientVisible);
  // Esc after the reset leaves the applied look untouched.
  EXPECT_EQ(afterEsc, applied);
  const IniFile file(settingsFile(ChartKind::Pie));
  // The applied changes reach the file when the window closes.
  EXPECT_EQ(file.readInteger("Legenda", "Barva pozadí", 0), clRed);
  EXPECT_TRUE(file.readBool("Graf", "Zobrazení - Barvy", false));
}

}  // namespace
}  // namespace kvelbor
