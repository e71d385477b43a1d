#include <QApplication>
#include <QPalette>
#include <functional>
#include <string>

#include "desktop_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/color.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/speed_button.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

// A control of each kind, inside a panel with a font colour of its own.
struct DisabledCase {
  const char* name;
  std::function<Control&(Panel& holder)> make;
  QPalette::ColorRole textRole;
  // Whether the kind shows a disabled look at all.
  bool greys;
};

void PrintTo(const DisabledCase& c, std::ostream* os) { *os << c.name; }

template <typename T>
std::function<Control&(Panel&)> maker() {
  return [](Panel& holder) -> Control& { return holder.make<T>(std::string("Control1")); };
}

class DisabledLookTest : public testing::DesktopTest, public ::testing::WithParamInterface<DisabledCase> {};

// A disabled control shows the style's disabled text while an enabled one
// shows its font colour; the colour of the panel around it does not leak in.
TEST_P(DisabledLookTest, DisabledControlsKeepTheStylesDisabledText) {
  const DisabledCase& c = GetParam();
  constexpr Color kRed = 255;
  constexpr Color kBlue = 16711680;
  Form& form = app.createForm<Form>("Form1");
  form.setClientWidth(300);
  form.setClientHeight(200);
  Panel& holder = form.make<Panel>("Holder");
  holder.setBounds(0, 0, 300, 200);
  holder.font().setColor(kRed);
  Control& control = c.name == std::string("Panel") ? static_cast<Control&>(holder) : c.make(holder);
  control.setBounds(10, 10, 120, 25);
  control.font().setColor(kBlue);
  control.setEnabled(false);
  form.show();
  QWidget* w = widgetOf(control);
  ASSERT_NE(w, nullptr);

  const QPalette shown = w->palette();
  const QColor blue = qtColor(kBlue);
  EXPECT_EQ(shown.color(QPalette::Active, c.textRole), blue);
  EXPECT_EQ(shown.color(QPalette::Inactive, c.textRole), blue);
  if (c.greys) {
    const QColor styleGrey = QApplication::palette(w).color(QPalette::Disabled, c.textRole);
    EXPECT_NE(styleGrey, blue);
    EXPECT_EQ(shown.color(QPalette::Disabled, c.textRole), styleGrey);
  } else {
    EXPECT_EQ(shown.color(QPalette::Disabled, c.textRole), blue);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DisabledLookTest,
    ::testing::Values(DisabledCase{"Button", maker<Button>(), QPalette::ButtonText, true},
                      DisabledCase{"CheckBox", maker<CheckBox>(), QPalette::WindowText, true},
                      DisabledCase{"RadioButton", maker<RadioButton>(), QPalette::WindowText, true},
                      DisabledCase{"Label", maker<Label>(), QPalette::WindowText, true},
                      DisabledCase{"SpeedButton", maker<SpeedButton>(), QPalette::ButtonText, true},
                      DisabledCase{"Edit", maker<Edit>(), QPalette::Text, true},
                      // A closed drop-down list shows its item in the button text.
                      DisabledCase{"ComboBox", maker<ComboBox>(), QPalette::ButtonText, true},
                      DisabledCase{"GroupBox", maker<GroupBox>(), QPalette::WindowText, true},
                      // A panel's Enabled only stops its clicks.
                      DisabledCase{"Panel", nullptr, QPalette::WindowText, false}),
    [](const ::testing::TestParamInfo<DisabledCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvelbor::desktop
