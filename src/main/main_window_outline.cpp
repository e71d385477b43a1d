// The visible parts of the main window and its timers. Positions are the
// design positions; the journal view and the column widths move and size the
// header, band and status panels as the active journal needs.
#include "main/main_window.h"

#include "main/column_widths.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kContentWidth = TForm1::kContentWidth;
constexpr int kToolBarHeight = 25;
constexpr int kStatusAreaHeight = 85;

struct HeaderDesign {
  const char* name;
  const char* caption;
  bool visible;
};

// The header panels, shown as over the non-payer tax-base journal with three
// item columns, the journal shown at start.
constexpr HeaderDesign kHeaders[] = {
    {"panel1", "Číslo", true},
    {"Panel2", "Datum", true},
    {"Panel3", "Číslo dokladu", true},
    {"Panel4", "Text", true},
    {"Panel5", "Příjmy", true},
    {"Panel6", "Výdaje", true},
    {"Panel7", "Materiál", true},
    {"Panel8", "S. + Z. pojištění", true},
    {"Panel9", "Provozní režie", true},
    {"Panel12", "Položka 1", false},
    {"Panel13", "Položka 2", false},
    {"Panel14", "Položka 3", false},
    {"Panel15", "Položka 4", false},
    {"Panel16", "Položka 5", false},
    {"Panel28", "Položka 6", false},
    {"Panel29", "Položka 7", false},
    {"Paneln1", "Peněžní vklady", false},
    {"paneln2", "Ostatní", false},
    {"paneln3", "Osobní spotřeba", false},
    {"paneln4", "Ostatní", false},
};

struct BandDesign {
  const char* caption;
  bool visible;
};

constexpr BandDesign kBands[] = {
    {"- Řád -", true},
    {"- Peněžní prostředky -", true},
    {"- Výdaje -", true},
    {"- Příjmy -", false},
};

}  // namespace

void TForm1::buildWindowOutline() {
  const int clientHeight = height();

  // Holders of the Standard and the Format tool bar, one under the other at
  // the top; a hidden tool bar's holder shrinks and the rest moves up.
  phorni1 = add<Panel>("phorni1");
  phorni1->setBounds(0, 0, kContentWidth, kToolBarHeight);
  phorni1->setBevelOuter(Bevel::None);
  phorni1->setAlign(Align::Top);
  phorni2 = add<Panel>("phorni2");
  phorni2->setBounds(0, kToolBarHeight, kContentWidth, kToolBarHeight);
  phorni2->setBevelOuter(Bevel::None);
  phorni2->setAlign(Align::Top);

  // The journal area fills what the tool bars and the status area leave; the
  // journals come in below its header strip.
  const int journalTop = 2 * kToolBarHeight;
  Panel20 = add<Panel>("Panel20");
  Panel20->setBounds(0, journalTop, kContentWidth, clientHeight - journalTop - kStatusAreaHeight);
  Panel20->setBevelOuter(Bevel::None);
  Panel20->setAlign(Align::Client);
  odcara = add<Panel>("odcara", Panel20);
  odcara->setBounds(0, 0, kContentWidth, 40);
  odcara->setBevelOuter(Bevel::None);
  odcara->setAlign(Align::Top);

  // The header area lies over the strip.
  Panel17 = add<Panel>("Panel17");
  Panel17->setBounds(0, journalTop, 0, 40);
  Panel17->setBevelOuter(Bevel::None);
  Panel10 = add<Panel>("Panel10", Panel17);
  Panel10->setBounds(0, 0, 0, 40);
  Panel10->setBevelOuter(Bevel::None);

  Panel* headers[std::size(kHeaders)] = {};
  for (std::size_t k = 0; k < std::size(kHeaders); ++k) {
    const HeaderDesign& d = kHeaders[k];
    Panel* p = add<Panel>(d.name, Panel10);
    p->setCaption(d.caption);
    p->setBounds(0, 20, 105, 21);
    p->setVisible(d.visible);
    // Enabled while the journal has records, so that a click sorts by the column.
    p->setEnabled(false);
    headers[k] = p;
  }
  panel1 = headers[0];
  Panel2 = headers[1];
  Panel3 = headers[2];
  Panel4 = headers[3];
  Panel5 = headers[4];
  Panel6 = headers[5];
  Panel7 = headers[6];
  Panel8 = headers[7];
  Panel9 = headers[8];
  Panel12 = headers[9];
  Panel13 = headers[10];
  Panel14 = headers[11];
  Panel15 = headers[12];
  Panel16 = headers[13];
  Panel28 = headers[14];
  Panel29 = headers[15];
  Paneln1 = headers[16];
  paneln2 = headers[17];
  paneln3 = headers[18];
  paneln4 = headers[19];

  for (int n = 1; n <= 4; ++n) {
    const BandDesign& d = kBands[n - 1];
    const std::string number = std::to_string(n);
    panelhl[n] = add<Panel>("panelhl" + number, Panel10);
    panelhl[n]->setCaption(d.caption);
    // The order band stands over the number column from the first pixel; the
    // others are placed over their columns by the column widths.
    panelhl[n]->setBounds(n == 1 ? 1 : 0, 2, 105, 17);
    panelhl[n]->setBevelOuter(Bevel::None);
    panelhl[n]->setVisible(d.visible);
    // A one-pixel line along the band's bottom edge.
    cara[n] = add<Shape>("cara" + number, panelhl[n]);
    cara[n]->setBounds(0, 16, 105, 1);
  }

  // The status area at the bottom edge: status line, then the information
  // strip at the area's foot.
  dolnilista = add<Panel>("dolnilista");
  dolnilista->setBounds(0, clientHeight - kStatusAreaHeight, kContentWidth, kStatusAreaHeight);
  dolnilista->setBevelOuter(Bevel::None);
  dolnilista->setAlign(Align::Bottom);
  bar = add<Panel>("bar", dolnilista);
  bar->setBounds(0, 0, kContentWidth, 25);
  bar->setBevelOuter(Bevel::None);
  bar->setAlign(Align::Top);
  bar2 = add<Panel>("bar2", dolnilista);
  bar2->setBounds(0, 25, kContentWidth, 25);
  bar2->setBevelOuter(Bevel::None);
  bar2->setAlign(Align::Top);
  // The status bars and the information strip span the status area,
  // however wide the window.
  auto statusBar = [](StatusBar& s, int panels) {
    s.setBounds(0, 3, kContentWidth, 19);
    s.setAnchors({.right = true});
    static constexpr int widths[] = {200, 200, 200, 200, 200, 130, 50, 50};
    for (int k = 0; k < panels; ++k) s.addPanel(widths[k]).setAlignment(Alignment::Center);
  };
  stav = add<StatusBar>("stav", bar);
  statusBar(*stav, 8);
  stav2 = add<StatusBar>("stav2", bar2);
  statusBar(*stav2, 7);

  pomocnypanel = add<Panel>("pomocnypanel", dolnilista);
  pomocnypanel->setBounds(0, 50, kContentWidth, 33);
  pomocnypanel->setBevelOuter(Bevel::None);
  pomocnypanel->setAlign(Align::Bottom);
  ukladaninaliste = add<Panel>("ukladaninaliste", pomocnypanel);
  ukladaninaliste->setBounds(0, 1, kContentWidth, 31);
  ukladaninaliste->setAnchors({.right = true});
  ukladaninaliste->setBevelOuter(Bevel::Lowered);
  auto stripLabel = [this](const char* name, const char* caption, int left, bool visible) {
    Label* label = add<Label>(name, ukladaninaliste);
    label->setCaption(caption);
    label->setBounds(left, 9, 150, 13);
    label->setVisible(visible);
    return label;
  };
  // The record, the count and the sort column stand out in bold.
  auto infoLabel = [&stripLabel](const char* name, const char* caption, int left) {
    Label* label = stripLabel(name, caption, left, true);
    label->font().setStyle(fsBold);
    return label;
  };
  aktual = infoLabel("aktual", "Aktuální záznam:", 8);
  pocetz = infoLabel("pocetz", "Počet záznamů:", 200);
  serazenopodleinformace = infoLabel("serazenopodleinformace", "Seřazeno podle sloupce:", 392);
  // The save progress, shown while a file is being saved.
  Label22 = stripLabel("Label22", "Stav ukládání souboru:", 640, false);
  od1 = stripLabel("od1", "|", 770, false);
  od2 = stripLabel("od2", "|", 1090, false);
  delka = add<ProgressBar>("delka", ukladaninaliste);
  delka->setBounds(776, 8, 312, 16);
  delka->setVisible(false);

  // Covers what lies under the tool bars while the program is locked.
  zobrazstav = add<Panel>("zobrazstav");
  zobrazstav->setCaption("... Kvelbor je uzamčen ...");
  zobrazstav->setBounds(0, journalTop, 895, clientHeight - journalTop - kStatusAreaHeight);
  zobrazstav->setVisible(false);
}

std::array<Panel*, 20> TForm1::headerPanels() const {
  return {panel1,  Panel2,  Panel3,  Panel4,  Panel5,  Panel6,  Panel7,  Panel8,  Panel9,  Panel12,
          Panel13, Panel14, Panel15, Panel16, Panel28, Panel29, Paneln1, paneln2, paneln3, paneln4};
}

void TForm1::buildCommands() {
  buildMainWindowCommands(*this, commands);
  // Each tool bar sits in its holder panel.
  commands.standardni->setParent(phorni1);
  commands.standardni->setBounds(0, 0, kContentWidth, kToolBarHeight);
  commands.format->setParent(phorni2);
  commands.format->setBounds(0, 0, kContentWidth, kToolBarHeight);
  for (StringGrid* journal : journals()) journal->setPopupMenu(commands.PopupMenu1);
  // A right click on either tool bar, its holder or the header area offers
  // the tool bar menu.
  for (Control* control : {static_cast<Control*>(commands.standardni), static_cast<Control*>(commands.format)})
    control->setPopupMenu(commands.panely);
  for (Panel* holder : {phorni1, phorni2, Panel17}) holder->setPopupMenu(commands.panely);

  commands.Konec->onClick = [this](Component* sender) { KonecClick(sender); };
  commands.Novylist->onClick = [this](Component* sender) { NovylistClick(sender); };
}

void TForm1::buildNonVisual() {
  // Both file dialogs hold data files; the save dialog's file name is the
  // path of every later save.
  auto fileDialog = [](FileDialog& d, const char* title) {
    d.setTitle(title);
    d.setFilter("Kvelbor (*.ucet)|*.ucet");
    d.setDefaultExt("ucet");
  };
  OpenDialog1 = add<OpenDialog>("OpenDialog1");
  fileDialog(*OpenDialog1, "Otevřít");
  SaveDialog1 = add<SaveDialog>("SaveDialog1");
  fileDialog(*SaveDialog1, "Uložit jako");
  SaveDialog1->setOverwritePrompt(true);
  ColorDialog1 = add<ColorDialog>("ColorDialog1");


  auto timer = [this](const char* name, bool enabled) {
    Timer* t = add<Timer>(name);
    t->setInterval(1);
    t->setEnabled(enabled);
    return t;
  };
  Timer1 = timer("Timer1", false);
  Timer3 = timer("Timer3", false);
  Timer5 = timer("Timer5", true);
  Timer6 = timer("Timer6", false);
  Timer6->onTimer = [this](Component* sender) { Timer6Timer(sender); };
}

}  // namespace kvelbor
