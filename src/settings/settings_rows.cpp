/*
 * Builds, once per run, the tables that tie the settings dialog's title edits and width spins to
 * main-window fields, with their defaults and bounds, and splits a column set's rows into
 * sub-pages. Each table is a function-local static built on first call and returned by reference,
 * so the row pointers and indexes handed out stay valid. titleRowControls() and columnWidthRows()
 * both walk titleRows(), so their order follows title order. chosenSet() picks the set, the *Pages
 * functions list and chunk its rows, and statusRowCaption() words a status row from the panel its
 * field feeds.
 */
#include "settings/settings_rows.h"

#include <algorithm>
#include <map>

#include "journal/settings_table.h"
#include "settings/program_settings.h"

namespace kvelbor {

namespace {

// For example, numbered("ns", 5) gives "ns5".
std::string numbered(std::string_view family, int n) { return std::string(family) + std::to_string(n); }

// The default is the setting's first value read as an integer; an unknown field gives 0, and
// std::stoi throws on text that is not a number.
int firstValue(std::string_view field) {
  const Setting* row = findProgramSetting(field);
  return row ? std::stoi(row->first) : 0;
}

// The dialog's bounds of the column width spins where they differ from
// 0..800; {0, 0} is a spin without bounds.
const std::map<std::string, std::pair<int, int>, std::less<>>& columnWidthBounds() {
  // The loops add ns5..ns9 and ns15..ns18 with 62..800; none of these keys is in the list above.
  static const std::map<std::string, std::pair<int, int>, std::less<>> bounds = [] {
    std::map<std::string, std::pair<int, int>, std::less<>> made = {
        {"ns1", {30, 800}}, {"ns2", {62, 800}}, {"ns3", {82, 800}}, {"ns4", {32, 800}}, {"ns19", {10, 50}},
        {"ns11", {0, 0}},   {"ns21", {0, 0}},   {"ns26", {0, 0}},   {"ns31", {0, 0}},   {"ns33", {0, 0}},
        {"ns38", {0, 0}}};
    for (int n = 5; n <= 9; ++n) made[numbered("ns", n)] = {62, 800};
    for (int n = 15; n <= 18; ++n) made[numbered("ns", n)] = {62, 800};
    return made;
  }();
  return bounds;
}

// The spin of ns<n>: se1..se18, spocet, se19..se41.
std::string widthSpin(int n) { return n == 19 ? "spocet" : numbered("se", n < 19 ? n : n - 1); }
// ns19 has its own names ("spocet", "vychozispz"), so the numbers above 19 shift down by one. For
// example, n 20 gives "vychozis19" and n 5 gives "vychozis5".
std::string widthButton(int n) { return n == 19 ? "vychozispz" : numbered("vychozis", n < 19 ? n : n - 1); }

// The status spins sr.. of pn1..pn57 in field order; pn58..pn83 are sr1p..sr26p.
constexpr int kStatusSpinNumbers[57] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 32, 37, 12, 13, 14, 15, 16, 44,
                                        33, 45, 17, 18, 19, 20, 21, 46, 47, 34, 48, 22, 23, 24, 25, 26, 49, 50, 51,
                                        35, 52, 27, 28, 29, 30, 31, 53, 54, 55, 56, 36, 57, 38, 39, 40, 41, 42, 43};

// The dialog's bounds of the status width spins where they differ from 100..330.
std::pair<int, int> statusBounds(int n) {
  // Keyed by the pn number, not by the spin number.
  static const std::map<int, std::pair<int, int>> bounds = {
      {12, {30, 800}}, {13, {62, 800}}, {19, {62, 800}}, {20, {62, 800}}, {21, {62, 800}}, {27, {62, 800}},
      {28, {62, 800}}, {29, {82, 800}}, {30, {62, 800}}, {36, {62, 800}}, {37, {62, 800}}, {38, {62, 800}},
      {39, {32, 800}}, {40, {62, 800}}, {46, {62, 800}}, {47, {62, 800}}, {48, {62, 800}}, {49, {62, 800}},
      {50, {62, 800}}, {51, {62, 800}}, {65, {30, 800}}, {66, {62, 800}}, {67, {82, 800}}, {68, {32, 800}},
      {69, {62, 800}}, {70, {62, 800}}};
  const auto found = bounds.find(n);
  return found == bounds.end() ? std::pair{100, 330} : found->second;
}

// Drops the two-letter prefix: "ns19" gives 19 and "pn83" gives 83.
int fieldNumber(std::string_view field) { return std::stoi(std::string(field.substr(2))); }

// The title number of a set's amount column.
int titleNumberOf(const ColumnSetInfo& set, const AmountColumn& column) {
  // Matches on both journal and title field; 0 when no title row fits.
  for (const TitleRow& row : titleRows())
    if (row.journal == set.journal && row.column->titleField == column.titleField) return row.number;
  return 0;
}

// The first sub-page takes firstPage rows and each later one takes otherPages rows. An empty list
// still yields one empty sub-page. For example, 12 rows with 5 and 6 give sub-pages of 5, 6 and 1.
SubPages chunks(const std::vector<int>& rows, std::size_t firstPage, std::size_t otherPages) {
  SubPages pages;
  std::size_t at = 0;
  while (at < rows.size() || pages.empty()) {
    const std::size_t size = pages.empty() ? firstPage : otherPages;
    const std::size_t end = std::min(rows.size(), at + size);
    pages.emplace_back(rows.begin() + static_cast<std::ptrdiff_t>(at), rows.begin() + static_cast<std::ptrdiff_t>(end));
    at = end;
  }
  return pages;
}

// The status width fields of a set in field order.
std::vector<std::string_view> statusFields(const ColumnSetInfo& info) {
  std::vector<std::string_view> fields;
  for (std::string_view f : info.upperWidthFields)
    if (!f.empty()) fields.push_back(f);
  for (std::string_view f : info.lowerWidthFields)
    if (!f.empty()) fields.push_back(f);
  // Sorting by number makes equal fields adjacent, so unique drops a field that both bars list.
  std::sort(fields.begin(), fields.end(),
            [](std::string_view a, std::string_view b) { return fieldNumber(a) < fieldNumber(b); });
  fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
  return fields;
}

}  // namespace

const std::vector<TitleRowControls>& titleRowControls() {
  // Control names depend on the title number's range. For example, n 12 gives Edit12, Label44 and
  // vychozie12; n 15 gives Edit1po and Label70; n 20 gives Edit6po and Label76; n 30 gives
  // Edit16pn, Label86 and vychozie16pn.
  static const std::vector<TitleRowControls> rows = [] {
    std::vector<TitleRowControls> made;
    for (const TitleRow& title : titleRows()) {
      const int n = title.number;
      TitleRowControls row{n, title.journal, std::string(title.column->titleField),
                           std::string(title.column->warningField), std::string(title.column->defaultTitle),
                           {}, {}, {}};
      if (n <= 14) {
        row.edit = numbered("Edit", n);
        row.caption = numbered("Label", n <= 10 ? 30 + n : 32 + n);
        row.button = numbered("vychozie", n);
      } else if (n <= 26) {
        row.edit = numbered("Edit", n - 14) + "po";
        row.caption = numbered("Label", n == 15 ? 70 : 56 + n);
        row.button = numbered("vychozie", n - 14) + "po";
      } else {
        row.edit = numbered("Edit", n - 14) + "pn";
        row.caption = numbered("Label", 56 + n);
        row.button = numbered("vychozie", n - 14) + "pn";
      }
      made.push_back(std::move(row));
    }
    return made;
  }();
  return rows;
}

const std::vector<WidthRowControls>& columnWidthRows() {
  static const std::vector<WidthRowControls> rows = [] {
    std::vector<WidthRowControls> made;
    // Bounds stay 0..800 unless columnWidthBounds() lists the field.
    auto add = [&](int n, int title, std::string caption) {
      const std::string field = numbered("ns", n);
      std::pair<int, int> bounds{0, 800};
      if (const auto found = columnWidthBounds().find(field); found != columnWidthBounds().end())
        bounds = found->second;
      made.push_back({field, widthSpin(n), widthButton(n), firstValue(field), bounds.first, bounds.second, title,
                      std::move(caption)});
    };
    // These five rows come first. The header says they stand on every width sub-page, and
    // columnWidthPages() only lists amount columns.
    add(1, 0, "Šířka sloupce - Číslo:");
    add(2, 0, "Šířka sloupce - Datum:");
    add(3, 0, "Šířka sloupce - Číslo dokladu:");
    add(4, 0, "Šířka sloupce - Text:");
    add(19, 0, "počet\r\nznaků:");
    // One row per title in title order; the title number lets that title's edit caption the row.
    for (const TitleRow& title : titleRows()) add(fieldNumber(title.column->widthField), title.number, {});
    return made;
  }();
  return rows;
}

const std::vector<WidthRowControls>& statusWidthRows() {
  static const std::vector<WidthRowControls> rows = [] {
    std::vector<WidthRowControls> made;
    for (int n = 1; n <= 83; ++n) {
      const std::string field = numbered("pn", n);
      // pn1..pn57 take their spin number from the table; for example, pn12 gives sr32 and
      // vychozir32. pn38's spin is spelled "sR51" while its button keeps the table's vychozir51.
      // From pn58 on, pn60 gives sr3p and vychozir3p.
      const std::string spin =
          n <= 57 ? (n == 38 ? std::string("sR51") : numbered("sr", kStatusSpinNumbers[n - 1])) : numbered("sr", n - 57) + "p";
      const std::string button = n <= 57 ? numbered("vychozir", kStatusSpinNumbers[n - 1]) : numbered("vychozir", n - 57) + "p";
      const auto [minimum, maximum] = statusBounds(n);
      // Status rows carry no caption here; statusRowCaption() builds one per set.
      made.push_back({field, spin, button, firstValue(field), minimum, maximum, 0, {}});
    }
    return made;
  }();
  return rows;
}

// Searches the column rows before the status rows and returns the first row whose field matches.
const WidthRowControls* findWidthRow(std::string_view field) {
  for (const auto* rows : {&columnWidthRows(), &statusWidthRows()})
    for (const WidthRowControls& row : *rows)
      if (row.field == field) return &row;
  return nullptr;
}

std::optional<ColumnSet> chosenSet(int dphIndex, int mixIndex, int itemCount) {
  // Any dph index other than 0 becomes "1", and any mix index other than 1 becomes 0.
  return columnSetFor(dphIndex == 0 ? "0" : "1", mixIndex == 1 ? 1 : 0, std::to_string(itemCount));
}

SubPages titlePages(ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  std::vector<int> rows;
  // Title numbers keep amountColumns order; a column with no matching title adds 0.
  for (const AmountColumn& column : info.amountColumns) rows.push_back(titleNumberOf(info, column));
  const bool payer = info.journal == Journal::PayerTaxBase || info.journal == Journal::PayerNonTax;
  // Payer journals show 9 titles per sub-page, the others 10.
  return payer ? chunks(rows, 9, 9) : chunks(rows, 10, 10);
}

SubPages columnWidthPages(ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  const auto& all = columnWidthRows();
  std::vector<int> rows;
  // A column whose width field has no row adds nothing.
  for (const AmountColumn& column : info.amountColumns)
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].field == column.widthField) rows.push_back(static_cast<int>(i));
  // Five amount columns per sub-page.
  return chunks(rows, 5, 5);
}

SubPages statusWidthPages(ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  std::vector<int> rows;
  // statusWidthRows() holds pn1..pn83 in order, so pn<n> is index n - 1.
  for (std::string_view field : statusFields(info)) rows.push_back(fieldNumber(field) - 1);
  switch (info.journal) {
    case Journal::NonPayerTaxBase:
      // With 3 items every sub-page holds 6 rows; other item counts hold 5 first and then 6. Other
      // journals hold 7 first and then 6.
      return info.itemCount == 3 ? chunks(rows, 6, 6) : chunks(rows, 5, 6);
    case Journal::NonPayerNonTax:
      return chunks(rows, 6, 6);
    default:
      return chunks(rows, 7, 6);
  }
}

std::vector<int> itemTitlesReset(int itemCount) {
  // Items 1..5 are the title numbers 6..10.
  if (itemCount == 3) return {6};
  std::vector<int> reset;
  // For example, itemCount 6 resets items 4 and 5, which are titles 9 and 10; itemCount 8 starts
  // at item 6, so nothing is reset.
  for (int item = itemCount - 2; item <= 5; ++item) reset.push_back(5 + item);
  return reset;
}

std::string statusRowCaption(ColumnSet set, std::string_view field, const std::vector<std::string>& titles) {
  const ColumnSetInfo& info = columnSetInfo(set);
  auto find = [&](StatusLineBar bar, int panel) -> const StatusLinePanel* {
    for (const StatusLinePanel& p : info.statusPanels)
      if (p.bar == bar && p.panel == panel) return &p;
    return nullptr;
  };
  const StatusLinePanel* panel = nullptr;
  // The upper bar is searched before the lower one. A field in neither bar, or one with no
  // matching panel, gets the plain total caption.
  for (int k = 0; k < kUpperStatusPanels && !panel; ++k)
    if (info.upperWidthFields[static_cast<std::size_t>(k)] == field) panel = find(StatusLineBar::Upper, k);
  for (int k = 0; k < kLowerStatusPanels && !panel; ++k)
    if (info.lowerWidthFields[static_cast<std::size_t>(k)] == field) panel = find(StatusLineBar::Lower, k);
  if (!panel) return "Šířka - Celkem:";
  switch (panel->content) {
    case StatusContent::Column: {
      const AmountColumn* column = findAmountColumn(info, panel->column);
      const int number = column ? titleNumberOf(info, *column) : 0;
      // A title number of 0, or one past the end of titles, leaves the title empty, giving "Šířka
      // - :".
      const std::string title =
          number > 0 && static_cast<std::size_t>(number) <= titles.size() ? titles[static_cast<std::size_t>(number - 1)] : "";
      return "Šířka - " + title + ":";
    }
    case StatusContent::IncomeSum:
      return "Šířka - Celkem ( Příjmy ):";
    case StatusContent::ExpenseSum:
      return "Šířka - Celkem ( Výdaje ):";
    case StatusContent::Net:
      // Net falls through to the plain total caption.
      break;
  }
  return "Šířka - Celkem:";
}

}  // namespace kvelbor
