#pragma once

#include <string>
#include <string_view>

namespace kvelbor {

// The state texts the window title is built from, as the window holds them.
struct WindowTitleInput {
  std::string_view ndph;        // "1" non-payer, "0" payer
  std::string_view ndphtext;    // the VAT part of the title as last built
  std::string_view tndphlabel;  // "Aktivováno": the title shows the VAT mode
  std::string_view cjslabel;    // "Aktivováno": the full path instead of the file name
  std::string_view zcesta;      // the document's file name
  std::string_view ccesta;      // the document's full path
  std::string_view titulek;     // the title as last built
};

struct WindowTitle {
  std::string ndphtext;  // "Plátci DPH" or "Neplátci DPH"
  std::string titulek;   // the window caption, e.g. "Kvelbor [ Neplátci DPH ] - Nový.ucet"
};

// Builds the title: "Kvelbor [ <VAT mode> ] - <name>" with the VAT mode
// shown, "Kvelbor - <name>" without, the name being the file name or, with
// the full-path option, the full path. A VAT switch other than "0" and "1"
// keeps the VAT text, and option values other than "Aktivováno" and
// "Zrušeno" keep the last title. The window shows `titulek` as its caption;
// the task-bar title is programNameVersion() whatever the document.
WindowTitle composeWindowTitle(const WindowTitleInput& in);

}  // namespace kvelbor
