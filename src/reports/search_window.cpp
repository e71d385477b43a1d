/*
 * Builds and runs the journal search window. The user picks a column in ListBox1, and the input
 * panel for that column's kind is shown in the `format` area. Its "Hledat" button runs findRecords
 * over the main window's journal grid and lists the record numbers found in ListBox2. The column
 * list is filled only when the hidden button nazvy is clicked, from the hidden labels n1..n16,
 * which the opener may retitle first. Clicking a found number makes that record current in the
 * grid, and any close calls the main window's zakazClick.
 */
#include "reports/search_window.h"

#include <iterator>
#include <stdexcept>
#include <vector>

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/shape.h"

namespace kvelbor {

using namespace platform;

namespace {

// Narrow width covers the column list and `format` (166 + 306 = 472). Wide width also uncovers the
// results at x 484, which end at 674.
constexpr int kNarrowWidth = 480;  // without the results
constexpr int kWideWidth = 679;    // with the results
constexpr int kClientHeight = 304;
// The title labels are indexed from n[1] to n[kLastTitle], so n[0] stays unused.
constexpr int kLastTitle = 16;

// titulek shows this prompt until a column is chosen.
constexpr std::string_view kChooseColumn = " < Hledat podle sloupce >";
// zobrazskryjClick swaps this caption with kHideResults; & marks the access key.
constexpr std::string_view kShowResults = "&Zobrazit výsledky hledání >";
constexpr std::string_view kHideResults = "< &Skrýt výsledky hledání";

constexpr FontDescription kBold{.style = fsBold};
constexpr FontDescription kBoldRed{.style = fsBold, .color = clRed};

// The input panel of each kind of column: the panel, its field, its
// "Hledat" button and the button beside it.
struct InputRow {
  SearchKind kind;
  std::string_view panel;
  ControlKind fieldKind;
  std::string_view field;
  int fieldWidth;
  std::string_view searchButton;
  std::string_view otherButton;  // "" for the number panel
  std::string_view otherCaption;
  int otherWidth;
};
// There is one row per SearchKind. inputPanel finds a row by kind, and windowControls builds every
// panel from these rows at the same place.
constexpr InputRow kInputRows[] = {
    {SearchKind::Number, "p1", ControlKind::SpinEdit, "SpinEdit1", 100, "Button1", "", "", 0},
    {SearchKind::Date, "p2", ControlKind::DateEdit, "datum", 100, "Button2", "Button3", "Aktuální datum", 120},
    {SearchKind::DocumentNumber, "p3", ControlKind::Edit, "Edit1", 200, "Button6", "Button7", "Smazat", 90},
    {SearchKind::Text, "p4", ControlKind::Edit, "Edit2", 200, "Button4", "Button5", "Smazat", 90},
    {SearchKind::Amount, "p5", ControlKind::Edit, "Edit3", 200, "Button8", "Button9", "Smazat", 90},
};

// Looks the kind up in kInputRows and throws logic_error for a kind without a row.
const InputRow& inputPanel(SearchKind kind) {
  for (const InputRow& row : kInputRows)
    if (row.kind == kind) return row;
  throw std::logic_error("every kind of column has an input panel");
}

// Panel1 inside `format` receives the search prompt from showInputPanel. Shape1 and Shape2 form
// the rule under it, and buildWindow colours them.
const ControlDescription kTopControls[] = {
    {.kind = ControlKind::Label, .name = "label1", .caption = "- Hledat podle -", .bounds = {8, 8, 150, 13},
     .font = {.style = fsBold, .color = clNavy}, .alignment = Alignment::Center},
    {.kind = ControlKind::ListBox, .name = "ListBox1", .bounds = {8, 26, 150, 240}, .tabOrder = 0, .tabStop = true},
    {.kind = ControlKind::Panel, .name = "titulek", .caption = kChooseColumn, .bounds = {166, 4, 306, 21},
     .font = kBold, .color = clInfoBk, .alignment = Alignment::Left},
    {.kind = ControlKind::Panel, .name = "format", .bounds = {166, 30, 306, 236}, .bevelOuter = Bevel::Lowered},
    {.kind = ControlKind::Panel, .name = "Panel1", .bounds = {4, 4, 298, 21}, .font = kBold, .parent = "format",
     .alignment = Alignment::Left, .bevelOuter = Bevel::None},
    {.kind = ControlKind::Shape, .name = "Shape1", .bounds = {4, 28, 298, 2}, .parent = "format"},
    {.kind = ControlKind::Shape, .name = "Shape2", .bounds = {4, 31, 298, 1}, .parent = "format"},
};

// Panel2 and vysledky start hidden at x 484, beyond the narrow width. zobrazskryj reveals them by
// widening the window.
const ControlDescription kBottomControls[] = {
    {.kind = ControlKind::Button, .name = "zobrazskryj", .caption = kShowResults, .bounds = {4, 204, 298, 25},
     .parent = "format", .tabStop = false},
    {.kind = ControlKind::Panel, .name = "Panel2", .caption = " < Výsledky hledání >", .bounds = {484, 4, 190, 21},
     .font = kBold, .visible = false, .color = clInfoBk, .alignment = Alignment::Left},
    {.kind = ControlKind::Panel, .name = "vysledky", .bounds = {484, 30, 190, 268}, .visible = false,
     .bevelOuter = Bevel::Lowered},
    {.kind = ControlKind::Panel, .name = "Panel4", .caption = "Číslo nalezeného záznamu:", .bounds = {4, 4, 182, 18},
     .font = kBoldRed, .parent = "vysledky", .bevelOuter = Bevel::None},
    {.kind = ControlKind::ListBox, .name = "ListBox2", .bounds = {4, 24, 182, 160}, .parent = "vysledky",
     .tabStop = true, .cursor = Cursor::Hand},
    {.kind = ControlKind::Panel, .name = "Panel6", .caption = ".: TIP :.", .bounds = {4, 190, 182, 18},
     .font = kBoldRed, .parent = "vysledky", .bevelOuter = Bevel::None},
    {.kind = ControlKind::Label, .name = "Label17",
     .caption = "Kliknutím na číslo záznamu najedete na příslušný záznam.", .bounds = {4, 210, 182, 52},
     .font = kBold, .parent = "vysledky", .alignment = Alignment::Center},
    {.kind = ControlKind::Button, .name = "Button17", .caption = "Ok", .bounds = {195, 274, 90, 25}, .font = kBold,
     .tabStop = true},
};

// The whole window: the column list and the prompt, the five input panels
// at one place in `format` (hidden until a column is chosen), the results
// beside them and "Ok".
std::vector<ControlDescription> windowControls() {
  // The controls come in this order: the top controls, then for each input row its panel, field,
  // "Hledat" and optional second button, then the bottom controls.
  std::vector<ControlDescription> rows(std::begin(kTopControls), std::end(kTopControls));
  for (const InputRow& input : kInputRows) {
    // All five panels share the same bounds in `format` and start hidden. showInputPanel shows one
    // at a time.
    rows.push_back({.kind = ControlKind::Panel, .name = input.panel, .bounds = {2, 38, 302, 150},
                    .parent = "format", .visible = false, .bevelOuter = Bevel::None});
    rows.push_back({.kind = input.fieldKind, .name = input.field, .bounds = {8, 8, input.fieldWidth, 21},
                    .parent = input.panel, .tabStop = true});
    // Each panel's "Hledat" is marked as a default button.
    rows.push_back({.kind = ControlKind::Button, .name = input.searchButton, .caption = "Hledat",
                    .bounds = {8, 40, 90, 25}, .font = kBold, .parent = input.panel, .tabStop = true,
                    .isDefault = true});
    // The number panel has no second button, so it gets only "Hledat".
    if (!input.otherButton.empty())
      rows.push_back({.kind = ControlKind::Button, .name = input.otherButton, .caption = input.otherCaption,
                      .bounds = {104, 40, input.otherWidth, 25}, .parent = input.panel, .tabStop = true});
  }
  rows.insert(rows.end(), std::begin(kBottomControls), std::end(kBottomControls));
  return rows;
}

// The design titles of n1..n16; the opener replaces those of the journal's amount columns.
constexpr std::string_view kDesignTitles[kLastTitle] = {
    "Číslo",          "Datum",     "Číslo dokladu", "Text",      "Příjmy",    "Výdaje",    "Materiál",
    "S. + Z. pojištění", "Provozní režie", "Položka 1", "Položka 2", "Položka 3", "Položka 4", "Položka 5",
    "Položka 6",      "Položka 7"};

}  // namespace

// Builds the controls, then wires onCreate and fires it at once, so FormCreate's reset runs at the
// end of construction.
SearchWindow::SearchWindow(MainWindowPort& main, ColumnSet set) : Form("hledat"), main_(main), set_(set) {
  setCaption("Hledat");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(kNarrowWidth);
  setClientHeight(kClientHeight);
  setKeyPreview(true);
  buildWindow();
  onCreate = [this](Component* sender) { FormCreate(sender); };
  fire(onCreate, this);
}

void SearchWindow::buildWindow() {
  const BuiltControls built = buildControls(*this, windowControls());
  built.bind(label1, "label1").bind(ListBox1, "ListBox1").bind(titulek, "titulek").bind(format, "format");
  built.bind(Panel1, "Panel1").bind(zobrazskryj, "zobrazskryj");
  built.bind(p1, "p1").bind(SpinEdit1, "SpinEdit1").bind(Button1, "Button1");
  built.bind(p2, "p2").bind(datum, "datum").bind(Button2, "Button2").bind(Button3, "Button3");
  built.bind(p3, "p3").bind(Edit1, "Edit1").bind(Button6, "Button6").bind(Button7, "Button7");
  built.bind(p4, "p4").bind(Edit2, "Edit2").bind(Button4, "Button4").bind(Button5, "Button5");
  built.bind(p5, "p5").bind(Edit3, "Edit3").bind(Button8, "Button8").bind(Button9, "Button9");
  built.bind(Panel2, "Panel2").bind(vysledky, "vysledky").bind(ListBox2, "ListBox2").bind(Button17, "Button17");

  ListBox1->setItemHeight(16);
  ListBox2->setItemHeight(13);
  built.get<Label>("Label17").setWordWrap(true);
  for (const auto& [name, colour] : {std::pair{"Shape1", clMaroon}, std::pair{"Shape2", clBlack}}) {
    Shape& line = built.get<Shape>(name);
    line.setBrushColor(colour);
    line.setPenColor(colour);
  }
  // SpinEdit1's range is set to 1 to 1 here, and FormCreate and showInputPanel set its value to 1.
  SpinEdit1->setMinValue(1);
  SpinEdit1->setMaxValue(1);
  SpinEdit1->setMaxLength(7);
  
  // The titles of the columns, hidden.
  for (int i = 1; i <= kLastTitle; ++i) {
    // The hidden labels carry the column titles. nazvyClick copies them into ListBox1, and
    // showInputPanel passes one to searchPrompt.
    n[static_cast<std::size_t>(i)] = &make<Label>("n" + std::to_string(i));
    n[static_cast<std::size_t>(i)]->setCaption(std::string(kDesignTitles[i - 1]));
    n[static_cast<std::size_t>(i)]->setVisible(false);
  }
  // Hidden button whose click fills the column list from the title labels.
  nazvy = &make<Button>("nazvy");
  nazvy->setCaption("nazvy");
  nazvy->setVisible(false);
  nazvy->onClick = [this](Component* sender) { nazvyClick(sender); };

  ListBox1->onClick = [this](Component* sender) { ListBox1Click(sender); };
  ListBox2->onClick = [this](Component* sender) { ListBox2Click(sender); };
  for (const InputRow& panel : kInputRows)
    namedComponent<Button>(*this, panel.searchButton).onClick = [this, kind = panel.kind](Component*) {
      searchClick(kind);
    };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  // Each "Smazat" empties its own edit and focuses it: Button7 for Edit1, Button5 for Edit2,
  // Button9 for Edit3.
  for (const auto& [button, edit] : {std::pair{Button7, Edit1}, std::pair{Button5, Edit2}, std::pair{Button9, Edit3}})
    button->onClick = [edit](Component*) {
      edit->setText("");
      edit->setFocus();
    };
  Edit3->onKeyPress = [](Component*, char32_t& key) {
    // The amount field keeps digits, the comma and Backspace, and any other key is set to 0 and
    // dropped. For example, "12,50" types in whole, while "12.50" loses its dot.
    const bool kept = (key >= U'0' && key <= U'9') || key == U',' || key == vk::Back;
    if (!kept) key = 0;
  };
  // Changing or clicking the spin edit keeps the focus on it.
  SpinEdit1->onChange = [this](Component*) { SpinEdit1->setFocus(); };
  SpinEdit1->onClick = [this](Component*) { SpinEdit1->setFocus(); };
  zobrazskryj->onClick = [this](Component* sender) { zobrazskryjClick(sender); };
  Button17->onClick = [this](Component* sender) { Button17Click(sender); };

  // The column list is the first active control.
  setActiveControl(ListBox1);
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // A close by Esc, "Ok" or the window frame reaches this handler and calls main_.zakazClick().
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
}

// ---------------------------------------------------------------- handlers

void SearchWindow::FormCreate(Component*) {
  // The start state: the date is today, the window is narrow, both lists are empty and the number
  // is 1. ListBox1 stays empty until nazvy is clicked.
  datum->setDate(main_.app().today());
  setClientWidth(kNarrowWidth);
  ListBox1->items().clear();
  ListBox2->items().clear();
  SpinEdit1->setValue(1);
}

void SearchWindow::nazvyClick(Component*) {
  // Lists at most kLastTitle titles. A column set with 20 columns still lists only n1..n16.
  const int columns = columnSetInfo(set_).columnCount;
  for (int i = 1; i <= columns && i <= kLastTitle; ++i)
    ListBox1->items().add(n[static_cast<std::size_t>(i)]->caption());
  // Selects the first column and runs its click, so its input panel shows at once.
  ListBox1->setItemIndex(0);
  ListBox1Click();
}

void SearchWindow::ListBox1Click(Component*) {
  const int column = ListBox1->itemIndex();
  // With no selection nothing changes.
  if (column < 0) return;
  // For example, the title "Datum" gives " < Hledat podle sloupce: Datum >".
  titulek->setCaption(" < Hledat podle sloupce: " + ListBox1->items().item(column) + " >");
  showInputPanel(column);
}

void SearchWindow::showInputPanel(int column) {
  // Old results are cleared when the column changes. Every panel is hidden, then the one for this
  // column's kind is shown.
  ListBox2->items().clear();
  for (const InputRow& panel : kInputRows) namedComponent<Panel>(*this, panel.panel).setVisible(false);
  const SearchKind kind = searchKindOf(column);
  namedComponent<Panel>(*this, inputPanel(kind).panel).setVisible(true);
  switch (kind) {
    case SearchKind::Number:
      SpinEdit1->setValue(1);
      break;
    case SearchKind::Date:
      // Button3Click resets the date to today and clears the results.
      Button3Click();
      break;
    case SearchKind::DocumentNumber:
    case SearchKind::Text:
    case SearchKind::Amount:
      // For these three kinds the field is an Edit, as kInputRows builds it, so the cast holds.
      dynamic_cast<Edit&>(field(kind)).setText("");
      field(kind).setFocus();
      break;
  }
  // The label index is column + 1 because list item 0 shows n1.
  Panel1->setCaption(searchPrompt(column, n[static_cast<std::size_t>(column + 1)]->caption()));
}

// The field is looked up by its name from kInputRows, e.g. SpinEdit1 for the number kind.
Control& SearchWindow::field(SearchKind kind) const {
  return namedComponent<Control>(*this, inputPanel(kind).field);
}

std::string SearchWindow::searchValue(SearchKind kind) const {
  switch (kind) {
    // The number is passed as decimal text, e.g. 42 becomes "42".
    case SearchKind::Number: return std::to_string(SpinEdit1->value());
    case SearchKind::Date: return datum->text();
    case SearchKind::DocumentNumber: return Edit1->text();
    case SearchKind::Text: return Edit2->text();
    case SearchKind::Amount: return Edit3->text();
  }
  return {};
}

// The grid named by the column set is looked up in the main window on each call.
StringGrid& SearchWindow::journal() const { return main_.component<StringGrid>(columnSetInfo(set_).grid); }

void SearchWindow::searchClick(SearchKind kind) {
  ListBox2->items().clear();
  // For every kind except Amount, the kind's enum value is used as the journal column index.
  int column = static_cast<int>(kind);
  if (kind == SearchKind::Amount) {
    // The amount column chosen in the list; one the journal lacks finds nothing.
    column = ListBox1->itemIndex();
    // For Amount, the column is the list index chosen in ListBox1. An index below 4 or past the
    // set's column count returns with no results and no message.
    if (column < 4 || column >= columnSetInfo(set_).columnCount) return;
  }
  const std::vector<std::string> found = findRecords(journal(), column, searchValue(kind));
  for (const std::string& number : found)
    if (ListBox2->items().indexOf(number) < 0) ListBox2->items().add(number);
  // The message appears only when findRecords found nothing. Either way, the focus returns to the
  // field.
  if (found.empty())
    main_.app().messageBox(std::string(kSearchNoMatch), std::string(kSearchNoMatchCaption), MessageButtons::Ok,
                           MessageIcon::Information);
  field(kind).setFocus();
}

void SearchWindow::Button3Click(Component*) {
  ListBox2->items().clear();
  datum->setDate(main_.app().today());
}

void SearchWindow::zobrazskryjClick(Component*) {
  // The toggle follows vysledky's current visibility, and the caption switches between showing and
  // hiding.
  const bool show = !vysledky->visible();
  Panel2->setVisible(show);
  vysledky->setVisible(show);
  zobrazskryj->setCaption(std::string(show ? kHideResults : kShowResults));
  // Widening to 679 uncovers the results at x 484, and the window is then recentred.
  setClientWidth(show ? kWideWidth : kNarrowWidth);
  ListBox1->setFocus();
  setPosition(FormPosition::ScreenCenter);
}

void SearchWindow::ListBox2Click(Component*) {
  const int item = ListBox2->itemIndex();
  StringGrid& grid = journal();
  // No selection, or a number not found in the grid, gives -1, and the click then throws a
  // PlatformError with kSearchClickBeside.
  const int row = item < 0 ? -1 : recordRowOf(grid, ListBox2->items().item(item));
  if (row < 0) throw PlatformError(std::string(kSearchClickBeside));
  // The record becomes current as a click on it would make it: the
  // companion row and the record commands follow.
  if (grid.row() != row)
    grid.setRow(row);
  else
    fire(grid.onClick, &grid);
}

// "Ok" closes the window, which runs onClose and with it zakazClick.
void SearchWindow::Button17Click(Component*) { close(); }

}  // namespace kvelbor
