/*
 * Builds the read-only "Informace o souboru" dialog: two info-coloured edit fields for the file
 * name and the full path, a headerless two-column list with grid lines, and an OK button.
 * Construction fires onCreate at once, which fills the list with kFileInformationRows empty rows.
 * showRows then overwrites those rows by index, so it may only run once they exist. A
 * one-millisecond timer keeps copying each edit's text into its hint, so a path wider than its
 * field can still be read whole.
 */
#include "main/file_info_window.h"

#include "main/main_window.h"
#include "platform/text/compare.h"
#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Label, .name = "Label1", .caption = "Jméno souboru:", .bounds = {12, 15, 0, 13}},
    {.kind = ControlKind::Edit,
     .name = "Edit1",
     .bounds = {132, 12, 188, 21},
     .color = clInfoBk,
     .showHint = true,
     .readOnly = true},
    {.kind = ControlKind::Label, .name = "Label2", .caption = "Celé jméno souboru:", .bounds = {12, 43, 0, 13}},
    {.kind = ControlKind::Edit,
     .name = "Edit2",
     .bounds = {132, 40, 188, 21},
     .color = clInfoBk,
     .showHint = true,
     .readOnly = true},
    {.kind = ControlKind::ListView,
     .name = "ListView1",
     .bounds = {12, 72, 309, 200},
     .color = clInfoBk,
     .readOnly = true},
    {.kind = ControlKind::Button, .name = "Button3", .caption = "OK", .bounds = {128, 284, 75, 25}},
};

}  // namespace

Tinformaceos::Tinformaceos(TForm1& main) : Form("informaceos") {
  setCaption("Informace o souboru");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(332);
  setClientHeight(318);
  setKeyPreview(true);

  buildControls(*this, kControls)
      .bind(Edit1, "Edit1")
      .bind(Edit2, "Edit2")
      .bind(ListView1, "ListView1")
      .bind(Button3, "Button3");
  // The caption and value columns are 190 and 115 pixels wide; their titles stay empty because the
  // headers are hidden.
  ListView1->addColumn({}, 190);
  ListView1->addColumn({}, 115);
  ListView1->setShowColumnHeaders(false);
  ListView1->setGridLines(true);
  ListView1->setRowSelect(true);
  // Captions are matched against the two headings without regard to case. Only those rows are
  // drawn bold, red and at size 8; every other row keeps the list's default look.
  ListView1->onCustomDrawItem = [](ListView& list, int index, ListItemDrawState& state) {
    const std::string& caption = list.item(index).caption;
    if (sameTextIgnoringCase(caption, kTaxBaseHeading) || sameTextIgnoringCase(caption, kNonTaxHeading)) {
      state.font.setStyle(fsBold);
      state.font.setColor(clRed);
      state.font.setSize(8);
    }
  };

  Button3->onClick = [this](Component*) { close(); };

  // The hints follow whatever text the edits hold on each tick, whoever filled them.
  Timer1 = &make<Timer>("Timer1");
  Timer1->setInterval(1);
  Timer1->onTimer = [this](Component*) {
    Edit1->setHint(Edit1->text());
    Edit2->setHint(Edit2->text());
  };

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [&main](Component*, CloseAction&) { main.zakazClick(); };
  onCreate = [this](Component*) {
    // Each row starts with an empty caption and one empty sub-item. This makes item(row) valid for
    // rows 0 to kFileInformationRows - 1, which showRows relies on.
    for (int row = 0; row < kFileInformationRows; ++row) ListView1->addItem({}, {""});
    ListView1->setItemIndex(0);
  };
  fire(onCreate, this);
}

// Rows are replaced in place rather than added. Each sub-item list becomes the single value, so
// any earlier value is dropped.
void Tinformaceos::showRows(const std::array<FileInformationRow, kFileInformationRows>& rows) {
  for (int row = 0; row < kFileInformationRows; ++row) {
    ListItem& item = ListView1->item(row);
    item.caption = rows[static_cast<std::size_t>(row)].caption;
    item.subItems = {rows[static_cast<std::size_t>(row)].value};
  }
}

}  // namespace kvelbor
