/*
 * Builds and drives the move dialog of one column set on top of RowPickDialog, adding two hidden
 * spin edits. Button2Click reads the two picked record numbers, writes the source row and a target
 * into the hidden fields, runs moveRecord on the journal and its companion and reports the result.
 * storeOwnState copies the hidden fields into the main window's shlavni1 and shlavni2, and
 * restoreOwnState reads them back for each field whose radio button is not checked.
 */
#include "exchange/move_dialog.h"

#include <array>
#include <string>

#include "exchange/record_move.h"
#include "journal/main_window_port.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr std::array<std::string_view, 9> kFormNames = {
    "presun",         "presunpolozka1", "presunpolozka2", "presunpolozka3", "presunpolozka4",
    "presunpolozka5", "presunn",        "presunppon",     "presunppnn",
};

// Hidden controls given only a kind and a name.
constexpr ControlDescription kWorkFields[] = {
    {.kind = ControlKind::SpinEdit, .name = "SpinEdit3", .visible = false},
    {.kind = ControlKind::SpinEdit, .name = "SpinEdit4", .visible = false},
};

template <ColumnSet Set>
MoveDialog& makeDialog(Component& owner, MainWindowPort& main) {
  return owner.make<MoveDialogOf<Set>>(main);
}

constexpr std::array<MoveDialog& (*)(Component&, MainWindowPort&), 9> kMakers = {
    makeDialog<ColumnSet::NonPayerTaxBase3>, makeDialog<ColumnSet::NonPayerTaxBase4>,
    makeDialog<ColumnSet::NonPayerTaxBase5>, makeDialog<ColumnSet::NonPayerTaxBase6>,
    makeDialog<ColumnSet::NonPayerTaxBase7>, makeDialog<ColumnSet::NonPayerTaxBase8>,
    makeDialog<ColumnSet::NonPayerNonTax>,   makeDialog<ColumnSet::PayerTaxBase>,
    makeDialog<ColumnSet::PayerNonTax>,
};

}  // namespace

MoveDialog::MoveDialog(MainWindowPort& main, ColumnSet set)
    : RowPickDialog(main, set, RowPickFamily::Move, std::string(kFormNames.at(static_cast<std::size_t>(set))), 0) {
  // Unbounded: minimum and maximum 0.
  buildControls(*this, kWorkFields).bind(SpinEdit3, "SpinEdit3").bind(SpinEdit4, "SpinEdit4");
  // Both start at 0 so a store before any move writes 0.
  for (SpinEdit* spin : {SpinEdit3, SpinEdit4}) spin->setValue(0);
  Button2->onClick = [this](Component* s) { Button2Click(s); };
}

void MoveDialog::Button2Click(Component*) {
  const int from = SpinEdit1->value();
  const int to = SpinEdit2->value();
  // Record number from becomes its 0-based row: record 3 stores 2.
  SpinEdit3->setValue(from - 1);
  // Moving record 3 to 7 stores 7; moving record 7 to 3 stores 2.
  SpinEdit4->setValue(from < to ? to : to - 1);
  // The hidden fields are set before the move, so they change even when the numbers match or
  // moveRecord throws.
  if (moveRecord(journal(), companion(), from, to) == MoveOutcome::SameRow) {
    main_.app().messageBox("Číslo ( z řádku ) a číslo ( na řádek ) jsou shodné, přesunutí nelze provést", "Chyba",
                           MessageButtons::Ok, MessageIcon::Error);
    return;
  }
  // Only a completed move marks the document modified.
  main_.markDocumentModified();
  main_.app().messageBox("Přesunutí záznamů je dokončeno", "Informace", MessageButtons::Ok,
                         MessageIcon::Information);
}

void MoveDialog::storeOwnState() {
  main_.component<SpinEdit>("shlavni1").setValue(SpinEdit3->value());
  main_.component<SpinEdit>("shlavni2").setValue(SpinEdit4->value());
}

void MoveDialog::restoreOwnState() {
  // Each field is restored independently, and only while its own radio button is unchecked.
  if (!RadioButton1->checked()) SpinEdit3->setValue(main_.component<SpinEdit>("shlavni1").value());
  if (!RadioButton2->checked()) SpinEdit4->setValue(main_.component<SpinEdit>("shlavni2").value());
}

MoveDialog& createMoveDialog(Component& owner, MainWindowPort& main, ColumnSet set) {
  return kMakers.at(static_cast<std::size_t>(set))(owner, main);
}

}  // namespace kvelbor
