#pragma once

// The journals of the cash book and their nine column sets, in one table.
//
// A document holds four journals (chosen by the VAT payer switch `ndph` and the
// tax base switch `dan`); the non-payer tax-base journal comes in six widths
// (item count `pocetp` "3".."8"), which makes nine column sets. Everything that
// differs between them - grid names, amount columns, the names of the title,
// total, header panel, warning and width fields of each column, the status line,
// the status panel widths and the band panels - is written down here once, and
// every subsystem reads this table instead of testing the switches itself.
//
// How the logic meets the main window
// -----------------------------------
// The main window keeps its state in named components: hidden edits hold the
// column totals ("Penize1", ...), hidden labels the column titles and the sort
// state, header panels the captions shown over the columns, spin edits the
// widths ("ns1", "pn1", ...). The functions of this folder never see the window:
//  - grids are passed directly as platform::StringGrid;
//  - named texts are read through a FieldReader: the window answers a component
//    name with that component's text or caption;
//  - spin edit values are read through a NumberReader the same way;
//  - named texts to change come back as FieldTexts (component name -> new text),
//    which the window stores into the components of those names.
// Every pass is all or nothing: it reads and converts everything it needs first
// and only then writes, so a text that is not a number raises the platform's
// ConversionError and leaves grids and fields exactly as they were.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/panel.h"

namespace kvelbor {

using FieldReader = std::function<std::string(std::string_view name)>;
using NumberReader = std::function<int(std::string_view name)>;
using FieldTexts = std::map<std::string, std::string, std::less<>>;

// Reads from a map of texts; a name the map lacks reads as "". The reader
// refers to the map, which must outlive it.
FieldReader fieldReader(const FieldTexts& texts);

enum class Journal {
  NonPayerTaxBase,  // prehled
  NonPayerNonTax,   // prehlednd
  PayerTaxBase,     // prehledpl
  PayerNonTax,      // prehledpln
};

// In the order the program dispatches on them.
enum class ColumnSet {
  NonPayerTaxBase3,
  NonPayerTaxBase4,
  NonPayerTaxBase5,
  NonPayerTaxBase6,
  NonPayerTaxBase7,
  NonPayerTaxBase8,
  NonPayerNonTax,
  PayerTaxBase,
  PayerNonTax,
};

enum class Side { Income, Expense };
// Main: the income or the expense column of a tax-base journal, whose
// difference is the journal's balance. Category: every other amount column.
enum class ColumnRole { Main, Category };

// Columns 0..3, the same in every journal.
struct FixedColumn {
  int column;
  std::string_view headerPanel;  // "panel1", "Panel2", "Panel3", "Panel4"
  std::string_view title;        // "Číslo", "Datum", "Číslo dokladu", "Text"
  std::string_view widthField;   // "ns1".."ns4"
  int sortCode;                  // -1 for the number column, which does not sort
};

struct AmountColumn {
  int column;                       // journal grid column, 4 onwards
  std::string_view titleField;      // hidden title label, e.g. "label7"
  std::string_view defaultTitle;    // e.g. "Příjmy"
  std::string_view totalField;      // hidden total edit, e.g. "Penize1"
  Side side;
  ColumnRole role;
  std::string_view headerPanel;     // header panel over the column, e.g. "Panel5"
  std::string_view warningField;    // entry warning label, e.g. "labelupozorneni"
  std::string_view defaultWarning;  // e.g. "Není vyplněno pole - Příjmy"
  std::string_view widthField;      // column width spin edit, e.g. "ns5"
  int sortCode;                     // stored sort code of the column ("3".."18")
};

// Companion grid columns (prehled2 beside prehled, prehled3 beside prehledpl).
inline constexpr int kCompanionColumnCount = 7;
inline constexpr int kCashIncomeColumn = 0;
inline constexpr int kCashExpenseColumn = 1;
inline constexpr int kBankIncomeColumn = 3;
inline constexpr int kBankExpenseColumn = 4;
inline constexpr int kCashBalanceColumn = 5;
inline constexpr int kBankBalanceColumn = 6;

// The companion grid of a tax-base journal and the six cash and bank totals
// that its recomputation writes.
struct CompanionInfo {
  std::string_view grid;             // "prehled2" / "prehled3"
  std::string_view recomputeButton;  // "ph2" / "ph1"
  std::string_view cashIncomeTotal;  // "p1" / "p1pp"
  std::string_view cashExpenseTotal; // "v1" / "v1pp"
  std::string_view bankIncomeTotal;  // "p2" / "p2pp"
  std::string_view bankExpenseTotal; // "v2" / "v2pp"
  std::string_view cashBalance;      // "zustatek1" / "zustatek3"
  std::string_view bankBalance;      // "zustatek2" / "zustatek4"
};

struct JournalInfo {
  Journal journal;
  std::string_view grid;        // "prehled", "prehlednd", "prehledpl", "prehledpln"
  std::string_view ndph;        // "1" non-payer, "0" payer
  int danItem;                  // 0 tax base, 1 non-tax
  std::optional<CompanionInfo> companion;
  std::string_view infoRefreshButton;   // "i1", "I2", "i3", "i4"
  std::string_view sortCodeField;       // "serazenopodle", ...
  std::string_view dateDirectionField;  // "dr3", "dr4", "dr1", "dr2"
  std::string_view dateSortNumber;      // the journal's number in `cm`: "2", "3", "0", "1"
  ColumnSet widestSet;                  // the set with all of the journal's columns
  // The header panels that sort the journal, which its info strip refresh
  // enables while it holds a record (never `panel1`).
  std::vector<std::string_view> sortPanels;
};

// Status line: the upper bar `stav` (8 panels) and the lower bar `stav2` (7).
enum class StatusLineBar { Upper, Lower };
inline constexpr int kUpperStatusPanels = 8;
inline constexpr int kLowerStatusPanels = 7;

enum class StatusContent {
  Column,      // header panel caption + ": " + the column's total
  Net,         // "Celkem: " + main income total - main expense total
  IncomeSum,   // "Celkem - Příjmy: " + the totals of the income columns
  ExpenseSum,  // "Celkem - Výdaje: " + the totals of the expense columns
};

struct StatusLinePanel {
  StatusLineBar bar;
  int panel;
  StatusContent content;
  int column;  // journal column shown, for StatusContent::Column; -1 otherwise
};

// How `srsClick` treats a status panel's frame: nullopt leaves it, otherwise
// it gets that bevel (None: flat, or Lowered).
using FrameChange = std::optional<platform::Bevel>;

// A band panel over a run of columns: left = S(0..firstColumn-1) + leftExtra,
// width = S(firstColumn..lastColumn) + widthExtra, where S sums the widths of
// the set's columns.
struct BandPanel {
  std::string_view name;     // "panelhl2", "panelhl4", "panelhl3"
  std::string_view caption;  // as the journal view shows it
  int firstColumn;
  int lastColumn;
  int leftExtra;
  int widthExtra;
};

struct ColumnSetInfo {
  ColumnSet set;
  Journal journal;
  int itemCount;                 // 3..8 for the non-payer tax-base sets, 0 otherwise
  std::string_view grid;         // journal grid
  std::string_view companionGrid;  // "" when the journal has none
  int columnCount;               // columns of the journal grid
  std::string_view zeroFillButton;  // "nn1".."nn6", "nnnzd", "npl", "npln"

  std::vector<AmountColumn> amountColumns;     // in column order, from column 4
  std::vector<std::string_view> headerPanels;  // over columns 0..columnCount-1
  std::vector<std::string_view> widthFields;   // widths of columns 0..columnCount-1

  std::vector<BandPanel> bandPanels;  // in the order they are laid out
  int headerAreaExtra;                // header area width = header panels + this
  bool showsIncomeBand;               // laying out the widths makes panelhl4 visible

  int statusBarCount;                       // 1: `stav` only; 2: `stav` above `stav2`
  std::vector<StatusLinePanel> statusPanels;    // panels the status line writes
  std::array<std::string_view, kUpperStatusPanels> upperWidthFields;  // "" keeps the width
  std::array<std::string_view, kLowerStatusPanels> lowerWidthFields;
  std::array<FrameChange, kUpperStatusPanels> upperFrames;
  std::array<FrameChange, kLowerStatusPanels> lowerFrames;
};

// Component names that belong to no single column set.
inline constexpr std::string_view kUpperStatusBar = "stav";
inline constexpr std::string_view kLowerStatusBar = "stav2";
inline constexpr std::string_view kUpperStatusHolder = "bar";
inline constexpr std::string_view kLowerStatusHolder = "bar2";
inline constexpr std::string_view kOrderBandPanel = "panelhl1";   // "- Řád -", width ns1 + 2
inline constexpr std::string_view kHeaderAreaPanels[] = {"Panel10", "Panel17"};

// The nine sets in dispatch order, and one of them.
std::span<const ColumnSetInfo> allColumnSets();
const ColumnSetInfo& columnSetInfo(ColumnSet set);

// The four journals in the order prehled, prehlednd, prehledpl, prehledpln,
// and one of them.
std::span<const JournalInfo> allJournals();
const JournalInfo& journalInfo(Journal journal);

// Columns 0..3.
std::span<const FixedColumn> fixedColumns();

// The amount column `column` of a set, or nullptr.
const AmountColumn* findAmountColumn(const ColumnSetInfo& set, int column);

// The journal and the column set the switches choose: `ndph` "1" or "0", `dan`
// item 0 or 1 and, for the non-payer tax-base journal, `pocetp` "3".."8".
// Any other value chooses nothing.
std::optional<Journal> journalFor(std::string_view ndph, int danItem);
std::optional<ColumnSet> columnSetFor(std::string_view ndph, int danItem, std::string_view pocetp);
// The column count of the non-payer tax-base journal at the item count
// `pocetp` ("3".."8"); nullopt for any other text.
std::optional<int> itemCountColumns(std::string_view pocetp);

// Every amount column header panel (Panel5..Panel9, Panel12..Panel16, Panel28,
// Panel29, Paneln1, paneln2..paneln4); a journal view shows those of its set
// and hides the rest.
std::span<const std::string_view> amountHeaderPanels();

// A spin edit of the main window with its default value and range.
struct SpinField {
  std::string_view name;
  int value;
  int minimum;
  int maximum;
};
// Column widths "ns1".."ns18", "ns20".."ns42" ("ns19" is the text length).
std::span<const SpinField> columnWidthFields();
// Status panel widths "pn1".."pn83".
std::span<const SpinField> statusWidthFields();

}  // namespace kvelbor
