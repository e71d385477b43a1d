// The record entry commands of the main window: a new record, the edit of
// the current record, and the record text preset editor.
#include "main/main_window.h"
#include "platform/ui/menu_item.h"
#include "records/preset_editor.h"

namespace kvelbor {

using namespace platform;

void TForm1::connectRecordEntry() {
  commands.editor1->onClick = [this](Component* sender) { editor1Click(sender); };
}

void TForm1::editor1Click(Component*) { OpenTextPresetEditor(*this); }

}  // namespace kvelbor
