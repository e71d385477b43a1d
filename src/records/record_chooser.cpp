#include "records/record_chooser.h"

#include "journal/main_window_port.h"
#include "records/entry_form_dispatch.h"
#include "records/modal_run.h"
#include "platform/ui/combo_box.h"

namespace kvelbor {

using namespace platform;

TVyber::TVyber(MainWindowPort& main) : Form("Vyber"), main_(main) {
  // The title stands in the middle of the caption bar.
  setCaption("               Výběr záznamu              ");
  setBorderStyle(BorderStyle::NoIcons);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 223, 143);
  setKeyPreview(true);

  const auto button = [this](const char* name, const char* caption, int left, int top, int width, int height) {
    Button& b = make<Button>(name);
    b.setCaption(caption);
    b.setBounds(left, top, width, height);
    b.setCursor(Cursor::Hand);
    b.setDefault(true);
    b.setTabStop(true);
    return &b;
  };
  prijembutton = button("prijembutton", "- &Příjmy -", 20, 16, 183, 41);
  prijembutton->font().setSize(16);
  prijembutton->setTabOrder(0);
  vydajebutton = button("vydajebutton", "- &Výdaje -", 20, 64, 183, 41);
  vydajebutton->font().setSize(16);
  vydajebutton->setTabOrder(1);
  zrusitvyber = button("zrusitvyber", "&Zrušit", 0, 118, 223, 25);
  zrusitvyber->font().setStyle(fsBold);
  zrusitvyber->setTabOrder(2);

  pocetp = &make<Label>("pocetp");
  pocetp->setCaption("0");
  pocetp->setVisible(false);
  kontrola = &make<Label>("kontrola");
  kontrola->setCaption("K");
  kontrola->setVisible(false);

  prijembutton->onClick = [this](Component* s) { prijembuttonClick(s); };
  vydajebutton->onClick = [this](Component* s) { vydajebuttonClick(s); };
  zrusitvyber->onClick = [this](Component* s) { zrusitvyberClick(s); };
  // Esc closes and nothing else: no command enabling, no journal layout.
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

void TVyber::prijembuttonClick(Component*) { openNewRecord(Side::Income); }

void TVyber::vydajebuttonClick(Component*) { openNewRecord(Side::Expense); }

void TVyber::zrusitvyberClick(Component*) {
  main_.zakazClick();
  main_.danChange(this);
  close();
}

void TVyber::openNewRecord(Side side) {
  const std::optional<ColumnSet> set =
      columnSetFor(main_.component<platform::Label>("ndph").caption(), main_.component<platform::ComboBox>("dan").itemIndex(), pocetp->caption());
  if (!set) return;
  OpenNewRecordForm(main_, *this, *set, side);
  // The entry form's close has closed the chooser already; closing twice is harmless.
  close();
}

void OpenRecordChooser(MainWindowPort& main) {
  TVyber& chooser = main.form().make<TVyber>(main);
  chooser.pocetp->setCaption(main.component<platform::Label>("pocetp").caption());
  runAndFree(chooser, [&] { chooser.showModal(); });
}

}  // namespace kvelbor
