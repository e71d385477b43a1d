// Which commands of the main window are enabled: the record commands that
// follow the active journal and the document's name, the whole-window
// disable and enable around a row pick or the program lock, and the mirror
// of the edit command that other windows read.
#include <optional>
#include <string_view>

#include "main/command_sets.h"
#include "journal/journal_rows.h"
#include "main/main_window.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr std::string_view kUnnamedDocument = "Nový.ucet";

// Whether command enabling switches a record command on.
struct EnablingState {
  int records = 0;         // of the active journal; 0 when no journal is active
  bool taxBase = false;    // the active journal is a tax-base journal
  bool named = false;      // the document has a name of its own
};

bool enabledByCommandEnabling(std::string_view caption, const EnablingState& state) {
  // The commands that act on one record wait for a click on a record.
  if (caption == "Editovat záznam" || caption == "Smazat záznam" || caption == "Příjmový, výdajový doklad")
    return false;
  if (caption == "Uložit") return state.named;
  if (caption == "Výměna dat mezi záznamy" || caption == "Přesouvání záznamů") return state.records >= 2;
  if (caption == "Výpis") return state.taxBase && state.records >= 1;
  return state.records >= 1;
}

void setEnabledEverywhere(const RecordCommand& command, bool enabled) {
  command.toolButton->setEnabled(enabled);
  command.menuItem->setEnabled(enabled);
  if (command.popupItem) command.popupItem->setEnabled(enabled);
}

}  // namespace

void TForm1::zakazClick(Component*) {
  EnablingState state;
  // Saving in place needs a name: neither the short nor the full name may be
  // the unnamed document's.
  state.named = zcesta->caption() != kUnnamedDocument && ccesta->caption() != unnamedDocumentPath();
  if (const std::optional<Journal> active = journalFor(ndph->caption(), commands.dan->itemIndex())) {
    state.records = recordCount(*named<StringGrid>(std::string(journalInfo(*active).grid)));
    state.taxBase = *active == Journal::NonPayerTaxBase || *active == Journal::PayerTaxBase;
  }
  for (const RecordCommand& command : recordCommands(commands))
    setEnabledEverywhere(command, enabledByCommandEnabling(command.caption, state));
  scrollToLeftEdge();
}

void TForm1::zakazatbClick(Component*) {
  setWholeWindowCommandsEnabled(commands, false);
  // The header panels that sort; panel1 and the payer and non-tax panels
  // beyond them stay as they are.
  for (Panel* panel : {Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9, Panel12, Panel13, Panel14,
                       Panel15, Panel16})
    panel->setEnabled(false);
}

// The header panels stay disabled: the caller's info strip refresh enables
// those of the shown journal while it holds a record.
void TForm1::povolitbClick(Component*) { setWholeWindowCommandsEnabled(commands, true); }

void TForm1::Timer5Timer(Component*) { klikbutton->setEnabled(commands.editovatzaznam1->enabled()); }

}  // namespace kvelbor
