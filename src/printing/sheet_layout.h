#pragma once

// The layout appliers: they style a sheet report or an account statement
// from one layout block (the values of "Vzhled stránky"), in one fixed order
// of steps: the column heading line ("Sloupce"), the record lines ("Řádky"),
// the page header ("Záhlaví"), the page footer ("Zápatí"), the total line
// ("Položka Celkem"). A hidden text or rule is painted white on the white
// page and a hidden band shrinks; a "shown" flag is tested once per step.
//
// The same functions style what printing prints and what the layout preview
// shows, so the two never differ for the same block.

#include "journal/column_sets.h"
#include "journal/layout_block.h"
#include "printing/sheet_reports.h"

namespace kvelbor {

void applySheetLayout(const SheetReportParts& sheet, const LayoutBlock& block);
// `journal` decides the statement's own differences: the page header height
// and which frame sides the header and total band switch, and whether the
// second balance line is styled with the totals (the non-tax journals).
void applyStatementLayout(const StatementReportParts& statement, const LayoutBlock& block, Journal journal);

}  // namespace kvelbor
