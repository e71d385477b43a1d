// The look of the journals and panels: the ten colours, the journal font, its
// styles and alignment, the hints and visibility of the tool bar items.
#include <iterator>

#include "main/colour_settings.h"
#include "main/font_chooser.h"
#include "main/journal_text_look.h"
#include "main/main_window.h"
#include "main/tool_bar_hints.h"
#include "main/tool_bar_items.h"
#include "platform/ui/color_button.h"
#include "platform/ui/menu.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"
#include "settings/format_choosers.h"

namespace kvelbor {

using namespace platform;

namespace {

// What one of the ten colours paints: `first` reads the colour of its first
// target, `paint` gives the colour to all of its targets.
struct ColourTargets {
  Color (*first)(const TForm1&);
  void (*paint)(TForm1&, Color);
};

// In the fixed order of colourSettings().
constexpr ColourTargets kColourTargets[] = {
    // The selected row of the journals.
    {[](const TForm1& w) { return w.prehled->selectedColor(); },
     [](TForm1& w, Color c) {
       for (StringGrid* journal : w.journals()) journal->setSelectedColor(c);
     }},
    // Both status bars of the status line.
    {[](const TForm1& w) { return w.stav->color(); },
     [](TForm1& w, Color c) {
       w.stav->setColor(c);
       w.stav2->setColor(c);
     }},
    // The journals' background.
    {[](const TForm1& w) { return w.prehled->color(); },
     [](TForm1& w, Color c) {
       for (StringGrid* journal : w.journals()) journal->setColor(c);
     }},
    // The header area behind the band and header panels.
    {[](const TForm1& w) { return w.Panel10->color(); },
     [](TForm1& w, Color c) {
       w.Panel10->setColor(c);
       for (int n = 1; n <= 4; ++n) w.panelhl[n]->setColor(c);
       w.Panel17->setColor(c);
       w.odcara->setColor(c);
     }},
    // The twenty header panels, also those over journals not shown.
    {[](const TForm1& w) { return w.panel1->color(); },
     [](TForm1& w, Color c) {
       for (Panel* header : w.headerPanels()) header->setColor(c);
     }},
    // The information strip.
    {[](const TForm1& w) { return w.ukladaninaliste->color(); },
     [](TForm1& w, Color c) { w.ukladaninaliste->setColor(c); }},
    // The journals' text.
    {[](const TForm1& w) { return w.prehled->font().color(); },
     [](TForm1& w, Color c) {
       for (StringGrid* journal : w.journals()) journal->font().setColor(c);
     }},
    // The band panels' text and the lines under them.
    {[](const TForm1& w) { return w.panelhl[1]->font().color(); },
     [](TForm1& w, Color c) {
       for (int n = 1; n <= 4; ++n) {
         w.panelhl[n]->font().setColor(c);
         w.cara[n]->setBrushColor(c);
         w.cara[n]->setPenColor(c);
       }
     }},
    // The header panels' text.
    {[](const TForm1& w) { return w.panel1->font().color(); },
     [](TForm1& w, Color c) {
       for (Panel* header : w.headerPanels()) header->font().setColor(c);
     }},
    // The information strip's text.
    {[](const TForm1& w) { return w.aktual->font().color(); },
     [](TForm1& w, Color c) {
       for (Label* label : {w.aktual, w.pocetz, w.serazenopodleinformace}) label->font().setColor(c);
     }},
};
static_assert(std::size(kColourTargets) == 10);

// The Format menu's colour items in the order of colourSettings().
constexpr MenuItem* MainWindowCommands::*kColourMenuItems[] = {
    &MainWindowCommands::boznacr1,       &MainWindowCommands::bstavr1,       &MainWindowCommands::Pozadi1,
    &MainWindowCommands::Pozadititulku1, &MainWindowCommands::Pozadnazevsl1, &MainWindowCommands::PozadpaneluI1,
    &MainWindowCommands::bpisma1,        &MainWindowCommands::Pismatiutlku1, &MainWindowCommands::Pismanazevsl1,
    &MainWindowCommands::PismapaneluI1,
};
static_assert(std::size(kColourMenuItems) == 10);

ColorButton& colourButton(MainWindowCommands& c, int n) {
  return *(c.*colourSettings()[static_cast<std::size_t>(n)].button);
}

// One style bit of the journal font with the three things that show it: the
// tool button, the Format menu's tick and the hidden mark the settings
// dialog reads.
void toggleStyle(TForm1& w, FontStyle bit, ToolButton& button, MenuItem& menuTick, MenuItem& mark) {
  Font& font = w.prehled->font();
  font.setStyle(font.style() ^ bit);
  // All three follow the font, so none can drift out of step with it.
  const bool on = (font.style() & bit) != 0;
  mark.setChecked(on);
  button.setDown(on);
  menuTick.setChecked(on);
  for (StringGrid* journal : w.journals()) journal->font().setStyle(font.style());
}

void alignJournalText(TForm1& w, Alignment alignment) {
  w.prehled->setAlignment(alignment);
  for (StringGrid* journal : w.journals()) journal->setAlignment(w.prehled->alignment());
  MainWindowCommands& c = w.commands;
  c.doleva->setDown(alignment == Alignment::Left);
  c.nastred->setDown(alignment == Alignment::Center);
  c.doprava->setDown(alignment == Alignment::Right);
  c.Doleva1->setChecked(c.doleva->down());
  c.Nastred1->setChecked(c.nastred->down());
  c.Doprava1->setChecked(c.doprava->down());
}

}  // namespace

// ---------------------------------------------------------------- colours

void TForm1::colourButtonClick(int n) {
  ColorButton& button = colourButton(commands, n);
  kColourTargets[n].paint(*this, button.activeColor());
  button.setTargetColor(button.activeColor());
}

Color TForm1::displayColourInForce(int n) const { return kColourTargets[n].first(*this); }

void TForm1::colourMenuClick(int n) {
  const ColourTargets& targets = kColourTargets[n];
  ColorDialog1->setColor(targets.first(*this));
  if (!ColorDialog1->execute()) return;
  const Color chosen = ColorDialog1->color();
  targets.paint(*this, chosen);
  ColorButton& button = colourButton(commands, n);
  button.setActiveColor(chosen);
  button.setTargetColor(chosen);
}

void TForm1::ColorDialog1Close(Component*) {
  MainWindowCommands& c = commands;
  for (MenuItem* item : {c.Smazatzaznam, c.Editovatzaznam, c.Doklad1, c.popsmazat, c.popeditovat, c.popdoklad})
    item->setEnabled(false);
  for (ToolButton* button : {c.smazatzaznam1, c.editovatzaznam1, c.doklad2}) button->setEnabled(false);
}

// ---------------------------------------------------------------- font

void TForm1::PismoClick(Component*) {
  // Created for this use only and freed when it closes.
  showModalThenFree(make<Tpismoprogram>(*this));
}

void TForm1::ComboBox1Change(Component*) {
  ComboBox* fonts = commands.ComboBox1;
  // A font that is not installed leaves the combo without a selection; the
  // journals then keep the font they have.
  if (fonts->itemIndex() < 0) return;
  prehled->font().setName(fonts->text());
  for (StringGrid* journal : journals()) journal->font().setName(prehled->font().name());
  selectNext(testovacibox, true, true);
  testovacibox->setItemIndex(0);
  scrollToLeftEdge();
}

void TForm1::ComboBox1Click(Component*) { scrollToLeftEdge(); }

// ---------------------------------------------------------------- styles and alignment

void applyStoredJournalTextLook(TForm1& w) {
  // The journals take the stored font, installed here or not: the font list
  // shows it either way.
  ComboBox* fonts = w.commands.ComboBox1;
  selectFontName(*fonts, w.prehled->font().name());
  fire(fonts->onChange, fonts);
  // The first alignment button down applies its alignment; every style
  // button down applies its style.
  MainWindowCommands& c = w.commands;
  for (ToolButton* alignment : {c.doleva, c.nastred, c.doprava}) {
    if (alignment->down()) {
      alignment->click();
      break;
    }
  }
  for (ToolButton* style : {c.tucnes, c.kurzivas, c.podtrzenes})
    if (style->down()) style->click();
}

void TForm1::tucnesClick(Component*) { toggleStyle(*this, fsBold, *commands.tucnes, *commands.Tucne1, *commands.tn); }

void TForm1::kurzivasClick(Component*) {
  toggleStyle(*this, fsItalic, *commands.kurzivas, *commands.Kurziva1, *commands.kn);
}

void TForm1::podtrzenesClick(Component*) {
  toggleStyle(*this, fsUnderline, *commands.podtrzenes, *commands.Podtrzene1, *commands.pn);
}

void TForm1::dolevaClick(Component*) { alignJournalText(*this, Alignment::Left); }
void TForm1::nastredClick(Component*) { alignJournalText(*this, Alignment::Center); }
void TForm1::dopravaClick(Component*) { alignJournalText(*this, Alignment::Right); }

// ---------------------------------------------------------------- tool bar items

void TForm1::ApplyToolbarHints() {
  applyToolBarHints(commands, {CheckBox1->checked(), CheckBox2->checked(), CheckBox3->checked()});
}

void TForm1::ShowToolbarItems() {
  for (int flag = 1; flag <= 50; ++flag) setToolBarItemShown(commands, flag, m[flag]->checked());
}

// ---------------------------------------------------------------- handlers

void TForm1::connectAppearance() {
  MainWindowCommands& c = commands;
  for (int n = 0; n < 10; ++n) {
    colourButton(c, n).onClick = [this, n](Component*) { colourButtonClick(n); };
    (c.*kColourMenuItems[n])->onClick = [this, n](Component*) { colourMenuClick(n); };
  }
  ColorDialog1->onClose = [this](Component* sender) { ColorDialog1Close(sender); };

  c.Pismo->onClick = [this](Component* sender) { PismoClick(sender); };
  c.ComboBox1->onChange = [this](Component* sender) { ComboBox1Change(sender); };
  c.ComboBox1->onClick = [this](Component* sender) { ComboBox1Click(sender); };
  // The tax base switch draws its items in its own font at the same offsets.
  c.dan->onDrawItem = [](Component*, int, ItemDrawing& drawing) {
    drawing.left = 2;
    drawing.top = 2;
  };

  const struct {
    void (TForm1::*handler)(Component*);
    ToolButton* button;
    MenuItem* menuItem;
  } commandsOfTheLook[] = {
      {&TForm1::tucnesClick, c.tucnes, c.Tucne1},
      {&TForm1::kurzivasClick, c.kurzivas, c.Kurziva1},
      {&TForm1::podtrzenesClick, c.podtrzenes, c.Podtrzene1},
      {&TForm1::dolevaClick, c.doleva, c.Doleva1},
      {&TForm1::nastredClick, c.nastred, c.Nastred1},
      {&TForm1::dopravaClick, c.doprava, c.Doprava1},
  };
  for (const auto& command : commandsOfTheLook) {
    command.button->onClick = [this, handler = command.handler](Component* sender) { (this->*handler)(sender); };
    command.menuItem->onClick = [this, handler = command.handler](Component* sender) { (this->*handler)(sender); };
  }
  // The alignment items tick one of three.
  for (MenuItem* item : {c.Doleva1, c.Nastred1, c.Doprava1}) {
    item->setRadioItem(true);
    item->setGroupIndex(1);
  }
}

}  // namespace kvelbor
