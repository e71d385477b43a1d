/*
 * Tests for ColorButton. A palette pick, the automatic colour or an accepted dialog each set both
 * the active and the target colour, while the face keeps both colours as they are; every one of
 * them runs onClick. A cancelled dialog changes nothing and runs nothing. Setting colours from
 * code is silent, and a disabled button takes no pick.
 */
#include "platform/ui/color_button.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

TEST(ColorButton, ChoosingSetsBothColoursAndRunsOnClickLikeTheFace) {
  enum class Act { Face, Pick, Automatic, OtherAccepted, OtherCancelled };
  struct Case {
    Act act;
    Color expectedActive;
    Color expectedTarget;
    int expectedClicks;
  };
  // Current colour red, target navy, automatic colour black.
  const Case cases[] = {
      {Act::Face, clRed, clNavy, 1},
      {Act::Pick, clGreen, clGreen, 1},
      {Act::Automatic, clBlack, clBlack, 1},
      {Act::OtherAccepted, 0x123456, 0x123456, 1},
      {Act::OtherCancelled, clRed, clNavy, 0},
  };
  for (const Case& c : cases) {
    testing::TestDesktop desktop;
    Application app(desktop);
    Form& form = app.createForm<Form>("main");
    form.show();
    ColorButton& button = form.make<ColorButton>("barvapns");
    button.setActiveColor(clRed);
    button.setTargetColor(clNavy);
    button.setAutomaticColor(clBlack);
    int clicks = 0;
    Color seen = -1;
    button.onClick = [&](Component*) {
      ++clicks;
      seen = button.activeColor();
    };
    // The test desktop answers the colour dialog only when colorAnswer is set; left unset, the
    // dialog counts as cancelled.
    if (c.act == Act::OtherAccepted) desktop.colorAnswer = 0x123456;

    switch (c.act) {
      case Act::Face: button.userClick(); break;
      case Act::Pick: button.userPickColor(clGreen); break;
      case Act::Automatic: button.userPickAutomatic(); break;
      case Act::OtherAccepted:
      case Act::OtherCancelled: button.userPickOtherColor(); break;
    }

    EXPECT_EQ(button.activeColor(), c.expectedActive) << static_cast<int>(c.act);
    EXPECT_EQ(button.targetColor(), c.expectedTarget) << static_cast<int>(c.act);
    EXPECT_EQ(clicks, c.expectedClicks) << static_cast<int>(c.act);
    if (clicks) {
      EXPECT_EQ(seen, c.expectedActive) << "the handler applies the new colour";
    }
    // Each dialog case records exactly one preset: the active colour at the moment the dialog
    // opened.
    if (c.act == Act::OtherAccepted || c.act == Act::OtherCancelled) {
      ASSERT_EQ(desktop.colorDialogPresets.size(), 1u);
      EXPECT_EQ(desktop.colorDialogPresets[0], clRed) << "the dialog opens with the current colour";
    }
  }
}

TEST(ColorButton, SettingColoursFromCodeRunsNothingAndADisabledButtonTakesNoPick) {
  ColorButton button;
  int clicks = 0;
  button.onClick = [&](Component*) { ++clicks; };
  button.setActiveColor(clBlue);
  button.setTargetColor(clBlue);
  EXPECT_EQ(clicks, 0);
  // A disabled button ignores the palette pick below, so the active colour stays blue and no click
  // runs.
  button.setEnabled(false);
  button.userPickColor(clRed);
  EXPECT_EQ(button.activeColor(), clBlue);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kvelbor::platform
