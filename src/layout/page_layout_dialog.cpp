#include "layout/page_layout_dialog.h"

#include <stdexcept>

#include "journal/main_window_port.h"
#include "layout/layout_file.h"
#include "layout/layout_selection.h"
#include "platform/io/safe_file.h"
#include "platform/text/integer_text.h"
#include "platform/ui/application.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr std::string_view kMissingFileMessage = "Vzhled stránky.ini neexistuje, bude použito výchozí nastavení.";
constexpr std::string_view kDefaultsQuestion = "Opravdu chcete použít výchozí nastavení?";

// The category buttons left to right.
struct CategoryButton {
  const char* name;
  const char* caption;
  LayoutCategory category;
  int width;
};
constexpr CategoryButton kCategoryButtons[] = {
    {"SpeedButton1", "Sloupce", LayoutCategory::Columns, 80},
    {"SpeedButton2", "Řádky", LayoutCategory::Rows, 80},
    {"SpeedButton3", "Položka Celkem", LayoutCategory::TotalLine, 100},
    {"SpeedButton4", "Záhlaví", LayoutCategory::PageHeader, 80},
    {"SpeedButton5", "Zápatí", LayoutCategory::PageFooter, 80},
};
constexpr int kCategoryGroup = 1;

Font styled(Font font, int style, int size = 0, Color color = clWindowText) {
  font.setStyle(style);
  if (size) font.setSize(size);
  font.setColor(color);
  return font;
}

}  // namespace

Tvzhled::Tvzhled(MainWindowPort& main) : Form("vzhled"), main_(main) {
  build();
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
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

  const auto label = [this](const char* name, const char* text, int left, int top) {
    Label& made = make<Label>(name);
    made.setCaption(text);
    made.setBounds(left, top, 150, 16);
    made.setFont(styled(made.font(), fsBold, 10));
    return &made;
  };
  const auto list = [this](const char* name, std::initializer_list<const char*> items, int top) {
    ComboBox& made = make<ComboBox>(name);
    for (const char* item : items) made.items().add(item);
    made.setBounds(0, top, 150, 21);
    return &made;
  };
  ldph = label("ldph", "Nastavení DPH:", 0, 4);
  dph = list("dph", {"Plátci DPH", "Neplátci DPH"}, 23);
  ldane = label("ldane", "Nastavení daně:", 0, 47);
  dan = list("dan", {"Ovlivňující základ daně", "Neovlivňující základ daně"}, 64);
  dph->onClick = [this](Component* sender) { dphClick(sender); };
  dan->onClick = [this](Component* sender) { danClick(sender); };

  Panel1 = &make<Panel>("Panel1");
  Panel1->setCaption("");
  Panel1->setBounds(0, 87, 150, 3);
  Panel1->setBevelOuter(Bevel::Lowered);

  ListBox1 = &make<ListBox>("ListBox1");
  ListBox1->setBounds(0, 91, 150, 240);
  ListBox1->setItemHeight(16);
  ListBox1->onClick = [this](Component* sender) { ListBox1Click(sender); };

  titulek = &make<Panel>("titulek");
  titulek->setBounds(157, 0, 425, 25);
  titulek->setCaption(" < 1 >");
  titulek->setAlignment(Alignment::Left);
  titulek->setColor(clInfoBk);
  titulek->setFont(styled(titulek->font(), fsBold, 10));

  deska = &make<Panel>("deska");
  deska->setCaption("");
  deska->setBounds(157, 24, 425, 29);
  PSpeed = &make<SpeedButton>("PSpeed");
  PSpeed->setParent(deska);
  PSpeed->setBounds(2, 2, 17, 25);
  PSpeed->setGroupIndex(kCategoryGroup);
  PSpeed->setDown(true);
  int left = 2;
  for (const CategoryButton& button : kCategoryButtons) {
    SpeedButton& made = make<SpeedButton>(button.name);
    made.setParent(deska);
    made.setCaption(button.caption);
    made.setBounds(left, 2, button.width, 25);
    made.setGroupIndex(kCategoryGroup);
    made.setFlat(true);
    made.setFont(styled(made.font(), fsBold, 0, clNavy));
    const LayoutCategory category = button.category;
    made.onClick = [this, category](Component*) { categoryClick(category); };
    left += button.width;
  }
  SpeedButton1 = categoryButton(LayoutCategory::Columns);
  SpeedButton2 = categoryButton(LayoutCategory::Rows);
  SpeedButton3 = categoryButton(LayoutCategory::TotalLine);
  SpeedButton4 = categoryButton(LayoutCategory::PageHeader);
  SpeedButton5 = categoryButton(LayoutCategory::PageFooter);

  editArea = &make<Panel>("editArea");
  editArea->setCaption("");
  editArea->setBevelOuter(Bevel::None);
  editArea->setBounds(157, 51, 425, 281);

  ColorDialog1 = &make<ColorDialog>("ColorDialog1");
  FontDialog1 = &make<FontDialog>("FontDialog1");
  for (LayoutCategory category : layoutCategories())
    editors_.push_back(std::make_unique<LayoutEditorPanel>(*this, *editArea, category, *ColorDialog1, *FontDialog1));

  const auto button = [this](const char* name, const char* caption, int left, int width, bool bold) {
    Button& made = make<Button>(name);
    made.setCaption(caption);
    made.setBounds(left, 340, width, 25);
    if (bold) made.setFont(styled(made.font(), fsBold));
    return &made;
  };
  nahledbutton = button("nahledbutton", "Náhled", 157, 96, false);
  ok = button("ok", "Ok", 258, 96, true);
  zrusit = button("zrusit", "Zrušit", 359, 96, false);
  vychozinastaveni = button("vychozinastaveni", "Výchozí nastavení", 460, 121, true);
  nahledbutton->setEnabled(false);  // the layout preview is not there yet
  ok->onClick = [this](Component* sender) { okClick(sender); };
  zrusit->onClick = [this](Component* sender) { zrusitClick(sender); };
  vychozinastaveni->onClick = [this](Component* sender) { vychozinastaveniClick(sender); };

  const auto hidden = [this](const char* name, const char* caption) {
    Label& made = make<Label>(name);
    made.setCaption(caption);
    made.setVisible(false);
    return &made;
  };
  cislo = hidden("cislo", "0");
  pocetp = hidden("pocetp", "3");
}

SpeedButton* Tvzhled::categoryButton(LayoutCategory category) const {
  for (const CategoryButton& button : kCategoryButtons)
    if (button.category == category) return &namedComponent<SpeedButton>(*this, button.name);
  throw std::logic_error("no button for the layout category");
}

LayoutEditorPanel& Tvzhled::editor(LayoutCategory category) const {
  return *editors_.at(static_cast<std::size_t>(category));
}

std::string Tvzhled::layoutPath() const { return main_.programFolder() + std::string(kLayoutFileName); }

void Tvzhled::FormCreate() {
  PSpeed->setVisible(false);
  for (LayoutCategory category : layoutCategories()) categoryButton(category)->setEnabled(false);
  if (fileExists(layoutPath()))
    working_ = loadLayoutFile(layoutPath());
  else
    main_.app().messageBox(std::string(kMissingFileMessage), "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
}

// ---------------------------------------------------------------- the sheet list

void Tvzhled::kontrolaClick(Component*) {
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
    tryParseInteger(cislo->caption(), before);
    ListBox1->setItemIndex(before);
    position = ListBox1->itemIndex();
    if (position < 0) return;
  }
  cislo->setCaption(std::to_string(position));
  titulek->setCaption(" < " + ListBox1->items().item(position) + " >");
  for (LayoutCategory category : layoutCategories()) categoryButton(category)->setEnabled(true);
  for (const CategoryButton& button : kCategoryButtons)
    if (categoryButton(button.category)->down()) return categoryClick(button.category);
}

void Tvzhled::categoryClick(LayoutCategory category) {
  HidePanels();
  const std::optional<LayoutPanelChoice> choice =
      layoutPanelFor(dph->itemIndex(), dan->itemIndex(), pocetp->caption(), ListBox1->itemIndex(), category);
  if (choice) editor(category).edit(working_.block(choice->block));
}

void Tvzhled::HidePanels() {
  for (const auto& panel : editors_) panel->hide();
}

// ---------------------------------------------------------------- buttons

void Tvzhled::okClick(Component*) {
  // A write that fails raises its error before the dialog closes: the old
  // file stays, and so does the dialog with every value.
  saveLayoutFile(layoutPath(), working_);
  close();
}

void Tvzhled::zrusitClick(Component*) { close(); }

void Tvzhled::vychozinastaveniClick(Component*) {
  if (main_.app().messageBox(std::string(kDefaultsQuestion), "Otázka", MessageButtons::YesNo,
                             MessageIcon::Question) != MessageResult::Yes)
    return;
  working_.resetToDefaults();
  for (const auto& panel : editors_) panel->reload();
}

}  // namespace kvelbor
