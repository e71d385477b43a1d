/*
 * Builds the window caption from the window's state texts, keeping the last texts whenever a
 * switch holds an unknown value.
 */
#include "main/window_title.h"

#include "journal/program_name.h"
#include "journal/state_texts.h"

namespace kvelbor {

namespace {

constexpr std::string_view on = state::kOn;
constexpr std::string_view off = state::kOff;

bool known(std::string_view option) { return option == on || option == off; }

}  // namespace

WindowTitle composeWindowTitle(const WindowTitleInput& in) {
  WindowTitle out{std::string(in.ndphtext), std::string(in.titulek)};
  // The VAT text is set before the option check, so a known `ndph` still updates `ndphtext` even
  // when the title is kept.
  if (in.ndph == "0") out.ndphtext = "Plátci DPH";
  if (in.ndph == "1") out.ndphtext = "Neplátci DPH";
  if (!known(in.tndphlabel) || !known(in.cjslabel)) return out;

  std::string title(programName());
  if (in.tndphlabel == on) title += " [ " + out.ndphtext + " ]";
  title += " - ";
  // With both options on and `ndph` "1", the title becomes "<program name> [ Neplátci DPH ] -
  // <full path>".
  title += in.cjslabel == on ? in.ccesta : in.zcesta;
  out.titulek = std::move(title);
  return out;
}

}  // namespace kvelbor
