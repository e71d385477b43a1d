// The record exchange and move commands of the main window, and its side of
// their row-picking protocol: showing a waiting dialog again after a click on
// the journal, and giving up a wait.
#include <optional>

#include "exchange/row_pick_commands.h"
#include "main/main_window.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

void TForm1::connectRecordExchange() {
  commands.Vymenadat->onClick = [this](Component* sender) { VymenadatClick(sender); };
  commands.presunz->onClick = [this](Component* sender) { presunzClick(sender); };
}

// The program lock will block these dialogs through journalInputBlocked().
bool TForm1::recordDialogsAllowed() const { return !journalInputBlocked(); }

void TForm1::VymenadatClick(Component*) {
  if (!recordDialogsAllowed()) return;
  if (const std::optional<ColumnSet> set = activeColumnSet()) OpenRowPickDialog(*this, RowPickFamily::Exchange, *set);
}

void TForm1::presunzClick(Component*) {
  if (!recordDialogsAllowed()) return;
  if (const std::optional<ColumnSet> set = activeColumnSet()) OpenRowPickDialog(*this, RowPickFamily::Move, *set);
}

void TForm1::ReopenMoveDialog(ColumnSet set) {
  if (recordDialogsAllowed()) ShowWaitingRowPickDialog(*this, RowPickFamily::Move, set);
}

void TForm1::ReopenExchangeDialog(ColumnSet set) {
  if (recordDialogsAllowed()) ShowWaitingRowPickDialog(*this, RowPickFamily::Exchange, set);
}

bool TForm1::rowPickWaiting() const {
  return kvelbor::rowPickWaiting(*this, RowPickFamily::Exchange) || kvelbor::rowPickWaiting(*this, RowPickFamily::Move);
}

bool TForm1::CancelRowPick() { return kvelbor::CancelRowPick(*this, activeJournal()); }

}  // namespace kvelbor
