// The print preview and print commands of the main window.
#include "main/main_window.h"
#include "main/preview_hint_window.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"
#include "printing/print_preview_window.h"
#include "printing/print_sheet_dialog.h"

namespace kvelbor {

using namespace platform;

// While the program is locked, neither the hint nor the preview opens.
void TForm1::Nahledbutton1Click(Component*) {
  if (programLocked()) return;
  // The hint comes before the preview, and only when krizek reads exactly "Ano". The preview opens
  // in either case.
  if (krizek->caption() == "Ano") showPreviewHint(*this);
  openPrintPreview(*this);
}

void TForm1::nahledbutton2Click(Component*) {
  if (programLocked()) return;
  // The tool button's test is the reverse: only an exact "Ne" skips the hint, so any other caption
  // shows it, an empty one included.
  if (krizek->caption() != "Ne") showPreviewHint(*this);
  openPrintPreview(*this);
}

void TForm1::TiskClick(Component*) { openPrintSheetDialog(*this); }

void TForm1::connectPrinting() {
  // The command objects must already exist here, since their handlers are assigned straight into
  // them.
  commands.Nahledbutton1->onClick = [this](Component* sender) { Nahledbutton1Click(sender); };
  commands.nahledbutton2->onClick = [this](Component* sender) { nahledbutton2Click(sender); };
  commands.Tisk->onClick = [this](Component* sender) { TiskClick(sender); };
}

}  // namespace kvelbor
