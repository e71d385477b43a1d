/*
 * Builds the "Tisk" dialog of one column set from a table of rows and prints through a hidden
 * preview window. printButtonRows turns the set's amount columns into named sheet rows and adds a
 * statement row at the end. The constructor stacks the rows as a column of buttons with a rule and
 * "Ok" below them, and wires each button to printRow. printRow writes the hidden preview's
 * parameter fields and prints once per sheet, or once per statement column page.
 */
#include "printing/print_sheet_dialog.h"

#include "journal/layout_file.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/spin_edit.h"
#include "printing/print_preview_window.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kRowHeight = 24;
constexpr int kButtonWidth = 154;
constexpr int kButtonHeight = 25;

// The sheet buttons' names in screen order: the first five, then from
// Button8 on; the payer dialog ends its sheets with Button6 and Button13.
std::vector<std::string> sheetButtonNames(const ColumnSetInfo& set) {
  const int sheets = static_cast<int>(set.amountColumns.size());
  std::vector<std::string> names;
  for (int i = 0; i < sheets; ++i) {
    std::string name;
    // Seven sheets give Button1 to Button5, Button8 and Button9. An eleventh sheet takes Button6,
    // and every sheet after it takes Button13.
    if (i < 5) name = "Button" + std::to_string(i + 1);
    else if (i < 10) name = "Button" + std::to_string(i + 3);
    else name = i == 10 ? "Button6" : "Button13";
    names.push_back(name);
  }
  return names;
}

bool payer(ColumnSet set) { return set == ColumnSet::PayerTaxBase || set == ColumnSet::PayerNonTax; }

}  // namespace

std::vector<PrintButtonRow> printButtonRows(ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  std::vector<PrintButtonRow> rows;
  int position = 0;
  for (const std::string& name : sheetButtonNames(info)) rows.push_back({name, false, position++});
  // The statement's position is one past the last sheet. Payer sets name it Button14, because in a
  // set of eleven or more sheets Button6 already names the eleventh sheet.
  rows.push_back({payer(set) ? "Button14" : "Button6", true, position});
  return rows;
}

PrintSheetDialog::PrintSheetDialog(MainWindowPort& main, ColumnSet set)
    : Form("tiskdialog"), main_(main), set_(set), rows_(printButtonRows(set)) {
  setCaption("Tisk");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setKeyPreview(true);
  Font font;
  font.setName("MS Sans Serif");
  font.setSize(8);
  setFont(font);

  const int r = static_cast<int>(rows_.size());
  std::vector<ControlDescription> table;
  const ColumnSetInfo& info = columnSetInfo(set);
  // Rows stack 24 px apart in one column 154 px wide. These captions are the columns' default
  // titles, which the header panels' captions replace further down.
  for (int i = 0; i < r; ++i) {
    const PrintButtonRow& row = rows_[static_cast<std::size_t>(i)];
    table.push_back({.kind = ControlKind::Button,
                     .name = row.name,
                     .caption = row.statement ? std::string_view(kStatementEntry)
                                              : info.amountColumns[static_cast<std::size_t>(i)].defaultTitle,
                     .bounds = {0, kRowHeight * i, kButtonWidth, kButtonHeight},
                     .tabOrder = i,
                     .isDefault = true});
  }
  // The rule sits 2 px under the last row and runs from -8 to 162 px, past both edges of the 154
  // px client area.
  table.push_back({.kind = ControlKind::Panel,
                   .name = "Panel1",
                   .bounds = {-8, kRowHeight * r + 2, 170, 3},
                   .color = clBlack,
                   .bevelOuter = Bevel::None});
  table.push_back({.kind = ControlKind::Button,
                   .name = "Button7",
                   .caption = "Ok",
                   .bounds = {0, kRowHeight * r + 5, kButtonWidth, kButtonHeight},
                   .font = {.style = fsBold},
                   .tabOrder = r,
                   .isDefault = true});
  buildControls(*this, table).bind(Panel1, "Panel1").bind(Button7, "Button7");
  setClientWidth(kButtonWidth);
  // Traced for six rows: Ok starts at 149 px and is 25 px high, inside a client 24·6 + 31 = 175 px
  // high.
  setClientHeight(kRowHeight * r + 31);
  PrintDialog1 = &make<PrintDialog>("PrintDialog1");

  // The sheet buttons read as the journal's header panels do now.
  for (int i = 0; i + 1 < r; ++i) {
    const AmountColumn& column = info.amountColumns[static_cast<std::size_t>(i)];
    button(rows_[static_cast<std::size_t>(i)].name).setCaption(main.component<Panel>(column.headerPanel).caption());
  }
  for (const PrintButtonRow& row : rows_)
    button(row.name).onClick = [this, row](Component*) { printRow(row); };
  Button7->onClick = [this](Component*) { close(); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // Every close hands the dialog to the main window's zakazClick as the sender.
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(this); };
}

Button& PrintSheetDialog::button(std::string_view name) const { return namedComponent<Button>(*this, name); }

bool PrintSheetDialog::printRow(const PrintButtonRow& row) {
  // A hidden preview of its own reads the saved layout and the journal now.
  Tsekce& preview = make<Tsekce>(main_, printPreviewSetup(main_));
  // The guard releases the preview on every return, including a cancelled print dialog and a
  // failed page.
  struct Release {
    Tsekce& preview;
    ~Release() { preview.release(); }
  } release{preview};
  // The system dialog is asked before any parameter is written, so a cancel returns false with
  // nothing changed.
  if (!PrintDialog1->execute()) return false;
  const int copies = PrintDialog1->copies();
  // These fields must be set before printActiveReport runs. They mark the preview as a print run
  // and select the entry, and the job title is read from the chooser's text at that position.
  preview.nahled->setCaption(std::string(kNotPreviewing));
  preview.tisklabel->setCaption("ANO");
  preview.pc->setCaption(std::to_string(row.position));
  preview.ComboBox1->setItemIndex(row.position);
  const std::string title = sheetPrintTitle(preview.ComboBox1->text());
  if (!row.statement) {
    preview.okno->setCaption("1");
    return preview.printActiveReport(title, copies);
  }
  preview.okno->setCaption("0");
  // The page count comes from the preview's own journal and item count. Each page is its own job
  // with the same title and copies. The first failure returns false, and the pages after it are
  // not printed.
  const int pages = statementColumnPages(preview.journal(), preview.itemCount());
  for (int page = 0; page < pages; ++page) {
    preview.ds->setValue(page);
    if (!preview.printActiveReport(title, copies)) return false;
  }
  return true;
}

void openPrintSheetDialog(MainWindowPort& main) {
  if (main.programLocked()) return;
  // The set comes from "ndph", the index of the "dan" chooser and the "pocetp" text. When no set
  // comes back, nothing opens.
  const auto set = columnSetFor(main.stateText("ndph"), main.component<ComboBox>("dan").itemIndex(),
                                main.stateText("pocetp"));
  if (!set) return;
  runOwnedModal<PrintSheetDialog>(main.form(), [](PrintSheetDialog&) {}, main, *set);
}

}  // namespace kvelbor
