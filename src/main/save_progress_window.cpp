/*
 * Builds the save progress window: a label and a bar from a control table, and a timer that moves
 * the bar one step per tick. At kSteps the timer stops, the bar goes back to 0 and the window
 * closes; showing the window starts the timer.
 */
#include "main/save_progress_window.h"

#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Label,
     .name = "Label1",
     .caption = ". . . Ukládám soubor . . .",
     .bounds = {88, 12, 124, 13}},
    {.kind = ControlKind::ProgressBar, .name = "delka", .bounds = {16, 36, 268, 16}},
};

}  // namespace

Tstavukladani::Tstavukladani() : Form("stavukladani") {
  setCaption("Stav ukládání");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 300, 90);

  buildControls(*this, kControls).bind(Label1, "Label1").bind(delka, "delka");
  // A maximum of kSteps makes a full bar the signal to close.
  delka->setMax(kSteps);

  Timer1 = &make<Timer>("Timer1");
  Timer1->setInterval(1);
  // The timer stays off until onShow, so no tick runs before the window appears.
  Timer1->setEnabled(false);
  Timer1->onTimer = [this](Component*) {
    delka->setPosition(delka->position() + 1);
    if (delka->position() < kSteps) return;
    Timer1->setEnabled(false);
    // The bar is reset before closing, so the next time the window is shown it starts empty.
    delka->setPosition(0);
    close();
  };
  onShow = [this](Component*) { Timer1->setEnabled(true); };
}

}  // namespace kvelbor
