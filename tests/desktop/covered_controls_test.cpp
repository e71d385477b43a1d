// A control that another lies over, on the screen: the cover is what the
// user sees and clicks there, whichever of them showed first, and real keys
// never reach what lies under it.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "main_window_desktop.h"
#include "platform/io/ini_file.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/spin_edit.h"
#include "settings/settings_dialog.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;

class CoveredControlsTest : public testing::MainWindowDesktopTest {
 protected:
  // The widget the user meets at the middle of the control's place.
  QWidget* widgetAtPlaceOf(Control& control) {
    desktop.refresh();
    settle();
    QWidget* own = widgetOf(control);
    QWidget* window = control.form() ? windowOf(*control.form()) : nullptr;
    if (!own || !window) return nullptr;
    return window->childAt(own->mapTo(window, own->rect().center()));
  }
  static bool within(const QWidget* widget, const QWidget* outer) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
      if (w == outer) return true;
    return false;
  }
};

// A cover laid over a field before the field first shows stays over it: the
// field's late widget goes under the cover, not over it.
TEST_F(CoveredControlsTest, ACoverStaysOverAFieldThatShowsAfterIt) {
  Form& form = app.createForm<Form>("Covered");
  form.setClientWidth(300);
  form.setClientHeight(120);
  Edit& field = form.make<Edit>("field");
  field.setBounds(10, 40, 100, 21);
  field.setTabStop(true);
  field.setVisible(false);
  Panel& cover = form.make<Panel>("cover");
  cover.setBounds(0, 36, 300, 30);
  cover.setCaption("zakryto");
  Button& other = form.make<Button>("other");
  other.setBounds(10, 80, 75, 25);
  other.setTabStop(true);
  form.show();
  settle();
  desktop.userAction([&] { field.setVisible(true); });
  QWidget* met = widgetAtPlaceOf(field);
  ASSERT_NE(met, nullptr);
  EXPECT_TRUE(within(met, widgetOf(cover))) << "the field shows over its cover";
  EXPECT_FALSE(within(met, widgetOf(field)));
  // Without the cover the field is what the user meets there.
  desktop.userAction([&] { cover.setVisible(false); });
  EXPECT_TRUE(within(widgetAtPlaceOf(field), widgetOf(field)));
  form.hide();
  settle();
}

// "Plátci DPH" picked in the settings: Tab with real keys goes round the
// whole dialog and never stops on the covered item count or its "Výchozí";
// a digit typed at every stop, and after a click at the count's place,
// leaves the count as it was, in the window and in "Nastavení.ini".
TEST_F(CoveredControlsTest, TheCoveredItemCountTakesNoKeys) {
  TForm1& main = startMainWindow();
  ASSERT_EQ(main.pocetp->caption(), "3");
  std::vector<std::string> stops;
  bool qtFocusUnder = false;
  bool clickMetCover = false;
  bool opened = false;
  later([&] {
    ClosesOnExit dialog(topModal<Tnastav>());
    if (!dialog.form) return;
    opened = true;
    auto& settings = static_cast<Tnastav&>(*dialog.form);
    settle();
    pickItem(*settings.ListBox1, 0);
    settle();
    pickByMouse(*settings.dph, 0);
    ASSERT_TRUE(settings.skryti->visible());
    desktop.refresh();
    settle();
    QWidget* count = widgetOf(*settings.SpinEdit3);
    QWidget* countDefault = widgetOf(namedComponent<Control>(settings, "vychozipolozky"));
    for (int n = 0; n < 40; ++n) {
      Keyboard::press(keyTarget(settings), Qt::Key_Tab, {}, "\t", 23);
      settle();
      stops.push_back(settings.focusedControl() ? settings.focusedControl()->name() : "");
      QWidget* focus = QApplication::focusWidget();
      qtFocusUnder = qtFocusUnder || within(focus, count) || within(focus, countDefault);
      Keyboard::us().type(keyTarget(settings), U"7");
      settle();
    }
    QWidget* met = widgetAtPlaceOf(*settings.SpinEdit3);
    clickMetCover = met && within(met, widgetOf(*settings.skryti));
    if (met) QTest::mouseClick(met, Qt::LeftButton);
    settle();
    Keyboard::us().type(keyTarget(settings), U"7");
    settle();
    QTest::mouseClick(widgetOf(*settings.Button17), Qt::LeftButton);
    settle();
  });
  Keyboard::press(keyTarget(main), Qt::Key_F9, {}, {}, 75);
  settle();
  ASSERT_TRUE(opened) << "F9 opened no settings";
  EXPECT_TRUE(app.modalForms().empty()) << "Ok did not close the settings";
  for (const char* covered : {"SpinEdit3", "vychozipolozky"})
    EXPECT_EQ(std::count(stops.begin(), stops.end(), covered), 0) << covered;
  for (const char* around : {"vychozidph", "SpinEdit2", "Button17"})
    EXPECT_GT(std::count(stops.begin(), stops.end(), around), 0) << around;
  EXPECT_FALSE(qtFocusUnder) << "Qt put its focus under the cover";
  EXPECT_TRUE(clickMetCover) << "a click at the count's place does not meet its cover";
  EXPECT_EQ(main.ndph->caption(), "0");
  EXPECT_EQ(main.pocetp->caption(), "3");
  EXPECT_EQ(IniFile(folder / "Nastavení.ini").readString("Nastavení", "Počet položek ", ""), "3");
}

}  // namespace
}  // namespace kvelbor::desktop
