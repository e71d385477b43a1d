/*
 * Builds the startup splash window from a control table and two timers. One timer steps the
 * progress bar every 16 ms. The other stops both timers and closes the window after a fixed delay.
 */
#include "main/splash_window.h"

#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Label,
     .name = "verze",
     .caption = " 1.4 ",
     .bounds = {130, 70, 92, 40},
     .font = {.name = "Arial", .size = 28, .style = fsBold, .color = clBlue}},
    {.kind = ControlKind::Label, .name = "spoustim", .caption = ". . . Spouštím . . .", .bounds = {120, 180, 112, 13}},
    {.kind = ControlKind::ProgressBar, .name = "ProgressBar1", .bounds = {16, 220, 320, 16}},
};

}  // namespace

Tlogo::Tlogo(const std::string& windowsFamily) : Form("logo") {
  // Nominally, 70 steps at 16 ms take 1120 ms, so the bar fills before the close at 1800 ms; on
  // "9X", 58 steps take 928 ms of the 4400 ms.
  const bool slow = windowsFamily == "9X";
  setBorderStyle(BorderStyle::None);
  setFormStyle(FormStyle::StayOnTop);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 352, 258);
  setColor(clWhite);
  setKeyPreview(true);
  // With key preview on, zeroing the key in both handlers discards every keystroke before the
  // controls see it.
  onKeyDown = [](Component*, int& key, int) { key = 0; };
  onKeyPress = [](Component*, char32_t& key) { key = 0; };

  buildControls(*this, kControls)
      .bind(verze, "verze")
      .bind(spoustim, "spoustim")
      .bind(ProgressBar1, "ProgressBar1");
  ProgressBar1->setSmooth(true);
  ProgressBar1->setMax(slow ? 58 : 70);

  Timer1 = &make<Timer>("Timer1");
  Timer1->setInterval(16);
  Timer1->onTimer = [this](Component*) { ProgressBar1->setPosition(ProgressBar1->position() + 1); };

  Timer2 = &make<Timer>("Timer2");
  Timer2->setInterval(slow ? 4400 : 1800);
  Timer2->onTimer = [this](Component*) {
    // Both timers stop before close(), so no further tick reaches the closing window.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    close();
  };
}

}  // namespace kvelbor
