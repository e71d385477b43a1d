#include "records/record_chooser.h"

#include "main/main_window.h"
#include "platform/ui/modal_run.h"
#include "records/entry_form_dispatch.h"

namespace kvelbor {

using namespace platform;

TVyber::TVyber(TForm1& main) : Form("Vyber"), main_(main) {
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
  fire(main_.commands.dan->onChange, this);
  close();
}

void TVyber::openNewRecord(Side side) {
  const std::optional<ColumnSet> set =
      columnSetFor(main_.ndph->caption(), main_.commands.dan->itemIndex(), pocetp->caption());
  if (!set) return;
  OpenNewRecordForm(main_, *this, *set, side);
  // The entry form's close has closed the chooser already; closing twice is harmless.
  close();
}

void OpenRecordChooser(TForm1& main) {
  TVyber& chooser = main.make<TVyber>(main);
  chooser.pocetp->setCaption(main.pocetp->caption());
  showModalThenFree(chooser);
}

}  // namespace kvelbor
