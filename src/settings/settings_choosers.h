#pragma once

// The small choosers that the program settings dialog's "Vybrat" buttons
// open: which panels show at start, where the save progress shows, and the
// entry defaults of the record forms (which boxes and radios the forms
// preselect). Each is filled by its opener, shown modally, and on "Ok"
// leaves its choice in result(); Esc and the close box leave none, unless
// the chooser takes its choice on every close (the alignment and style
// choosers, which the user leaves in any way once the sample shows right).

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/radio_button.h"

namespace kvelbor {

// Which ways of closing a chooser leave its choice.
enum class ChooserClose { OkOnly, Any };

// Check boxes, one a row ("Zobrazení panelů", the expense boxes).
class BoxChooser : public platform::Form {
 public:
  struct Box {
    std::string caption;
    bool checked = false;
    bool visible = true;
  };
  BoxChooser(std::string name, std::string caption, std::vector<Box> boxes,
             ChooserClose choice = ChooserClose::OkOnly);

  // The boxes' ticks after "Ok" (or any close), hidden boxes included.
  const std::optional<std::vector<bool>>& result() const { return result_; }
  platform::CheckBox& box(int index) const { return *boxes_.at(static_cast<std::size_t>(index)); }
  platform::Control& okButton() const { return *ok_; }

 private:
  std::vector<platform::CheckBox*> boxes_;
  platform::Control* ok_ = nullptr;
  std::optional<std::vector<bool>> result_;
  void takeChoice();
};

// One or two groups of radios, each with its selection (-1: none).
class RadioChooser : public platform::Form {
 public:
  struct Group {
    std::string caption;
    std::vector<std::string> radios;
    int selected = -1;
  };
  RadioChooser(std::string name, std::string caption, std::vector<Group> groups,
               ChooserClose choice = ChooserClose::OkOnly);

  // The selection of each group after "Ok" (or any close; -1 where none is selected).
  const std::optional<std::vector<int>>& result() const { return result_; }
  platform::RadioButton& radio(int group, int index) const;
  platform::Control& okButton() const { return *ok_; }

 private:
  std::vector<std::vector<platform::RadioButton*>> radios_;
  platform::Control* ok_ = nullptr;
  std::optional<std::vector<int>> result_;
  void takeChoice();
};

// The choosers by their window names.
using Tzobrazpanely = BoxChooser;
using Tnvybern = BoxChooser;
using Tpvybern = BoxChooser;
using Tzobrazstav = RadioChooser;
using Tprepinaceo = RadioChooser;
using Tprepinace = RadioChooser;
using Tzarovnani = RadioChooser;
using Tstyl = BoxChooser;

}  // namespace kvelbor
