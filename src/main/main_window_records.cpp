// The record entry commands of the main window: a new record, the edit of
// the current record, and the record text preset editor.
#include <optional>
#include <string>

#include "journal/journal_rows.h"
#include "main/main_window.h"
#include "platform/ui/menu_item.h"
#include "records/entry_form_dispatch.h"
#include "records/preset_editor.h"
#include "records/record_chooser.h"

namespace kvelbor {

using namespace platform;

void TForm1::connectRecordEntry() {
  commands.Novyzaznam->onClick = [this](Component* sender) { NovyzaznamClick(sender); };
  commands.Editovatzaznam->onClick = [this](Component* sender) { EditovatzaznamClick(sender); };
  commands.editor1->onClick = [this](Component* sender) { editor1Click(sender); };
}

void TForm1::NovyzaznamClick(Component*) { OpenRecordChooser(*this); }

void TForm1::EditovatzaznamClick(Component*) {
  const std::optional<ColumnSet> set = activeColumnSet();
  if (!set) return;
  // The spare row is no record.
  const StringGrid& journal = *named<StringGrid>(std::string(columnSetInfo(*set).grid));
  if (journal.row() >= recordCount(journal)) return;
  OpenEditRecordForm(*this, *set);
}

void TForm1::editor1Click(Component*) { OpenTextPresetEditor(*this); }

}  // namespace kvelbor
