/*
 * Runs the preset picker. It fills one list from the preset file that the main window's
 * serazenelabel selects and copies the chosen text into the entry form that owns the picker.
 * OpenTextPresetPicker creates the picker on the entry form, calls loadPresets before the modal
 * loop and frees the picker afterwards. A pick sets the entry form's Text field and focuses its
 * date field. No preset file is written.
 */
#include "records/preset_picker.h"

#include "journal/main_window_port.h"
#include "journal/state_texts.h"
#include "journal/window_fields.h"
#include "platform/ui/spin_edit.h"
#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/modal_run.h"
#include "records/text_presets.h"

namespace kvelbor {

using namespace platform;

namespace {

// The first `count` characters of a text.
std::string firstCharacters(const std::string& text, int count) {
  std::size_t pos = 0;
  // Counts UTF-8 characters, not bytes, so the cut never splits one: for "Žák" and 2, Ž takes two
  // bytes, pos ends at 3 and "Ža" is returned.
  for (int n = 0; n < count && pos < text.size(); ++n) decodeUtf8(text, pos);
  return text.substr(0, pos);
}

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::ListBox,
     .name = "ListBox1",
     .bounds = {0, 0, 289, 358},
     .tabOrder = 0,
     .tabStop = true,
     .cursor = Cursor::Hand},
    {.kind = ControlKind::Panel, .name = "Panel1", .bounds = {0, 356, 289, 3}, .color = clBlack},
    {.kind = ControlKind::Button,
     .name = "Button1",
     .caption = "Vložit",
     .bounds = {12, 360, 121, 25},
     .font = {.style = fsBold},
     .isDefault = true},
    {.kind = ControlKind::Button,
     .name = "Button2",
     .caption = "Zrušit",
     .bounds = {152, 360, 121, 25},
     .isDefault = true},
};

}  // namespace

Teditor::Teditor(MainWindowPort& main, Form& target) : Form("editor"), main_(main), target_(target) {
  setCaption("Editor textů v záznamech");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 288, 387);
  setKeyPreview(true);

  buildControls(*this, kControls)
      .bind(ListBox1, "ListBox1")
      .bind(Panel1, "Panel1")
      .bind(Button1, "Button1")
      .bind(Button2, "Button2");
  // Only a starting value; loadPresets sets the sorting again for the file it reads.
  ListBox1->setSorted(true);

  Button1->onClick = [this](Component* s) { Button1Click(s); };
  ListBox1->onDblClick = [this](Component* s) { Button1Click(s); };
  Button2->onClick = [this](Component*) { close(); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

void Teditor::loadPresets() {
  StringList& list = ListBox1->items();
  list.clear();
  const TextPresetFiles files(main_.programFolder());
  const std::string& order = main_.component<platform::Label>("serazenelabel").caption();
  std::string path;
  // The sorting is set before loading, so the insertion-order file is not re-sorted as its lines
  // arrive. A caption that is neither state text leaves the path empty and the list blank.
  if (order == state::kYes) {
    ListBox1->setSorted(true);
    path = files.sortedPath();
  } else if (order == state::kNo) {
    ListBox1->setSorted(false);
    path = files.inOrderPath();
  }
  // A file that is missing or cannot be read offers nothing.
  if (!path.empty() && fileExists(path)) list.loadFromFile(path);
}

void Teditor::Button1Click(Component*) {
  if (ListBox1->items().empty()) {
    main_.app().messageBox("Nemůžete nic vložit, když neni nic vytvořeno", "Chyba", MessageButtons::Ok,
                           MessageIcon::Error);
    close();
    return;
  }
  if (ListBox1->itemIndex() < 0) throw PlatformError("Text není označen");

  Edit& text = namedComponent<Edit>(target_, "Text");
  // The preset replaces the field's text, cut to the current ns19 value in characters, and the
  // caret goes to its end.
  text.setText(firstCharacters(ListBox1->items().selectedText(), main_.component<platform::SpinEdit>("ns19").value()));
  text.setSelStart(text.length());
  // An edited record has its date in datumtext, a new one in datum.
  const bool editing = namedComponent<Label>(target_, "editace").caption() != state::kNo;
  namedComponent<Control>(target_, editing ? "datumtext" : "datum").setFocus();
  close();
}

void OpenTextPresetPicker(Form& entryForm, MainWindowPort& main) {
  Teditor& picker = entryForm.make<Teditor>(main, entryForm);
  runThenFree(picker, [&] {
    // Loading comes first, so the list is full when the modal loop starts.
    picker.loadPresets();
    picker.showModal();
  });
}

}  // namespace kvelbor
