#pragma once

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"

namespace kvelbor {

class MainWindowPort;

// The record text preset picker "Editor textů v záznamech", opened by the
// small button beside the "Text" title of an entry form. It lists the presets
// in the order the main window's serazenelabel chooses and puts the picked
// one into the entry form's Text field, replacing what it held. It never
// writes the preset files.
class Teditor : public platform::Form {
 public:
  // target: the entry form whose Text field takes the pick.
  Teditor(MainWindowPort& main, platform::Form& target);

  platform::ListBox* ListBox1 = nullptr;  // the presets
  platform::Panel* Panel1 = nullptr;      // separator line
  platform::Button* Button1 = nullptr;    // "Vložit"
  platform::Button* Button2 = nullptr;    // "Zrušit"

  // Fills the list from the preset file of the chosen order, if it exists.
  void loadPresets();
  // Puts the selected preset into the entry form and closes; an empty list
  // is reported and closes too; with nothing selected it raises "Text není
  // označen" and the picker stays open.
  void Button1Click(platform::Component* sender = nullptr);

 private:
  MainWindowPort& main_;
  platform::Form& target_;
};

// The entry forms' volbaClick: the picker over the entry form, shown modally
// and freed after it has closed.
void OpenTextPresetPicker(platform::Form& entryForm, MainWindowPort& main);

}  // namespace kvelbor
