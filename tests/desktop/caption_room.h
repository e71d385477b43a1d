#pragma once

#include <string>
#include <vector>

namespace kvelbor::desktop {
class FormWindow;
}

namespace kvelbor::desktop::testing {

// A fixed text that its widget draws cut: wider (or taller) than the room the
// widget gives it, measured in the font the widget draws with.
struct CutCaption {
  std::string control;
  std::string text;
  int needs = 0;  // pixels the text takes
  int has = 0;    // pixels the widget gives it
  bool vertical = false;
};

// Every visible caption of the window's controls that does not fit: labels,
// panels, check boxes, radio buttons, push and flat buttons, group box
// titles, the items of drop-down lists and the fields of status bars. A label that sizes itself to its text is measured
// against the width it was laid out with, so that it does not run under the
// control beside it.
std::vector<CutCaption> cutCaptions(const FormWindow& window);

std::string describe(const CutCaption& cut);

}  // namespace kvelbor::desktop::testing
