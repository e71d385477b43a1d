#pragma once

// The rows of the pages " Názvy položek", " Šířka sloupců" and " Šířka
// stavového řádku" of the program settings dialog: which control edits
// which field of the main window, its default and its bounds in the dialog,
// and which rows a column set shows on which sub-page. The column sets
// (journal/column_sets.h) say which columns and status panels a journal has.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor {

// One of the 37 column titles: title number 1..37, its edit, caption label
// and "Výchozí" button in the dialog, and its column.
struct TitleRowControls {
  int number;
  Journal journal;
  std::string field;        // the main window's title field ("label7")
  std::string warning;      // the main window's entry warning ("labelupozorneni")
  std::string defaultTitle;
  std::string edit;         // "Edit1", "Edit1po", "Edit13pn"
  std::string caption;      // "Label31"
  std::string button;       // "vychozie1"
};
const std::vector<TitleRowControls>& titleRowControls();

// A width spin of the dialog: the main window's field, the spin and its
// "Výchozí" button, the default, the bounds (equal bounds: none) and where
// its caption comes from.
struct WidthRowControls {
  std::string field;   // "ns1", "pn1"
  std::string spin;    // "se1", "spocet", "sr1", "sr1p"
  std::string button;  // "vychozis1", "vychozispz", "vychozir1", "vychozir1p"
  int defaultValue;
  int minimum;
  int maximum;
  int title = 0;               // the title number whose edit captions the row; 0: fixed caption
  std::string fixedCaption{};  // the caption when title is 0
};
// The 42 column width rows: ns1..ns4, ns19 (the text length), then the
// amount columns in title order.
const std::vector<WidthRowControls>& columnWidthRows();
// The 83 status-line width rows pn1..pn83.
const std::vector<WidthRowControls>& statusWidthRows();

// The row of a field ("ns5", "pn12"); nullptr when there is none.
const WidthRowControls* findWidthRow(std::string_view field);

// The column set that the dialog's switches choose: `dph` index (0 payer,
// anything else non-payer), the set chooser `mix` (0 tax base, 1 not) and
// the item count; none for an item count outside 3..8 with the non-payer
// tax-base journal.
std::optional<ColumnSet> chosenSet(int dphIndex, int mixIndex, int itemCount);

// The rows a page shows for a set, sub-page by sub-page: title numbers for
// the titles page, indexes into columnWidthRows() / statusWidthRows() for the
// width pages (the width page's four leading columns and text length stand
// on every sub-page and are not listed).
using SubPages = std::vector<std::vector<int>>;
SubPages titlePages(ColumnSet set);
SubPages columnWidthPages(ColumnSet set);
SubPages statusWidthPages(ColumnSet set);

// The title numbers of the non-payer tax-base item columns whose titles
// showing the titles page resets to their defaults at an item count.
std::vector<int> itemTitlesReset(int itemCount);

// The caption of a status-line width row of a set: "Šířka - " + title + ":"
// for a column, "Šířka - Celkem:" and the income and expense totals.
std::string statusRowCaption(ColumnSet set, std::string_view field, const std::vector<std::string>& titles);

}  // namespace kvelbor
