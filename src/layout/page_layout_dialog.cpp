/*
 * Builds the page layout form from a control table, binds each named control to its member pointer
 * and wires the handlers. It makes one editor panel per category, all sharing one colour and one
 * font dialog, and on creation loads the working layout set from the file. Changing a switch
 * rebuilds the sheet list; choosing an entry records its position and reopens the category whose
 * button is down; a category click hides every panel and binds that category's editor to the
 * chosen block of the working copy. Only "Ok" writes the working copy to the file.
 */
#include "layout/page_layout_dialog.h"

#include <stdexcept>

#include "journal/main_window_port.h"
#include "platform/ui/string_grid.h"
#include "journal/layout_file.h"
#include "layout/layout_selection.h"
#include "platform/io/safe_file.h"
#include "platform/text/integer_text.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr std::string_view kMissingFileMessage = "Vzhled stránky.ini neexistuje, bude použito výchozí nastavení.";
constexpr std::string_view kDefaultsQuestion = "Opravdu chcete použít výchozí nastavení?";

// The category buttons left to right.
struct CategoryButton {
  std::string_view name;
  LayoutCategory category;
};
// categoryButton looks buttons up through this table, and ListBox1Click scans it in this order for
// the button that is down.
constexpr CategoryButton kCategoryButtons[] = {
    {"SpeedButton1", LayoutCategory::Columns},   {"SpeedButton2", LayoutCategory::Rows},
    {"SpeedButton3", LayoutCategory::TotalLine}, {"SpeedButton4", LayoutCategory::PageHeader},
    {"SpeedButton5", LayoutCategory::PageFooter},
};
// PSpeed and all five category buttons share this group.
constexpr int kCategoryGroup = 1;

constexpr FontDescription kTitleFont{.size = 10, .style = fsBold};
constexpr FontDescription kCategoryFont{.style = fsBold, .color = clNavy};
constexpr FontDescription kBoldFont{.style = fsBold};

// The frame of the dialog; the editor panels stand in `editArea`.
constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Label, .name = "ldph", .caption = "Nastavení DPH:", .bounds = {0, 4, 150, 16}, .font = kTitleFont},
    {.kind = ControlKind::ComboBox, .name = "dph", .bounds = {0, 23, 150, 21}},
    {.kind = ControlKind::Label, .name = "ldane", .caption = "Nastavení daně:", .bounds = {0, 47, 150, 16}, .font = kTitleFont},
    {.kind = ControlKind::ComboBox, .name = "dan", .bounds = {0, 64, 150, 21}},
    {.kind = ControlKind::Panel, .name = "Panel1", .bounds = {0, 87, 150, 3}, .bevelOuter = Bevel::Lowered},
    {.kind = ControlKind::ListBox, .name = "ListBox1", .bounds = {0, 91, 150, 240}},
    {.kind = ControlKind::Panel,
     .name = "titulek",
     .caption = " < 1 >",
     .bounds = {157, 0, 425, 25},
     .font = kTitleFont,
     .color = clInfoBk,
     .alignment = Alignment::Left},
    {.kind = ControlKind::Panel, .name = "deska", .bounds = {157, 24, 425, 29}},
    {.kind = ControlKind::SpeedButton, .name = "PSpeed", .bounds = {2, 2, 17, 25}, .parent = "deska"},
    {.kind = ControlKind::SpeedButton,
     .name = "SpeedButton1",
     .caption = "Sloupce",
     .bounds = {2, 2, 80, 25},
     .font = kCategoryFont,
     .parent = "deska"},
    {.kind = ControlKind::SpeedButton,
     .name = "SpeedButton2",
     .caption = "Řádky",
     .bounds = {82, 2, 80, 25},
     .font = kCategoryFont,
     .parent = "deska"},
    {.kind = ControlKind::SpeedButton,
     .name = "SpeedButton3",
     .caption = "Položka Celkem",
     .bounds = {162, 2, 100, 25},
     .font = kCategoryFont,
     .parent = "deska"},
    {.kind = ControlKind::SpeedButton,
     .name = "SpeedButton4",
     .caption = "Záhlaví",
     .bounds = {262, 2, 80, 25},
     .font = kCategoryFont,
     .parent = "deska"},
    {.kind = ControlKind::SpeedButton,
     .name = "SpeedButton5",
     .caption = "Zápatí",
     .bounds = {342, 2, 80, 25},
     .font = kCategoryFont,
     .parent = "deska"},
    {.kind = ControlKind::Panel, .name = "editArea", .bounds = {157, 51, 425, 281}, .bevelOuter = Bevel::None},
    {.kind = ControlKind::Button, .name = "nahledbutton", .caption = "Náhled", .bounds = {157, 340, 96, 25}},
    {.kind = ControlKind::Button, .name = "ok", .caption = "Ok", .bounds = {258, 340, 96, 25}, .font = kBoldFont},
    {.kind = ControlKind::Button, .name = "zrusit", .caption = "Zrušit", .bounds = {359, 340, 96, 25}},
    {.kind = ControlKind::Button,
     .name = "vychozinastaveni",
     .caption = "Výchozí nastavení",
     .bounds = {460, 340, 121, 25},
     .font = kBoldFont},
    {.kind = ControlKind::Label, .name = "cislo", .caption = "0", .visible = false},
    {.kind = ControlKind::Label, .name = "pocetp", .caption = "3", .visible = false},
};

}  // namespace

// build runs before onCreate fires, because FormCreate uses PSpeed and the category buttons.
Tvzhled::Tvzhled(MainWindowPort& main) : Form("vzhled"), main_(main) {
  build();
  onKeyDown = [this](Component*, int& key, int) {
    // Esc goes through close(), so it reaches onClose just as the Ok and Zrušit buttons do.
    if (key == vk::Escape) close();
  };
  // Every way out calls close(), so each one runs this.
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
  onCreate = [this](Component*) { FormCreate(); };
  fire(onCreate, this);
}

Tvzhled::~Tvzhled() = default;

void Tvzhled::build() {
  setCaption("Vzhled stránky");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(589);
  setClientHeight(372);
  setKeyPreview(true);

  // Each bound name must match a name in kControls; the builder fills the member pointer with the
  // control of that name.
  buildControls(*this, kControls)
      .bind(ldph, "ldph")
      .bind(dph, "dph")
      .bind(ldane, "ldane")
      .bind(dan, "dan")
      .bind(Panel1, "Panel1")
      .bind(ListBox1, "ListBox1")
      .bind(titulek, "titulek")
      .bind(deska, "deska")
      .bind(PSpeed, "PSpeed")
      .bind(SpeedButton1, "SpeedButton1")
      .bind(SpeedButton2, "SpeedButton2")
      .bind(SpeedButton3, "SpeedButton3")
      .bind(SpeedButton4, "SpeedButton4")
      .bind(SpeedButton5, "SpeedButton5")
      .bind(editArea, "editArea")
      .bind(nahledbutton, "nahledbutton")
      .bind(ok, "ok")
      .bind(zrusit, "zrusit")
      .bind(vychozinastaveni, "vychozinastaveni")
      .bind(cislo, "cislo")
      .bind(pocetp, "pocetp");

  // Items are added in order, so item 0 is the payer, which layoutColumnSet and chosenJournal both
  // expect.
  for (const char* item : {"Plátci DPH", "Neplátci DPH"}) dph->items().add(item);
  for (const char* item : {"Ovlivňující základ daně", "Neovlivňující základ daně"}) dan->items().add(item);
  dph->onClick = [this](Component* sender) { dphClick(sender); };
  dan->onClick = [this](Component* sender) { danClick(sender); };
  ListBox1->setItemHeight(16);
  ListBox1->onClick = [this](Component* sender) { ListBox1Click(sender); };

  // One group of category buttons; the hidden PSpeed holds it down until
  // the user chooses a category.
  PSpeed->setGroupIndex(kCategoryGroup);
  // While PSpeed is down, no category button is down, so ListBox1Click opens no panel.
  PSpeed->setDown(true);
  for (const CategoryButton& button : kCategoryButtons) {
    SpeedButton& made = *categoryButton(button.category);
    made.setGroupIndex(kCategoryGroup);
    made.setFlat(true);
    const LayoutCategory category = button.category;
    made.onClick = [this, category](Component*) { categoryClick(category); };
  }

  // Both dialogs exist before the editors, which each keep references to them.
  ColorDialog1 = &make<ColorDialog>("ColorDialog1");
  FontDialog1 = &make<FontDialog>("FontDialog1");
  // Editors are stored in layoutCategories order; editor() indexes this vector by the category's
  // underlying value, so that order must match the values.
  for (LayoutCategory category : layoutCategories())
    editors_.push_back(std::make_unique<LayoutEditorPanel>(*this, *editArea, category, *ColorDialog1, *FontDialog1));

  nahledbutton->onClick = [this](Component* sender) { nahledbuttonClick(sender); };
  ok->onClick = [this](Component* sender) { okClick(sender); };
  zrusit->onClick = [this](Component* sender) { zrusitClick(sender); };
  vychozinastaveni->onClick = [this](Component* sender) { vychozinastaveniClick(sender); };
}

SpeedButton* Tvzhled::categoryButton(LayoutCategory category) const {
  for (const CategoryButton& button : kCategoryButtons)
    if (button.category == category) return &namedComponent<SpeedButton>(*this, button.name);
  // Reached only for a category missing from kCategoryButtons.
  throw std::logic_error("no button for the layout category");
}

LayoutEditorPanel& Tvzhled::editor(LayoutCategory category) const {
  // at throws for a category value beyond the editors made.
  return *editors_.at(static_cast<std::size_t>(category));
}

std::string Tvzhled::layoutPath() const { return main_.programFolder() + std::string(kLayoutFileName); }

void Tvzhled::FormCreate() {
  PSpeed->setVisible(false);
  for (LayoutCategory category : layoutCategories()) categoryButton(category)->setEnabled(false);
  // When the file is missing, working_ keeps the values it was constructed with.
  if (fileExists(layoutPath()))
    working_ = loadLayoutFile(layoutPath());
  else
    main_.app().messageBox(std::string(kMissingFileMessage), "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
}

// ---------------------------------------------------------------- the sheet list

void Tvzhled::kontrolaClick(Component*) {
  // The list is cleared first, so a variant with no column set leaves it empty.
  ListBox1->items().clear();
  const std::optional<ColumnSet> set = layoutColumnSet(dph->itemIndex(), dan->itemIndex(), pocetp->caption());
  if (!set) {
    // An item count the dialog does not know lists nothing.
    HidePanels();
    titulek->setCaption("");
    for (LayoutCategory category : layoutCategories()) categoryButton(category)->setEnabled(false);
    return;
  }
  for (const LayoutSheetEntry& entry : layoutSheetEntries(*set))
    ListBox1->items().add(entry.titleField.empty() ? std::string(kStatementEntry) : main_.stateText(entry.titleField));
  // Selecting entry 0 and running the click handler keeps the title, cislo and the open panel in
  // step with the new list.
  ListBox1->setItemIndex(0);
  ListBox1Click();
}

void Tvzhled::dphClick(Component*) { kontrolaClick(); }

void Tvzhled::danClick(Component*) { kontrolaClick(); }

void Tvzhled::ListBox1Click(Component*) {
  int position = ListBox1->itemIndex();
  if (position < 0) {
    // A click beside the entries keeps the sheet chosen before.
    std::int32_t before = 0;
    // With cislo "2", a click beside the entries puts the selection back on entry 2.
    tryParseInteger(cislo->caption(), before);
    ListBox1->setItemIndex(before);
    position = ListBox1->itemIndex();
    // If the restored position is not in the list either, nothing changes.
    if (position < 0) return;
  }
  // Remembered for the next click beside the entries.
  cislo->setCaption(std::to_string(position));
  titulek->setCaption(" < " + ListBox1->items().item(position) + " >");
  for (LayoutCategory category : layoutCategories()) categoryButton(category)->setEnabled(true);
  for (const CategoryButton& button : kCategoryButtons)
    if (categoryButton(button.category)->down()) return categoryClick(button.category);
}

void Tvzhled::categoryClick(LayoutCategory category) {
  // Every panel is hidden first, so at most one stays visible.
  HidePanels();
  const std::optional<LayoutPanelChoice> choice =
      layoutPanelFor(dph->itemIndex(), dan->itemIndex(), pocetp->caption(), ListBox1->itemIndex(), category);
  // With no entry for the variant and position, every panel stays hidden; otherwise the editor
  // writes into working_, not into the file.
  if (choice) editor(category).edit(working_.block(choice->block));
}

void Tvzhled::HidePanels() {
  for (const auto& panel : editors_) panel->hide();
}

// ---------------------------------------------------------------- buttons

void Tvzhled::okClick(Component*) {
  // A write that fails is reported before the dialog closes: the old file
  // stays, and so does the dialog with every value.
  try {
    // Only IniWriteError is caught here; any other exception passes out of the handler.
    saveLayoutFile(layoutPath(), working_);
  } catch (const IniWriteError& error) {
    main_.app().messageBox(error.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
    return;
  }
  close();
}

void Tvzhled::zrusitClick(Component*) { close(); }

void Tvzhled::vychozinastaveniClick(Component*) {
  if (main_.app().messageBox(std::string(kDefaultsQuestion), "Otázka", MessageButtons::YesNo,
                             MessageIcon::Question) != MessageResult::Yes)
    return;
  working_.resetToDefaults();
  // Every panel reloads, not only the visible one, so whichever is shown next has the reset
  // values.
  for (const auto& panel : editors_) panel->reload();
}

std::optional<Journal> Tvzhled::chosenJournal() const {
  // The list names the payer first, as the switch numbers the payer "0".
  if (dph->itemIndex() < 0 || dan->itemIndex() < 0) return std::nullopt;
  // The item index is passed as text, so item 1 becomes "1".
  return journalFor(std::to_string(dph->itemIndex()), dan->itemIndex());
}

void Tvzhled::nahledbuttonClick(Component*) {
  const std::optional<Journal> journal = chosenJournal();
  // Without a chosen variant or a preview callback, the click does nothing.
  if (!journal || !onPreview) return;
  const auto& grid = main_.component<StringGrid>(journalInfo(*journal).grid);
  // A grid with only one row gets the warning instead of a preview.
  if (grid.rowCount() < 2) {
    main_.app().messageBox(std::string(kNoRecordToPreview), "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  onPreview(*this, *journal);
}

}  // namespace kvelbor
