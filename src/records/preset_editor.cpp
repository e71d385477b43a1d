#include "records/preset_editor.h"

#include "journal/main_window_port.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/label.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "records/modal_run.h"
#include "records/text_presets.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kSortedOrder = "ANO";
constexpr const char* kInsertionOrder = "NE";

}  // namespace

Tvkladtextu::Tvkladtextu(MainWindowPort& main) : Form("vkladtextu"), main_(main), files_(main.programFolder()) {
  setCaption("Editor textů v záznamech");
  setBorderStyle(BorderStyle::ToolWindow);
  setFormStyle(FormStyle::StayOnTop);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 385, 440);
  setKeyPreview(true);

  Label1 = &make<Label>("Label1");
  Label1->setCaption("Vložte text:");
  Label1->setBounds(106, 3, 80, 16);
  Label1->font().setColor(clNavy);
  Label1->font().setStyle(fsBold);
  Label1->font().setSize(10);

  Edit1 = &make<Edit>("Edit1");
  Edit1->setBounds(0, 22, 289, 21);
  Edit1->setMaxLength(50);
  Edit1->setTabStop(true);
  Edit1->setTabOrder(0);

  ListBox1 = &make<ListBox>("ListBox1");
  ListBox1->setBounds(0, 44, 289, 353);
  ListBox1->setTabStop(true);
  ListBox1->setTabOrder(1);

  const auto button = [this](const char* name, const char* caption, int top, int height, bool bold) {
    Button& b = make<Button>(name);
    b.setCaption(caption);
    b.setBounds(296, top, 81, height);
    b.setDefault(true);
    if (bold) b.font().setStyle(fsBold);
    return &b;
  };
  Button1 = button("Button1", "Vložit", 21, 24, true);
  Button2 = button("Button2", "Vymazat", 56, 25, false);
  Button3 = button("Button3", "Vymazat vše", 88, 25, false);
  Button4 = button("Button4", "Konec", 120, 25, true);

  CheckBox1 = &make<CheckBox>("CheckBox1");
  CheckBox1->setCaption("Seřadit podle abecedy");
  CheckBox1->setBounds(0, 400, 193, 17);
  CheckBox1->font().setColor(clNavy);
  CheckBox1->font().setStyle(fsBold);
  CheckBox1->font().setSize(10);
  CheckBox1->setChecked(true);

  Panel1 = &make<Panel>("Panel1");
  Panel1->setBounds(0, 420, 385, 20);
  Panel1->font().setColor(clRed);
  Panel1->font().setStyle(fsBold);

  ListBox2 = &make<ListBox>("ListBox2");
  ListBox2->setVisible(false);
  ListBox2->setSorted(true);
  ListBox3 = &make<ListBox>("ListBox3");
  ListBox3->setVisible(false);
  Button5 = &make<Button>("Button5");
  Button5->setCaption("kontrola");
  Button5->setVisible(false);

  Button1->onClick = [this](Component* s) { Button1Click(s); };
  Button2->onClick = [this](Component* s) { Button2Click(s); };
  Button3->onClick = [this](Component* s) { Button3Click(s); };
  Button4->onClick = [this](Component*) { close(); };
  Button5->onClick = [this](Component* s) { Button5Click(s); };
  CheckBox1->onClick = [this](Component* s) { CheckBox1Click(s); };
  ListBox1->onClick = [this](Component* s) { ListBox1Click(s); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component* s, CloseAction& action) { FormClose(s, action); };
  onCreate = [this](Component* s) { FormCreate(s); };
  fire(onCreate, this);
}

void Tvkladtextu::FormCreate(Component*) {
  files_.load(ListBox2->items(), ListBox3->items());
  showChosenList();
}

bool Tvkladtextu::insertText() {
  const std::string text = presetText(Edit1->text());
  if (text.empty()) {
    main_.app().messageBox("Nezadali jste žádný text", "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  addPreset(ListBox2->items(), ListBox3->items(), text);
  Edit1->setText({});
  showChosenList();
  return true;
}

void Tvkladtextu::Button1Click(Component*) {
  insertText();
  Edit1->setFocus();
}

void Tvkladtextu::Button5Click(Component*) { insertText(); }

void Tvkladtextu::Button2Click(Component*) {
  // With nothing selected there is nothing to remove.
  const int selected = ListBox1->itemIndex();
  if (selected < 0) return;
  removePreset(ListBox2->items(), ListBox3->items(), ListBox1->items().item(selected));
  // The shown list keeps its other entries where they are.
  ListBox1->items().remove(selected);
}

void Tvkladtextu::Button3Click(Component*) {
  if (main_.app().messageBox("Opravdu chcete smazat všechny vložené texty ?", "Otázka", MessageButtons::YesNo,
                             MessageIcon::Question) != MessageResult::Yes)
    return;
  for (ListBox* list : {ListBox1, ListBox2, ListBox3}) list->items().clear();
  Edit1->setText({});
}

void Tvkladtextu::CheckBox1Click(Component*) { showChosenList(); }

void Tvkladtextu::ListBox1Click(Component*) { Panel1->setCaption(ListBox1->items().selectedText()); }

void Tvkladtextu::FormClose(Component*, CloseAction&) {
  try {
    files_.save(ListBox2->items(), ListBox3->items());
  } catch (const PlatformError& e) {
    showTextPresetWarning(main_.app(), std::string("Texty záznamů se nepodařilo zapsat.\r") + e.what());
  }
  main_.component<platform::Label>("serazenelabel").setCaption(CheckBox1->checked() ? kSortedOrder : kInsertionOrder);
  main_.zakazClick();
}

void Tvkladtextu::showChosenList() {
  const ListBox* chosen = CheckBox1->checked() ? ListBox2 : ListBox3;
  ListBox1->items().assign(chosen->items().items());
}

void OpenTextPresetEditor(MainWindowPort& main) {
  Tvkladtextu& editor = main.form().make<Tvkladtextu>(main);
  editor.Edit1->setMaxLength(main.component<platform::SpinEdit>("ns19").maxValue());
  const std::string& order = main.component<platform::Label>("serazenelabel").caption();
  if (order == kSortedOrder) editor.CheckBox1->setChecked(true);
  else if (order == kInsertionOrder) editor.CheckBox1->setChecked(false);
  runAndFree(editor, [&] { editor.showModal(); });
}

}  // namespace kvelbor
