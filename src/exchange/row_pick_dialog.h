#pragma once

// The row-picking protocol that the exchange and the move dialogs share.
//
// Both dialogs work on two record numbers of the active journal, "Z řádku:"
// and "Na řádek:". The user types them or takes one from the journal itself:
// "Vybrat" stores the dialog's state in hidden state fields of the main
// window, closes the dialog and leaves the main window disabled but for its
// journal grids, waiting for a click on a record. That click creates the
// dialog anew with the clicked record's number in the field whose radio
// button is checked and everything else as it was. Any other close ends the
// wait and switches the main window back on.
//
// A dialog object lives for one showing only; what outlasts it lives in the
// main window's fields of its family (RowPickFields).

#include <optional>
#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "journal/state_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

class MainWindowPort;

enum class RowPickFamily { Exchange, Move };

// The main window's fields of one family, and what its dialogs show.
struct RowPickFields {
  std::string_view flag;         // "vymenadialog" / "vymenadialog2": a dialog waits for a row
  std::string_view firstRadio;   // "b1" / "b3": "ano" when "Z řádku:" takes the pick, else "1"
  std::string_view secondRadio;  // "b2" / "b4": "ano" when "Na řádek:" takes the pick, else "2"
  std::string_view firstRow;     // "s1" / "s3": the number in "Z řádku:"
  std::string_view secondRow;    // "s2" / "s4": the number in "Na řádek:"
  std::string_view caption;      // of the dialog
  std::string_view actionCaption;
  std::string_view actionHint;
};
const RowPickFields& rowPickFields(RowPickFamily family);

// Whether a dialog of the family waits for a row to be picked in the journal.
bool rowPickWaiting(const MainWindowPort& main, RowPickFamily family);

// Ends a family's wait as a close without "Vybrat" does: the flag reads
// "Ukončeno", the main window is switched back on, its commands follow the
// active journal again and the info strip of `journal`, if given, is
// refreshed (which switches its sort panels back on).
void endRowPick(MainWindowPort& main, RowPickFamily family, std::optional<Journal> journal);

class RowPickDialog : public platform::Form {
 public:
  ColumnSet columnSet() const { return set_; }
  RowPickFamily family() const { return family_; }

  platform::Label* Label1 = nullptr;              // "Z řádku:"
  platform::SpinEdit* SpinEdit1 = nullptr;        // the first record number, 1..n
  platform::RadioButton* RadioButton1 = nullptr;  // the next pick goes into SpinEdit1
  platform::Label* Label2 = nullptr;              // "Na řádek:"
  platform::SpinEdit* SpinEdit2 = nullptr;        // the second record number, 1..n
  platform::RadioButton* RadioButton2 = nullptr;  // the next pick goes into SpinEdit2
  platform::Panel* Panel3 = nullptr;              // the black line above the buttons
  platform::Button* Button1 = nullptr;            // "Vybrat"
  platform::Button* Button2 = nullptr;            // the dialog's action
  platform::Button* Button3 = nullptr;            // "Ok"
  // "Zobrazeno" once "Vybrat" was pressed in this showing, else "Akce".
  platform::Label* akce = nullptr;
  // The journal's record count, as text, from the creation on.
  platform::Label* kontrola = nullptr;

  // "Vybrat": stores the state, closes the dialog and leaves the main window
  // waiting for a row.
  void Button1Click(platform::Component* sender = nullptr);
  // "Ok" and Esc close the dialog.
  void Button3Click(platform::Component* sender = nullptr);
  void FormKeyDown(platform::Component* sender, int& key, int shift);
  // Every close: a "Vybrat" starts the wait, anything else ends it.
  void FormClose(platform::Component* sender, platform::CloseAction& action);

  // The opener's steps before the dialog is shown. A fresh opening shows 1
  // and 1 with "Z řádku:" checked; showing it again after a pick restores
  // the stored state with `pickedRecord` in the field whose radio button is
  // checked. Both set the maxima of the main window's row fields to the
  // record count first.
  void showFirstRecords();
  void restorePick(int pickedRecord);

 protected:
  // `rowFieldsLeft` is where the column of row fields and buttons starts.
  RowPickDialog(MainWindowPort& main, ColumnSet set, RowPickFamily family, std::string name, int rowFieldsLeft);

  // The family's own part of the state: stored at "Vybrat", restored after
  // the radio buttons and row numbers when the dialog shows again.
  virtual void storeOwnState() {}
  virtual void restoreOwnState() {}

  // The journal of the dialog's column set, and its companion grid or null.
  platform::StringGrid& journal() const;
  platform::StringGrid* companion() const;
  int records() const;
  // The bottom of the row fields' column, for the dialog's height.
  static constexpr int kRowFieldsBottom = 203;

  MainWindowPort& main_;

 private:
  void setRowMaxima() const;

  ColumnSet set_;
  RowPickFamily family_;
};

}  // namespace kvelbor
