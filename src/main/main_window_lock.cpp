// The program lock: "Zamknout Kvelbor" locks the whole window with a password
// chosen at that moment; while locked every command but the lock command
// itself (now "Odemknout Kvelbor") is off, the journals take no input, and
// every window that shows records has been closed.
#include "datafile/program_lock.h"
#include "main/main_window.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

void TForm1::connectProgramLock() {
  commands.Zamek->onClick = [this](Component* sender) { ZamekClick(sender); };
}

bool TForm1::journalInputBlocked() const { return programLocked_; }

void TForm1::ZamekClick(Component*) {
  if (programLocked_)
    runUnlockDialog(*this, [this] { ReleaseProgramLock(); });
  else
    runLockDialog(*this, [this](bool cover) { ApplyProgramLock(cover); });
}

void TForm1::ApplyProgramLock(bool cover) {
  programLocked_ = true;
  // Nothing that shows records stays open behind the lock.
  recordWindows_.closeAll();
  // Over everything under the tool bars, following the window's size: the
  // tool bars stay, so "Odemknout Kvelbor" is at hand where the lock was
  // given. Covered, the content is no wider than the window, so nothing
  // scrolls from under the cover.
  scrollToLeftEdge();
  if (cover) setScrollWidth(0);
  zobrazstav->setAlign(Align::Client);
  // A 32-pixel font: 24 points on the 96-dpi screen.
  Font& font = zobrazstav->font();
  font.setSize(24);
  font.setStyle(fsBold);
  font.setColor(clRed);
  zobrazstav->setVisible(cover);
  zakazatbClick();
  commands.Nastaveni->setEnabled(true);
  commands.Zamek->setEnabled(true);
  commands.zamek1->setEnabled(true);
  for (MenuItem* item : {commands.nastavenip, commands.smazatm, commands.Heslo}) item->setEnabled(false);
  commands.zamek1->setHint(lockCommandHint(true, CheckBox1->checked(), CheckBox3->checked()));
  commands.Zamek->setCaption("Odemknout Kvelbor");
  // Hidden while locked; a save meanwhile keeps the status area as ticked.
  showStatusArea(commands.Stavovyradek1->checked());
}

void TForm1::ReleaseProgramLock() {
  programLocked_ = false;
  zobrazstav->setVisible(false);
  setScrollWidth(kContentWidth);
  for (MenuItem* item : {commands.nastavenip, commands.smazatm, commands.Heslo}) item->setEnabled(true);
  povolitbClick();
  zakazClick();
  danChange();
  commands.zamek1->setHint(lockCommandHint(false, CheckBox1->checked(), CheckBox3->checked()));
  commands.Zamek->setCaption("Zamknout Kvelbor");
  showStatusArea(commands.Stavovyradek1->checked());
  // The journal shows its current record again, whatever the window's size
  // or scrolling did to it meanwhile.
  if (const std::optional<Journal> journal = activeJournal())
    named<StringGrid>(std::string(journalInfo(*journal).grid))->showCurrentRow();
}

}  // namespace kvelbor
