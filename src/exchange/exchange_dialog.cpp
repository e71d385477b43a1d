/*
 * Builds and drives the exchange dialog of one column set on top of RowPickDialog. The constructor
 * lays out the check box column from a control list, binds the named controls, captions the amount
 * boxes from the main window's header panels and hooks their clicks to the field-choice rule.
 * Button2Click turns the ticked boxes into a SwapChoice, runs swapRecordFields on the journal and
 * its companion, records the outcome in hl and shows one message. storeOwnState and
 * restoreOwnState carry the ticks through the main window's nastaveni labels while a row is picked
 * there, and createExchangeDialog turns a run-time set into its template instance.
 */
#include "exchange/exchange_dialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "journal/main_window_port.h"
#include "journal/state_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

// Indexed by the ColumnSet value, so the order must follow the enum; at() throws std::out_of_range
// for a value of nine or more.
constexpr std::array<std::string_view, 9> kFormNames = {
    "vymena",         "vymenapolozka1", "vymenapolozka2", "vymenapolozka3", "vymenapolozka4",
    "vymenapolozka5", "vymenan",        "vymenapon",      "vymenaponn",
};

// Both boxColumnControls and the constructor index this with number - 1, so a set's boxCount must
// not exceed these fifteen names.
constexpr std::string_view kBoxNames[] = {
    "CheckBox1",  "CheckBox2",  "CheckBox3",  "CheckBox4",  "CheckBox5",  "CheckBox6",  "CheckBox7", "CheckBox8",
    "CheckBox9",  "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox13", "CheckBox14", "CheckBox15",
};
// Captions of boxes 1..3, read with number - 1 for every number below kFirstAmountColumn.
constexpr std::string_view kFixedCaptions[] = {"Datum", "Číslo dokladu", "Text"};

constexpr int kBoxColumnWidth = 137;
constexpr int kFirstBoxTop = 28;
constexpr int kBoxSpacing = 16;

// Written into a nastaveni label for a ticked box; an unticked box writes the label's own field
// name instead, so restoreOwnState can tell the two apart and ignore any other text.
constexpr std::string_view kTicked = "Aktivace";

// The check box column along the left edge: its heading, then the boxes one
// below the other; the amount boxes get their captions when the dialog is made.
std::vector<ControlDescription> boxColumnControls(int boxes, int height) {
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::Panel,
       .name = "Panel1",
       .bounds = {0, 0, kBoxColumnWidth, height},
       .bevelOuter = Bevel::Lowered},
      {.kind = ControlKind::Panel,
       .name = "Panel2",
       .caption = "Výměna dat",
       .bounds = {2, 2, kBoxColumnWidth - 4, 20},
       .font = {.style = fsBold, .color = clBlack},
       .parent = "Panel1",
       .color = systemColor(19)},  // the inactive caption text colour
  };
  // Box N sits at top 28 + (N - 1) * 16, so box 4 is at 76 and box 9 at 156; the tab order starts
  // at 5 for box 1, and boxes from 4 on get an empty caption here.
  for (int number = 1; number <= boxes; ++number)
    rows.push_back({.kind = ControlKind::CheckBox,
                    .name = kBoxNames[number - 1],
                    .caption = number < kFirstAmountColumn ? kFixedCaptions[number - 1] : std::string_view(),
                    .bounds = {8, kFirstBoxTop + (number - 1) * kBoxSpacing, kBoxColumnWidth - 12, 17},
                    .font = {.style = fsBold},
                    .parent = "Panel1",
                    .tabOrder = number + 4,
                    .tabStop = true,
                    .cursor = Cursor::Hand});
  // Hidden label that holds the outcome text of the last press; it starts as "hl".
  rows.push_back({.kind = ControlKind::Label, .name = "hl", .caption = "hl", .visible = false});
  return rows;
}

// The main window's field that keeps the tick of box `number`: "nastaveni1" ...
std::string tickField(int number) { return "nastaveni" + std::to_string(number); }

struct OutcomeMessage {
  SwapOutcome outcome;
  std::string_view text;
  std::string_view caption;
  MessageIcon icon;
};

// Button2Click scans this for the outcome; each outcome appears once, so a press shows at most one
// message.
constexpr OutcomeMessage kMessages[] = {
    {SwapOutcome::NothingChosen, "Výměna nelze provést, nejsou vybraná žádná data", "Chyba", MessageIcon::Error},
    {SwapOutcome::SameRecord, "Číslo ( z řádku ) a číslo ( na řádek ) jsou shodné, výměnu nelze provést", "Chyba",
     MessageIcon::Error},
    {SwapOutcome::DifferentKinds, "Nemůžete měnit dva různé záznamy mezi sebou", "Upozornění", MessageIcon::Warning},
    {SwapOutcome::Swapped, "Výměna dat je dokončena", "Informace", MessageIcon::Information},
};

template <ColumnSet Set>
ExchangeDialog& makeDialog(Component& owner, MainWindowPort& main) {
  // Instantiates the column set's window type and lets owner create and own it.
  return owner.make<ExchangeDialogOf<Set>>(main);
}

// Same order as kFormNames, indexed by the ColumnSet value, so a set known only at run time
// reaches its compile-time instance.
constexpr std::array<ExchangeDialog& (*)(Component&, MainWindowPort&), 9> kMakers = {
    makeDialog<ColumnSet::NonPayerTaxBase3>, makeDialog<ColumnSet::NonPayerTaxBase4>, makeDialog<ColumnSet::NonPayerTaxBase5>,
    makeDialog<ColumnSet::NonPayerTaxBase6>, makeDialog<ColumnSet::NonPayerTaxBase7>, makeDialog<ColumnSet::NonPayerTaxBase8>,
    makeDialog<ColumnSet::NonPayerNonTax>,   makeDialog<ColumnSet::PayerTaxBase>,     makeDialog<ColumnSet::PayerNonTax>,
};

}  // namespace

ExchangeDialog::ExchangeDialog(MainWindowPort& main, ColumnSet set)
    : RowPickDialog(main, set, RowPickFamily::Exchange, std::string(kFormNames.at(static_cast<std::size_t>(set))),
                    kBoxColumnWidth + 4),
      groups_(exchangeGroups(set)) {
  const int boxes = groups_.boxCount;
  // As tall as the check box column needs.
  const int height = std::max(kRowFieldsBottom, kFirstBoxTop + boxes * kBoxSpacing + 8);
  setHeight(height);

  const BuiltControls built = buildControls(*this, boxColumnControls(boxes, height));
  built.bind(Panel1, "Panel1").bind(Panel2, "Panel2").bind(hl, "hl");
  Panel1->setBevelInner(Bevel::Raised);

  // The amount boxes bear the titles the journal's header panels show now.
  const std::vector<AmountColumn>& amounts = columnSetInfo(set).amountColumns;
  for (int number = 1; number <= boxes; ++number) {
    CheckBox& check = built.get<CheckBox>(kBoxNames[number - 1]);
    if (number >= kFirstAmountColumn) {
      // Amount columns are taken in table order: box 4 is the set's first amount column, box 5 the
      // second.
      const AmountColumn& column = amounts.at(static_cast<std::size_t>(number - kFirstAmountColumn));
      // The caption is read once here, so a header title changed later does not reach an open
      // dialog.
      check.setCaption(main.component<Panel>(column.headerPanel).caption());
      // Only amount boxes get a click handler; boxes 1..3 run no rule.
      check.onClick = [this, number](Component*) { amountBoxClick(number); };
    }
    // Kept in number order, which box(number) relies on to map number to boxes_[number - 1].
    boxes_.push_back(&check);
  }

  Button2->onClick = [this](Component* s) { Button2Click(s); };
}

void ExchangeDialog::amountBoxClick(int number) {
  // The rule ticks and unticks boxes itself; their clicks find it at work.
  if (applyingRule_ || !box(number).checked()) return;
  // A number in neither group does nothing.
  const AmountGroup* own = groups_.groupOfBox(number);
  if (!own) return;
  applyingRule_ = true;
  // Example with income columns 4 and 5 and expense columns 6 and 7: ticking 5 ticks and disables
  // 4 and 5, then unticks and enables 6 and 7, so a ticked group cannot be unticked by a click
  // until a box of the other group is ticked.
  for (int column : own->columns) {
    box(column).setChecked(true);
    box(column).setEnabled(false);
  }
  for (int column : groups_.otherGroup(own->side).columns) {
    box(column).setChecked(false);
    box(column).setEnabled(true);
  }
  applyingRule_ = false;
}

SwapChoice ExchangeDialog::choice() const {
  SwapChoice c;
  c.date = box(kDateColumn).checked();
  c.documentNumber = box(kDocumentNumberColumn).checked();
  c.text = box(kTextColumn).checked();
  // The leading box stands for its whole group because the rule keeps a group ticked together;
  // should both leading boxes read ticked, income wins and at most one group is chosen.
  if (box(groups_.income.leadingColumn()).checked())
    c.amounts = Side::Income;
  else if (box(groups_.expense.leadingColumn()).checked())
    c.amounts = Side::Expense;
  return c;
}

void ExchangeDialog::Button2Click(Component*) {
  // Each press tells its own outcome.
  hl->setCaption("hl");
  // The spin edits hold record numbers from 1; an exception from the swap leaves the dialog with
  // hl already reset and no message shown.
  const SwapOutcome outcome =
      swapRecordFields(columnSet(), journal(), companion(), SpinEdit1->value(), SpinEdit2->value(), choice());
  // Only a completed trade marks the document modified; NothingChosen and SameRecord leave hl at
  // "hl".
  if (outcome == SwapOutcome::Swapped) {
    hl->setCaption(state::kYes);
    main_.markDocumentModified();
  } else if (outcome == SwapOutcome::DifferentKinds) {
    hl->setCaption(state::kNo);
  }
  for (const OutcomeMessage& message : kMessages)
    if (message.outcome == outcome)
      main_.app().messageBox(std::string(message.text), std::string(message.caption), MessageButtons::Ok,
                             message.icon);
}

void ExchangeDialog::storeOwnState() {
  for (int number = 1; number <= boxCount(); ++number)
    main_.component<Label>(tickField(number)).setCaption(box(number).checked() ? std::string(kTicked) : tickField(number));
}

void ExchangeDialog::restoreOwnState() {
  // In number order; a tick runs the field-choice rule as a click would.
  for (int number = 1; number <= boxCount(); ++number) {
    // Any text other than the two written by storeOwnState leaves the box as it is.
    const std::string stored = main_.stateText(tickField(number));
    if (stored == kTicked)
      box(number).setChecked(true);
    else if (stored == tickField(number))
      box(number).setChecked(false);
  }
}

ExchangeDialog& createExchangeDialog(Component& owner, MainWindowPort& main, ColumnSet set) {
  return kMakers.at(static_cast<std::size_t>(set))(owner, main);
}

}  // namespace kvelbor
