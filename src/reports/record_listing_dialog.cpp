/*
 * Builds the one-record dialog from a table of control descriptions, binds each built control by
 * name to its member pointer, and wires the buttons and Escape. showListing writes a record's
 * texts into the labels and panels, and printValues reads them back. The preview and print buttons
 * hand printValues to a RecordListingPage as its text source, so the report shows whatever the
 * dialog holds when the report is generated. The balance buttons read the hidden balance panels.
 */
#include "reports/record_listing_dialog.h"

#include <stdexcept>

#include "journal/main_window_port.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr FontDescription kBold{.style = fsBold};
constexpr FontDescription kHeading{.size = 14, .style = fsBold, .color = clNavy};

// One side of the dialog: its group box, the income and expense captions
// and values, the balance button and the hidden balance.
struct SideRows {
  std::string_view box;
  std::string_view title;
  int left;
  std::string_view income;
  std::string_view expense;
  std::string_view incomeValue;
  std::string_view expenseValue;
  std::string_view balanceValue;
  std::string_view balanceButton;
};
// The cash box stands at x 8 and the bank box at x 239, each 224 wide, side by side in the
// 471-pixel client area. Their panels are named udaje1..3 for cash and udaje4..6 for bank, which
// matches the index order of udaje.
constexpr SideRows kSides[] = {
    {"GroupBox1", "v hotovosti", 8, "prijmy1", "vydaje1", "udaje1", "udaje2", "udaje3", "Button4"},
    {"GroupBox2", "u peněžního ústavu", 239, "prijmy2", "vydaje2", "udaje4", "udaje5", "udaje6", "Button5"},
};

// Returns the two heading labels, then each side's box with its children, then the three command
// buttons. Each child names its group box through parent.
std::vector<ControlDescription> dialogControls() {
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::Label, .name = "zaznam", .caption = "Záznam číslo:", .bounds = {0, 6, 471, 22},
       .font = kHeading, .alignment = Alignment::Center, .autoSize = false},
      {.kind = ControlKind::Label, .name = "datum", .caption = "[ Datum: ]", .bounds = {0, 30, 471, 22},
       .font = {.size = 14, .style = fsBold, .color = clBlack}, .alignment = Alignment::Center, .autoSize = false},
  };
  for (const SideRows& side : kSides) {
    rows.push_back({.kind = ControlKind::GroupBox, .name = side.box, .caption = side.title,
                    .bounds = {side.left, 58, 224, 118}, .font = {.style = fsBold, .color = clRed}});
    // Captures side by reference; the lambdas are used only inside this iteration. The income and
    // expense captions get no text here; showListing sets them.
    const auto caption = [&](std::string_view name, int top) {
      return ControlDescription{.kind = ControlKind::Label, .name = name, .bounds = {10, top, 90, 13},
                                .font = {.style = 0, .color = clBlack}, .parent = side.box};
    };
    const auto value = [&](std::string_view name, int top, bool visible) {
      return ControlDescription{.kind = ControlKind::Panel, .name = name, .bounds = {104, top, 110, 21},
                                .font = kBold, .parent = side.box, .visible = visible,
                                .alignment = Alignment::Left, .bevelOuter = Bevel::None};
    };
    rows.push_back(caption(side.income, 22));
    rows.push_back(value(side.incomeValue, 18, true));
    rows.push_back(caption(side.expense, 50));
    rows.push_back(value(side.expenseValue, 46, true));
    // The balance panel sits hidden under the balance button at the same top. Only the balance
    // buttons read its caption.
    rows.push_back(value(side.balanceValue, 80, false));
    rows.push_back({.kind = ControlKind::Button, .name = side.balanceButton, .caption = "Zůstatek ze všech záznamů",
                    .bounds = {10, 80, 204, 25}, .font = {.style = 0, .color = clRed}, .parent = side.box,
                    .tabStop = true});
  }
  const ControlDescription buttons[] = {
      {.kind = ControlKind::Button, .name = "Button2", .caption = "Náhled", .bounds = {107, 188, 80, 25},
       .tabStop = true},
      {.kind = ControlKind::Button, .name = "Button1", .caption = "Tisk", .bounds = {195, 188, 80, 25},
       .tabStop = true},
      {.kind = ControlKind::Button, .name = "Button3", .caption = "Ok", .bounds = {283, 188, 80, 25}, .font = kBold,
       .tabStop = true},
  };
  rows.insert(rows.end(), std::begin(buttons), std::end(buttons));
  return rows;
}

}  // namespace

RecordListingDialog::RecordListingDialog(MainWindowPort& main) : Form("vypisz"), main_(main) {
  setCaption("Výpis záznamu");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(471);
  setClientHeight(222);
  setKeyPreview(true);

  // bind looks up each built control by the name given in dialogControls, so a name changed in one
  // place must change in the other.
  const BuiltControls built = buildControls(*this, dialogControls());
  built.bind(zaznam, "zaznam").bind(datum, "datum").bind(GroupBox1, "GroupBox1").bind(GroupBox2, "GroupBox2");
  built.bind(prijmy1, "prijmy1").bind(vydaje1, "vydaje1").bind(prijmy2, "prijmy2").bind(vydaje2, "vydaje2");
  // Fills udaje[1]..udaje[6]; udaje[0] stays null.
  for (int i = 1; i <= 6; ++i) built.bind(udaje[static_cast<std::size_t>(i)], "udaje" + std::to_string(i));
  built.bind(Button4, "Button4").bind(Button5, "Button5");
  built.bind(Button2, "Button2").bind(Button1, "Button1").bind(Button3, "Button3");
  // The null check skips the unused udaje[0].
  for (Panel* value : udaje)
    if (value) value->setCaption("");
  // The print dialog is made apart from the control descriptions and kept for Button1Click.
  PrintDialog1 = &make<PrintDialog>("PrintDialog1");

  Button4->onClick = [this](Component* sender) { Button4Click(sender); };
  Button5->onClick = [this](Component* sender) { Button5Click(sender); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button1->onClick = [this](Component* sender) { Button1Click(sender); };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

void RecordListingDialog::showListing(const RecordListing& listing, const ListingTitles& titles) {
  // Both boxes share the same income and expense titles, each with a colon appended.
  for (Label* income : {prijmy1, prijmy2}) income->setCaption(titles.income + ":");
  for (Label* expense : {vydaje1, vydaje2}) expense->setCaption(titles.expense + ":");
  zaznam->setCaption(listing.heading);
  datum->setCaption(listing.dateLine);
  // Value i goes to udaje[i+1], so listing.values must hold no more than six texts.
  for (std::size_t i = 0; i < listing.values.size(); ++i) udaje[i + 1]->setCaption(listing.values[i]);
  setCaption(listing.caption);
}

RecordListingPrint RecordListingDialog::printValues() const {
  RecordListingPrint print;
  print.incomeCaption = prijmy1->caption();
  print.expenseCaption = vydaje1->caption();
  print.listing.heading = zaznam->caption();
  print.listing.dateLine = datum->caption();
  print.listing.caption = caption();
  // Copies back in the order showListing wrote, so a shown listing reaches the report unchanged.
  for (std::size_t i = 0; i < print.listing.values.size(); ++i) print.listing.values[i] = udaje[i + 1]->caption();
  return print;
}

void RecordListingDialog::showBalance(const std::string& text) const {
  main_.app().messageBox(text, "Informace", MessageButtons::Ok, MessageIcon::Information);
}

void RecordListingDialog::Button4Click(Component*) {
  // udaje[3] is the hidden cash balance; udaje[6] below is the bank balance.
  showBalance("Zůstatek v hotovosti je: " + udaje[3]->caption());
}

void RecordListingDialog::Button5Click(Component*) {
  showBalance("Zůstatek u peněžního ústavu je: " + udaje[6]->caption());
}

void RecordListingDialog::Button2Click(Component*) {
  // The page is enrolled with the main window's record windows and reads the dialog's texts
  // through printValues at each generation. The main window's "vzhledf" state text is passed as
  // the page's icon set.
  openReportPreview<RecordListingPage>(
      *this, [this](RecordListingPage& page) { page.enrolWith(main_.recordWindows()); }, main_.stateText("vzhledf"),
      [this] { return printValues(); });
}

void RecordListingDialog::Button1Click(Component*) {
  // The direct print of this listing gives its job no title.
  RecordListingPage& page =
      main_.app().make<RecordListingPage>(main_.stateText("vzhledf"), [this] { return printValues(); });
  // When the print dialog is cancelled, nothing is printed.
  runThenFree(page, [&] {
    if (PrintDialog1->execute()) page.printReport("", PrintDialog1->copies());
  });
}

// Closes the dialog as Escape does.
void RecordListingDialog::Button3Click(Component*) { close(); }

}  // namespace kvelbor
