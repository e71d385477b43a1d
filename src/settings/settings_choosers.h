#pragma once

// The small choosers that the program settings dialog's "Vybrat" buttons
// open: which panels show at start, where the save progress shows, and the
// entry defaults of the record forms (which boxes and radios the forms
// preselect). Each is filled by its opener, shown modally, and on "Ok"
// leaves its choice in result(); Esc and the close box leave none.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/radio_button.h"

namespace kvelbor {

// What every chooser of the settings dialog shares: a tool window of that
// client size, centred on the screen, that Esc closes.
void prepareChooser(platform::Form& form, std::string caption, int width, int height);

// Check boxes, one a row ("Zobrazení panelů", the expense boxes).
class BoxChooser : public platform::Form {
 public:
  struct Box {
    std::string caption;
    bool checked = false;
    bool visible = true;
  };
  // Where a separator `Panel1` above "Ok" and "Ok" stand, and the client
  // height; without one the chooser has no separator and closes below its
  // last box shown.
  struct Foot {
    int separatorTop;
    int okTop;
    int clientHeight;
  };
  BoxChooser(std::string name, std::string caption, std::vector<Box> boxes, std::optional<Foot> foot = {});

  // The boxes' ticks after "Ok", hidden boxes included.
  const std::optional<std::vector<bool>>& result() const { return result_; }
  platform::CheckBox& box(int index) const { return *boxes_.at(static_cast<std::size_t>(index)); }
  platform::Control& okButton() const { return *ok_; }

 private:
  std::vector<platform::CheckBox*> boxes_;
  platform::Control* ok_ = nullptr;
  std::optional<std::vector<bool>> result_;
  void takeChoice();
};

// The foot of the non-payer expense boxes' chooser for an item count (3..8),
// which shows that many boxes.
BoxChooser::Foot nonPayerExpenseBoxesFoot(int itemCount);

// One or two groups of radios, each with its selection (-1: none), and a
// button that takes the choice ("Ok" unless given).
class RadioChooser : public platform::Form {
 public:
  struct Group {
    std::string caption;
    std::vector<std::string> radios;
    int selected = -1;
  };
  RadioChooser(std::string name, std::string caption, std::vector<Group> groups, std::string okCaption = "Ok");

  // The selection of each group after "Ok" (-1 where none is selected).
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

}  // namespace kvelbor
