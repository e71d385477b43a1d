#include "records/preset_picker.h"

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/ui/spin_edit.h"
#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/application.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "records/modal_run.h"
#include "records/text_presets.h"

namespace kvelbor {

using namespace platform;

namespace {

// The first `count` characters of a text.
std::string firstCharacters(const std::string& text, int count) {
  std::size_t pos = 0;
  for (int n = 0; n < count && pos < text.size(); ++n) decodeUtf8(text, pos);
  return text.substr(0, pos);
}

}  // namespace

Teditor::Teditor(MainWindowPort& main, Form& target) : Form("editor"), main_(main), target_(target) {
  setCaption("Editor textů v záznamech");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 288, 387);
  setKeyPreview(true);

  ListBox1 = &make<ListBox>("ListBox1");
  ListBox1->setBounds(0, 0, 289, 358);
  ListBox1->setCursor(Cursor::Hand);
  ListBox1->setSorted(true);
  ListBox1->setTabStop(true);
  ListBox1->setTabOrder(0);

  Panel1 = &make<Panel>("Panel1");
  Panel1->setBounds(0, 356, 289, 3);
  Panel1->setColor(clBlack);

  Button1 = &make<Button>("Button1");
  Button1->setCaption("Vložit");
  Button1->setBounds(12, 360, 121, 25);
  Button1->setDefault(true);
  Button1->font().setStyle(fsBold);
  Button2 = &make<Button>("Button2");
  Button2->setCaption("Zrušit");
  Button2->setBounds(152, 360, 121, 25);
  Button2->setDefault(true);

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
  if (order == "ANO") {
    ListBox1->setSorted(true);
    path = files.sortedPath();
  } else if (order == "NE") {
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
  text.setText(firstCharacters(ListBox1->items().selectedText(), main_.component<platform::SpinEdit>("ns19").value()));
  text.setSelStart(text.length());
  // An edited record has its date in datumtext, a new one in datum.
  const bool editing = namedComponent<Label>(target_, "editace").caption() != "NE";
  namedComponent<Control>(target_, editing ? "datumtext" : "datum").setFocus();
  close();
}

void OpenTextPresetPicker(Form& entryForm, MainWindowPort& main) {
  Teditor& picker = entryForm.make<Teditor>(main, entryForm);
  runAndFree(picker, [&] {
    picker.loadPresets();
    picker.showModal();
  });
}

}  // namespace kvelbor
