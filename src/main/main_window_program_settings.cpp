// "Nastavení programu" and "Vlastní": the program settings dialog and the
// tool bar customisation, from the main window's side: what the dialogs are
// given when they open and how their "Ok" takes effect.
#include "journal/settings_io.h"
#include "journal/state_texts.h"
#include "main/colour_settings.h"
#include "main/main_window.h"
#include "platform/io/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/color_button.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/tool_button.h"
#include "settings/desktop_integration.h"
#include "settings/format_choosers.h"
#include "settings/settings_dialog.h"
#include "settings/tool_bar_dialog.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kStyleBits = fsBold | fsItalic | fsUnderline;
constexpr const char* kRestartQuestion =
    "Nastavení asociace souborů se projeví až po restartu programu.\rPřejete si restartovat program nyní?";

}  // namespace

DesktopIntegration& TForm1::desktopIntegration() {
  if (!integration_)
    integration_ = makeFreedesktopIntegration(longPathName(app_.exeName()), registryStore_);
  return *integration_;
}

void TForm1::setDesktopIntegration(std::unique_ptr<DesktopIntegration> integration) {
  integration_ = std::move(integration);
}

ProgramSettings TForm1::currentProgramSettings() const {
  ProgramSettings s;
  for (const Setting* row : carriedSettings()) s.fields.emplace(row->field, settingValue(*this, *row));
  for (int n = 0; n < kDisplayColourCount; ++n) s.colours[static_cast<std::size_t>(n)] = displayColourInForce(n);
  s.fontName = prehled->font().name();
  // The font combo names the font in force when it has a selection.
  if (commands.ComboBox1->itemIndex() >= 0) s.fontName = commands.ComboBox1->text();
  s.fontStyle = prehled->font().style() & kStyleBits;
  s.alignment = prehled->alignment();
  return s;
}

void TForm1::applyProgramSettings(const ProgramSettings& s) {
  // The options, entry defaults, widths and firm data; the tax base switch
  // last, with the journal it shows.
  for (const Setting* row : carriedSettings())
    if (row->field != "dan") setSettingValue(*this, *row, s.text(row->field));

  // Automatic saving counts its minutes from now.
  if (s.text("ulozlabel") == state::kOn) startAutomaticSaving();
  else Timer1->setEnabled(false);

  // Colours, then font, style and alignment.
  for (int n = 0; n < kDisplayColourCount; ++n) {
    ColorButton& button = *(commands.*colourSettings()[static_cast<std::size_t>(n)].button);
    button.setActiveColor(s.colours[static_cast<std::size_t>(n)]);
    colourButtonClick(n);
  }
  for (StringGrid* journal : journals()) {
    journal->font().setName(s.fontName);
    journal->font().setStyle((journal->font().style() & ~kStyleBits) | s.fontStyle);
  }
  selectFontName(*commands.ComboBox1, prehled->font().name());
  switch (s.alignment) {
    case Alignment::Left:
      dolevaClick();
      break;
    case Alignment::Right:
      dopravaClick();
      break;
    default:
      nastredClick();
      break;
  }
  MainWindowCommands& c = commands;
  const struct {
    int bit;
    MenuItem* mark;
    ToolButton* button;
    MenuItem* menuTick;
  } styles[] = {{fsBold, c.tn, c.tucnes, c.Tucne1},
                {fsItalic, c.kn, c.kurzivas, c.Kurziva1},
                {fsUnderline, c.pn, c.podtrzenes, c.Podtrzene1}};
  for (const auto& style : styles) {
    const bool on = (s.fontStyle & style.bit) != 0;
    style.mark->setChecked(on);
    style.button->setDown(on);
    style.menuTick->setChecked(on);
  }

  // Each title also names its entry warning.
  for (const TitleRow& title : titleRows())
    namedComponent<Label>(*this, title.column->warningField).setCaption(entryWarning(s.text(title.column->titleField)));

  menubuttonClick();
  commands.dan->setItemIndex(s.number("dan") == 1 ? 1 : 0);
  danChange(this);
  srsClick();
  zakazClick();
  titulekprogramuClick();
  ikonkyClick();
  nastavsirkusClick();
}

std::optional<std::string> TForm1::applyDesktopIntegration(const ProgramSettings& before,
                                                           const ProgramSettings& after) {
  DesktopIntegration& integration = desktopIntegration();
  // An entry is written or cleared when the option changed or what is in
  // place differs from it.
  try {
    const bool autostart = after.on("startlabel");
    if (autostart != before.on("startlabel") || autostart != integration.autostartRegistered()) {
      if (autostart) integration.registerAutostart();
      else integration.removeAutostart();
    }
    const bool association = after.on("asociacelabel");
    if (association != before.on("asociacelabel") || association != integration.associationRegistered()) {
      if (association) integration.registerAssociation();
      else integration.removeAssociation();
    }
  } catch (const IntegrationError& error) {
    return error.what();
  }
  return std::nullopt;
}

void TForm1::nastavenipClick(Component*) {
  // While the program is locked only unlocking works.
  if (programLocked()) return;
  const ProgramSettings before = currentProgramSettings();
  std::optional<SettingsDialogResult> result;
  Tnastav& dialog = make<Tnastav>(*this, desktopIntegration(), before, documentModified());
  runThenFree(dialog, [&] {
    dialog.showModal();
    result = dialog.result();
  });
  if (!result) return;
  applyProgramSettings(result->settings);
  // A program started later reads the new settings.
  storeSettings(false);
  // A failed desktop entry is reported once the rest has taken effect.
  if (const auto error = applyDesktopIntegration(before, result->settings))
    app_.messageBox(*error, "Chyba", MessageButtons::Ok, MessageIcon::Error);
  if (result->associationChanged) offerRestart();
}

void TForm1::offerRestart() {
  if (app_.messageBox(kRestartQuestion, "Otázka", MessageButtons::YesNo, MessageIcon::Question) != MessageResult::Yes)
    return;
  // Closing asks about a modified document as every close does; the program
  // starts again only when the window really closed, with its document.
  const std::string document = isUnnamedDocument() ? std::string() : ccesta->caption();
  close();
  if (showing()) return;
  std::vector<std::string> argv{app_.exeName()};
  if (!document.empty()) argv.push_back(document);
  app_.desktop().startProcess(argv);
}

void TForm1::VlastninClick(Component*) {
  if (programLocked()) return;
  ToolBarChoice choice;
  for (int n = 1; n <= kToolBarItemCount; ++n) choice.shown[static_cast<std::size_t>(n)] = m[n]->checked();
  choice.names = CheckBox1->checked();
  choice.shortCuts = CheckBox2->checked();
  choice.capitals = CheckBox3->checked();
  choice.iconSet = vzhledf->caption() == "2" ? 2 : 1;
  std::optional<ToolBarChoice> result;
  Tvlastni& dialog = make<Tvlastni>(*this, choice);
  runThenFree(dialog, [&] {
    dialog.showModal();
    result = dialog.result();
  });
  if (!result) return;
  CheckBox1->setChecked(result->names);
  CheckBox2->setChecked(result->shortCuts);
  CheckBox3->setChecked(result->capitals);
  ApplyToolbarHints();
  for (int n = 1; n <= kToolBarItemCount; ++n) m[n]->setChecked(result->shown[static_cast<std::size_t>(n)]);
  ShowToolbarItems();
  vzhledf->setCaption(std::to_string(result->iconSet));
  ikonkyClick();
}

void TForm1::connectProgramSettings() {
  commands.nastavenip->onClick = [this](Component* sender) { nastavenipClick(sender); };
  commands.Vlastnin->onClick = [this](Component* sender) { VlastninClick(sender); };
}

}  // namespace kvelbor
