/*
 * Runs the record chooser. Its two buttons pick income or expense. openNewRecord then works out
 * the column set from the main window's ndph caption, its dan selection and the chooser's own
 * pocetp copy, and opens the new-record entry form modally above the chooser. OpenRecordChooser
 * copies pocetp in before the modal loop and frees the chooser afterwards. Zrušit calls back into
 * the main window before closing; Esc does not.
 */
#include "records/record_chooser.h"

#include <string_view>

#include "journal/main_window_port.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/modal_run.h"
#include "records/entry_form_dispatch.h"

namespace kvelbor {

using namespace platform;

namespace {

// The choice buttons answer Enter and show a hand.
constexpr ControlDescription choice(std::string_view name, std::string_view caption, Bounds bounds,
                                    FontDescription font, int tabOrder) {
  return {.kind = ControlKind::Button,
          .name = name,
          .caption = caption,
          .bounds = bounds,
          .font = font,
          .tabOrder = tabOrder,
          .tabStop = true,
          .cursor = Cursor::Hand,
          .isDefault = true};
}

constexpr ControlDescription kControls[] = {
    choice("prijembutton", "- &Příjmy -", {20, 16, 183, 41}, {.size = 16}, 0),
    choice("vydajebutton", "- &Výdaje -", {20, 64, 183, 41}, {.size = 16}, 1),
    choice("zrusitvyber", "&Zrušit", {0, 118, 223, 25}, {.style = fsBold}, 2),
    {.kind = ControlKind::Label, .name = "pocetp", .caption = "0", .visible = false},
    {.kind = ControlKind::Label, .name = "kontrola", .caption = "K", .visible = false},
};

}  // namespace

TVyber::TVyber(MainWindowPort& main) : Form("Vyber"), main_(main) {
  // The title stands in the middle of the caption bar.
  setCaption("               Výběr záznamu              ");
  setBorderStyle(BorderStyle::NoIcons);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 223, 143);
  setKeyPreview(true);

  buildControls(*this, kControls)
      .bind(prijembutton, "prijembutton")
      .bind(vydajebutton, "vydajebutton")
      .bind(zrusitvyber, "zrusitvyber")
      .bind(pocetp, "pocetp")
      .bind(kontrola, "kontrola");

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
  // Command enabling comes first, then danChange with the chooser as its sender, and the close
  // comes last.
  main_.zakazClick();
  main_.danChange(this);
  close();
}

void TVyber::openNewRecord(Side side) {
  const std::optional<ColumnSet> set =
      columnSetFor(main_.component<platform::Label>("ndph").caption(), main_.component<platform::ComboBox>("dan").itemIndex(), pocetp->caption());
  // With no set for the current switches the click does nothing, and the chooser stays open for
  // another choice or Zrušit.
  if (!set) return;
  // The entry form opens modally with the chooser as its owner, so this call returns only after
  // that form has closed.
  OpenNewRecordForm(main_, *this, *set, side);
  // The entry form's close has closed the chooser already; closing twice is harmless.
  close();
}

void OpenRecordChooser(MainWindowPort& main) {
  TVyber& chooser = main.form().make<TVyber>(main);
  // Copied before the modal loop, so openNewRecord works with the count as it was when the chooser
  // opened.
  chooser.pocetp->setCaption(main.component<platform::Label>("pocetp").caption());
  showModalThenFree(chooser);
}

}  // namespace kvelbor
