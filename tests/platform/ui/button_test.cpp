/*
 * Tests for Button. A click runs onClick before any non-zero modal result is handed to the owning
 * form. A user click is dropped when the button or a parent is disabled or hidden, while a click
 * from code still runs. An exception from a user click is reported through the application and
 * leaves the form's modal result untouched.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

TEST(Button, ClickRunsOnClickThenHandsANonZeroModalResultToItsForm) {
  struct Case {
    int modalResult;
    bool byUser;
    int expectedFormResult;
  };
  // mrNone leaves the form's result alone whether code or the user clicks; any other value reaches
  // the form either way.
  const Case cases[] = {
      {mrNone, false, mrNone}, {mrNone, true, mrNone}, {mrOk, false, mrOk},
      {mrOk, true, mrOk},      {mrCancel, true, mrCancel},
  };
  for (const Case& c : cases) {
    Form form;
    form.show();
    Button& button = form.make<Button>("ok");
    button.setModalResult(c.modalResult);
    int clicks = 0;
    int resultSeenByHandler = -1;
    button.onClick = [&](Component* sender) {
      EXPECT_EQ(sender, &button);
      ++clicks;
      resultSeenByHandler = form.modalResult();
    };
    if (c.byUser)
      button.userClick();
    else
      button.click();
    EXPECT_EQ(clicks, 1) << c.modalResult << " user " << c.byUser;
    EXPECT_EQ(resultSeenByHandler, mrNone) << "the handler runs before the result is set";
    EXPECT_EQ(form.modalResult(), c.expectedFormResult);
  }
}

TEST(Button, UserClickOnADisabledButtonRunsNothingWhileCodeStillCan) {
  struct Case {
    bool enabled;
    bool parentEnabled;
    bool parentVisible;
    int userClicks;
  };
  // Only the first case lets the user click through; disabling the button or its holder, or hiding
  // the holder, each block it.
  const Case cases[] = {
      {true, true, true, 1}, {false, true, true, 0}, {true, false, true, 0}, {true, true, false, 0}};
  for (const Case& c : cases) {
    Form form;
    form.show();
    Control& holder = form.make<Control>("holder");
    Button& button = holder.make<Button>("hidden command");
    button.setModalResult(mrOk);
    button.setEnabled(c.enabled);
    holder.setEnabled(c.parentEnabled);
    holder.setVisible(c.parentVisible);
    int clicks = 0;
    button.onClick = [&](Component*) { ++clicks; };
    button.userClick();
    EXPECT_EQ(clicks, c.userClicks);
    EXPECT_EQ(form.modalResult(), c.userClicks ? mrOk : mrNone);
    // A click from code ignores enabled and visible, so the count rises by one in every case.
    button.click();
    EXPECT_EQ(clicks, c.userClicks + 1) << "code runs a disabled button's click";
  }
}

TEST(Button, AnExceptionFromAUserClickIsReportedAndAbandonsTheRest) {
  testing::TestDesktop desktop;
  Application app(desktop);
  app.setTitle("Kvelbor 1.4");
  Form& form = app.createForm<Form>("form");
  form.show();
  Button& button = form.make<Button>("ok");
  button.setModalResult(mrOk);
  button.onClick = [](Component*) { throw std::runtime_error("Kliknuto mimo"); };

  // The throw happens inside onClick, so the step that would hand mrOk to the form is never
  // reached.
  button.userClick();

  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Kliknuto mimo");
  EXPECT_EQ(desktop.messages[0].caption, "Kvelbor 1.4");
  EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(form.modalResult(), mrNone);
}

}  // namespace
}  // namespace kvelbor::platform
