#include "settings/format_choosers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main/main_window_fixture.h"
#include "core/settings/recording_integration.h"
#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"
#include "settings/settings_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;

class FormatChoosers : public kvelbor::testing::MainWindowTest {
 protected:
  // The program as at its first start: plain, centred journals in "MS Sans Serif".
  void startAnew() {
    if (app) {
      app.reset();
      desktop.clearModalScripts();
    }
    std::filesystem::remove(folder / "Nastavení.ini");
    start();
    form->setDesktopIntegration(std::make_unique<kvelbor::testing::RecordingIntegration>(calls));
    form->show();
  }

  // Opens "Nastavení programu" on the page " Formát" and runs the step in it;
  // the step must close the dialog.
  void onFormatPage(const std::function<void(Tnastav&)>& step) {
    desktop.onModal<Tnastav>([&](Tnastav& d) {
      desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(3); });
      step(d);
    });
    desktop.pick(*form->commands.nastavenip);
  }

  // What a chooser must show: its choices over "- ukázka -" and the sample,
  // and no button to confirm them.
  static void expectSampleAndNoButton(Form& chooser, const std::string& sample) {
    EXPECT_EQ(namedComponent<Label>(chooser, "lukazka").caption(), "- ukázka -");
    const Panel& panel = namedComponent<Panel>(chooser, "ukazka");
    EXPECT_EQ(panel.caption(), sample);
    EXPECT_GT(panel.top(), namedComponent<Label>(chooser, "lukazka").top());
    for (const auto& owned : chooser.components())
      EXPECT_EQ(dynamic_cast<Button*>(owned.get()), nullptr) << chooser.caption() << ": " << owned->name();
  }

  std::vector<std::string> calls;
};

// Esc and the close box both give each chooser's choice to the dialog;
// "Ok" of the settings dialog then gives it to the journals.
TEST_F(FormatChoosers, EveryWayOfClosingGivesTheChoiceToTheJournals) {
  const struct {
    const char* way;
    std::function<void(ScriptedDesktop&, Form&)> close;
  } ways[] = {
      {"Esc", [](ScriptedDesktop& d, Form& chooser) { d.pressKey(chooser, vk::Escape); }},
      {"close box", [](ScriptedDesktop& d, Form& chooser) { d.closeBox(chooser); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    startAnew();
    ASSERT_TRUE(form->commands.nastred->down());
    ASSERT_FALSE(form->commands.tucnes->down());
    ASSERT_EQ(form->prehled->font().name(), "MS Sans Serif");
    onFormatPage([&](Tnastav& d) {
      desktop.onModal<Tzarovnani>([&](Tzarovnani& chooser) {
        desktop.click(*chooser.vpravo);
        way.close(desktop, chooser);
      });
      desktop.click(namedComponent<Control>(d, "vybratf0"));
      desktop.onModal<Tpismo>([&](Tpismo& chooser) {
        desktop.input(*chooser.ComboBox1, [&] { chooser.ComboBox1->userPick(chooser.ComboBox1->items().indexOf("Verdana")); });
        way.close(desktop, chooser);
      });
      desktop.click(namedComponent<Control>(d, "vybratf1"));
      desktop.onModal<Tstyl>([&](Tstyl& chooser) {
        desktop.click(*chooser.tucne);
        way.close(desktop, chooser);
      });
      desktop.click(namedComponent<Control>(d, "vybratf2"));
      EXPECT_EQ(d.zarovnanitextuukazka->alignment(), Alignment::Right);
      EXPECT_EQ(d.pismoukazka->font().name(), "Verdana");
      EXPECT_TRUE(d.stylukazka->font().bold());
      EXPECT_EQ(d.findComponent("zarovnani"), nullptr) << "every chooser is freed when it closes";
      EXPECT_EQ(d.findComponent("pismo"), nullptr);
      EXPECT_EQ(d.findComponent("styl"), nullptr);
      desktop.click(*d.Button17);
    });
    EXPECT_TRUE(form->commands.doprava->down());
    EXPECT_FALSE(form->commands.nastred->down());
    EXPECT_EQ(form->prehled->alignment(), Alignment::Right);
    EXPECT_TRUE(form->commands.tucnes->down());
    for (StringGrid* journal : form->journals()) {
      EXPECT_TRUE(journal->font().bold()) << journal->name();
      EXPECT_EQ(journal->font().name(), "Verdana") << journal->name();
    }
    EXPECT_EQ(form->commands.ComboBox1->text(), "Verdana");
  }
}

// The font chooser lists every installed font in the desktop's order, each
// drawn in its own face, and opens on the dialog's font; a font that is not
// installed is listed among them and stays when the chooser closes.
TEST_F(FormatChoosers, TheFontChooserListsTheInstalledFontsEachInItsFace) {
  const std::vector<std::string> installed = {"Arial", "DejaVu Sans", "Liberation Serif", "MS Sans Serif", "Verdana"};
  const struct {
    const char* sample;  // the dialog's font sample as the chooser opens
    std::vector<std::string> listed;
    const char* after;  // the dialog's font sample after Esc
  } cases[] = {
      {"Liberation Serif", installed, "Liberation Serif"},
      {"Segoe Script", {"Arial", "DejaVu Sans", "Liberation Serif", "MS Sans Serif", "Segoe Script", "Verdana"},
       "Segoe Script"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    startAnew();
    desktop.setFontFamilies(installed);
    onFormatPage([&](Tnastav& d) {
      d.pismoukazka->font().setName(c.sample);
      desktop.onModal<Tpismo>([&](Tpismo& chooser) {
        EXPECT_EQ(chooser.caption(), "Písmo");
        expectSampleAndNoButton(chooser, "Písmo");
        ComboBox& list = *chooser.ComboBox1;
        EXPECT_EQ(list.items().items(), c.listed);
        EXPECT_TRUE(list.ownerDraw());
        EXPECT_EQ(list.itemHeight(), 19);
        EXPECT_EQ(list.dropDownCount(), 16);
        EXPECT_EQ(list.font().size(), 10);
        for (int i = 0; i < list.items().count(); ++i) {
          const ItemDrawing drawn = list.drawItem(i);
          EXPECT_EQ(drawn.text, c.listed[static_cast<std::size_t>(i)]);
          EXPECT_EQ(drawn.font.name(), c.listed[static_cast<std::size_t>(i)]);
          EXPECT_EQ(drawn.font.size(), 10);
          EXPECT_EQ(drawn.left, 2);
          EXPECT_EQ(drawn.top, 2);
        }
        EXPECT_EQ(list.text(), c.sample);
        EXPECT_EQ(chooser.ukazka->font().name(), c.sample);
        desktop.pressKey(chooser, vk::Escape);
      });
      desktop.click(namedComponent<Control>(d, "vybratf1"));
      EXPECT_EQ(d.pismoukazka->font().name(), c.after);

      // Picking shows the sample in the picked font at once.
      desktop.onModal<Tpismo>([&](Tpismo& chooser) {
        desktop.input(*chooser.ComboBox1, [&] { chooser.ComboBox1->userPick(1); });
        EXPECT_EQ(chooser.ukazka->font().name(), "DejaVu Sans");
        desktop.closeBox(chooser);
      });
      desktop.click(namedComponent<Control>(d, "vybratf1"));
      EXPECT_EQ(d.pismoukazka->font().name(), "DejaVu Sans");
      desktop.click(*d.Button18);
    });
  }
}

// The alignment and style choosers open over the dialog's samples with
// their own sample showing the same; the style boxes set the dialog's
// marks as they are clicked.
TEST_F(FormatChoosers, TheAlignmentAndStyleChoosersShowTheirSample) {
  startAnew();
  onFormatPage([&](Tnastav& d) {
    d.zarovnanitextuukazka->setAlignment(Alignment::Right);
    desktop.onModal<Tzarovnani>([&](Tzarovnani& chooser) {
      EXPECT_EQ(chooser.caption(), "Zarovnání textu");
      expectSampleAndNoButton(chooser, "Zarovnání textu");
      EXPECT_TRUE(chooser.vpravo->checked());
      EXPECT_EQ(chooser.ukazka->alignment(), Alignment::Right);
      desktop.click(*chooser.vlevo);
      EXPECT_EQ(chooser.ukazka->alignment(), Alignment::Left);
      EXPECT_EQ(d.zarovnanitextuukazka->alignment(), Alignment::Right) << "only closing gives the choice";
      desktop.pressKey(chooser, vk::Escape);
    });
    desktop.click(namedComponent<Control>(d, "vybratf0"));
    EXPECT_EQ(d.zarovnanitextuukazka->alignment(), Alignment::Left);

    d.stylukazka->font().setStyle(fsBold | fsUnderline);
    d.tn->setChecked(true);
    d.pn->setChecked(true);
    desktop.onModal<Tstyl>([&](Tstyl& chooser) {
      EXPECT_EQ(chooser.caption(), "Styl písma");
      expectSampleAndNoButton(chooser, "Styl písma");
      EXPECT_TRUE(chooser.tucne->checked());
      EXPECT_FALSE(chooser.kurziva->checked());
      EXPECT_TRUE(chooser.podtrzene->checked());
      EXPECT_EQ(chooser.ukazka->font().style(), fsBold | fsUnderline);
      desktop.click(*chooser.tucne);
      EXPECT_EQ(chooser.ukazka->font().style(), fsUnderline);
      EXPECT_FALSE(d.tn->checked());
      desktop.click(*chooser.kurziva);
      desktop.click(*chooser.kurziva);
      desktop.pressKey(chooser, vk::Escape);
    });
    desktop.click(namedComponent<Control>(d, "vybratf2"));
    EXPECT_EQ(d.stylukazka->font().style(), fsUnderline);
    EXPECT_FALSE(d.tn->checked());
    EXPECT_FALSE(d.kn->checked());
    EXPECT_TRUE(d.pn->checked());
    desktop.click(*d.Button18);
  });
}

}  // namespace
}  // namespace kvelbor
