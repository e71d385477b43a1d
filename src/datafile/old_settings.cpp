/*
 * Reads the view and program settings of an older generation's INI file into OldSettings. Key
 * names and which keys exist differ by generation. In 1.3 the toolbar keys are spelled with
 * "panel", and that generation also has an information strip and a second status-line colour. A
 * 1.0 file keeps no colours at all, so fixed system colours are used for it.
 */
#include "datafile/old_settings.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/io/ini_file.h"

namespace kvelbor {

using platform::Alignment;

namespace {

constexpr std::string_view kView = "Zobrazení";
constexpr std::string_view kProgram = "Nastavení programu";

struct AlignmentKey {
  std::string_view key;
  Alignment alignment;
};

}  // namespace

OldSettings readOldSettings(const std::string& path, FileGeneration generation) {
  const platform::IniFile ini(path);
  const bool v13 = generation == FileGeneration::V1_3;
  OldSettings s;
  s.standardToolBar = ini.readBool(kView, v13 ? "panel ( Standardní )" : "Toolbar ( Standardní )", true);
  s.formatToolBar = ini.readBool(kView, v13 ? "panel ( Formát )" : "Toolbar ( Formát )", true);
  s.statusLine = ini.readBool(kView, "Stavový řádek", true);
  // infoStrip stays none unless the key exists, so a missing key is told apart from an empty
  // value.
  if (v13 && ini.valueExists(kView, "panel ( Informace )"))
    s.infoStrip = ini.readString(kView, "panel ( Informace )", "");

  // The first flag on decides; the versions looked at them in different orders.
  const AlignmentKey left{"Zarovnání vlevo", Alignment::Left};
  const AlignmentKey centre{"Zarovnání na střed", Alignment::Center};
  const AlignmentKey right{"Zarovnání vpravo", Alignment::Right};
  // Each flag defaults to true, so with no keys present Left wins in both orders. If only the
  // right and centre flags are on, 1.3 picks Center and the older generations pick Right.
  const std::array<AlignmentKey, 3> order = v13 ? std::array{left, centre, right} : std::array{left, right, centre};
  for (const AlignmentKey& flag : order) {
    if (ini.readBool(kProgram, flag.key, true)) {
      s.alignment = flag.alignment;
      break;
    }
  }
  s.fontName = ini.readString(kProgram, "Písmo", "");
  s.bold = ini.readBool(kProgram, "Tučné", true);
  s.italic = ini.readBool(kProgram, "Kurzíva", true);
  s.underline = ini.readBool(kProgram, "podtržené", true);

  if (generation == FileGeneration::V1_0) {
    s.currentRecord = platform::clHighlight;
    s.statusLine1 = s.statusLine2 = platform::clBtnFace;
    s.font = platform::clBlack;
  } else {
    s.currentRecord = ini.readInteger(kProgram, "Barva označeného řádku", 0);
    s.statusLine1 = ini.readInteger(kProgram, "Barva stavového řádku", 0);
    s.statusLine2 = v13 ? ini.readInteger(kProgram, "Barva stavového řádku2", 0) : s.statusLine1;
    s.font = ini.readInteger(kProgram, "Barva písma", 0);
  }
  return s;
}

}  // namespace kvelbor
