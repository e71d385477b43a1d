/*
 * Builds each tool bar item's hint from its table row and the three hint options, and sets it on
 * the item's control.
 */
#include "main/tool_bar_hints.h"

#include "main/main_window_commands.h"
#include "main/tool_bar_items.h"
#include "platform/text/compare.h"
#include "platform/ui/control.h"

namespace kvelbor {

std::string toolBarHint(const ToolBarItem& item, HintOptions options) {
  // Without names every hint is empty, whatever the other options. With short cuts and capitals,
  // "Uložit" becomes "ULOŽIT ( CTRL+S )".
  if (!options.names) return {};
  std::string hint(item.hint);
  if (options.shortCuts) hint += item.shortCutSuffix;
  return options.capitals ? platform::czechUpper(hint) : hint;
}

void applyToolBarHints(MainWindowCommands& c, HintOptions options) {
  for (const ToolBarItem& item : toolBarItems()) toolBarItemControl(c, item.flag).setHint(toolBarHint(item, options));
}

}  // namespace kvelbor
