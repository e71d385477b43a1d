#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A colour drop-down button. It keeps two colours: the current colour (shown
// on the face and applied by its click handler) and the target colour (the
// one its palette marks when it opens). The palette offers a fixed set of
// colours, "Automatická" (the button's own default colour) and
// "&Další barvy..." (the colour dialog). Choosing a colour sets both colours
// and runs OnClick, as pressing the face does. Setting colours from code runs
// nothing.
class ColorButton : public Control {
 public:
  static constexpr const char* automaticCaption = "Automatická";
  static constexpr const char* otherColorsCaption = "&Další barvy...";

  explicit ColorButton(std::string name = {});

  Color activeColor() const { return activeColor_; }
  void setActiveColor(Color c) { activeColor_ = c; }
  Color targetColor() const { return targetColor_; }
  void setTargetColor(Color c) { targetColor_ = c; }
  Color automaticColor() const { return automaticColor_; }
  void setAutomaticColor(Color c) { automaticColor_ = c; }
  bool flat() const { return flat_; }
  void setFlat(bool f) { flat_ = f; }

  // The colours of the palette, in the order shown.
  static const std::vector<Color>& paletteColors();

  // The user chooses a colour in the palette, or "Automatická".
  void userPickColor(Color c);
  void userPickAutomatic();
  // The user chooses "Další barvy...": the colour dialog opens with the
  // current colour; OK chooses its colour, Cancel changes nothing.
  void userPickOtherColor();

 private:
  void choose(Color c);

  Color activeColor_ = clBlack;
  Color targetColor_ = clBlack;
  Color automaticColor_ = clBlack;
  bool flat_ = false;
};

}  // namespace kvelbor::platform
