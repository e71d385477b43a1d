#pragma once

// The settings files that older versions of the program kept beside a data
// file (see older_generations.h for their names). They are only read: the
// view switches, the journal font, its style and alignment and the display
// colours are taken over when an older data file is opened. Their column
// totals are not, since the totals are always summed from the records.

#include <optional>
#include <string>

#include "datafile/older_generations.h"
#include "platform/ui/alignment.h"
#include "platform/ui/color.h"

namespace kvelbor {

struct OldSettings {
  // [Zobrazení]
  bool standardToolBar = true;
  bool formatToolBar = true;
  bool statusLine = true;
  std::optional<std::string> infoStrip;  // 1.3 only: `stavnaliste`; none keeps it
  // [Nastavení programu]: the journal alignment, none when every flag is off.
  std::optional<platform::Alignment> alignment;
  bool bold = true;
  bool italic = true;
  bool underline = true;
  std::string fontName;
  platform::Color currentRecord = 0;
  platform::Color statusLine1 = 0;
  platform::Color statusLine2 = 0;
  platform::Color font = 0;
};

// Reads the settings file of an older generation (1.0, 1.1-1.2 or 1.3). A
// missing file or key gives the defaults above; a 1.0 file has no colours
// and gives the highlight colour for the current record, the button face for
// the status line and black for the font.
OldSettings readOldSettings(const std::string& path, FileGeneration generation);

}  // namespace kvelbor
