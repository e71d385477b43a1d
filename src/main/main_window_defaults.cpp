// The defaults of an empty document and of the appearance, and the reset
// before a new document or an opened file.
#include "main/main_window.h"

#include "datafile/program_settings_file.h"
#include "journal/settings_io.h"
#include "journal/settings_table.h"
#include "journal/state_texts.h"
#include "main/colour_settings.h"
#include "main/icon_sets.h"
#include "main/recent_file_lists.h"
#include "platform/io/ini_file.h"
#include "platform/io/safe_file.h"
#include "platform/ui/color_button.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

// Restores the empty document and the default look. Recent-file lists survive only where their
// file in the program folder still exists.
void TForm1::ResetDocument() {
  commands.Informace1->setChecked(false);
  if (!fileExists(programFolder_ + kShortNamesFile)) ListBox1->items().clear();
  if (!fileExists(programFolder_ + kFullPathsFile)) ListBox2->items().clear();
  applyIconSet(commands, 1);
  // Informace1 is first unchecked, then checked again only when stavnaliste still reads
  // state::kYes, the caption applyViewSwitches writes from that same check.
  if (stavnaliste->caption() == state::kYes) commands.Informace1->setChecked(true);
  ShowStatusLineTotals("3");
  // The journals are cut before the totals are zeroed and before danChange refreshes the view for
  // item 0.
  cutJournalsToSpareRow();
  setAllTotalsToZero();
  commands.dan->setItemIndex(0);
  danChange();

  // Colours of the window.
  for (StringGrid* journal : journals()) {
    journal->setSelectedColor(clHighlight);
    journal->setColor(clWhite);
    journal->font().setColor(clBlack);
  }
  stav->setColor(clBtnFace);
  stav2->setColor(clBtnFace);
  Panel10->setColor(clBtnFace);
  ukladaninaliste->setColor(clBtnFace);
  for (Panel* header : headerPanels()) {
    header->setColor(clBtnFace);
    header->font().setColor(clRed);
  }
  // Entries 1 to 4 of panelhl and cara copy Panel10's colour, so Panel10 must be set to clBtnFace
  // above before this loop reads it.
  for (int n = 1; n <= 4; ++n) {
    panelhl[n]->setColor(Panel10->color());
    panelhl[n]->font().setColor(clNavy);
    cara[n]->setBrushColor(clNavy);
    cara[n]->setPenColor(clNavy);
  }
  Panel17->setColor(Panel10->color());
  odcara->setColor(Panel10->color());
  for (Label* label : {aktual, pocetz, serazenopodleinformace}) label->font().setColor(clBlack);

  // Each colour button gets its initial colour as both active and target. Clicking every button
  // afterwards applies those colours to the window.
  for (const ColourSetting& setting : colourSettings()) {
    ColorButton* button = commands.*setting.button;
    button->setActiveColor(setting.initial);
    button->setTargetColor(setting.initial);
  }
  runColourButtonClicks();

  placeTitlePanelBelowToolBars();

  srsClick();
  zakazClick();
}

void TForm1::ResetBeforeOpen() {
  setAllTotalsToZero();

  // The journal font loses its styles.
  for (ToolButton* button : {commands.tucnes, commands.kurzivas, commands.podtrzenes}) button->setDown(false);
  for (MenuItem* mark : {commands.tn, commands.kn, commands.pn}) mark->setChecked(false);
  Font& font = prehled->font();
  // Only the bold, italic and underline bits are cleared; any other style bit of prehled's font is
  // kept.
  font.setStyle(font.style() & ~(fsBold | fsItalic | fsUnderline));
  // All four journals, not only the reference one, lose their styles.
  for (StringGrid* journal : journals()) journal->font().setStyle(font.style());
  // The menu checks read the cleared font, so all three end unchecked.
  commands.Tucne1->setChecked(font.bold());
  commands.Kurziva1->setChecked(font.italic());
  commands.Podtrzene1->setChecked(font.underline());

  commands.nastred->click();

  cutJournalsToSpareRow();

  ComboBox* fonts = commands.ComboBox1;
  fonts->setItemIndex(fonts->items().indexOf("MS Sans Serif"));
  // The handler runs here for the default font, and runs again below once the read settings have
  // been applied.
  fire(fonts->onChange, fonts);
  commands.dan->setItemIndex(0);
  danChange();
  akceheslo->setCaption("HESLO NENÍ SHODNÉ");

  // The view switches and, while the settings are program-wide, the colours
  // as the settings file holds them (a colour it does not hold keeps the
  // button's colour).
  if (settingsFileExists()) {
    const IniFile settings(programFolder_ + kProgramSettingsFile);
    for (int n = 1; n <= 4; ++n) readSetting(*this, settings, *findProgramSetting(np[n]->name()));
    if (uns->caption() == "0")
      for (const DisplayColour& colour : displayColours())
        readSetting(*this, settings, *findProgramSetting(colour.button));
  }

  applyReadSettings();
  fire(fonts->onChange, fonts);

  applyViewSwitches();

  // Both tables are indexed by toolBarsShown(), 0 to 2. With both toolbars shown, Panel17 goes to
  // top 50 and odcara becomes 38 high.
  static constexpr int kHeaderTop[] = {0, 27, 50};
  static constexpr int kStripHeight[] = {36, 39, 38};
  Panel17->setTop(kHeaderTop[toolBarsShown()]);
  odcara->setHeight(kStripHeight[toolBarsShown()]);
}

// ---------------------------------------------------------------- shared steps

void TForm1::setAllTotalsToZero() {
  // Totals hold text, so zero is written as "0".
  for (Edit* total : columnTotals()) total->setText("0");
  for (Edit* total : cashAndBankTotals()) total->setText("0");
}

void TForm1::cutJournalsToSpareRow() {
  for (StringGrid* journal : journals()) {
    // One row of height 0 remains, so the journal shows no row at all.
    journal->setRowCount(1);
    journal->setRowHeight(0, 0);
  }
}

void TForm1::applyReadSettings() {
  // Colours are applied first, then icons, enabling, sorting, the active item and column widths,
  // each from the settings just read.
  runColourButtonClicks();
  ikonkyClick();
  zakazClick();
  srsClick();
  danChange();
  nastavsirkusClick();
}

void TForm1::runColourButtonClicks() {
  for (const ColourSetting& setting : colourSettings()) (commands.*setting.button)->click();
}

void TForm1::applyViewSwitches() {
  // Each switch drives both its menu item and its toolbar item.
  commands.standardni1->setChecked(np[1]->checked());
  commands.standardt->setChecked(np[1]->checked());
  commands.Format1->setChecked(np[2]->checked());
  commands.formatt->setChecked(np[2]->checked());
  showStatusArea(np[3]->checked());
  commands.Informace1->setChecked(np[4]->checked());
  // stavnaliste records the Informace1 check as a caption, which ResetDocument reads back.
  stavnaliste->setCaption(commands.Informace1->checked() ? state::kYes : state::kNo);
  commands.standardni->setVisible(commands.standardni1->checked());
  commands.format->setVisible(commands.Format1->checked());
  // A visible toolbar reserves a 25-pixel strip; a hidden one reserves none.
  phorni1->setHeight(commands.standardni->visible() ? 25 : 0);
  phorni2->setHeight(commands.format->visible() ? 25 : 0);
}

int TForm1::toolBarsShown() const {
  // The result is 0, 1 or 2 and indexes the position tables.
  return (commands.standardni1->checked() ? 1 : 0) + (commands.Format1->checked() ? 1 : 0);
}

void TForm1::placeTitlePanelBelowToolBars() {
  // With only one toolbar shown, Panel17 sits at top 25.
  static constexpr int kTop[] = {0, 25, 50};
  odcara->setHeight(38);
  Panel17->setTop(kTop[toolBarsShown()]);
  Panel17->setHeight(41);
}

}  // namespace kvelbor
