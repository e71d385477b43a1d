/*
 * Tests the preset picker that an entry form opens from its preset button. It checks which list
 * the picker offers for the main window's order label and how a pick lands in the form's Text
 * field, cut to the length setting. It also checks which date field gets the focus and the errors
 * for a missing selection and an empty list. PickingForm carries just the controls the picker
 * reads and writes. pickInto nests two modal handlers so that the picker is shown from inside the
 * modal entry form.
 */
#include "records/preset_picker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/main/main_window_fixture.h"
#include "platform/errors.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "records/text_presets.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;
using Items = std::vector<std::string>;

// The part of an entry form the picker works with.
class PickingForm : public Form {
 public:
  // editace holds "NE" by default; the cases below show that "NE" focuses datum after a pick and
  // "ANO" focuses datumtext.
  explicit PickingForm(TForm1& main) : Form("pickingform") {
    datum = &make<DateEdit>("datum");
    datumtext = &make<DateEdit>("datumtext");
    Text = &make<Edit>("Text");
    // Preset so that a refused pick can be seen to leave the field as it was.
    Text->setText("dřívější text");
    // One field under the other.
    datumtext->setTop(24);
    Text->setTop(48);
    editace = &make<Label>("editace");
    editace->setCaption("NE");
    volba = &make<Button>("volba");
    volba->onClick = [this, &main](Component*) { OpenTextPresetPicker(*this, main); };
  }
  DateEdit* datum = nullptr;
  DateEdit* datumtext = nullptr;
  Edit* Text = nullptr;
  Label* editace = nullptr;
  Button* volba = nullptr;
};

class PresetPicker : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override {
    start();
    form->show();
    TempFolder::write(folder / kSortedPresetsFile, "Benz\xEDn\r\nN\xE1jem\r\n");
    TempFolder::write(folder / kInsertionPresetsFile, "N\xE1jem\r\nBenz\xEDn\r\n");
  }

  // Shows an entry form, presses its preset button and lets `pick` work in the picker.
  PickingForm& pickInto(const std::function<void(PickingForm&)>& prepare, std::function<void(Teditor&)> pick) {
    // prepare runs before the form is shown, so cases can change its labels first.
    PickingForm& entry = form->make<PickingForm>(*form);
    prepare(entry);
    // The picker handler runs when the volba click shows the picker; the entry handler then checks
    // the picker is freed and closes the entry form.
    desktop.onModal<Teditor>(std::move(pick));
    desktop.onModal<PickingForm>([&](PickingForm& f) {
      desktop.click(*f.volba);
      EXPECT_EQ(f.findComponent("editor"), nullptr) << "the picker is freed when it closes";
      f.close();
    });
    entry.showModal();
    return entry;
  }
};

TEST_F(PresetPicker, OffersThePresetsInTheOrderTheMainWindowChose) {
  const struct {
    const char* order;
    Items offered;
  } cases[] = {{"ANO", {"Benzín", "Nájem"}}, {"NE", {"Nájem", "Benzín"}}, {"jinak", {}}};
  for (const auto& c : cases) {
    form->serazenelabel->setCaption(c.order);
    pickInto([](PickingForm&) {},
             [&](Teditor& picker) {
               EXPECT_EQ(picker.caption(), "Editor textů v záznamech");
               EXPECT_EQ(picker.ListBox1->items().items(), c.offered) << c.order;
               desktop.pressKey(picker, vk::Escape);
             });
  }
}

TEST_F(PresetPicker, PutsThePickCutToTheTextLengthIntoTheFormAndFocusesItsDate) {
  TempFolder::write(folder / kSortedPresetsFile, "Dlouh\xFD text, kter\xFD se do pole nevejde\r\nN\xE1jem\r\n");
  const struct {
    const char* editace;
    int textLength;
    int item;
    bool doubleClick;
    const char* text;
    const char* focused;
  } cases[] = {
      {"NE", 30, 0, false, "Dlouhý text, který se do pole ", "datum"},
      {"ANO", 10, 1, true, "Nájem", "datumtext"},
  };
  for (const auto& c : cases) {
    // The value set here is the limit a pick is cut to. With 30, the first entry keeps exactly
    // "Dlouhý text, který se do pole " (30 characters, ending in the blank). With 10, "Nájem" (5
    // characters) stays whole.
    form->ns[19]->setValue(c.textLength);
    PickingForm& entry = pickInto([&](PickingForm& f) { f.editace->setCaption(c.editace); },
                                  [&](Teditor& picker) {
                                    desktop.input(*picker.ListBox1, [&] { picker.ListBox1->userClickItem(c.item); });
                                    // A double-click picks the selected item just as Return does.
                                    if (c.doubleClick) desktop.doubleClick(*picker.ListBox1);
                                    else desktop.pressKey(picker, vk::Return);
                                  });
    EXPECT_EQ(entry.Text->text(), c.text);
    // After the pick, the caret sits at the end of the inserted text.
    EXPECT_EQ(entry.Text->selStart(), entry.Text->length());
    ASSERT_NE(entry.activeControl(), nullptr);
    EXPECT_EQ(entry.activeControl()->name(), c.focused);
    // Destroyed so each case starts with a fresh entry form.
    entry.destroy();
  }
}

TEST_F(PresetPicker, ReportsAnEmptyListAndAMissingSelection) {
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.answerNextMessage(MessageResult::Ok);
  PickingForm& entry = pickInto([](PickingForm&) {},
                                [&](Teditor& picker) {
                                  // Button1 with no item selected reports an error and keeps the
                                  // picker open.
                                  desktop.click(*picker.Button1);
                                  EXPECT_TRUE(picker.showing()) << "nothing selected: the picker stays";
                                  desktop.pressKey(picker, vk::Escape);
                                });
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Text není označen");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Error);
  EXPECT_EQ(entry.Text->text(), "dřívější text");

  TempFolder::write(folder / kSortedPresetsFile, "");
  // No Escape follows, so the picker is expected to close after reporting that there is nothing to
  // insert.
  pickInto([](PickingForm&) {}, [&](Teditor& picker) { desktop.click(*picker.Button1); });
  ASSERT_EQ(desktop.messages().size(), 2u);
  EXPECT_EQ(desktop.messages()[1].text, "Nemůžete nic vložit, když neni nic vytvořeno");
  EXPECT_EQ(desktop.messages()[1].caption, "Chyba");
  EXPECT_EQ(desktop.messages()[1].icon, MessageIcon::Error);
}

}  // namespace
}  // namespace kvelbor
