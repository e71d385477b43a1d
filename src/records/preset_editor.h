#pragma once

#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "records/text_presets.h"

namespace kvelbor {

class MainWindowPort;

// The record text preset editor "Editor textů v záznamech": the user adds
// texts, removes one or all, and chooses whether the presets are offered in
// alphabetical order or in the order they were added. It reads both preset
// files when it is created and writes both whenever it closes, whatever
// closed it; the order switch then goes to the main window's serazenelabel.
class Tvkladtextu : public platform::Form {
 public:
  explicit Tvkladtextu(MainWindowPort& main);

  platform::Label* Label1 = nullptr;
  platform::Edit* Edit1 = nullptr;        // the text to insert
  platform::ListBox* ListBox1 = nullptr;  // the shown list: a copy of ListBox2 or ListBox3
  platform::Button* Button1 = nullptr;    // "Vložit"
  platform::Button* Button2 = nullptr;    // "Vymazat"
  platform::Button* Button3 = nullptr;    // "Vymazat vše"
  platform::Button* Button4 = nullptr;    // "Konec"
  platform::CheckBox* CheckBox1 = nullptr;  // "Seřadit podle abecedy"
  platform::Panel* Panel1 = nullptr;        // the clicked text in full
  platform::ListBox* ListBox2 = nullptr;    // hidden: the sorted list
  platform::ListBox* ListBox3 = nullptr;    // hidden: the insertion-order list
  platform::Button* Button5 = nullptr;      // hidden: the insert without moving the focus

  void FormCreate(platform::Component* sender = nullptr);
  void Button1Click(platform::Component* sender = nullptr);
  void Button2Click(platform::Component* sender = nullptr);
  void Button3Click(platform::Component* sender = nullptr);
  void Button5Click(platform::Component* sender = nullptr);
  void CheckBox1Click(platform::Component* sender = nullptr);
  void ListBox1Click(platform::Component* sender = nullptr);
  void FormClose(platform::Component* sender, platform::CloseAction& action);

 private:
  // The text of Edit1 joins both lists; false (after the warning) when it is empty.
  bool insertText();
  // ListBox1 becomes a copy of the list the order switch chooses.
  void showChosenList();

  MainWindowPort& main_;
  TextPresetFiles files_;
};

// The main window's command "Editor textů v záznamech": the editor with the
// longest record text the settings allow as its input limit and the order
// switch from serazenelabel, shown modally and freed after it has closed.
void OpenTextPresetEditor(MainWindowPort& main);

}  // namespace kvelbor
