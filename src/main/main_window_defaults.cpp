// The defaults of an empty document and of the appearance, and the reset
// before a new document or an opened file.
#include "main/main_window.h"

#include "main/colour_settings.h"
#include "platform/io/ini_file.h"
#include "platform/io/safe_file.h"
#include "platform/ui/color_button.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kSettingsFile = "Nastavení.ini";
constexpr const char* kShortNamesFile = "Zkrácená cesta.dat";
constexpr const char* kFullPathsFile = "Celá cesta.dat";

}  // namespace

void TForm1::ResetDocument() {
  setMenuChecked("Informace1", false);
  if (!fileExists(programFolder_ + kShortNamesFile)) ListBox1->items().clear();
  if (!fileExists(programFolder_ + kFullPathsFile)) ListBox2->items().clear();
  ApplyIconSet(1);
  if (stavnaliste->caption() == "ANO") setMenuChecked("Informace1", true);
  ShowStatusLineTotals("3");
  cutJournalsToSpareRow();
  setAllTotalsToZero();
  if (auto* dan = findAs<ComboBox>("dan")) dan->setItemIndex(0);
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
  for (int n = 1; n <= 4; ++n) {
    panelhl[n]->setColor(Panel10->color());
    panelhl[n]->font().setColor(clNavy);
    cara[n]->setBrushColor(clNavy);
    cara[n]->setPenColor(clNavy);
  }
  Panel17->setColor(Panel10->color());
  odcara->setColor(Panel10->color());
  for (Label* label : {aktual, pocetz, serazenopodleinformace}) label->font().setColor(clBlack);

  for (const ColourSetting& setting : colourSettings()) {
    if (auto* button = findAs<ColorButton>(setting.button)) {
      button->setActiveColor(setting.initial);
      button->setTargetColor(setting.initial);
    }
  }
  runColourButtonClicks();

  odcara->setHeight(38);
  static constexpr int kHeaderTop[] = {0, 25, 50};
  Panel17->setTop(kHeaderTop[toolBarsShown()]);
  Panel17->setHeight(41);

  srsClick();
  zakazClick();
}

void TForm1::ResetBeforeOpen() {
  setAllTotalsToZero();

  // The journal font loses its styles.
  for (const char* name : {"tucnes", "kurzivas", "podtrzenes"})
    if (auto* button = findAs<ToolButton>(name)) button->setDown(false);
  for (const char* name : {"tn", "kn", "pn"}) setMenuChecked(name, false);
  Font& font = prehled->font();
  font.setStyle(font.style() & ~(fsBold | fsItalic | fsUnderline));
  setMenuChecked("Tucne1", font.bold());
  setMenuChecked("Kurziva1", font.italic());
  setMenuChecked("Podtrzene1", font.underline());

  if (auto* centre = findAs<ToolButton>("nastred")) centre->click();

  cutJournalsToSpareRow();

  auto* fonts = findAs<ComboBox>("ComboBox1");
  if (fonts) {
    fonts->setItemIndex(fonts->items().indexOf("MS Sans Serif"));
    fire(fonts->onChange, fonts);
  }
  if (auto* dan = findAs<ComboBox>("dan")) dan->setItemIndex(0);
  danChange();
  akceheslo->setCaption("HESLO NENÍ SHODNÉ");

  if (settingsFileExists()) {
    const IniFile settings(programFolder_ + kSettingsFile);
    static constexpr const char* kSwitches[] = {"panel ( Standardní )", "panel ( Formát )", "Stavový řádek",
                                                "panel ( Informace )"};
    for (int n = 1; n <= 4; ++n) np[n]->setChecked(settings.readBool("Zobrazení", kSwitches[n - 1], true));
    if (uns->caption() == "0") {
      for (const ColourSetting& setting : colourSettings())
        if (auto* button = findAs<ColorButton>(setting.button))
          button->setActiveColor(settings.readInteger("Barva", setting.key, 0));
    }
  }

  runColourButtonClicks();
  ikonkyClick();
  zakazClick();
  srsClick();
  danChange();
  nastavsirkusClick();
  if (fonts) fire(fonts->onChange, fonts);

  applyViewSwitches();

  static constexpr int kHeaderTop[] = {0, 27, 50};
  static constexpr int kStripHeight[] = {36, 39, 38};
  Panel17->setTop(kHeaderTop[toolBarsShown()]);
  odcara->setHeight(kStripHeight[toolBarsShown()]);
}

// ---------------------------------------------------------------- shared steps

void TForm1::setAllTotalsToZero() {
  for (Edit* total : columnTotals()) total->setText("0");
  for (Edit* total : cashAndBankTotals()) total->setText("0");
}

void TForm1::cutJournalsToSpareRow() {
  for (StringGrid* journal : journals()) {
    journal->setRowCount(1);
    journal->setRowHeight(0, 0);
  }
}

void TForm1::runColourButtonClicks() {
  for (const ColourSetting& setting : colourSettings())
    if (auto* button = findAs<ColorButton>(setting.button)) button->click();
}

void TForm1::applyViewSwitches() {
  const bool standard = np[1]->checked();
  const bool format = np[2]->checked();
  const bool statusLine = np[3]->checked();
  const bool informationStrip = np[4]->checked();
  setMenuChecked("standardni1", standard);
  setMenuChecked("standardt", standard);
  setMenuChecked("Format1", format);
  setMenuChecked("formatt", format);
  dolnilista->setVisible(statusLine);
  setMenuChecked("Informace1", informationStrip);
  stavnaliste->setCaption(informationStrip ? "ANO" : "NE");
  if (auto* bar = findAs<ToolBar>("standardni")) bar->setVisible(standard);
  if (auto* bar = findAs<ToolBar>("format")) bar->setVisible(format);
  phorni1->setHeight(standard ? 25 : 0);
  phorni2->setHeight(format ? 25 : 0);
  setMenuChecked("Stavovyradek1", dolnilista->visible());
}

void TForm1::setMenuChecked(const std::string& name, bool checked) {
  if (auto* item = findAs<MenuItem>(name)) item->setChecked(checked);
}

bool TForm1::menuChecked(const std::string& name, bool fallback) const {
  const auto* item = findAs<MenuItem>(name);
  return item ? item->checked() : fallback;
}

int TForm1::toolBarsShown() const {
  return (menuChecked("standardni1", np[1]->checked()) ? 1 : 0) + (menuChecked("Format1", np[2]->checked()) ? 1 : 0);
}

// The tool bars and the main menu take the pictures of icon set 1 or 2.
void TForm1::ApplyIconSet(int set) {
  auto* images = findAs<ImageList>(set == 2 ? "ImageList2" : "ImageList1");
  if (!images) return;
  if (auto* bar = findAs<ToolBar>("standardni")) bar->setImages(images);
  if (auto* bar = findAs<ToolBar>("format")) bar->setImages(images);
  if (auto* menu = findAs<MainMenu>("MainMenu1")) menu->setImages(images);
}

// Laying out the status area of an item count is not built yet.
void TForm1::ShowStatusLineTotals(const std::string&) {}

}  // namespace kvelbor
