/*
 * Builds and runs the tool bar customisation form. build() describes every control in one table
 * and creates them with a single buildControls call. It then binds the named pointers, moves the
 * three page panels onto tab sheets and loads the two icon sets. connect() wires the handlers, and
 * the constructor then copies the incoming choice into the controls. The per-item show flags live
 * in fifty hidden check boxes m1..m50: the list pages toggle them through each item's flag, and
 * collect() reads them back on Ok. Which list is on display is recorded only by whether ListBox2
 * or ListBox3 is visible, and several handlers rely on that.
 */
#include "settings/tool_bar_dialog.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "journal/icon_pictures.h"
#include "journal/main_window_port.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace kvelbor {

using namespace platform;

namespace {

// Rows of the Standard list, in the order ListBox2 shows them and the s1..s32 sample buttons are
// made. The row position is the index selectedItem uses, while the first field is the flag, which
// runs out of order: 41 and 42 sit after 24, and 39 and 40 come at the end. The third field is an
// image index into either icon set; flags 21 and 22 share picture 30.
constexpr ToolBarListItem kStandard[] = {
    {1, "Nový záznam", 1},
    {2, "Editovat záznam", 2},
    {3, "Smazat záznam", 3},
    {4, "Smazat vše", 4},
    {5, "Výměna dat", 5},
    {6, "Přesouvání záznamů", 6},
    {7, "Hledat", 7},
    {8, "Přehled Kč za určité období", 29},
    {9, "Odeslat data na disketu", 32},
    {10, "Odeslat data do Microsoft Excelu", 31},
    {11, "Nový prázdný list", 8},
    {12, "Otevřít", 9},
    {13, "Uložit", 10},
    {14, "Uložit jako", 11},
    {15, "Vzhled stránky", 12},
    {16, "Náhled", 13},
    {17, "Tisk", 14},
    {18, "Graf", 28},
    {19, "Smazat", 16},
    {20, "Nastavení programu", 17},
    {21, "Zaheslování", 30},
    {22, "Zamknout Kvelbor", 30},
    {23, "Editor textů v záznamech", 33},
    {24, "Výpis", 35},
    {41, "Příjmový, výdajový doklad", 34},
    {42, "Informace o souboru", 36},
    {25, "O aplikaci", 20},
    {26, "Témata nápovědy", 18},
    {27, "WWW stránka", 21},
    {28, "Poslat zprávu", 19},
    {39, "Dotace", 0},
    {40, "Konec", 15},
};

// Rows of the Format list. An icon of -1 means the item has no picture, so no sample button is
// made for it and the preview shows an empty button. Flags run from 29 to 38 and then jump to
// 43..50.
constexpr ToolBarListItem kFormat[] = {
    {29, "Základ daně       ", -1},
    {30, "Písmo", -1},
    {31, "Styl písma - tučné", 25},
    {32, "Styl písma - kurzíva", 26},
    {33, "Styl písma - podtržené", 27},
    {34, "Zarovnání textu - vlevo", 22},
    {35, "Zarovnání textu - na střed", 24},
    {36, "Zarovnání textu - vpravo", 23},
    {37, "Barva aktuálního záznamu", -1},
    {38, "Barva stavového řádku", -1},
    {43, "Barva pozadí", -1},
    {44, "Barva pozadí titulku", -1},
    {45, "Barva pozadí názvů sloupců", -1},
    {46, "Barva pozadí panelu ( Informace )", -1},
    {47, "Barva písma", -1},
    {48, "Barva písma titulku", -1},
    {49, "Barva písma názvů sloupců", -1},
    {50, "Barva písma panelu ( Informace )", -1},
};

// The two captions and three sample bars of the "Vzhled Ikon" page are always shown or hidden
// together, so sampleShown can test p2 alone.
constexpr std::string_view kSampleParts[] = {"p1", "p2", "p3", "p4", "p5"};

}  // namespace

ToolBarChoice defaultToolBarChoice() {
  ToolBarChoice choice;
  choice.shown.fill(true);
  // Element 0 is unused because flags start at 1. collect() leaves it false through value
  // initialisation, and operator== compares the whole array, so it must be false here too for an
  // untouched dialog to equal the default.
  choice.shown[0] = false;
  return choice;
}

std::span<const ToolBarListItem> standardListItems() { return kStandard; }
std::span<const ToolBarListItem> formatListItems() { return kFormat; }

// Order matters: build() must create and bind the controls before connect() dereferences them, and
// the choice is copied in only after both. Any iconSet other than 2 selects set 1. The sample is
// hidden last, so it appears only on request, with the icon set chosen at that time.
Tvlastni::Tvlastni(MainWindowPort& main, const ToolBarChoice& choice) : Form("vlastni"), main_(main) {
  setCaption("Vlastní");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(458);
  setClientHeight(363);
  setKeyPreview(true);
  build();
  connect();

  // Flag n goes to check box m<n>; index 0 of both arrays is skipped.
  for (int n = 1; n <= kToolBarItemCount; ++n) m[static_cast<std::size_t>(n)]->setChecked(choice.shown[static_cast<std::size_t>(n)]);
  CheckBox1->setChecked(choice.names);
  CheckBox2->setChecked(choice.shortCuts);
  CheckBox3->setChecked(choice.capitals);
  if (choice.iconSet == 2) v2->setChecked(true);
  else v1->setChecked(true);
  hideSample();
}

void Tvlastni::build() {
  // Names made at run time are kept in a deque because ControlDescription holds string_views.
  // Growing a deque at its end keeps existing elements in place, whereas a vector could move them
  // and leave the earlier views dangling.
  std::deque<std::string> names;
  std::vector<ControlDescription> t;
  auto keep = [&](std::string text) -> std::string_view { return names.emplace_back(std::move(text)); };
  // The three page panels start at the form origin; they are reparented onto tab sheets once
  // PageControl1 exists.
  for (std::string_view page : {"vzhledikon", "zobrazeni", "moznosti"})
    t.push_back({.kind = ControlKind::Panel, .name = page, .bounds = {0, 0, 450, 300}, .bevelOuter = Bevel::None});
  t.push_back({.kind = ControlKind::Panel, .name = "v12", .bounds = {8, 8, 200, 44}, .parent = "vzhledikon",
               .bevelOuter = Bevel::None});
  t.push_back({.kind = ControlKind::RadioButton, .name = "v1", .caption = "Vzhled 1.", .bounds = {0, 2, 100, 17},
               .font = {.style = fsBold, .color = clNavy}, .parent = "v12", .tabStop = true});
  t.push_back({.kind = ControlKind::RadioButton, .name = "v2", .caption = "Vzhled 2.", .bounds = {0, 24, 100, 17},
               .font = {.style = fsBold, .color = clNavy}, .parent = "v12", .tabStop = true});
  t.push_back({.kind = ControlKind::Button, .name = "ukazka", .caption = "Ukázka", .bounds = {280, 8, 75, 23},
               .parent = "vzhledikon", .tabStop = true});
  t.push_back({.kind = ControlKind::Button, .name = "vychozi", .caption = "Výchozí", .bounds = {360, 8, 75, 23},
               .parent = "vzhledikon", .tabStop = true});
  t.push_back({.kind = ControlKind::Label, .name = "p1", .caption = "Standardní", .bounds = {8, 70, 100, 13},
               .font = {.style = fsBold}, .parent = "vzhledikon"});
  t.push_back({.kind = ControlKind::ToolBar, .name = "p2", .bounds = {8, 86, 430, 26}, .parent = "vzhledikon"});
  t.push_back({.kind = ControlKind::ToolBar, .name = "p3", .bounds = {8, 114, 430, 26}, .parent = "vzhledikon"});
  t.push_back({.kind = ControlKind::Label, .name = "p4", .caption = "Formát", .bounds = {8, 150, 100, 13},
               .font = {.style = fsBold}, .parent = "vzhledikon"});
  t.push_back({.kind = ControlKind::ToolBar, .name = "p5", .bounds = {8, 166, 430, 26}, .parent = "vzhledikon"});
  // Sample buttons s1..s32: the first 15 Standard items go on p2 and the other 17 on p3.
  for (std::size_t i = 0; i < std::size(kStandard); ++i)
    t.push_back({.kind = ControlKind::ToolButton, .name = keep("s" + std::to_string(i + 1)),
                 .parent = i < 15 ? "p2" : "p3"});
  // Format buttons take their name from the row position, not the flag, and only pictured rows get
  // one, so only f3..f8 exist.
  for (std::size_t i = 0; i < std::size(kFormat); ++i)
    if (kFormat[i].icon >= 0)
      t.push_back({.kind = ControlKind::ToolButton, .name = keep("f" + std::to_string(i + 1)), .parent = "p5"});

  t.push_back({.kind = ControlKind::Label, .name = "lpanel", .caption = "- Panel -", .bounds = {8, 8, 130, 13},
               .font = {.style = fsBold}, .parent = "zobrazeni", .alignment = Alignment::Center});
  t.push_back({.kind = ControlKind::ListBox, .name = "ListBox1", .bounds = {8, 24, 130, 40}, .parent = "zobrazeni",
               .tabStop = true});
  t.push_back({.kind = ControlKind::Label, .name = "lprikazy", .caption = "- Příkazy -", .bounds = {150, 8, 200, 13},
               .font = {.style = fsBold}, .parent = "zobrazeni", .visible = false, .alignment = Alignment::Center});
  // ListBox2 and ListBox3 share one rectangle, as do akce/akce1 and vychoziakce/vychoziakce1;
  // ListBox1Click makes exactly one of each pair visible.
  for (std::string_view list : {"ListBox2", "ListBox3"})
    t.push_back({.kind = ControlKind::ListBox, .name = list, .bounds = {150, 24, 200, 230}, .parent = "zobrazeni",
                 .visible = false, .tabStop = true});
  t.push_back({.kind = ControlKind::Label, .name = "likona", .caption = "- Ikona -", .bounds = {360, 8, 80, 13},
               .font = {.style = fsBold}, .parent = "zobrazeni", .visible = false, .alignment = Alignment::Center});
  t.push_back({.kind = ControlKind::ToolBar, .name = "ToolBar1", .bounds = {385, 24, 30, 26}, .parent = "zobrazeni",
               .visible = false});
  t.push_back({.kind = ControlKind::ToolButton, .name = "ToolButton1", .parent = "ToolBar1"});
  for (std::string_view action : {"akce", "akce1"})
    t.push_back({.kind = ControlKind::Button, .name = action, .caption = "Skrýt", .bounds = {150, 260, 95, 23},
                 .parent = "zobrazeni", .visible = false, .tabStop = true});
  for (std::string_view reset : {"vychoziakce", "vychoziakce1"})
    t.push_back({.kind = ControlKind::Button, .name = reset, .caption = "Výchozí", .bounds = {255, 260, 95, 23},
                 .parent = "zobrazeni", .visible = false, .tabStop = true});

  t.push_back({.kind = ControlKind::CheckBox, .name = "CheckBox1",
               .caption = "Zobrazovat názvy tlačítek na panelech ( Standardní, Formát )", .bounds = {8, 8, 430, 17},
               .font = {.style = fsBold, .color = clNavy}, .parent = "moznosti", .tabStop = true});
  t.push_back({.kind = ControlKind::CheckBox, .name = "CheckBox2",
               .caption = "S názvy tlačítek zobrazovat i klávesové zkratky", .bounds = {8, 32, 430, 17},
               .font = {.style = fsBold, .color = clNavy}, .parent = "moznosti", .tabStop = true});
  t.push_back({.kind = ControlKind::CheckBox, .name = "CheckBox3",
               .caption = "Názvy tlačítek zobrazovat ve velkých písmenech", .bounds = {8, 56, 430, 17},
               .font = {.style = fsBold, .color = clNavy}, .parent = "moznosti", .tabStop = true});
  t.push_back({.kind = ControlKind::Button, .name = "Button4", .caption = "Výchozí", .bounds = {8, 90, 75, 23},
               .parent = "moznosti", .tabStop = true});

  t.push_back({.kind = ControlKind::Button, .name = "Button1", .caption = "Ok", .bounds = {200, 334, 75, 25},
               .font = {.style = fsBold}, .tabStop = true});
  t.push_back({.kind = ControlKind::Button, .name = "Button2", .caption = "Zrušit", .bounds = {280, 334, 75, 25},
               .tabStop = true});
  t.push_back({.kind = ControlKind::Button, .name = "Button3", .caption = "Výchozí nastavení",
               .bounds = {4, 334, 120, 25}, .font = {.style = fsBold}, .tabStop = true});
  // The invisible POMOCNE panel holds the fifty flag check boxes, which serve as the dialog's
  // working copy of ToolBarChoice::shown.
  t.push_back({.kind = ControlKind::Panel, .name = "POMOCNE", .caption = "POMOCNÉ", .visible = false});
  for (int n = 1; n <= kToolBarItemCount; ++n)
    t.push_back({.kind = ControlKind::CheckBox, .name = keep("m" + std::to_string(n)), .parent = "POMOCNE"});

  const BuiltControls built = buildControls(*this, t);
  built.bind(v1, "v1").bind(v2, "v2").bind(ukazka, "ukazka").bind(vychozi, "vychozi").bind(ListBox1, "ListBox1");
  built.bind(ListBox2, "ListBox2").bind(ListBox3, "ListBox3").bind(akce, "akce").bind(akce1, "akce1");
  built.bind(vychoziakce, "vychoziakce").bind(vychoziakce1, "vychoziakce1").bind(ToolBar1, "ToolBar1");
  built.bind(ToolButton1, "ToolButton1").bind(CheckBox1, "CheckBox1").bind(CheckBox2, "CheckBox2");
  built.bind(CheckBox3, "CheckBox3").bind(Button1, "Button1").bind(Button2, "Button2").bind(Button3, "Button3");
  built.bind(Button4, "Button4");
  // Binds m[1..50]; m[0] stays null, and item flags, which start at 1, never reach it.
  for (int n = 1; n <= kToolBarItemCount; ++n) built.bind(m[static_cast<std::size_t>(n)], "m" + std::to_string(n));

  PageControl1 = &make<PageControl>("PageControl1");
  PageControl1->setParent(this);
  PageControl1->setBounds(4, 4, 450, 326);
  // Each page panel moves onto a sheet named "ts" plus the panel name, in tab order, and page 0 is
  // then selected.
  const std::pair<const char*, const char*> pages[] = {
      {"vzhledikon", "Vzhled Ikon"}, {"zobrazeni", "Zobrazení"}, {"moznosti", "Možnosti"}};
  for (const auto& [panel, caption] : pages) {
    TabSheet& sheet = PageControl1->addPage(std::string("ts") + panel, caption);
    built.get<Panel>(panel).setParent(&sheet);
  }
  PageControl1->setActivePageIndex(0);

  // sets_[0] holds icon set 1 and sets_[1] set 2, matching v1/v2 and ToolBarChoice::iconSet.
  for (int set = 1; set <= 2; ++set) {
    ImageList& list = make<ImageList>("ImageList" + std::to_string(set));
    fillIconSet(list, set);
    sets_[set - 1] = &list;
  }
  // The sample buttons get their picture indices now, but their bars get an image list only when
  // ukazkaClick shows them.
  for (std::size_t i = 0; i < std::size(kStandard); ++i)
    built.get<ToolButton>("s" + std::to_string(i + 1)).setImageIndex(kStandard[i].icon);
  for (std::size_t i = 0; i < std::size(kFormat); ++i)
    if (kFormat[i].icon >= 0) built.get<ToolButton>("f" + std::to_string(i + 1)).setImageIndex(kFormat[i].icon);
  // The preview button is a check-style button held down; its click handler presses it down again,
  // so a click cannot release it.
  ToolButton1->setStyle(ToolButtonStyle::Check);
  ToolButton1->setDown(true);

  // Row 0 selects the Standard list and row 1 the Format list, as ListBox1Click reads them.
  ListBox1->items().assign({"         Standardní", "         Formát"});
  // Rows are added in table order, so a row index in ListBox2 or ListBox3 is also the index into
  // the matching span, which selectedItem depends on.
  for (const ToolBarListItem& item : kStandard) ListBox2->items().add("  " + std::string(item.text));
  for (const ToolBarListItem& item : kFormat) ListBox3->items().add("  " + std::string(item.text));
}

// Every close, whether through Ok, Zrušit, Esc or the close box, ends in onClose and so calls
// zakazClick. Only Ok sets result_, and it does so before close() so the result already exists
// when the close runs.
void Tvlastni::connect() {
  // Changing the icon set hides the sample, because the sample bars keep the image list they were
  // given when last shown.
  v1->onClick = [this](Component*) { hideSample(); };
  v2->onClick = [this](Component*) { hideSample(); };
  ukazka->onClick = [this](Component* sender) { ukazkaClick(sender); };
  vychozi->onClick = [this](Component*) {
    v1->setChecked(true);
    hideSample();
  };
  ListBox1->onClick = [this](Component* sender) { ListBox1Click(sender); };
  ListBox2->onClick = [this](Component*) { showSelectedItem(); };
  ListBox3->onClick = [this](Component*) { showSelectedItem(); };
  akce->onClick = [this](Component*) { akceClick(false); };
  akce1->onClick = [this](Component*) { akceClick(true); };
  vychoziakce->onClick = [this](Component*) { vychoziakceClick(false); };
  vychoziakce1->onClick = [this](Component*) { vychoziakceClick(true); };
  ToolButton1->onClick = [this](Component*) { ToolButton1->setDown(true); };
  Button4->onClick = [this](Component*) {
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
  };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  Button1->onClick = [this](Component*) {
    result_ = collect();
    close();
  };
  Button2->onClick = [this](Component*) { close(); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
}

// Reads the current control state into a fresh choice, with shown[0] left false. iconSet is 2 only
// when v2 is checked and 1 otherwise.
ToolBarChoice Tvlastni::collect() const {
  ToolBarChoice choice;
  for (int n = 1; n <= kToolBarItemCount; ++n)
    choice.shown[static_cast<std::size_t>(n)] = m[static_cast<std::size_t>(n)]->checked();
  choice.names = CheckBox1->checked();
  choice.shortCuts = CheckBox2->checked();
  choice.capitals = CheckBox3->checked();
  choice.iconSet = v2->checked() ? 2 : 1;
  return choice;
}

bool Tvlastni::sampleShown() const { return namedComponent<Control>(*this, "p2").visible(); }

void Tvlastni::hideSample() {
  for (std::string_view part : kSampleParts) namedComponent<Control>(*this, part).setVisible(false);
}

// Toggles the five sample parts together and, whether showing or hiding, points the three bars at
// the icon set currently selected.
void Tvlastni::ukazkaClick(Component*) {
  const bool show = !sampleShown();
  for (std::string_view part : kSampleParts) namedComponent<Control>(*this, part).setVisible(show);
  ImageList* images = sets_[v2->checked() ? 1 : 0];
  for (std::string_view bar : {"p2", "p3", "p5"}) namedComponent<ToolBar>(*this, bar).setImages(images);
}

// With nothing selected (index -1) it returns before changing anything. Otherwise the right-hand
// column appears, the pair matching the chosen bar is shown and the other hidden, and row 0 of the
// visible list is selected and previewed. The preview picture is cleared first so nothing of a
// previous item remains. Example: choosing "Formát" selects flag 29, whose icon -1 leaves the
// preview empty.
void Tvlastni::ListBox1Click(Component*) {
  const bool format = ListBox1->itemIndex() == 1;
  if (ListBox1->itemIndex() < 0) return;
  for (std::string_view name : {"lprikazy", "likona", "ToolBar1"}) namedComponent<Control>(*this, name).setVisible(true);
  ToolButton1->setImageIndex(-1);
  ListBox2->setVisible(!format);
  akce->setVisible(!format);
  vychoziakce->setVisible(!format);
  ListBox3->setVisible(format);
  akce1->setVisible(format);
  vychoziakce1->setVisible(format);
  (format ? ListBox3 : ListBox2)->setItemIndex(0);
  showSelectedItem();
}

// Returns the row selected in the Standard or Format list, or null when no row is selected (index
// -1) or the index lies past the table's end.
const ToolBarListItem* Tvlastni::selectedItem(bool format) const {
  const ListBox& list = format ? *ListBox3 : *ListBox2;
  const auto items = format ? formatListItems() : standardListItems();
  const int index = list.itemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
  return &items[static_cast<std::size_t>(index)];
}

// Which list is meant follows from ListBox3's visibility, which ListBox1Click maintains. The
// action caption offers hiding when the item's flag is set and showing otherwise. The preview
// re-reads the icon set on each call, so a v1/v2 switch shows at the next selection. Example:
// Standard row 24 is flag 41, so m[41] decides the caption.
void Tvlastni::showSelectedItem() {
  const bool format = ListBox3->visible();
  const ToolBarListItem* item = selectedItem(format);
  if (!item) return;
  (format ? akce1 : akce)->setCaption(m[static_cast<std::size_t>(item->flag)]->checked() ? "Skrýt" : "Zobrazit");
  ToolBar1->setImages(sets_[v2->checked() ? 1 : 0]);
  ToolButton1->setImageIndex(item->icon);
}

// Flips the selected item's flag and sets the caption to match; nothing reaches ToolBarChoice
// until Ok calls collect(). With no row selected nothing changes.
void Tvlastni::akceClick(bool format) {
  const ToolBarListItem* item = selectedItem(format);
  if (!item) return;
  CheckBox& flag = *m[static_cast<std::size_t>(item->flag)];
  flag.setChecked(!flag.checked());
  (format ? akce1 : akce)->setCaption(flag.checked() ? "Skrýt" : "Zobrazit");
}

// Sets the selected item's flag again, which is the default state of every item.
void Tvlastni::vychoziakceClick(bool format) {
  const ToolBarListItem* item = selectedItem(format);
  if (!item) return;
  m[static_cast<std::size_t>(item->flag)]->setChecked(true);
  (format ? akce1 : akce)->setCaption("Skrýt");
}

// Only a Yes answer resets. The values match defaultToolBarChoice: icon set 1, every flag set, and
// names shown without shortcuts or capitals. Both action captions are set directly because the
// flag check boxes have no handlers. result_ is untouched, so the reset still needs Ok to take
// effect.
void Tvlastni::Button3Click(Component*) {
  if (main_.app().messageBox("Opravdu chcete použít výchozí nastavení?", "Otázka", MessageButtons::YesNo,
                             MessageIcon::Question) != MessageResult::Yes)
    return;
  v1->setChecked(true);
  for (int n = 1; n <= kToolBarItemCount; ++n) m[static_cast<std::size_t>(n)]->setChecked(true);
  akce->setCaption("Skrýt");
  akce1->setCaption("Skrýt");
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(false);
  CheckBox3->setChecked(false);
}

}  // namespace kvelbor
