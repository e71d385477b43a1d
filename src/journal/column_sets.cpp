/*
 * Builds, on first use, one static table of the nine column sets, the four journals and the width
 * spin edits, and hands out read-only views of it. The Tables constructor fills it in a fixed
 * order: the six non-payer tax-base sets, the non-payer non-tax set, then the two payer sets, so
 * each set sits at the index of its ColumnSet value. The journals come next because their sort
 * panels read those sets. Generated names such as "pn7" live in the NamePool, and the views into
 * them stay valid because the table is never copied or moved.
 */
#include "journal/column_sets.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace kvelbor {

namespace {

using enum Side;
using enum ColumnRole;

// The amount columns of each journal, in column order. The non-payer tax-base
// journal lists all ten; a set of item count n uses the first n + 2.
constexpr AmountColumn kNonPayerTaxBaseColumns[] = {
    {4, "label7", "Příjmy", "Penize1", Income, Main, "Panel5", "labelupozorneni",
     "Není vyplněno pole - Příjmy", "ns5", 3},
    {5, "label8", "Výdaje", "penize2", Expense, Main, "Panel6", "labelupozorneni2",
     "Není vyplněno pole - Výdaje", "ns6", 4},
    {6, "label10", "Materiál", "penize3", Expense, Category, "Panel7", "labelupozorneni3",
     "Není vyplněno pole - Materiál", "ns7", 5},
    {7, "label11", "S. + Z. pojištění", "penize4", Expense, Category, "Panel8", "labelupozorneni4",
     "Není vyplněno pole - Sociální + zdravotní pojištění", "ns8", 6},
    {8, "label12", "Provozní režie", "penize5", Expense, Category, "Panel9", "labelupozorneni5",
     "Není vyplněno pole - Provozní režie", "ns9", 7},
    {9, "label16", "Položka 1", "penizep1", Expense, Category, "Panel12", "labelupozorneni6",
     "Není vyplněno pole - Položka 1", "ns10", 8},
    {10, "label17", "Položka 2", "penizep2", Expense, Category, "Panel13", "labelupozorneni7",
     "Není vyplněno pole - Položka 2", "ns11", 9},
    {11, "label18", "Položka 3", "penizep3", Expense, Category, "Panel14", "labelupozorneni8",
     "Není vyplněno pole - Položka 3", "ns12", 10},
    {12, "label19", "Položka 4", "penizep4", Expense, Category, "Panel15", "labelupozorneni9",
     "Není vyplněno pole - Položka 4", "ns13", 11},
    {13, "label20", "Položka 5", "penizep5", Expense, Category, "Panel16", "labelupozorneni10",
     "Není vyplněno pole - Položka 5", "ns14", 12},
};

constexpr AmountColumn kNonPayerNonTaxColumns[] = {
    {4, "labeln1", "Peněžní vklady", "penizen1", Income, Category, "Paneln1", "labelupozornenin1",
     "Není vyplněno pole - Peněžní vklady", "ns15", 13},
    {5, "labeln2", "Ostatní", "penizen2", Income, Category, "paneln2", "labelupozornenin2",
     "Není vyplněno pole - Ostatní", "ns16", 14},
    {6, "labeln3", "Osobní spotřeba", "penizen3", Expense, Category, "paneln3", "labelupozornenin3",
     "Není vyplněno pole - Osobní spotřeba", "ns17", 15},
    {7, "labeln4", "Ostatní", "penizen4", Expense, Category, "paneln4", "labelupozornenin4",
     "Není vyplněno pole - Ostatní", "ns18", 16},
};

// Columns 6..8 are income categories between the main columns and the expenses, which is why this
// set alone lays out the income band panelhl4 over them.
constexpr AmountColumn kPayerTaxBaseColumns[] = {
    {4, "labelp1", "Příjmy", "penize1p", Income, Main, "Panel5", "labelupozornenip1",
     "Není vyplněno pole - Příjmy", "ns20", 3},
    {5, "labelp2", "Výdaje", "penize2p", Expense, Main, "Panel6", "labelupozornenip2",
     "Není vyplněno pole - Výdaje", "ns21", 4},
    {6, "labelp3", "Prodej zboží", "penize3p", Income, Category, "Panel7", "labelupozornenip3",
     "Není vyplněno pole - Prodej zboží", "ns22", 5},
    {7, "labelp4", "Výrobky, služby", "penize4p", Income, Category, "Panel8", "labelupozornenip4",
     "Není vyplněno pole - Výrobky, služby", "ns23", 6},
    {8, "labelp5", "Ostatní", "penize5p", Income, Category, "Panel9", "labelupozornenip5",
     "Není vyplněno pole - Ostatní", "ns24", 7},
    {9, "labelp6", "Materiál", "penizep1p", Expense, Category, "Panel12", "labelupozornenip6",
     "Není vyplněno pole - Materiál", "ns25", 8},
    {10, "labelp7", "Zboží", "penizep2p", Expense, Category, "Panel13", "labelupozornenip7",
     "Není vyplněno pole - Zboží", "ns26", 9},
    {11, "labelp8", "Mzdy", "penizep3p", Expense, Category, "Panel14", "labelupozornenip8",
     "Není vyplněno pole - Mzdy", "ns27", 10},
    {12, "labelp9", "Srážky z mezd", "penizep4p", Expense, Category, "Panel15", "labelupozornenip9",
     "Není vyplněno pole - Srážky z mezd", "ns28", 11},
    {13, "labelp10", "S. + Z. pojištění", "penizep5p", Expense, Category, "Panel16", "labelupozornenip10",
     "Není vyplněno pole - S. + Z. pojištění", "ns29", 12},
    {14, "labelp11", "S. + Z. p. p.", "penizep6p", Expense, Category, "Panel28", "labelupozornenip11",
     "Není vyplněno pole - S. + Z. pojištění podnikatele", "ns30", 17},
    {15, "labelp12", "Provozní režie", "penizep7p", Expense, Category, "Panel29", "labelupozornenip12",
     "Není vyplněno pole - Provozní režie", "ns31", 18},
};

// The total fields of this journal do not follow column order: the first
// expense column (8) sums into penizeppn2, columns 5..7 into penizeppn3..5.
constexpr AmountColumn kPayerNonTaxColumns[] = {
    {4, "labelp13", "Peněžní vklady", "penizeppn1", Income, Category, "Panel5", "labelupozornenipn1",
     "Není vyplněno pole - Peněžní vklady", "ns32", 3},
    {5, "labelp14", "Úvěry, půjčky", "penizeppn3", Income, Category, "Panel6", "labelupozornenipn2",
     "Není vyplněno pole - Úvěry, půjčky", "ns33", 4},
    {6, "labelp15", "DPH", "penizeppn4", Income, Category, "Panel7", "labelupozornenipn3",
     "Není vyplněno pole - DPH", "ns34", 5},
    {7, "labelp16", "Peněžní dary", "penizeppn5", Income, Category, "Panel8", "labelupozornenipn4",
     "Není vyplněno pole - Peněžní dary", "ns35", 6},
    {8, "labelp17", "Osobní spotřeba", "penizeppn2", Expense, Category, "Panel9", "labelupozornenipn5",
     "Není vyplněno pole - Osobní spotřeba", "ns36", 7},
    {9, "labelp18", "Daň z příjmu", "penizeppn6", Expense, Category, "Panel12", "labelupozornenipn6",
     "Není vyplněno pole - Daň z příjmu", "ns37", 8},
    {10, "labelp19", "Úvěry, půjčky", "penizeppn7", Expense, Category, "Panel13", "labelupozornenipn7",
     "Není vyplněno pole - Úvěry, půjčky", "ns38", 9},
    {11, "labelp20", "DPH", "penizeppn8", Expense, Category, "Panel14", "labelupozornenipn8",
     "Není vyplněno pole - DPH", "ns39", 10},
    {12, "labelp21", "Peněžní dary", "penizeppn9", Expense, Category, "Panel15", "labelupozornenipn9",
     "Není vyplněno pole - Peněžní dary", "ns40", 11},
    {13, "labelp22", "Nákup majetku", "penizeppn10", Expense, Category, "Panel16", "labelupozornenipn10",
     "Není vyplněno pole - Nákup majetku", "ns41", 12},
    {14, "labelp23", "Nákup finan. m.", "penizeppn11", Expense, Category, "Panel28", "labelupozornenipn11",
     "Není vyplněno pole - Nákup finančního majetku", "ns42", 17},
};

// Column 0 has sortCode -1, so addJournals leaves its header panel out of every journal's
// sortPanels; Panel2..Panel4 sort with codes 0..2.
constexpr FixedColumn kFixedColumns[] = {
    {0, "panel1", "Číslo", "ns1", -1},
    {1, "Panel2", "Datum", "ns2", 0},
    {2, "Panel3", "Číslo dokladu", "ns3", 1},
    {3, "Panel4", "Text", "ns4", 2},
};

constexpr std::string_view kAmountHeaderPanels[] = {
    "Panel5",  "Panel6",  "Panel7",  "Panel8",  "Panel9",  "Panel12", "Panel13", "Panel14",
    "Panel15", "Panel16", "Panel28", "Panel29", "Paneln1", "paneln2", "paneln3", "paneln4",
};

constexpr std::string_view kMoneyBandCaption = "- Peněžní prostředky -";
constexpr std::string_view kIncomeBandCaption = "- Příjmy -";
constexpr std::string_view kExpenseBandCaption = "- Výdaje -";

// K leaves a status panel's frame as it is, F makes it flat and L lowered, matching FrameChange's
// nullopt and bevels.
constexpr FrameChange K = std::nullopt;
constexpr FrameChange F = platform::Bevel::None;
constexpr FrameChange L = platform::Bevel::Lowered;

// Storage for generated names ("pn1", ...); a deque never moves its elements,
// so the views into it stay valid.
class NamePool {
 public:
  // emplace_back returns a reference to the string now held in the deque, so the view points at
  // pool storage, not at the moved-from argument, and later additions do not invalidate it.
  std::string_view add(std::string name) { return names_.emplace_back(std::move(name)); }

 private:
  std::deque<std::string> names_;
};

// Declared ahead because the Tables constructor calls these builders and each takes the Tables
// being built.
struct Tables;
void addNonPayerTaxBaseSets(Tables& t);
void addNonPayerNonTaxSet(Tables& t);
void addPayerSets(Tables& t);
void addJournals(Tables& t);
void addSpinFields(Tables& t);

// Built once, in place: the views into `names` must never see a move.
struct Tables {
  // The call order matters: sets are appended in ColumnSet order so columnSetInfo and sortPanels
  // can index t.sets by the enum value, and addJournals must follow the set builders because it
  // reads t.sets.
  Tables() {
    addNonPayerTaxBaseSets(*this);
    addNonPayerNonTaxSet(*this);
    addPayerSets(*this);
    addJournals(*this);
    addSpinFields(*this);
  }
  // A user-declared copy constructor also suppresses the implicit move, so any copy or move of a
  // Tables fails to compile.
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // Declared first, so it is destroyed last, after every vector that holds views into it.
  NamePool names;
  std::vector<SpinField> columnWidths;
  std::vector<SpinField> statusWidths;
  std::vector<ColumnSetInfo> sets;
  std::vector<JournalInfo> journals;
};

// The status line: the first `upperColumns` amount columns on `stav`, the rest
// on `stav2`, and the balance panels right after the last column.
std::vector<StatusLinePanel> statusPanels(const std::vector<AmountColumn>& columns, int upperColumns,
                                      std::initializer_list<StatusContent> balances) {
  std::vector<StatusLinePanel> panels;
  StatusLineBar bar = StatusLineBar::Upper;
  int panel = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // From index upperColumns on, columns go to stav2, numbered from 0 again. For NonPayerTaxBase5
    // (seven columns, upperColumns 5) columns 4..8 take stav panels 0..4 and columns 9, 10 take
    // stav2 panels 0, 1; for NonPayerTaxBase3 index 5 is never reached, so all five stay on stav.
    if (static_cast<int>(i) == upperColumns) {
      bar = StatusLineBar::Lower;
      panel = 0;
    }
    panels.push_back({bar, panel++, StatusContent::Column, columns[i].column});
  }
  // Balances follow the last column on its bar: stav2 panel 2 for NonPayerTaxBase5, stav panel 5
  // for NonPayerTaxBase3.
  for (StatusContent balance : balances) panels.push_back({bar, panel++, balance, -1});
  return panels;
}

ColumnSetInfo makeSet(ColumnSet set, Journal journal, int itemCount,
                      std::span<const AmountColumn> columns, std::string_view zeroFillButton) {
  // Value-initialized, so showsIncomeBand starts false and the counts at zero unless the set
  // builder assigns them.
  ColumnSetInfo info{};
  info.set = set;
  info.journal = journal;
  info.itemCount = itemCount;
  info.zeroFillButton = zeroFillButton;
  info.amountColumns.assign(columns.begin(), columns.end());
  // Four fixed columns plus the amount columns: NonPayerTaxBase8 has ten, giving 14 grid columns.
  info.columnCount = 4 + static_cast<int>(columns.size());
  // The fixed columns come first, so index i of headerPanels and widthFields matches grid column
  // i.
  for (const FixedColumn& c : kFixedColumns) {
    info.headerPanels.push_back(c.headerPanel);
    info.widthFields.push_back(c.widthField);
  }
  for (const AmountColumn& c : columns) {
    info.headerPanels.push_back(c.headerPanel);
    info.widthFields.push_back(c.widthField);
  }
  info.headerAreaExtra = 35;
  // Empty width fields keep a panel's width and K keeps its frame until the set builder fills the
  // panels it uses.
  info.upperWidthFields.fill({});
  info.lowerWidthFields.fill({});
  info.upperFrames.fill(K);
  info.lowerFrames.fill(K);
  return info;
}

// Status panel widths: `upper` panels of `stav` from pn<first>, then `lower`
// panels of `stav2` from the next number.
void setStatusWidths(Tables& t, ColumnSetInfo& info, int first, int upper, int lower) {
  int number = first;
  // Numbering runs on from the upper into the lower bar: for NonPayerTaxBase4, first 7 with upper
  // 5 and lower 2 gives stav pn7..pn11 and stav2 pn12, pn13. upper must stay within 8 and lower
  // within 7, the array sizes.
  for (int i = 0; i < upper; ++i) info.upperWidthFields[i] = t.names.add("pn" + std::to_string(number++));
  for (int i = 0; i < lower; ++i) info.lowerWidthFields[i] = t.names.add("pn" + std::to_string(number++));
}

void addNonPayerTaxBaseSets(Tables& t) {
  constexpr std::string_view zeroFill[] = {"nn1", "nn2", "nn3", "nn4", "nn5", "nn6"};
  // Each start is the previous start plus that set's 5 + (n - 2) widths (6 for n = 3), so 1, 7,
  // 14, 22, 31, 41 cover pn1..pn51 without gaps; the other sets continue at pn52, pn58 and pn71 up
  // to pn83.
  constexpr int firstStatusWidth[] = {1, 7, 14, 22, 31, 41};
  for (int n = 3; n <= 8; ++n) {
    // Relies on NonPayerTaxBase3..8 being consecutive in ColumnSet: n = 5 gives NonPayerTaxBase5.
    const auto set = static_cast<ColumnSet>(static_cast<int>(ColumnSet::NonPayerTaxBase3) + n - 3);
    ColumnSetInfo info =
        makeSet(set, Journal::NonPayerTaxBase, n,
                std::span(kNonPayerTaxBaseColumns).first(static_cast<std::size_t>(n + 2)), zeroFill[n - 3]);
    info.grid = "prehled";
    info.companionGrid = "prehled2";
    info.bandPanels = {{"panelhl2", kMoneyBandCaption, 4, 5, 6, 3},
                       {"panelhl3", kExpenseBandCaption, 6, n + 5, 10, n + 1}};
    info.statusPanels = statusPanels(info.amountColumns, 5, {StatusContent::Net});
    info.statusBarCount = n == 3 ? 1 : 2;
    if (n == 3) {
      setStatusWidths(t, info, firstStatusWidth[0], 6, 0);
      // Stav panels 6 and 7 get no content from statusPanels and are made flat.
      info.upperFrames = {K, K, K, K, K, K, F, F};
    } else {
      // stav2 shows the n - 3 item columns and the balance.
      setStatusWidths(t, info, firstStatusWidth[n - 3], 5, n - 2);
      // Stav now holds five columns, so its panels 5..7 go flat; stav2 lowers its first n - 2
      // panels (0..2 for n = 5) and flattens the rest.
      info.upperFrames = {K, K, K, K, K, F, F, F};
      for (int i = 0; i < kLowerStatusPanels; ++i) info.lowerFrames[i] = i < n - 2 ? L : F;
    }
    t.sets.push_back(std::move(info));
  }
}

void addNonPayerNonTaxSet(Tables& t) {
  // itemCount 0 and all four columns, so the grid has eight columns.
  ColumnSetInfo info =
      makeSet(ColumnSet::NonPayerNonTax, Journal::NonPayerNonTax, 0, kNonPayerNonTaxColumns, "nnnzd");
  info.grid = "prehlednd";
  // Columns 4..5 are both income and 6..7 both expense, so the bands read Příjmy and Výdaje
  // instead of Peněžní prostředky.
  info.bandPanels = {{"panelhl2", kIncomeBandCaption, 4, 5, 6, 3},
                     {"panelhl3", kExpenseBandCaption, 6, 7, 10, 3}};
  info.headerAreaExtra = 30;
  // All four columns fit on stav panels 0..3, then IncomeSum at panel 4 and ExpenseSum at panel 5,
  // which upperFrames lowers; widths pn52..pn57.
  info.statusPanels =
      statusPanels(info.amountColumns, 4, {StatusContent::IncomeSum, StatusContent::ExpenseSum});
  info.statusBarCount = 1;
  setStatusWidths(t, info, 52, 6, 0);
  info.upperFrames = {K, K, K, K, K, L, F, F};
  t.sets.push_back(std::move(info));
}

void addPayerSets(Tables& t) {
  ColumnSetInfo tax = makeSet(ColumnSet::PayerTaxBase, Journal::PayerTaxBase, 0, kPayerTaxBaseColumns, "npl");
  tax.grid = "prehledpl";
  tax.companionGrid = "prehled3";
  tax.bandPanels = {{"panelhl2", kMoneyBandCaption, 4, 5, 6, 3},
                    {"panelhl4", kIncomeBandCaption, 6, 8, 10, 1},
                    {"panelhl3", kExpenseBandCaption, 9, 15, 12, 8}};
  tax.showsIncomeBand = true;
  // Columns 4..10 go on stav and 11..15 on stav2 panels 0..4, with Net at stav2 panel 5;
  // pn58..pn64 size stav panels 0..6 and pn65..pn70 stav2 panels 0..5.
  tax.statusPanels = statusPanels(tax.amountColumns, 7, {StatusContent::Net});
  tax.statusBarCount = 2;
  setStatusWidths(t, tax, 58, 7, 6);
  tax.upperFrames = {K, K, K, K, K, K, L, F};
  tax.lowerFrames = {K, K, K, K, K, K, F};
  t.sets.push_back(std::move(tax));

  ColumnSetInfo nonTax =
      makeSet(ColumnSet::PayerNonTax, Journal::PayerNonTax, 0, kPayerNonTaxColumns, "npln");
  nonTax.grid = "prehledpln";
  // The first band spans the four income columns 4..7 and the expense band 8..14; this journal has
  // no separate income band.
  nonTax.bandPanels = {{"panelhl2", kMoneyBandCaption, 4, 7, 6, 4},
                       {"panelhl3", kExpenseBandCaption, 8, 14, 11, 9}};
  nonTax.statusPanels =
      statusPanels(nonTax.amountColumns, 7, {StatusContent::IncomeSum, StatusContent::ExpenseSum});
  nonTax.statusBarCount = 2;
  setStatusWidths(t, nonTax, 71, 7, 6);
  nonTax.upperFrames = {K, K, K, K, K, K, L, F};
  nonTax.lowerFrames = {K, K, K, K, K, K, F};
  t.sets.push_back(std::move(nonTax));
}

void addJournals(Tables& t) {
  // The fixed header panels that sort (Panel2..Panel4) followed by every amount header panel of
  // the journal's widest set, e.g. 3 + 10 = 13 for the non-payer tax-base journal.
  const auto sortPanels = [&](ColumnSet widest) {
    std::vector<std::string_view> panels;
    for (const FixedColumn& c : kFixedColumns)
      if (c.sortCode >= 0) panels.push_back(c.headerPanel);
    for (const AmountColumn& c : t.sets[static_cast<std::size_t>(widest)].amountColumns)
      panels.push_back(c.headerPanel);
    return panels;
  };
  // Listed in Journal order so journalInfo can index by enum value; only the two tax-base journals
  // carry a companion grid.
  t.journals = {
      {Journal::NonPayerTaxBase, "prehled", "1", 0,
       CompanionInfo{"prehled2", "ph2", "p1", "v1", "p2", "v2", "zustatek1", "zustatek2"}, "i1",
       "serazenopodle", "dr3", "2", ColumnSet::NonPayerTaxBase8, sortPanels(ColumnSet::NonPayerTaxBase8)},
      {Journal::NonPayerNonTax, "prehlednd", "1", 1, std::nullopt, "I2", "serazenopodlenzd", "dr4", "3",
       ColumnSet::NonPayerNonTax, sortPanels(ColumnSet::NonPayerNonTax)},
      {Journal::PayerTaxBase, "prehledpl", "0", 0,
       CompanionInfo{"prehled3", "ph1", "p1pp", "v1pp", "p2pp", "v2pp", "zustatek3", "zustatek4"}, "i3",
       "serazenopodlepl", "dr1", "0", ColumnSet::PayerTaxBase, sortPanels(ColumnSet::PayerTaxBase)},
      {Journal::PayerNonTax, "prehledpln", "0", 1, std::nullopt, "i4", "serazenopodlepln", "dr2", "1",
       ColumnSet::PayerNonTax, sortPanels(ColumnSet::PayerNonTax)},
  };
}

void addSpinFields(Tables& t) {
  const auto ns = [&](int number, int value, int minimum) {
    t.columnWidths.push_back({t.names.add("ns" + std::to_string(number)), value, minimum, 800});
  };
  ns(1, 53, 30);
  ns(2, 98, 62);
  ns(3, 117, 82);
  ns(4, 311, 32);
  // Each journal's amount columns start 95, 88, 87; then the tax-base ones
  // go on 103, 93 and all others are 103.
  constexpr int firstWidths[] = {95, 88, 87, 103, 93};
  for (int number = 5; number <= 14; ++number)
    ns(number, number - 5 < 5 ? firstWidths[number - 5] : 103, 62);
  for (int number = 15; number <= 18; ++number) ns(number, 103, 62);
  for (int number = 20; number <= 31; ++number)
    ns(number, number - 20 < 5 ? firstWidths[number - 20] : 103, 62);
  // The payer non-tax columns take only the first three starts: ns32..ns34 get 95, 88, 87 and
  // ns35..ns42 get 103.
  for (int number = 32; number <= 42; ++number)
    ns(number, number - 32 < 3 ? firstWidths[number - 32] : 103, 62);

  // Index i holds the default of pn(i + 1); each gets the range 100..330, and every default lies
  // within it.
  constexpr int statusDefaults[] = {
      130, 130, 150, 165, 150, 150,                                  // pn1..pn6
      165, 165, 165, 165, 165, 165, 330,                             // pn7..pn13
      165, 165, 165, 165, 165, 165, 165, 330,                        // pn14..pn21
      165, 165, 165, 165, 165, 165, 165, 165, 330,                   // pn22..pn30
      165, 165, 165, 165, 165, 165, 165, 165, 165, 165,              // pn31..pn40
      141, 142, 142, 150, 150, 141, 142, 142, 150, 150, 150,         // pn41..pn51
      165, 115, 165, 115, 156, 156,                                  // pn52..pn57
      100, 134, 145, 143, 136, 113, 105,                             // pn58..pn64
      100, 134, 145, 143, 136, 113,                                  // pn65..pn70
      135, 135, 100, 140, 150, 131, 135,                             // pn71..pn77
      100, 140, 150, 160, 160, 160,                                  // pn78..pn83
  };
  static_assert(std::size(statusDefaults) == 83);
  for (int i = 0; i < 83; ++i)
    t.statusWidths.push_back({t.names.add("pn" + std::to_string(i + 1)), statusDefaults[i], 100, 330});
}

const Tables& tables() {
  // A function-local static: built on the first call, once even with concurrent callers, and kept
  // to program end, so the spans and references handed out stay valid.
  static const Tables t;
  return t;
}

}  // namespace

FieldReader fieldReader(const FieldTexts& texts) {
  // Returns a copy of the text; find takes the string_view directly because FieldTexts uses the
  // transparent std::less<>.
  return [&texts](std::string_view name) -> std::string {
    const auto it = texts.find(name);
    return it == texts.end() ? std::string() : it->second;
  };
}

std::span<const ColumnSetInfo> allColumnSets() { return tables().sets; }

// at throws std::out_of_range for a value outside the nine; otherwise the index equals the enum
// value because sets were added in that order.
const ColumnSetInfo& columnSetInfo(ColumnSet set) { return tables().sets.at(static_cast<std::size_t>(set)); }

std::span<const JournalInfo> allJournals() { return tables().journals; }

const JournalInfo& journalInfo(Journal journal) {
  return tables().journals.at(static_cast<std::size_t>(journal));
}

std::span<const FixedColumn> fixedColumns() { return kFixedColumns; }

const AmountColumn* findAmountColumn(const ColumnSetInfo& set, int column) {
  for (const AmountColumn& c : set.amountColumns)
    if (c.column == column) return &c;
  return nullptr;
}

std::optional<Journal> journalFor(std::string_view ndph, int danItem) {
  // Compares ndph as text, so only exactly "1" or "0" match, and danItem only 0 or 1.
  for (const JournalInfo& j : allJournals())
    if (j.ndph == ndph && j.danItem == danItem) return j.journal;
  return std::nullopt;
}

std::optional<ColumnSet> columnSetFor(std::string_view ndph, int danItem, std::string_view pocetp) {
  const std::optional<Journal> journal = journalFor(ndph, danItem);
  if (!journal) return std::nullopt;
  // The other three journals have a single set, their widest, and ignore pocetp.
  if (*journal != Journal::NonPayerTaxBase) return journalInfo(*journal).widestSet;
  // pocetp must be exactly one digit 3..8: "5" gives NonPayerTaxBase5, while "", "9" or "05"
  // choose nothing.
  if (pocetp.size() != 1 || pocetp[0] < '3' || pocetp[0] > '8') return std::nullopt;
  return static_cast<ColumnSet>(static_cast<int>(ColumnSet::NonPayerTaxBase3) + (pocetp[0] - '3'));
}

std::optional<int> itemCountColumns(std::string_view pocetp) {
  const JournalInfo& journal = journalInfo(Journal::NonPayerTaxBase);
  // Takes the switches from the table rather than spelling them out, so "6" yields
  // NonPayerTaxBase6 and a column count of 4 + 8 = 12.
  const std::optional<ColumnSet> set = columnSetFor(journal.ndph, journal.danItem, pocetp);
  if (!set) return std::nullopt;
  return columnSetInfo(*set).columnCount;
}

std::span<const std::string_view> amountHeaderPanels() { return kAmountHeaderPanels; }

std::span<const SpinField> columnWidthFields() { return tables().columnWidths; }

std::span<const SpinField> statusWidthFields() { return tables().statusWidths; }

}  // namespace kvelbor
