/*
 * Runs the record text preset editor. Two hidden lists hold the presets: ListBox2 keeps them
 * sorted and ListBox3 keeps them in insertion order, while ListBox1 shows a copy of whichever list
 * the order check box chooses. The constructor loads both lists through FormCreate. Each insert or
 * removal changes both hidden lists before the shown copy. Any close saves both lists, passes the
 * order switch to the main window's serazenelabel and runs its command enabling.
 * OpenTextPresetEditor sets the input limit and the switch before showing the form modally.
 */
#include "records/preset_editor.h"

#include <optional>
#include <string_view>

#include "journal/main_window_port.h"
#include "journal/state_texts.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/label.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/modal_run.h"
#include "records/text_presets.h"

namespace kvelbor {

using namespace platform;

namespace {

// serazenelabel carries the order switch as the yes and no state texts; the picker reads the same
// caption to choose its file.
constexpr const char* kSortedOrder = state::kYes;
constexpr const char* kInsertionOrder = state::kNo;

// The buttons at the right answer Enter.
constexpr ControlDescription sideButton(std::string_view name, std::string_view caption, int top, int height,
                                        std::optional<int> style = {}) {
  return {.kind = ControlKind::Button,
          .name = name,
          .caption = caption,
          .bounds = {296, top, 81, height},
          .font = {.style = style},
          .isDefault = true};
}

constexpr FontDescription kTitleFont{.size = 10, .style = fsBold, .color = clNavy};

// Edit1's limit of 50 holds only until OpenTextPresetEditor replaces it.
constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Label,
     .name = "Label1",
     .caption = "Vložte text:",
     .bounds = {106, 3, 80, 16},
     .font = kTitleFont},
    {.kind = ControlKind::Edit,
     .name = "Edit1",
     .bounds = {0, 22, 289, 21},
     .tabOrder = 0,
     .tabStop = true,
     .maxLength = 50},
    {.kind = ControlKind::ListBox, .name = "ListBox1", .bounds = {0, 44, 289, 353}, .tabOrder = 1, .tabStop = true},
    sideButton("Button1", "Vložit", 21, 24, fsBold),
    sideButton("Button2", "Vymazat", 56, 25),
    sideButton("Button3", "Vymazat vše", 88, 25),
    sideButton("Button4", "Konec", 120, 25, fsBold),
    {.kind = ControlKind::CheckBox,
     .name = "CheckBox1",
     .caption = "Seřadit podle abecedy",
     .bounds = {0, 400, 193, 17},
     .font = kTitleFont},
    {.kind = ControlKind::Panel,
     .name = "Panel1",
     .bounds = {0, 420, 385, 20},
     .font = {.style = fsBold, .color = clRed}},
    {.kind = ControlKind::ListBox, .name = "ListBox2", .visible = false},
    {.kind = ControlKind::ListBox, .name = "ListBox3", .visible = false},
    {.kind = ControlKind::Button, .name = "Button5", .caption = "kontrola", .visible = false},
};

}  // namespace

Tvkladtextu::Tvkladtextu(MainWindowPort& main) : Form("vkladtextu"), main_(main), files_(main.programFolder()) {
  setCaption("Editor textů v záznamech");
  setBorderStyle(BorderStyle::ToolWindow);
  setFormStyle(FormStyle::StayOnTop);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 385, 440);
  // Key preview lets the form see Esc whatever control has the focus, and that close still saves
  // through FormClose.
  setKeyPreview(true);

  buildControls(*this, kControls)
      .bind(Label1, "Label1")
      .bind(Edit1, "Edit1")
      .bind(ListBox1, "ListBox1")
      .bind(Button1, "Button1")
      .bind(Button2, "Button2")
      .bind(Button3, "Button3")
      .bind(Button4, "Button4")
      .bind(CheckBox1, "CheckBox1")
      .bind(Panel1, "Panel1")
      .bind(ListBox2, "ListBox2")
      .bind(ListBox3, "ListBox3")
      .bind(Button5, "Button5");
  // Alphabetical order is the default; OpenTextPresetEditor changes it only when serazenelabel
  // holds one of the two state texts.
  CheckBox1->setChecked(true);
  // Only ListBox2 sorts items as they arrive; ListBox3 stays unsorted and so keeps the order of
  // insertion.
  ListBox2->setSorted(true);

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
  // Fired last, once every handler is bound, so the lists are filled from the files before the
  // constructor returns.
  fire(onCreate, this);
}

void Tvkladtextu::FormCreate(Component*) {
  files_.load(ListBox2->items(), ListBox3->items());
  showChosenList();
}

bool Tvkladtextu::insertText() {
  // When presetText yields nothing, the insert is refused and Edit1 keeps what was typed.
  const std::string text = presetText(Edit1->text());
  if (text.empty()) {
    main_.app().messageBox("Nezadali jste žádný text", "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  // The text joins both hidden lists, so it shows under either order; the shown copy is rebuilt
  // after the field is cleared.
  addPreset(ListBox2->items(), ListBox3->items(), text);
  Edit1->setText({});
  showChosenList();
  return true;
}

void Tvkladtextu::Button1Click(Component*) {
  insertText();
  // Focus returns to the field for the next text; the hidden Button5 inserts without moving it.
  Edit1->setFocus();
}

void Tvkladtextu::Button5Click(Component*) { insertText(); }

void Tvkladtextu::Button2Click(Component*) {
  // With nothing selected there is nothing to remove.
  const int selected = ListBox1->itemIndex();
  if (selected < 0) return;
  // The preset is matched by its text, not its index, because its position differs between the
  // sorted and the insertion-order lists.
  removePreset(ListBox2->items(), ListBox3->items(), ListBox1->items().item(selected));
  // The shown list keeps its other entries where they are.
  ListBox1->items().remove(selected);
}

void Tvkladtextu::Button3Click(Component*) {
  // Only the lists are cleared here; FormClose later writes them to both preset files, empty.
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
    // A failed write is only reported, so the order switch and the command enabling below still
    // run.
    files_.save(ListBox2->items(), ListBox3->items());
  } catch (const PlatformError& e) {
    showTextPresetWarning(main_.app(), std::string("Texty záznamů se nepodařilo zapsat.\r") + e.what());
  }
  main_.component<platform::Label>("serazenelabel").setCaption(CheckBox1->checked() ? kSortedOrder : kInsertionOrder);
  main_.zakazClick();
}

void Tvkladtextu::showChosenList() {
  const ListBox* chosen = CheckBox1->checked() ? ListBox2 : ListBox3;
  // Every shown item is replaced by a copy of the chosen hidden list.
  ListBox1->items().assign(chosen->items().items());
}

void OpenTextPresetEditor(MainWindowPort& main) {
  Tvkladtextu& editor = main.form().make<Tvkladtextu>(main);
  // The input limit becomes the highest value the ns19 setting allows.
  editor.Edit1->setMaxLength(main.component<platform::SpinEdit>("ns19").maxValue());
  const std::string& order = main.component<platform::Label>("serazenelabel").caption();
  // A caption that is neither state text leaves the check box checked, as the constructor set it.
  if (order == kSortedOrder) editor.CheckBox1->setChecked(true);
  else if (order == kInsertionOrder) editor.CheckBox1->setChecked(false);
  showModalThenFree(editor);
}

}  // namespace kvelbor
