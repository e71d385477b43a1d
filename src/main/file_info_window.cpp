#include "main/file_info_window.h"

#include "main/main_window.h"
#include "platform/text/compare.h"

namespace kvelbor {

using namespace platform;

namespace {

// A read-only name field with its label.
Edit& nameField(Form& window, const char* labelName, const char* name, const char* caption, int top) {
  Label& label = window.make<Label>(labelName);
  label.setCaption(caption);
  label.setBounds(12, top + 3, 0, 13);
  Edit& field = window.make<Edit>(name);
  field.setBounds(132, top, 188, 21);
  field.setReadOnly(true);
  field.setShowHint(true);
  field.setColor(clInfoBk);
  return field;
}

}  // namespace

Tinformaceos::Tinformaceos(TForm1& main) : Form("informaceos") {
  setCaption("Informace o souboru");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(332);
  setClientHeight(318);
  setKeyPreview(true);

  Edit1 = &nameField(*this, "Label1", "Edit1", "Jméno souboru:", 12);
  Edit2 = &nameField(*this, "Label2", "Edit2", "Celé jméno souboru:", 40);

  ListView1 = &make<ListView>("ListView1");
  ListView1->setBounds(12, 72, 309, 200);
  ListView1->addColumn({}, 190);
  ListView1->addColumn({}, 115);
  ListView1->setShowColumnHeaders(false);
  ListView1->setGridLines(true);
  ListView1->setRowSelect(true);
  ListView1->setReadOnly(true);
  ListView1->setColor(clInfoBk);
  ListView1->onCustomDrawItem = [](ListView& list, int index, ListItemDrawState& state) {
    const std::string& caption = list.item(index).caption;
    if (sameTextIgnoringCase(caption, kTaxBaseHeading) || sameTextIgnoringCase(caption, kNonTaxHeading)) {
      state.font.setStyle(fsBold);
      state.font.setColor(clRed);
      state.font.setSize(8);
    }
  };

  Button3 = &make<Button>("Button3");
  Button3->setCaption("OK");
  Button3->setBounds(128, 284, 75, 25);
  Button3->onClick = [this](Component*) { close(); };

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
    for (int row = 0; row < kFileInformationRows; ++row) ListView1->addItem({}, {""});
    ListView1->setItemIndex(0);
  };
  fire(onCreate, this);
}

void Tinformaceos::showRows(const std::array<FileInformationRow, kFileInformationRows>& rows) {
  for (int row = 0; row < kFileInformationRows; ++row) {
    ListItem& item = ListView1->item(row);
    item.caption = rows[static_cast<std::size_t>(row)].caption;
    item.subItems = {rows[static_cast<std::size_t>(row)].value};
  }
}

}  // namespace kvelbor
