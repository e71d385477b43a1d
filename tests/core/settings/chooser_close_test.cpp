/*
 * Checks that the alignment and style choosers keep their choice whichever way they close, and
 * that "Ok" of the settings dialog then hands that choice to the main window's journal. Each way
 * of closing runs on a freshly started program with default settings. Each modal script is
 * registered before the click that opens its dialog. The nested scripts run inside the settings
 * dialog's script, which starts when the settings command is picked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/main/main_window_fixture.h"
#include "core/settings/recording_integration.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"
#include "settings/settings_choosers.h"
#include "settings/settings_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;

// Starts the program from default settings and records its desktop-integration calls in calls.
class ChooserClose : public kvelbor::testing::MainWindowTest {
 protected:
  // The program as at its first start: plain, centred journals.
  void startAnew() {
    if (app) app.reset();
    // The previous run has ended by now; with its settings file gone, start() begins from the
    // defaults.
    std::filesystem::remove(folder / "Nastavení.ini");
    start();
    form->setDesktopIntegration(std::make_unique<kvelbor::testing::RecordingIntegration>(calls));
    form->show();
  }
  std::vector<std::string> calls;
};

// The alignment and style choosers have their choice taken whichever way
// they close; "Ok" of the settings dialog then gives it to the journals.
TEST_F(ChooserClose, EveryWayOfClosingTheFormatChoosersKeepsTheChoice) {
  const struct {
    const char* way;
    std::function<void(ScriptedDesktop&, Form&)> close;
  } ways[] = {
      {"Esc", [](ScriptedDesktop& d, Form& chooser) { d.pressKey(chooser, vk::Escape); }},
      {"close box", [](ScriptedDesktop& d, Form& chooser) { d.closeBox(chooser); }},
      {"Ok", [](ScriptedDesktop& d, Form& chooser) {
         // The chooser comes in as a plain Form, so its "Ok" is reached by casting to each chooser
         // kind; only the cast that matches is non-null.
         if (auto* radios = dynamic_cast<RadioChooser*>(&chooser)) d.click(radios->okButton());
         if (auto* boxes = dynamic_cast<BoxChooser*>(&chooser)) d.click(boxes->okButton());
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    startAnew();
    // The defaults (centred, not bold) are confirmed first, so the expectations below show a real
    // change.
    ASSERT_TRUE(form->commands.nastred->down());
    ASSERT_FALSE(form->commands.tucnes->down());
    desktop.onModal<Tnastav>([&](Tnastav& d) {
      desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(3); });
      desktop.onModal<Tzarovnani>([&](Tzarovnani& chooser) {
        desktop.click(chooser.radio(0, 2));  // "Vpravo"
        way.close(desktop, chooser);
      });
      desktop.click(namedComponent<Control>(d, "vybratf0"));
      desktop.onModal<Tstyl>([&](Tstyl& chooser) {
        desktop.click(chooser.box(0));  // "Tučné"
        way.close(desktop, chooser);
      });
      desktop.click(namedComponent<Control>(d, "vybratf2"));
      // Button17 is the settings dialog's "Ok"; only it passes the choices on to the window.
      desktop.click(*d.Button17);
    });
    desktop.pick(*form->commands.nastavenip);
    EXPECT_TRUE(form->commands.doprava->down());
    EXPECT_FALSE(form->commands.nastred->down());
    EXPECT_EQ(form->prehled->alignment(), Alignment::Right);
    EXPECT_TRUE(form->commands.tucnes->down());
    EXPECT_TRUE(form->prehled->font().style() & fsBold);
  }
}

}  // namespace
}  // namespace kvelbor
