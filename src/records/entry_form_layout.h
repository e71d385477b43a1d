#pragma once

// What differs between the entry forms of the seven tax-base column sets, as
// data: which category fields a form has and which journal columns they hold
// on each side, which entry defaults it reads, and the few captions and places
// that are a variant's own. Everything else about the forms is one design.
//
// The category fields of every form come from one row of eight, in this
// order: Material, Spojisteni, Prezie, polozka1..polozka5 (entry_fields.h),
// each with its "Nevyplňovat" box and its title panel. A form has the first
// categoryFieldCount of them; the journal columns they hold differ by side
// (the payer form's first three hold the income categories on an income
// record and the first expense categories on an expense record).

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor {

inline constexpr int kMaxCategoryFields = 8;
inline constexpr std::array<std::string_view, kMaxCategoryFields> kCategoryBoxNames = {
    "nevyplnovatm",  "nevyplnovats",  "nevyplnovatp",  "nevyplnovatp1",
    "nevyplnovatp2", "nevyplnovatp3", "nevyplnovatp4", "nevyplnovatp5"};
inline constexpr std::array<std::string_view, kMaxCategoryFields> kCategoryTitleNames = {
    "Label10", "Label11", "Label12", "label16", "label17", "label18", "label19", "label20"};

struct EntryFormVariant {
  ColumnSet set;
  std::string_view className;  // "Thlavnizaznam", ...
  std::string_view formName;   // the form's component name, "hlavnizaznam", ...
  int categoryFieldCount;      // how many of the eight category fields the form has
  // Journal columns held by the category fields, in field order, on an
  // income and on an expense record (empty: that side has no categories).
  std::vector<int> incomeCategoryColumns;
  std::vector<int> expenseCategoryColumns;
  // Main-window labels holding the category entry defaults ("A" ticks the
  // box), one per expense category field.
  std::vector<std::string_view> categoryDefaultFields;
  // Main-window labels holding the cash/bank entry defaults of each side.
  std::string_view incomeCashBankDefault;
  std::string_view expenseCashBankDefault;
  // A document read from an older format generation ("1.0", "1.1, 1.1.1,
  // 1.2") may lack the cash/bank split: this form then treats an unknown
  // cash/bank default as "pokaždé jinak" and re-applies the default when
  // it opens a record for editing.
  bool appliesDefaultsToOldDocuments;
  // Each category title stands this far left of its field, this wide.
  int titleIndent;
  int titleWidth;
  std::string_view bankTitle;  // the caption over `banka`
};

const EntryFormVariant& entryFormVariant(ColumnSet set);
// The seven tax-base sets, in dispatch order.
std::span<const EntryFormVariant> entryFormVariants();

// The vertical layout for a number of category rows (0: compact, 1..3 full):
// the cash/bank panel, the separator above the buttons, the buttons and the
// client height.
struct EntryFormRows {
  int categoryRows;
  int cashBankTop;
  int separatorTop;
  int buttonsTop;
  int clientHeight;
};
const EntryFormRows& entryFormRows(int categoryRows);

// Rows that `fields` category fields fill, three to a row.
int categoryRowsFor(int fields);

// Where category field `index` (0-based) of a form with `fields` of them
// stands: its row from the top (0..2) and its left edge. A row of three
// stands at 139, 371, 603, a row of two at 248, 488, a row of one at 371.
struct CategoryPlace {
  int row;
  int left;
};
CategoryPlace categoryPlace(int index, int fields);

inline constexpr int kCategoryFieldTop = 138;  // first row; each further row 64 lower
inline constexpr int kCategoryRowStep = 64;
inline constexpr int kCategoryTitleRise = 28;  // titles stand this much higher
inline constexpr int kCategoryBoxIndent = 104;  // boxes stand this far left of their field

}  // namespace kvelbor
