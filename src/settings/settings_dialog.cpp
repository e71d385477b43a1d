/*
 * Builds and runs the program settings dialog: a page list on the left and one panel per page,
 * plus hidden labels and boxes holding values that only the choosers edit. The constructor builds
 * the fixed pages, then the paged title and width rows, wires the handlers and fills every control
 * from a ProgramSettings. collect() reads the same controls back in the same shape, and Ok stores
 * that with two flags in result_. The title, width and status-width pages show only the rows of
 * the set picked by the VAT switch, the set chooser and the item count, one remembered sub-page at
 * a time.
 */
#include "settings/settings_dialog.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "journal/column_sets.h"
#include "journal/main_window_port.h"
#include "journal/settings_io.h"
#include "journal/state_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop.h"
#include "platform/ui/control_builder.h"
#include "platform/text/integer_text.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/string_grid.h"
#include "platform/text/decimal.h"
#include "settings/desktop_integration.h"
#include "settings/format_choosers.h"
#include "settings/settings_choosers.h"

namespace kvelbor {

using namespace platform;

namespace {

// Every page panel takes this rectangle, to the right of the page list. buildPages later moves the
// three paged pages to kPagedTop and kPagedHeight, so they end at 58 + 268 = 326, above the footer
// at 330.
constexpr int kPageLeft = 145;
constexpr int kPageTop = 28;
constexpr int kPageWidth = 427;
constexpr int kPageHeight = 327;
constexpr int kRowStep = 24;
// The top of a page's first row.
constexpr int kFirstRowTop = 8;
// The paged pages stand below the set chooser and above their footer.
constexpr int kPagedTop = 58;
constexpr int kPagedHeight = 268;

// Where a row of a width page has its caption, spin and "Výchozí" across the page.
struct RowColumns {
  int captionLeft, captionWidth, captionHeight;
  int spinLeft, spinWidth;
  int buttonLeft, buttonWidth;
};
// Columns of every width row except the Text row and the text length, which share one line.
constexpr RowColumns kWidthRowColumns{8, 260, 13, 280, 60, 350, 70};
// The Text row also holds the text length, under a two-line caption,
// between its own caption and its spin.
constexpr std::string_view kTextWidthSpin = "se4";
constexpr std::string_view kTextLengthSpin = "spocet";
constexpr RowColumns kTextWidthColumns{8, 136, 13, 280, 60, 350, 70};
// The text length fits between the Text row's caption, which ends at 8 + 136 = 144, and its spin
// at 280: caption 146..190, spin 192..230, button 232..276.
constexpr RowColumns kTextLengthColumns{146, 44, 26, 192, 38, 232, 44};

// An option shown as a check box with a state label ("Aktivováno" /
// "Zrušeno"); the label is the value the main window keeps.
struct OptionPair {
  std::string_view box;
  std::string_view label;  // also the main window's field, but for the splash
  std::string_view field;
  int page;                // the page panel the row stands on
  std::string_view caption;
  int top;
};

// Pages: 0 vzhled, 1 chovani (its second half chovani1 is page 9 here), 8 registrace.
constexpr int kSecondHalf = 9;
// Each entry becomes four controls in addPair. The box name also names the caption "l"+box and the
// reset button "vychozi"+box, which connect() and kontrolaClick() look up by those names.
constexpr OptionPair kPairs[] = {
    {"ikonky", "ikonkylabel", "ikonkylabel", 0, "Zobrazit ikonky v menu:", 128},
    {"logo", "logolabel", "logotext", 0, "Zobrazit uvítací obrazovku:", 152},
    {"tndph", "tndphlabel", "tndphlabel", 0, "Nastavení dph:", 196},
    {"cjs", "cjslabel", "cjslabel", 0, "Celé jméno souboru:", 220},
    {"uloz", "ulozlabel", "ulozlabel", 1, "Automatické ukládání [min]:", 8},
    {"esc", "esclabel", "esclabel", 1, "Zavírání programu na ESC:", 32},
    {"ulozsheslem", "ulozsheslemlabel", "ulozsheslemlabel", 1, "Nabízet uložení souboru s heslem:", 176},
    {"rzaznamy", "rzaznamylabel", "rzaznamylabel", 1, "Rozepisovat záznamy:", 200},
    {"vypln", "vyplnlabel", "vyplnlabel", kSecondHalf,
     "Vyplňovat automaticky pole \"v hotovosti\", \"u peněžního ústavu\" z hlavní částky:", 80},
    {"startp", "startlabel", "startlabel", 8, "Spuštění programu po startu Windows:", 8},
    {"asociace", "asociacelabel", "asociacelabel", 8, "Asociace souborů ( *.ucet ):", 32},
};

// The index here is the page index used by ShowSettingsPage() and pages_, which is filled in this
// order; 4, 5 and 6 are the paged title, width and status-width pages.
constexpr std::string_view kPageNames[] = {"vzhled", "chovani", "barvy", "format", "nazvypolozek", "sirkasloupcu",
                                           "sirkastav", "nastaveniinformaci", "registrace"};

constexpr std::string_view kColourCaptions[] = {
    "Barva aktuálního záznamu:",   "Barva stavového řádku:", "Barva pozadí:",
    "Barva pozadí titulku:",       "Barva pozadí názvů sloupců:", "Barva pozadí panelu ( Informace ):",
    "Barva písma:",                "Barva písma titulku:",   "Barva písma názvů sloupců:",
    "Barva písma panelu ( Informace ):"};

// The firm data: the dialog's edit and the main window's field.
struct FirmField {
  std::string_view edit;
  std::string_view field;
};
// Only the postcode digits differ between edit and field: psc1..psc5 against pscn1..pscn5.
constexpr FirmField kFirmFields[] = {{"nazev", "nazev"}, {"adresa", "adresa"}, {"mesto", "mesto"},
                                     {"psc1", "pscn1"},  {"psc2", "pscn2"},   {"psc3", "pscn3"},
                                     {"psc4", "pscn4"},  {"psc5", "pscn5"},   {"ico", "ico"},
                                     {"dic", "dic"}};

constexpr std::string_view kDefaultFont = "MS Sans Serif";

// The frames of the status-line widths, one a status bar page, and the
// room their title takes above the first row.
constexpr std::string_view kStatusFrames[] = {"sirkastav1", "sirkastav2"};
constexpr int kFrameTitleHeight = 20;
// The length limit of every title edit on the title page.
constexpr int kTitleLength = 17;

// Rows of a control table whose names are made while the dialog is built.
class Rows {
 public:
  // buildControls() gets views of the generated names, so the strings must outlive it; the deque
  // keeps each one in place as more are added.
  std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }
  // The returned reference points into a vector and holds only until the next add().
  ControlDescription& add(ControlDescription row) { return rows_.emplace_back(row); }
  const std::vector<ControlDescription>& rows() const { return rows_; }

 private:
  std::deque<std::string> texts_;
  std::vector<ControlDescription> rows_;
};

std::string yesNo(bool on) { return on ? state::kOn : state::kOff; }

}  // namespace

// Builds, wires and fills, in that order: connect() needs the members buildPages() binds, and
// fill() relies on handlers connect() sets, such as mix's change handler.
Tnastav::Tnastav(MainWindowPort& main, DesktopIntegration& integration, const ProgramSettings& settings,
                 bool documentModified)
    : Form("nastav"), main_(main), integration_(integration) {
  setCaption("Nastavení programu");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(576);
  setClientHeight(392);
  setKeyPreview(true);
  buildPages();
  buildRowPages();
  connect();

  fill(settings);
  // Filling the association box may have marked it changed.
  asociaceklik->setChecked(false);
  // Ok reports back whether this label reads "Provedena změna", so the label carries the
  // documentModified flag through the dialog.
  restartkontrola->setCaption(documentModified ? "Provedena změna" : "Žádná změna");
  // kontrolaClick() just below decides skryti's visibility from the filled switches.
  skryti->setVisible(false);
  // The switch handlers run once on the filled values, so the enabled rows, the item-count cover,
  // mix and the title sample all match them; the main form is passed only as a sender, which these
  // handlers ignore.
  kontrolaClick(&main_.form());
  danClick(&main_.form());
  dphClick(&main_.form());
  // ShowSettingsPage() does not move the list's selection, so both are set to the first page.
  ListBox1->setItemIndex(0);
  ShowSettingsPage(0);
}

// ---------------------------------------------------------------- building

void Tnastav::buildPages() {
  Rows t;
  t.add({.kind = ControlKind::ListBox, .name = "ListBox1", .bounds = {4, 4, 137, 351}, .tabStop = true});
  t.add({.kind = ControlKind::Panel, .name = "titulek", .bounds = {kPageLeft, 4, kPageWidth, 20},
         .font = {.style = fsBold}, .color = clInfoBk, .bevelOuter = Bevel::Lowered});
  // All pages start hidden; ShowSettingsPage() shows one at a time.
  for (std::string_view name : kPageNames)
    t.add({.kind = ControlKind::Panel, .name = name, .bounds = {kPageLeft, kPageTop, kPageWidth, kPageHeight},
           .visible = false, .bevelOuter = Bevel::None});
  // The set chooser above the three paged pages: mix picks which tax-base choice their rows
  // follow, and ShowSettingsPage() shows it only on those pages.
  t.add({.kind = ControlKind::Panel, .name = "mixpanel", .bounds = {kPageLeft, kPageTop, kPageWidth, 28},
         .visible = false, .bevelOuter = Bevel::None});
  t.add({.kind = ControlKind::Label, .name = "Label94", .caption = "Výběr základu daně:", .bounds = {8, 6, 120, 13},
         .font = {.style = fsBold}, .parent = "mixpanel"});
  t.add({.kind = ControlKind::ComboBox, .name = "mix", .bounds = {140, 2, 200, 21}, .parent = "mixpanel",
         .tabStop = true});
  // The paged pages' footer holds "Výchozí vše", the sub-page arrows and the counter; it stays
  // hidden until layoutPagedPage() finds a set.
  t.add({.kind = ControlKind::Panel, .name = "strankovani", .bounds = {kPageLeft, 330, kPageWidth, 26},
         .visible = false, .bevelOuter = Bevel::None});
  t.add({.kind = ControlKind::Button, .name = "vychozivse", .caption = "Výchozí vše", .bounds = {4, 2, 90, 22},
         .parent = "strankovani", .tabStop = true});
  t.add({.kind = ControlKind::Label, .name = "predchozi", .caption = "Předchozí strana", .bounds = {110, 6, 100, 13},
         .font = {.color = clNavy}, .parent = "strankovani", .cursor = Cursor::Hand});
  t.add({.kind = ControlKind::Label, .name = "pocitadlo", .caption = "1 / 1", .bounds = {230, 6, 40, 13},
         .parent = "strankovani"});
  t.add({.kind = ControlKind::Label, .name = "dalsi", .caption = "Další strana", .bounds = {300, 6, 100, 13},
         .font = {.color = clNavy}, .parent = "strankovani", .cursor = Cursor::Hand, .alignment = Alignment::Right,
         .autoSize = false});

  t.add({.kind = ControlKind::Button, .name = "Button17", .caption = "Ok", .bounds = {300, 362, 75, 25},
         .font = {.style = fsBold}, .tabStop = true});
  t.add({.kind = ControlKind::Button, .name = "Button18", .caption = "Zrušit", .bounds = {380, 362, 75, 25},
         .tabStop = true});
  t.add({.kind = ControlKind::Button, .name = "Button19", .caption = "Výchozí nastavení",
         .bounds = {460, 362, 112, 25}, .font = {.style = fsBold}, .tabStop = true});

  // Hidden working fields.
  t.add({.kind = ControlKind::Panel, .name = "POMOCNE", .bounds = {0, 0, 10, 10}, .visible = false});
  // Hidden working fields with no visible control: the radio values kept by the choosers, the
  // expense marks nz1..nz19 ("A" or "Z", with some holding radio values instead), and the start-up
  // panel boxes np1..np4.
  for (std::string_view name : {"n1tpn", "n2tpn", "n1tpp", "n2tpp"})
    t.add({.kind = ControlKind::Label, .name = name, .parent = "POMOCNE"});
  for (int n = 1; n <= 19; ++n)
    t.add({.kind = ControlKind::Label, .name = t.keep("nz" + std::to_string(n)), .parent = "POMOCNE"});
  for (int n = 1; n <= 4; ++n)
    t.add({.kind = ControlKind::CheckBox, .name = t.keep("np" + std::to_string(n)), .parent = "POMOCNE"});
  t.add({.kind = ControlKind::Panel, .name = "prubehpanel", .parent = "POMOCNE"});
  // The two save-progress radios live hidden here; only vybratzobrazeniClick() and its reset
  // button change them.
  t.add({.kind = ControlKind::RadioButton, .name = "okno", .caption = "Ve vlastním okně", .parent = "prubehpanel"});
  t.add({.kind = ControlKind::RadioButton, .name = "informace", .caption = "Ve stavovém řádku ( Informace )",
         .parent = "prubehpanel"});
  // asociaceklik records a click on the association box; tn, kn and pn mirror the style sample's
  // bold, italic and underline.
  for (std::string_view name : {"asociaceklik", "tn", "kn", "pn"})
    t.add({.kind = ControlKind::CheckBox, .name = name, .parent = "POMOCNE"});
  t.add({.kind = ControlKind::Label, .name = "restartkontrola", .caption = "Žádná změna", .parent = "POMOCNE"});
  t.add({.kind = ControlKind::Label, .name = "kontrolazd", .caption = "-", .parent = "POMOCNE"});

  // " Vzhled programu".
  auto caption = [&](std::string_view name, std::string_view text, int top, std::string_view parent) {
    // Captions sit 3 pixels below their row's top so that their text lines up with the 21-high
    // controls beside them.
    t.add({.kind = ControlKind::Label, .name = name, .caption = text, .bounds = {8, top + 3, 200, 13},
           .font = {.style = fsBold}, .parent = parent});
  };
  auto defaultButton = [&](std::string_view name, int top, std::string_view parent) {
    t.add({.kind = ControlKind::Button, .name = name, .caption = "Výchozí", .bounds = {350, top, 70, 21},
           .parent = parent, .tabStop = true});
  };
  // A label/box pair: caption, box, state label and "Výchozí".
  auto addPair = [&](const OptionPair& pair) {
    // Second-half pairs go into chovani1, which is laid over chovani; the others go onto their
    // page by index into kPageNames.
    const std::string_view parent = pair.page == kSecondHalf ? "chovani1" : kPageNames[pair.page];
    // A caption of the second half takes two lines beside its box.
    const int captionWidth = pair.page == kSecondHalf ? 240 : 200;
    // Captions and reset buttons are named from the box, "l"+box and "vychozi"+box, so
    // kontrolaClick() and connect() can find them.
    t.add({.kind = ControlKind::Label, .name = t.keep("l" + std::string(pair.box)), .caption = pair.caption,
           .bounds = {8, pair.top + 3, captionWidth, pair.page == kSecondHalf ? 26 : 13}, .font = {.style = fsBold},
           .parent = parent});
    t.add({.kind = ControlKind::CheckBox, .name = pair.box, .bounds = {pair.page == kSecondHalf ? 255 : 210,
           pair.top + 2, 17, 17}, .parent = parent, .tabStop = true});
    // Every state label starts as the off text; fill() sets its real state through setPair().
    t.add({.kind = ControlKind::Label, .name = pair.label, .caption = state::kOff,
           .bounds = {pair.page == kSecondHalf ? 273 : 228, pair.top + 3, 70, 13},
           .font = {.style = fsBold, .color = clRed}, .parent = parent, .cursor = Cursor::Hand});
    t.add({.kind = ControlKind::Button, .name = t.keep("vychozi" + std::string(pair.box)), .caption = "Výchozí",
           .bounds = {350, pair.top, 70, 21}, .parent = parent, .tabStop = true});
  };
  caption("ldan", "Nastavení základu daně:", 8, "vzhled");
  // The two switches are wider than the other rows' controls: their longest
  // choice is "Neovlivňující základ daně".
  t.add({.kind = ControlKind::ComboBox, .name = "dan", .bounds = {175, 8, 170, 21}, .parent = "vzhled", .tabStop = true});
  defaultButton("vychozidan", 8, "vzhled");
  caption("ldph", "Nastavení DPH:", 32, "vzhled");
  t.add({.kind = ControlKind::ComboBox, .name = "dph", .bounds = {175, 32, 170, 21}, .parent = "vzhled", .tabStop = true});
  defaultButton("vychozidph", 32, "vzhled");
  caption("lpolozky", "Počet položek - Výdaje:", 56, "vzhled");
  t.add({.kind = ControlKind::SpinEdit, .name = "SpinEdit3", .bounds = {210, 56, 60, 21}, .parent = "vzhled",
         .tabStop = true, .maxLength = 3});
  defaultButton("vychozipolozky", 56, "vzhled");
  // A disabled copy of the item-count row, laid over the live one. kontrolaClick() shows it,
  // hiding the live spin, except when the switches read non-payer with the first tax-base choice.
  // SpinEdit4 mirrors SpinEdit3 through SpinEdit3's change handler.
  t.add({.kind = ControlKind::Panel, .name = "skryti", .bounds = {0, 54, kPageWidth, 26}, .parent = "vzhled",
         .bevelOuter = Bevel::None});
  caption("lskryti", "Počet položek - Výdaje:", 2, "skryti");
  t.add({.kind = ControlKind::SpinEdit, .name = "SpinEdit4", .bounds = {210, 2, 60, 21}, .parent = "skryti"});
  t.add({.kind = ControlKind::Button, .name = "vychoziskryti", .caption = "Výchozí", .bounds = {350, 2, 70, 21},
         .parent = "skryti"});
  caption("lsoubory", "Počet zapamatovatelných souborů:", 80, "vzhled");
  t.add({.kind = ControlKind::SpinEdit, .name = "SpinEdit2", .bounds = {210, 80, 60, 21}, .parent = "vzhled",
         .tabStop = true, .maxLength = 2});
  defaultButton("vychozisoubory", 80, "vzhled");
  caption("lpanely", "Zobrazení panelů po spuštění programu:", 104, "vzhled");
  t.add({.kind = ControlKind::Button, .name = "vybratpanely", .caption = "Vybrat", .bounds = {270, 104, 75, 21},
         .parent = "vzhled", .tabStop = true});
  defaultButton("vychozipanely", 104, "vzhled");
  // The heading of the title-bar rows ("Nastavení dph:", "Celé jméno
  // souboru:") and their sample.
  caption("ltitulek", "Zobrazit v titulku programu", 176, "vzhled");
  t.add({.kind = ControlKind::Label, .name = "lukazka", .caption = "- Ukázka -", .bounds = {8, 250, 200, 13},
         .parent = "vzhled"});
  t.add({.kind = ControlKind::Label, .name = "titulekprogramu", .bounds = {8, 268, 410, 13},
         .font = {.style = fsBold, .color = clNavy}, .parent = "vzhled"});

  // " Chování programu" and its second half.
  t.add({.kind = ControlKind::SpinEdit, .name = "SpinEdit1", .bounds = {300, 8, 45, 21}, .parent = "chovani",
         .tabStop = true, .maxLength = 3});
  caption("ltlacitka", "Tlačítka v - Výdaje", 56, "chovani");
  t.add({.kind = ControlKind::Label, .name = "Label57", .caption = "( \"Nevyplňovat\" )", .bounds = {180, 59, 90, 13},
         .parent = "chovani"});
  // Opens the expense boxes chooser; ShowSettingsPage() enables it only when dan is at its first
  // choice.
  t.add({.kind = ControlKind::Button, .name = "Button1", .caption = "Vybrat", .bounds = {270, 56, 75, 21},
         .parent = "chovani", .tabStop = true});
  defaultButton("vychozitn", 56, "chovani");
  caption("lzobrazeni", "Stav uložení souboru -> zobrazení:", 80, "chovani");
  t.add({.kind = ControlKind::Button, .name = "vybratzobrazeni", .caption = "Vybrat", .bounds = {270, 80, 75, 21},
         .parent = "chovani", .tabStop = true});
  defaultButton("vychozizobrazeni", 80, "chovani");
  caption("lunastaveni", "Ukládat část nastavení do:", 104, "chovani");
  // The two radios of "uns": fill() checks np for "0" and ns for anything else.
  t.add({.kind = ControlKind::Panel, .name = "unspanel", .bounds = {200, 104, 150, 20}, .parent = "chovani",
         .bevelOuter = Bevel::None});
  t.add({.kind = ControlKind::RadioButton, .name = "np", .caption = "programu", .bounds = {0, 2, 75, 17},
         .parent = "unspanel", .tabStop = true});
  t.add({.kind = ControlKind::RadioButton, .name = "ns", .caption = "souboru", .bounds = {75, 2, 75, 17},
         .parent = "unspanel", .tabStop = true});
  defaultButton("vychozins", 104, "chovani");
  t.add({.kind = ControlKind::Label, .name = "lunspoznamka",
         .caption = "( barvy, názvy položek, šířka sloupců,\r\n  šířka stavového řádku, seřazení záznamů )",
         .bounds = {8, 126, 300, 26}, .parent = "chovani"});
  caption("lprepinace", "Přepínače v - Příjmy, výdaje", 152, "chovani");
  t.add({.kind = ControlKind::Label, .name = "Label55", .caption = "( \"Nevyplňovat\" )", .bounds = {180, 155, 90, 13},
         .parent = "chovani"});
  t.add({.kind = ControlKind::Button, .name = "Button3", .caption = "Vybrat", .bounds = {270, 152, 75, 21},
         .parent = "chovani", .tabStop = true});
  defaultButton("vychozipn", 152, "chovani");
  // The pairs of the other pages; those of the first half lie under its
  // second half, which is laid over them.
  for (const OptionPair& pair : kPairs)
    if (pair.page != kSecondHalf) addPair(pair);
  // Hidden at first, and added after the first half's pairs so that it stands over them; Label58
  // toggles it.
  t.add({.kind = ControlKind::Panel, .name = "chovani1", .bounds = {0, 0, kPageWidth, 290}, .parent = "chovani",
         .visible = false, .bevelOuter = Bevel::None});
  caption("lukonceni", "Při ukončení programu ukládat soubory:", 8, "chovani1");
  // "ručně" ends a little before the circle of "automaticky".
  t.add({.kind = ControlKind::Panel, .name = "upsupanel", .bounds = {216, 8, 132, 20}, .parent = "chovani1",
         .bevelOuter = Bevel::None});
  t.add({.kind = ControlKind::RadioButton, .name = "manual", .caption = "ručně", .bounds = {0, 2, 48, 17},
         .parent = "upsupanel", .tabStop = true});
  t.add({.kind = ControlKind::RadioButton, .name = "automatic", .caption = "automaticky", .bounds = {54, 2, 78, 17},
         .parent = "upsupanel", .tabStop = true});
  defaultButton("vychoziupsu", 8, "chovani1");
  t.add({.kind = ControlKind::Label, .name = "lupsupoznamka",
         .caption = "Pokud bude zvolena volba \"automaticky\" a soubor nebude\r\ndoposud uložen, bude zobrazen dotaz na "
                    "uložení souboru.",
         .bounds = {8, 32, 400, 26}, .parent = "chovani1"});
  // Label67 and Label58 are the counter and arrow for the two halves; ShowSettingsPage() resets
  // them to the first half.
  t.add({.kind = ControlKind::Label, .name = "Label67", .caption = "1 / 2", .bounds = {8, 300, 40, 13},
         .parent = "chovani"});
  t.add({.kind = ControlKind::Label, .name = "Label58", .caption = "Další strana", .bounds = {300, 300, 110, 13},
         .font = {.color = clNavy}, .parent = "chovani", .cursor = Cursor::Hand, .alignment = Alignment::Right,
         .autoSize = false});

  // The pairs of the second half.
  for (const OptionPair& pair : kPairs)
    if (pair.page == kSecondHalf) addPair(pair);

  // " Barvy".
  for (int n = 1; n <= kDisplayColourCount; ++n) {
    // Colour rows stand 24 apart, so the tenth stands at 8 + 9 × 24 = 224.
    const int top = 8 + (n - 1) * kRowStep;
    const std::string number = std::to_string(n);
    t.add({.kind = ControlKind::Label, .name = t.keep("lbarva" + number),
           .caption = kColourCaptions[n - 1], .bounds = {8, top + 3, 215, 13}, .font = {.style = fsBold},
           .parent = "barvy"});
    t.add({.kind = ControlKind::Panel, .name = t.keep("barva" + number), .bounds = {225, top, 40, 21},
           .parent = "barvy", .bevelOuter = Bevel::Lowered});
    t.add({.kind = ControlKind::Button, .name = t.keep("vybratb" + number), .caption = "Vybrat",
           .bounds = {270, top, 75, 21}, .parent = "barvy", .tabStop = true});
    t.add({.kind = ControlKind::Button, .name = t.keep("vychozib" + number), .caption = "Výchozí",
           .bounds = {350, top, 70, 21}, .parent = "barvy", .tabStop = true});
  }

  // " Formát".
  constexpr std::string_view kSamples[][3] = {{"zarovnanitextuukazka", "Zarovnání textu:", "Zarovnání textu"},
                                              {"pismoukazka", "Písmo:", "Písmo"},
                                              {"stylukazka", "Styl písma:", "Styl písma"}};
  for (int i = 0; i < 3; ++i) {
    // Format rows stand 32 apart, leaving room for the 27-high sample panels.
    const int top = 8 + i * 32;
    t.add({.kind = ControlKind::Label, .name = t.keep("lformat" + std::to_string(i)), .caption = kSamples[i][1],
           .bounds = {8, top + 6, 100, 13}, .font = {.style = fsBold}, .parent = "format"});
    // The sample panels are what the format choosers change, and what collect() reads the
    // alignment and font name from.
    t.add({.kind = ControlKind::Panel, .name = kSamples[i][0], .caption = kSamples[i][2], .bounds = {110, top, 110, 27},
           .parent = "format", .bevelOuter = Bevel::Lowered});
    t.add({.kind = ControlKind::Label, .name = t.keep("lukazka" + std::to_string(i)), .caption = "ukázka !",
           .bounds = {225, top + 6, 45, 13}, .font = {.color = clRed}, .parent = "format"});
    t.add({.kind = ControlKind::Button, .name = t.keep("vybratf" + std::to_string(i)), .caption = "Vybrat",
           .bounds = {270, top + 30 > 0 ? top + 3 : top, 75, 21}, .parent = "format", .tabStop = true});
    t.add({.kind = ControlKind::Button, .name = t.keep("vychozif" + std::to_string(i)), .caption = "Výchozí",
           .bounds = {350, top + 3, 70, 21}, .parent = "format", .tabStop = true});
  }

  // " Nastavení informací".
  auto firmEdit = [&](std::string_view name, std::string_view text, int top, int width, int maxLength) {
    t.add({.kind = ControlKind::Label, .name = t.keep("l" + std::string(name)), .caption = text,
           .bounds = {8, top + 3, 60, 13}, .font = {.style = fsBold}, .parent = "nastaveniinformaci"});
    t.add({.kind = ControlKind::Edit, .name = name, .bounds = {70, top, width, 21}, .parent = "nastaveniinformaci",
           .tabStop = true, .maxLength = maxLength});
  };
  firmEdit("nazev", "Název:", 8, 340, 0);
  firmEdit("adresa", "Adresa:", 32, 340, 0);
  firmEdit("mesto", "Město:", 56, 340, 0);
  t.add({.kind = ControlKind::Label, .name = "lpsc", .caption = "PSČ:", .bounds = {8, 83, 60, 13},
         .font = {.style = fsBold}, .parent = "nastaveniinformaci"});
  // Five one-character postcode edits, 22 apart; connect() lets only digits, comma and key code 8
  // into them.
  for (int n = 1; n <= 5; ++n)
    t.add({.kind = ControlKind::Edit, .name = t.keep("psc" + std::to_string(n)), .bounds = {70 + (n - 1) * 22, 80, 20, 21},
           .parent = "nastaveniinformaci", .tabStop = true, .maxLength = 1});
  firmEdit("ico", "IČO:", 104, 160, 20);
  // 12 is the after-EU limit; fill() sets it again, and predEU raises it to 14.
  firmEdit("dic", "DIČ:", 128, 160, 12);
  t.add({.kind = ControlKind::Panel, .name = "eupanel", .bounds = {70, 152, 350, 44}, .parent = "nastaveniinformaci",
         .bevelOuter = Bevel::None});
  t.add({.kind = ControlKind::RadioButton, .name = "predEU", .caption = "Před vstupem do EU ( 30.4.2004 )",
         .bounds = {0, 2, 300, 17}, .parent = "eupanel", .tabStop = true});
  t.add({.kind = ControlKind::RadioButton, .name = "poEU", .caption = "Po vstupu do EU ( 1.5.2004 )",
         .bounds = {0, 22, 300, 17}, .parent = "eupanel", .tabStop = true});
  t.add({.kind = ControlKind::Button, .name = "vymazatinformace", .caption = "Vymazat informace",
         .bounds = {70, 204, 130, 23}, .parent = "nastaveniinformaci", .tabStop = true});

  // " Registrace ve Windows": the pairs above and the two shortcuts.
  t.add({.kind = ControlKind::Button, .name = "zastupcenaplose", .caption = "Zástupce na ploše",
         .bounds = {8, 64, 180, 23}, .parent = "registrace", .tabStop = true});
  t.add({.kind = ControlKind::Button, .name = "zastupcevnabidcestart", .caption = "Zástupce v nabídce Start",
         .bounds = {200, 64, 180, 23}, .parent = "registrace", .tabStop = true});

  const BuiltControls built = buildControls(*this, t.rows());
  // The first half of " Chování programu" was built a kind of row at a
  // time, its check box rows last; Tab goes through its rows as they stand,
  // top to bottom and left to right, and into the second half after them.
  for (Control* control : built.get<Panel>("chovani").children()) {
    // Tab order follows position. Each control snaps to the top of its row (rows start at 8 and
    // are 24 apart), so a caption at 11, a box at 10 and a button at 8 share row 8, and Label55 at
    // 155 goes to 152. The key is row × page width + left; for example, a box at (210, 10) gets 8
    // × 427 + 210 = 3626. Rows therefore go top to bottom, and left to right within each row.
    const int row = control->top() - (control->top() - kFirstRowTop) % kRowStep;
    // chovani1 gets the largest key, so Tab reaches the second half last.
    control->setTabOrder(control == &built.get<Panel>("chovani1") ? std::numeric_limits<int>::max()
                                                                   : row * kPageWidth + control->left());
  }
  // The second half's captions are 240 wide and 26 high, so they need wrapping to take their two
  // lines.
  for (const OptionPair& pair : kPairs)
    if (pair.page == kSecondHalf) built.get<Label>("l" + std::string(pair.box)).setWordWrap(true);
  // bind() stores each control's address in its member. Every handler, fill() and collect() go
  // through these members, so connect() must run after this.
  built.bind(ListBox1, "ListBox1").bind(titulek, "titulek").bind(Button17, "Button17").bind(Button18, "Button18");
  built.bind(Button19, "Button19").bind(dan, "dan").bind(dph, "dph").bind(SpinEdit3, "SpinEdit3");
  built.bind(skryti, "skryti").bind(SpinEdit4, "SpinEdit4").bind(SpinEdit2, "SpinEdit2");
  built.bind(titulekprogramu, "titulekprogramu").bind(SpinEdit1, "SpinEdit1").bind(chovani1, "chovani1");
  built.bind(np, "np").bind(ns, "ns").bind(manual, "manual").bind(automatic, "automatic").bind(Label55, "Label55");
  built.bind(Button1, "Button1").bind(vychozitn, "vychozitn").bind(okno, "okno").bind(informace, "informace");
  built.bind(asociaceklik, "asociaceklik").bind(restartkontrola, "restartkontrola").bind(tn, "tn").bind(kn, "kn");
  built.bind(pn, "pn").bind(kontrolazd, "kontrolazd").bind(zarovnanitextuukazka, "zarovnanitextuukazka");
  built.bind(pismoukazka, "pismoukazka").bind(stylukazka, "stylukazka").bind(mixpanel, "mixpanel").bind(mix, "mix");
  built.bind(dic, "dic").bind(predEU, "predEU").bind(poEU, "poEU");
  built.bind(pageCounter_, "pocitadlo").bind(nextArrow_, "dalsi").bind(previousArrow_, "predchozi");
  built.bind(allDefaults_, "vychozivse");
  for (int n = 0; n < kDisplayColourCount; ++n) built.bind(barva[static_cast<std::size_t>(n)], "barva" + std::to_string(n + 1));
  // pages_ follows kPageNames, so an index in the page list is an index here.
  for (std::string_view name : kPageNames) pages_.push_back(&built.get<Panel>(name));
  // The paged pages are shortened to leave room for the set chooser above and the footer below.
  for (std::string_view name : {"nazvypolozek", "sirkasloupcu", "sirkastav"}) {
    Panel& panel = built.get<Panel>(name);
    panel.setBounds(kPageLeft, kPagedTop, kPageWidth, kPagedHeight);
  }

  ColorDialog1 = &make<ColorDialog>("ColorDialog1");
  for (const char* name : kPages) ListBox1->items().add(name);
  ListBox1->setItemHeight(16);
  // dan and mix have the same two choices, so danClick() and fill() can copy an index from one to
  // the other.
  for (ComboBox* box : {dan, mix}) box->items().assign({"Ovlivňující základ daně", "Neovlivňující základ daně"});
  dph->items().assign({"Plátci DPH", "Neplátci DPH"});
  // The item count runs 3..8, the range that nonPayerExpenseBoxesFoot() and vychozitnClick()
  // handle; SpinEdit4 shows the same value.
  SpinEdit3->setMinValue(3);
  SpinEdit3->setMaxValue(8);
  SpinEdit4->setMinValue(3);
  SpinEdit4->setMaxValue(8);
  // The cover row only shows the count; its spin and reset button stay disabled.
  SpinEdit4->setEnabled(false);
  namedComponent<Button>(*this, "vychoziskryti").setEnabled(false);
  SpinEdit2->setMinValue(0);
  SpinEdit2->setMaxValue(10);
  SpinEdit1->setMinValue(1);
  SpinEdit1->setMaxValue(120);
  // Start states before fill(): progress shows in the Informace panel, and all four start-up
  // panels are shown.
  informace->setChecked(true);
  for (int n = 1; n <= 4; ++n) namedComponent<CheckBox>(*this, "np" + std::to_string(n)).setChecked(true);
}

void Tnastav::buildRowPages() {
  Rows t;
  // Every title row is built once, hidden, at top 0; showRows() gives each its place when its
  // sub-page shows.
  for (const TitleRowControls& row : titleRowControls()) {
    t.add({.kind = ControlKind::Label, .name = row.caption, .bounds = {8, 0, 220, 13}, .font = {.style = fsBold},
           .parent = "nazvypolozek", .visible = false});
    t.add({.kind = ControlKind::Edit, .name = row.edit, .bounds = {230, 0, 115, 21}, .parent = "nazvypolozek",
           .visible = false, .tabStop = true, .maxLength = kTitleLength});
    t.add({.kind = ControlKind::Button, .name = row.button, .caption = "Výchozí", .bounds = {350, 0, 70, 21},
           .parent = "nazvypolozek", .visible = false, .tabStop = true});
  }
  auto widthRow = [&](const WidthRowControls& row, std::string_view parent) {
    // The Text row and the text length get their shared-line columns; every other row gets the
    // common ones.
    const RowColumns& at = row.spin == kTextWidthSpin    ? kTextWidthColumns
                           : row.spin == kTextLengthSpin ? kTextLengthColumns
                                                         : kWidthRowColumns;
    t.add({.kind = ControlKind::Label, .name = t.keep("l" + row.spin), .caption = row.fixedCaption,
           .bounds = {at.captionLeft, 0, at.captionWidth, at.captionHeight}, .font = {.style = fsBold},
           .parent = parent, .visible = false});
    // The text length takes two digits; every other width takes three.
    t.add({.kind = ControlKind::SpinEdit, .name = row.spin, .bounds = {at.spinLeft, 0, at.spinWidth, 21},
           .parent = parent, .visible = false, .tabStop = true, .maxLength = row.spin == kTextLengthSpin ? 2 : 3});
    t.add({.kind = ControlKind::Button, .name = row.button, .caption = "Výchozí",
           .bounds = {at.buttonLeft, 0, at.buttonWidth, 21}, .parent = parent, .visible = false, .tabStop = true});
  };
  for (const WidthRowControls& row : columnWidthRows()) widthRow(row, "sirkasloupcu");
  // The status-line rows stand in the frame of the status bar page they
  // belong to: every row is on one sub-page of one set.
  for (int frame = 0; frame < 2; ++frame)
    t.add({.kind = ControlKind::GroupBox, .name = kStatusFrames[frame],
           .caption = frame == 0 ? "1. Stavový řádek" : "2. Stavový řádek", .bounds = {0, 0, kPageWidth, 40},
           .parent = "sirkastav", .visible = false});
  // Each status row's frame is 1 if any set lists it on a sub-page after its first, and 0 if on
  // the first; rows that no set lists keep 0. Because every row is on one sub-page of one set, the
  // order of sets does not matter.
  std::vector<int> frameOf(statusWidthRows().size(), 0);
  for (const ColumnSetInfo& info : allColumnSets()) {
    const SubPages pages = statusWidthPages(info.set);
    for (std::size_t sub = 0; sub < pages.size(); ++sub)
      for (int i : pages[sub]) frameOf[static_cast<std::size_t>(i)] = sub == 0 ? 0 : 1;
  }
  for (std::size_t i = 0; i < statusWidthRows().size(); ++i)
    widthRow(statusWidthRows()[i], kStatusFrames[frameOf[i]]);
  buildControls(*this, t.rows());
  // Each spin's range comes from its row's table entry.
  for (const auto* rows : {&columnWidthRows(), &statusWidthRows()})
    for (const WidthRowControls& row : *rows) {
      SpinEdit& spin = namedComponent<SpinEdit>(*this, row.spin);
      spin.setMinValue(row.minimum);
      spin.setMaxValue(row.maximum);
    }
}

// ---------------------------------------------------------------- handlers

void Tnastav::connect() {
  ListBox1->onClick = [this](Component* sender) { ListBox1Click(sender); };
  Button17->onClick = [this](Component* sender) { Button17Click(sender); };
  // Zrušit closes without setting result_.
  Button18->onClick = [this](Component*) { close(); };
  Button19->onClick = [this](Component* sender) { Button19Click(sender); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // Runs on every close, whether by Ok, Zrušit, Esc or the close box: it calls the main window's
  // zakazClick() and clicks its menubutton.
  onClose = [this](Component*, CloseAction&) {
    main_.zakazClick();
    main_.component<Button>("menubutton").click();
  };

  dan->onClick = [this](Component* sender) { danClick(sender); };
  dph->onClick = [this](Component* sender) { dphClick(sender); };
  mix->onChange = [this](Component* sender) { mixChange(sender); };
  // Keeps the cover row's disabled spin showing the live count.
  SpinEdit3->onChange = [this](Component*) { SpinEdit4->setValue(SpinEdit3->value()); };
  // A new recent-file count hides the File menu's end at once; every close
  // of the dialog builds it again.
  SpinEdit2->onChange = [this](Component*) {
    // If a component by that name is not a MenuItem, the dynamic_cast to a reference throws
    // std::bad_cast.
    auto hide = [this](const std::string& name) {
      dynamic_cast<MenuItem&>(settingComponent(main_.form(), name)).setVisible(false);
    };
    hide("Konec");
    hide("N5");
    for (int n = 1; n <= 10; ++n) hide("posledni" + std::to_string(n));
  };
  // Replaces a button's click handler; the pair loop below wraps what is set here instead of
  // replacing it.
  auto onButton = [this](std::string_view name, std::function<void()> fn) {
    namedComponent<Button>(*this, name).onClick = [fn = std::move(fn)](Component*) { fn(); };
  };
  // Resets the set chooser together with the tax-base choice, then re-applies what the switches
  // enable and show.
  onButton("vychozidan", [this] {
    dan->setItemIndex(0);
    mix->setItemIndex(0);
    kontrolaClick();
  });
  onButton("vychozidph", [this] {
    // The default VAT choice is the second one, "Neplátci DPH".
    dph->setItemIndex(1);
    kontrolaClick();
    updateTitleSample();
  });
  onButton("vychozipolozky", [this] { SpinEdit3->setValue(3); });
  onButton("vychozisoubory", [this] { SpinEdit2->setValue(5); });
  onButton("vychozipanely", [this] {
    for (int n = 1; n <= 4; ++n) namedComponent<CheckBox>(*this, "np" + std::to_string(n)).setChecked(true);
  });
  onButton("vychozizobrazeni", [this] { informace->setChecked(true); });
  onButton("vybratpanely", [this] { vybratpanelyClick(); });
  onButton("vybratzobrazeni", [this] { vybratzobrazeniClick(); });
  onButton("Button1", [this] { Button1Click(); });
  onButton("Button3", [this] { Button3Click(); });
  onButton("vychozitn", [this] { vychozitnClick(); });
  onButton("vychozipn", [this] { vychozipnClick(); });
  onButton("vychozins", [this] { np->setChecked(true); });
  onButton("vychoziupsu", [this] { automatic->setChecked(true); });
  // This is the "uloz" pair's reset button. The pair loop below wraps this handler, so one click
  // resets the box and then sets the minutes to 5.
  onButton("vychoziuloz", [this] { SpinEdit1->setValue(5); });

  // Label/box pairs: the box writes its label, a click on the label toggles the box.
  for (const OptionPair& pair : kPairs) {
    CheckBox& box = namedComponent<CheckBox>(*this, pair.box);
    Label& label = namedComponent<Label>(*this, pair.label);
    // The state label is the stored value, so every click rewrites it. The association box also
    // sets asociaceklik for Ok to report, and the two title-bar boxes refresh the sample. The
    // lambda keeps references to controls the dialog owns.
    box.onClick = [this, &box, &label, name = pair.box](Component*) {
      label.setCaption(yesNo(box.checked()));
      if (name == "asociace") asociaceklik->setChecked(true);
      if (name == "tndph" || name == "cjs") updateTitleSample();
    };
    label.onClick = [&box](Component*) { box.setChecked(!box.checked()); };
    // A pair's default is on only when the first value of its settings table row is the on text.
    const bool defaultOn = findProgramSetting(pair.field)->first == state::kOn;
    Button& reset = namedComponent<Button>(*this, "vychozi" + std::string(pair.box));
    // Wraps any handler the button already has, so the "uloz" reset keeps its minutes step after
    // the box is reset.
    const auto previous = reset.onClick;
    reset.onClick = [&box, defaultOn, previous](Component* sender) {
      box.setChecked(defaultOn);
      if (previous) previous(sender);
    };
  }

  // " Chování programu": its two halves.
  Label& arrow = namedComponent<Label>(*this, "Label58");
  // Toggling chovani1 swaps the halves, and the arrow and counter follow: "Předchozí strana" and
  // "2 / 2" on the second half.
  arrow.onClick = [this, &arrow](Component*) {
    const bool second = !chovani1->visible();
    chovani1->setVisible(second);
    arrow.setCaption(second ? "Předchozí strana" : "Další strana");
    namedComponent<Label>(*this, "Label67").setCaption(second ? "2 / 2" : "1 / 2");
  };

  // " Barvy".
  const auto colours = displayColours();
  for (int n = 0; n < kDisplayColourCount; ++n) {
    const std::string number = std::to_string(n + 1);
    onButton("vybratb" + number, [this, n] { chooseColour(n); });
    onButton("vychozib" + number, [this, n, c = colours[static_cast<std::size_t>(n)].first] {
      barva[static_cast<std::size_t>(n)]->setColor(c);
    });
  }

  // " Formát": "Vybrat" steps through the choices; "Výchozí" puts the default back.
  onButton("vybratf0", [this] { chooseAlignment(); });
  // The format resets put back centred text, the default font name, and no style; the style reset
  // clears the three marks with it.
  onButton("vychozif0", [this] { zarovnanitextuukazka->setAlignment(Alignment::Center); });
  onButton("vybratf1", [this] { chooseFont(); });
  onButton("vychozif1", [this] { pismoukazka->font().setName(std::string(kDefaultFont)); });
  onButton("vybratf2", [this] { chooseStyle(); });
  onButton("vychozif2", [this] {
    stylukazka->font().setStyle(0);
    for (CheckBox* mark : {tn, kn, pn}) mark->setChecked(false);
  });

  // The titles, widths and status-line widths.
  for (const TitleRowControls& row : titleRowControls()) {
    Edit& edit = namedComponent<Edit>(*this, row.edit);
    Label& caption = namedComponent<Label>(*this, row.caption);
    // The caption follows the edit only when focus leaves it; setTitle() updates both at once.
    edit.onExit = [&edit, &caption](Component*) { caption.setCaption("Změna názvu - " + edit.text() + ":"); };
    onButton(row.button, [this, &row] { setTitle(row, row.defaultTitle); });
  }
  for (const auto* rows : {&columnWidthRows(), &statusWidthRows()})
    for (const WidthRowControls& row : *rows)
      onButton(row.button, [this, &row] { namedComponent<SpinEdit>(*this, row.spin).setValue(row.defaultValue); });
  nextArrow_->onClick = [this](Component*) { nextSubPage(); };
  previousArrow_->onClick = [this](Component*) { previousSubPage(); };
  allDefaults_->onClick = [this](Component*) { allDefaultsClick(); };

  // " Nastavení informací".
  for (int n = 1; n <= 5; ++n)
    namedComponent<Edit>(*this, "psc" + std::to_string(n)).onKeyPress = [](Component*, char32_t& key) {
      // Key code 8, comma and digits pass; any other key is replaced by 0.
      if (key != 8 && key != U',' && (key < U'0' || key > U'9')) key = 0;
    };
  dic->onExit = [this](Component* sender) { dicExit(sender); };
  predEU->onClick = [this](Component*) {
    // Changing the period sets the DIČ limit, 14 before EU and 12 after, and clears what was
    // typed.
    dic->setMaxLength(14);
    dic->setText({});
  };
  poEU->onClick = [this](Component*) {
    dic->setMaxLength(12);
    dic->setText({});
  };
  onButton("vymazatinformace", [this] {
    // Only "Ano" clears; every firm field, postcode digits included, is emptied.
    if (main_.app().messageBox("Opravdu chcete smazat nastavení informací ?", "Otázka", MessageButtons::YesNo,
                               MessageIcon::Question) != MessageResult::Yes)
      return;
    for (const FirmField& firm : kFirmFields) namedComponent<Edit>(*this, firm.edit).setText({});
  });

  // " Registrace ve Windows".
  onButton("zastupcenaplose", [this] { createShortcut(true); });
  onButton("zastupcevnabidcestart", [this] { createShortcut(false); });
}

void Tnastav::ListBox1Click(Component*) {
  const int index = ListBox1->itemIndex();
  // A list click with no item selected, index -1, changes nothing.
  if (index < 0) return;
  ShowSettingsPage(index);
}

void Tnastav::ShowSettingsPage(int index) {
  titulek->setCaption(" <" + ListBox1->items().item(index) + " >");
  for (Panel* panel : pages_) panel->setVisible(false);
  // Hides the set chooser and the footer and forgets which paged page shows; only cases 4..6 set
  // them up again.
  mixpanel->setVisible(false);
  namedComponent<Panel>(*this, "strankovani").setVisible(false);
  shownPaged_.reset();
  page(index).setVisible(true);
  switch (index) {
    case 1: {
      // The expense boxes exist only for the two tax-base journals.
      Button1->setEnabled(dan->itemIndex() == 0);
      vychozitn->setEnabled(dan->itemIndex() == 0);
      // Label55 reads "Vyplňovat" only for a payer with the second tax-base choice. That is the
      // set radioDefaults() maps to kPayerNonTax, whose chooser Button3Click() captions the same
      // way.
      Label55->setCaption(dph->itemIndex() == 0 && dan->itemIndex() == 1 ? "( \"Vyplňovat\" )"
                                                                         : "( \"Nevyplňovat\" )");
      // The page always opens on its first half.
      chovani1->setVisible(false);
      namedComponent<Label>(*this, "Label58").setCaption("Další strana");
      namedComponent<Label>(*this, "Label67").setCaption("1 / 2");
      break;
    }
    case 4:
    case 5:
    case 6:
      // kontrolazd passes the page's letter to mixChange(): A for titles, B for widths, C for
      // status widths.
      kontrolazd->setCaption(index == 4 ? "A" : index == 5 ? "B" : "C");
      mixpanel->setVisible(true);
      mixChange(this);
      break;
    default:
      break;
  }
}

// Re-applies what the VAT and tax-base switches control: the cover row, and whether the "vypln"
// and "rzaznamy" rows can be used.
void Tnastav::kontrolaClick(Component*) {
  SpinEdit4->setValue(SpinEdit3->value());
  // The cover row shows except for a non-payer (dph 1) with the first tax-base choice (dan 0).
  skryti->setVisible(!(dph->itemIndex() == 1 && dan->itemIndex() == 0));
  // The dph clause holds whenever the VAT box has an item selected, so taxBase is false only when
  // dan is not 0 or no VAT choice is selected.
  const bool taxBase = dan->itemIndex() == 0 && (dph->itemIndex() == 0 || dph->itemIndex() == 1);
  // These eight controls are the "vypln" and "rzaznamy" pair rows, usable only with the first
  // tax-base choice.
  for (std::string_view name : {"lvypln", "vypln", "vyplnlabel", "vychozivypln", "lrzaznamy", "rzaznamy",
                                "rzaznamylabel", "vychozirzaznamy"})
    namedComponent<Control>(*this, name).setEnabled(taxBase);
}

void Tnastav::danClick(Component*) {
  kontrolaClick();
  // The set chooser follows the tax-base choice.
  mix->setItemIndex(dan->itemIndex());
}

void Tnastav::dphClick(Component*) {
  kontrolaClick();
  updateTitleSample();
}

void Tnastav::updateTitleSample() {
  const bool vat = namedComponent<CheckBox>(*this, "tndph").checked();
  const bool full = namedComponent<CheckBox>(*this, "cjs").checked();
  const std::string name = full ? "Celé jméno souboru" : "Jméno souboru";
  // For example, with tndph ticked, cjs clear and "Plátci DPH" chosen, the caption is the program
  // name followed by "[ Plátci DPH ] - Jméno souboru"; with tndph clear, the bracket part is left
  // out.
  titulekprogramu->setCaption(vat ? "Kvelbor [ " + dph->text() + " ] - " + name : "Kvelbor - " + name);
}

// ---------------------------------------------------------------- paged pages

Panel& Tnastav::pagedPanel(Paged kind) const {
  // Pages 4, 5 and 6 of kPageNames are the title, width and status-width panels.
  return page(kind == Paged::Titles ? 4 : kind == Paged::Widths ? 5 : 6);
}

std::optional<ColumnSet> Tnastav::currentSet() const {
  // Empty when chosenSet() finds no set for this VAT choice, mix choice and item count; the paged
  // pages then show no rows and no footer.
  return chosenSet(dph->itemIndex(), mix->itemIndex(), SpinEdit3->value());
}

void Tnastav::mixChange(Component*) {
  // Any other letter, such as the starting "-", leaves shownPaged_ as it is and lays nothing out.
  const std::string& selector = kontrolazd->caption();
  if (selector == "A") shownPaged_ = Paged::Titles;
  else if (selector == "B") shownPaged_ = Paged::Widths;
  else if (selector == "C") shownPaged_ = Paged::Status;
  else return;
  layoutPagedPage();
}

std::string Tnastav::titleText(int number) const {
  // number is 1-based: 1 reads the first title row's edit.
  return namedComponent<Edit>(*this, titleRowControls()[static_cast<std::size_t>(number - 1)].edit).text();
}

void Tnastav::setTitle(const TitleRowControls& row, const std::string& text) {
  namedComponent<Edit>(*this, row.edit).setText(text);
  namedComponent<Label>(*this, row.caption).setCaption("Změna názvu - " + text + ":");
}

// Hides the paged page's rows, then shows the remembered sub-page of the current set; with no set,
// the page stays empty.
void Tnastav::layoutPagedPage() {
  if (!shownPaged_) return;
  const auto set = currentSet();
  Panel& panel = pagedPanel(*shownPaged_);
  // Hides every child first, so rows of another set or sub-page never stay visible.
  for (Control* child : panel.children()) child->setVisible(false);
  namedComponent<Panel>(*this, "strankovani").setVisible(set.has_value());
  if (!set) return;
  // For the non-payer tax-base journal, the titles that itemTitlesReset() names for the current
  // item count go back to their defaults each time this page is laid out.
  if (*shownPaged_ == Paged::Titles && columnSetInfo(*set).journal == Journal::NonPayerTaxBase)
    for (int number : itemTitlesReset(SpinEdit3->value()))
      setTitle(titleRowControls()[static_cast<std::size_t>(number - 1)],
               titleRowControls()[static_cast<std::size_t>(number - 1)].defaultTitle);
  // Width captions follow the current title texts; rows with title 0 keep their fixed caption.
  if (*shownPaged_ == Paged::Widths)
    for (const WidthRowControls& row : columnWidthRows())
      if (row.title > 0)
        namedComponent<Label>(*this, "l" + row.spin).setCaption("Šířka sloupce - " + titleText(row.title) + ":");
  const int count = subPageCount();
  // operator[] creates the entry at 0 the first time a page and set are shown together.
  int& sub = subPageMemory_[{*shownPaged_, *set}];
  // The remembered sub-page is kept within what the set has now: a memory of 2 with 2 sub-pages
  // becomes 1.
  sub = std::clamp(sub, 0, count - 1);
  showRows(*shownPaged_, *set, sub);
}

int Tnastav::subPageCount() const {
  const auto set = currentSet();
  if (!shownPaged_ || !set) return 0;
  switch (*shownPaged_) {
    case Paged::Titles:
      return static_cast<int>(titlePages(*set).size());
    case Paged::Widths:
      return static_cast<int>(columnWidthPages(*set).size());
    case Paged::Status:
      return static_cast<int>(statusWidthPages(*set).size());
  }
  return 0;
}

int Tnastav::subPage() const {
  const auto set = currentSet();
  if (!shownPaged_ || !set) return 0;
  // Reads without creating an entry; a page and set not yet shown together are on sub-page 0.
  const auto found = subPageMemory_.find({*shownPaged_, *set});
  return found == subPageMemory_.end() ? 0 : found->second;
}

void Tnastav::showRows(Paged kind, ColumnSet set, int sub) {
  Panel& panel = pagedPanel(kind);
  for (Control* child : panel.children()) child->setVisible(false);
  int top = 4;
  // Controls on the row at `top`; a caption stands centred on the row's spin.
  auto put = [&](std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      Control& control = namedComponent<Control>(*this, name);
      // A label is centred on the row's 21-high controls: a 13-high caption goes to top + 3, and
      // the 26-high text length caption to top + 3 − 6 = top − 3.
      control.setTop(dynamic_cast<Label*>(&control) ? top + 3 - (control.height() - 13) / 2 : top);
      control.setVisible(true);
    }
  };
  auto place = [&](std::initializer_list<std::string_view> names) {
    put(names);
    // Rows stand 24 apart from top 4; put() on its own leaves the next row on the same line.
    top += kRowStep;
  };
  const auto index = static_cast<std::size_t>(sub);
  std::vector<std::string> titles;
  // Current titles, read for the status captions.
  for (const TitleRowControls& row : titleRowControls()) titles.push_back(titleText(row.number));
  switch (kind) {
    case Paged::Titles: {
      const SubPages pages = titlePages(set);
      for (int number : pages[index]) {
        const TitleRowControls& row = titleRowControls()[static_cast<std::size_t>(number - 1)];
        place({row.caption, row.edit, row.button});
      }
      break;
    }
    case Paged::Widths: {
      const auto& rows = columnWidthRows();
      // The four leading columns; the text length on the Text row.
      for (std::size_t i = 0; i < 5; ++i) {
        const WidthRowControls& row = rows[i];
        if (row.spin == kTextWidthSpin)
          put({"l" + row.spin, row.spin, row.button});
        else
          place({"l" + row.spin, row.spin, row.button});
      }
      const SubPages pages = columnWidthPages(set);
      for (int i : pages[index]) {
        const WidthRowControls& row = rows[static_cast<std::size_t>(i)];
        place({"l" + row.spin, row.spin, row.button});
      }
      break;
    }
    case Paged::Status: {
      // The rows of the shown page in its frame, "1. Stavový řádek" or
      // "2. Stavový řádek"; the rows of other sets stay hidden in theirs.
      for (const WidthRowControls& row : statusWidthRows()) {
        const std::string caption = "l" + row.spin;
        for (std::string_view name : {std::string_view(caption), std::string_view(row.spin), std::string_view(row.button)})
          namedComponent<Control>(*this, name).setVisible(false);
      }
      // Sub-page 0 uses the first frame and every later sub-page the second; the other frame stays
      // hidden along with the panel's other children.
      GroupBox& frame = namedComponent<GroupBox>(*this, kStatusFrames[sub == 0 ? 0 : 1]);
      top = kFrameTitleHeight;
      const SubPages pages = statusWidthPages(set);
      for (int i : pages[index]) {
        const WidthRowControls& row = statusWidthRows()[static_cast<std::size_t>(i)];
        namedComponent<Label>(*this, "l" + row.spin).setCaption(statusRowCaption(set, row.field, titles));
        place({"l" + row.spin, row.spin, row.button});
      }
      // The frame fits its rows: with three rows, top ends at 20 + 72 = 92, so the frame is 94
      // high.
      frame.setHeight(top + 2);
      frame.setVisible(true);
      break;
    }
  }
  const int count = subPageCount();
  // For example "2 / 3". With one sub-page or none, the counter and arrows hide, and each arrow is
  // disabled at its end.
  pageCounter_->setCaption(std::to_string(sub + 1) + " / " + std::to_string(count));
  pageCounter_->setVisible(count > 1);
  nextArrow_->setVisible(count > 1);
  previousArrow_->setVisible(count > 1);
  nextArrow_->setEnabled(sub + 1 < count);
  previousArrow_->setEnabled(sub > 0);
}

void Tnastav::nextSubPage() {
  const auto set = currentSet();
  // Does nothing on the last sub-page, or without a paged page and set.
  if (!shownPaged_ || !set || subPage() + 1 >= subPageCount()) return;
  subPageMemory_[{*shownPaged_, *set}] = subPage() + 1;
  // subPage() reads the new value back, so the rows shown and the memory always agree.
  showRows(*shownPaged_, *set, subPage());
}

void Tnastav::previousSubPage() {
  const auto set = currentSet();
  if (!shownPaged_ || !set || subPage() == 0) return;
  subPageMemory_[{*shownPaged_, *set}] = subPage() - 1;
  showRows(*shownPaged_, *set, subPage());
}

// Asks first, then resets every row of the shown set's journal, visible or not, on the shown paged
// page only.
void Tnastav::allDefaultsClick() {
  const auto set = currentSet();
  if (!shownPaged_ || !set) return;
  const bool titles = *shownPaged_ == Paged::Titles;
  const char* question =
      titles ? "Opravdu chcete použít všechny výchozí názvy ?" : "Opravdu chcete použít všechny výchozí hodnoty ?";
  if (main_.app().messageBox(question, "Otázka", MessageButtons::YesNo, MessageIcon::Question) != MessageResult::Yes)
    return;
  const ColumnSetInfo& info = columnSetInfo(*set);
  // Every row of the chosen journal, shown or not: all five items of the
  // non-payer tax-base journal whatever the item count.
  const ColumnSetInfo& widest = columnSetInfo(journalInfo(info.journal).widestSet);
  switch (*shownPaged_) {
    case Paged::Titles:
      for (const TitleRowControls& row : titleRowControls())
        if (row.journal == info.journal) setTitle(row, row.defaultTitle);
      break;
    case Paged::Widths: {
      const auto& rows = columnWidthRows();
      // The five leading width rows are reset too, since they show on every sub-page.
      for (std::size_t i = 0; i < 5; ++i) namedComponent<SpinEdit>(*this, rows[i].spin).setValue(rows[i].defaultValue);
      for (const AmountColumn& column : widest.amountColumns) {
        const WidthRowControls* row = findWidthRow(column.widthField);
        namedComponent<SpinEdit>(*this, row->spin).setValue(row->defaultValue);
      }
      break;
    }
    case Paged::Status:
      // Only the status rows that this set lists on any of its sub-pages are reset.
      for (const auto& page : statusWidthPages(*set))
        for (int i : page) {
          const WidthRowControls& row = statusWidthRows()[static_cast<std::size_t>(i)];
          // The second "Ostatní" of the non-payer non-tax journal gets 113 here.
          namedComponent<SpinEdit>(*this, row.spin).setValue(row.field == "pn55" ? 113 : row.defaultValue);
        }
      break;
  }
  // Lays out again so the reset titles and widths show, with the width captions following the
  // reset titles.
  layoutPagedPage();
}

// ---------------------------------------------------------------- filling and collecting

void Tnastav::setPair(std::string_view box, bool on) {
  CheckBox& check = namedComponent<CheckBox>(*this, box);
  check.setChecked(on);
  // The label follows the box also when the box was already in that state.
  for (const OptionPair& pair : kPairs)
    if (pair.box == box) namedComponent<Label>(*this, pair.label).setCaption(yesNo(on));
}

void Tnastav::fill(const ProgramSettings& s) {
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "np" + std::to_string(n);
    // A start-up panel box is ticked only for "1"; collect() writes "1" or "0".
    namedComponent<CheckBox>(*this, name).setChecked(s.text(name) == "1");
  }
  // 0 selects "Plátci DPH"; any other value selects "Neplátci DPH".
  dph->setItemIndex(s.number("ndph") == 0 ? 0 : 1);
  SpinEdit3->setValue(s.number("pocetp"));
  // The spins are crossed: SpinEdit1, the autosave minutes, holds the field "SpinEdit2", and
  // SpinEdit2, the recent-file count, holds "SpinEdit1". collect() crosses them back the same way.
  SpinEdit1->setValue(s.number("SpinEdit2"));
  SpinEdit2->setValue(s.number("SpinEdit1"));
  // A pair is on only when its field holds exactly the on text; setPair() writes the label to
  // match.
  for (const OptionPair& pair : kPairs) setPair(pair.box, s.text(pair.field) == state::kOn);
  for (std::string_view name : {"n1tpn", "n2tpn", "n1tpp", "n2tpp"})
    namedComponent<Label>(*this, name).setCaption(s.text(name));
  for (int n = 1; n <= 19; ++n) {
    const std::string name = "nz" + std::to_string(n);
    namedComponent<Label>(*this, name).setCaption(s.text(name));
  }
  (s.text("uns") == "0" ? np : ns)->setChecked(true);
  (s.text("upsu") == "0" ? manual : automatic)->setChecked(true);
  (s.text("prubeh") == state::kYes ? informace : okno)->setChecked(true);

  for (std::size_t n = 0; n < barva.size(); ++n) barva[n]->setColor(s.colours[n]);
  zarovnanitextuukazka->setAlignment(s.alignment);
  pismoukazka->font().setName(s.fontName);
  stylukazka->font().setStyle(s.fontStyle);
  // The marks come from the stored style bits, because collect() builds the style from them.
  tn->setChecked((s.fontStyle & fsBold) != 0);
  kn->setChecked((s.fontStyle & fsItalic) != 0);
  pn->setChecked((s.fontStyle & fsUnderline) != 0);

  // setTitle() also rewrites each title's caption.
  for (const TitleRowControls& row : titleRowControls()) setTitle(row, s.text(row.field));
  for (const auto* rows : {&columnWidthRows(), &statusWidthRows()})
    for (const WidthRowControls& row : *rows) namedComponent<SpinEdit>(*this, row.spin).setValue(s.number(row.field));
  // The period choice first: choosing it empties the DIČ, which must then
  // be filled in as stored.
  poEU->setChecked(true);
  dic->setMaxLength(12);
  for (const FirmField& firm : kFirmFields) namedComponent<Edit>(*this, firm.edit).setText(s.text(firm.field));
  // Only a stored 1 selects the second tax-base choice; anything else selects the first.
  dan->setItemIndex(s.number("dan") == 1 ? 1 : 0);
  mix->setItemIndex(dan->itemIndex());
  // Calls mix's change handler directly, so a paged page that is already shown is laid out again
  // for the filled values.
  fire(mix->onChange, mix);
  updateTitleSample();
}

ProgramSettings Tnastav::collect() const {
  // Starts from the defaults so that every field given to set() exists; fields without a control
  // keep their default.
  ProgramSettings s = defaultProgramSettings();
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "np" + std::to_string(n);
    s.set(name, namedComponent<CheckBox>(*this, name).checked() ? "1" : "0");
  }
  s.set("ndph", std::to_string(dph->itemIndex() == 0 ? 0 : 1));
  s.set("pocetp", std::to_string(SpinEdit3->value()));
  s.set("SpinEdit1", std::to_string(SpinEdit2->value()));
  s.set("SpinEdit2", std::to_string(SpinEdit1->value()));
  // A pair is stored as its state label's text, which each click and setPair() keep equal to the
  // box.
  for (const OptionPair& pair : kPairs) s.set(pair.field, namedComponent<Label>(*this, pair.label).caption());
  for (std::string_view name : {"n1tpn", "n2tpn", "n1tpp", "n2tpp"})
    s.set(name, namedComponent<Label>(*this, name).caption());
  for (int n = 1; n <= 19; ++n) {
    const std::string name = "nz" + std::to_string(n);
    s.set(name, namedComponent<Label>(*this, name).caption());
  }
  // Mirrors fill(): "uns" and "upsu" store "0" for the first radio and "1" for the other.
  s.set("uns", np->checked() ? "0" : "1");
  s.set("upsu", manual->checked() ? "0" : "1");
  s.set("prubeh", informace->checked() ? state::kYes : state::kNo);
  for (std::size_t n = 0; n < barva.size(); ++n) s.colours[n] = barva[n]->color();
  s.alignment = zarovnanitextuukazka->alignment();
  s.fontName = pismoukazka->font().name();
  // The style is built from the marks, which the style chooser and its reset keep in step with the
  // sample.
  s.fontStyle = (tn->checked() ? fsBold : 0) | (kn->checked() ? fsItalic : 0) | (pn->checked() ? fsUnderline : 0);
  for (const TitleRowControls& row : titleRowControls()) s.set(row.field, namedComponent<Edit>(*this, row.edit).text());
  for (const auto* rows : {&columnWidthRows(), &statusWidthRows()})
    for (const WidthRowControls& row : *rows)
      s.set(row.field, std::to_string(namedComponent<SpinEdit>(*this, row.spin).value()));
  for (const FirmField& firm : kFirmFields) s.set(firm.field, namedComponent<Edit>(*this, firm.edit).text());
  // Stores 1 only for the second tax-base choice, and 0 otherwise, including when nothing is
  // chosen.
  s.set("dan", std::to_string(dan->itemIndex() == 1 ? 1 : 0));
  return s;
}

void Tnastav::Button17Click(Component*) {
  // Asks first when the item count would drop item columns that hold amounts; on "Ne" the dialog
  // stays open and stores nothing.
  if (!mayDropItemColumns()) return;
  // The two flags are whether the association box was clicked, and whether the document was
  // modified when the dialog opened.
  result_ = SettingsDialogResult{collect(), asociaceklik->checked(),
                                 restartkontrola->caption() == "Provedena změna"};
  close();
}

namespace {

// Whether an amount cell holds anything but zero (a text that is no number
// is something to lose too).
bool holdsAmount(std::string_view text) {
  Decimal value;
  // Empty text holds nothing, and text that parses to zero holds nothing; anything else, including
  // text that is not an amount, holds something.
  return !text.empty() && !(tryParseAmount(text, value) && value.isZero());
}

// The titles of the item columns of the non-payer tax-base journal that an
// item count of `items` leaves out and that hold an amount other than zero.
std::vector<std::string> filledItemColumnsBeyond(const MainWindowPort& main, int items) {
  // Only the widest set of the non-payer tax-base journal is checked, in the grid the main window
  // shows it in.
  const ColumnSetInfo& widest = columnSetInfo(journalInfo(Journal::NonPayerTaxBase).widestSet);
  const StringGrid& journal = main.component<StringGrid>(widest.grid);
  // Columns from kept onward are the ones the count leaves out; a count that itemCountColumns()
  // has no entry for keeps every column.
  const int kept = itemCountColumns(std::to_string(items)).value_or(widest.columnCount);
  std::vector<std::string> titles;
  for (const AmountColumn& column : widest.amountColumns) {
    // Columns kept by the count, and columns the grid does not have, are skipped.
    if (column.column < kept || column.column >= journal.colCount()) continue;
    // Every row but the grid's last is searched; the first amount found names the column once.
    for (int row = 0; row + 1 < journal.rowCount(); ++row) {
      if (!holdsAmount(journal.cell(column.column, row))) continue;
      titles.push_back(main.stateText(column.titleField));
      break;
    }
  }
  return titles;
}

}  // namespace

// Asks only when some left-out item column holds an amount; the answer "Ano" lets Ok go on.
bool Tnastav::mayDropItemColumns() {
  const int items = SpinEdit3->value();
  const std::vector<std::string> filled = filledItemColumnsBeyond(main_, items);
  if (filled.empty()) return true;
  std::string names;
  // Titles are quoted and joined by commas; two titles A and B give „A“, „B“.
  for (const std::string& title : filled) names += (names.empty() ? "„" : ", „") + title + "“";
  // The wording is singular for one column and plural for more.
  const std::string question =
      (filled.size() == 1 ? "Sloupec " + names + " obsahuje částky, které se" : "Sloupce " + names + " obsahují částky, které se") +
      " snížením počtu položek na " + std::to_string(items) + " ztratí.\r\rPřesto počet položek snížit?";
  // Ano gives the amounts up: a bare Enter answers Ne.
  return main_.app().messageBox({.caption = "Upozornění",
                                 .text = question,
                                 .icon = MessageIcon::Warning,
                                 .buttons = MessageButtons::YesNo,
                                 .owner = main_.app().activeForm(),
                                 .focused = MessageResult::No}) == MessageResult::Yes;
}

void Tnastav::Button19Click(Component*) {
  // Only "Ano" loads the defaults. They reach the controls only; the main window sees them only
  // after Ok.
  if (main_.app().messageBox("Opravdu chcete použít výchozí nastavení ?", "Otázka", MessageButtons::YesNo,
                             MessageIcon::Question) != MessageResult::Yes)
    return;
  ProgramSettings defaults = defaultProgramSettings();
  fill(defaults);
  // fill() has already run the mix handler; these calls re-apply the switch effects and lay out
  // the paged page that is shown.
  kontrolaClick();
  layoutPagedPage();
}

// On leaving the DIČ edit in the before-EU period, inserts a hyphen after the third character.
void Tnastav::dicExit(Component*) {
  // Only the before-EU period gets a hyphen.
  if (!predEU->checked()) return;
  const std::string text = dic->text();
  // Only a DIČ longer than three characters without its hyphen gets one.
  if (text.size() <= 3 || text[3] == '-') return;
  // For example, "ABC1234" becomes "ABC-1234"; a text already hyphenated at that place stays as it
  // is.
  dic->setText(text.substr(0, 3) + "-" + text.substr(3));
}

// ---------------------------------------------------------------- choosers

namespace {

// Shows a chooser owned by the dialog modally, frees it and gives back its result.
template <typename Chooser, typename... Args>
auto runChooser(Form& owner, Args&&... args) {
  // The chooser is made as a component of the owner. The lambda returns result() by value, so the
  // choice is copied before the chooser is freed.
  Chooser& chooser = owner.make<Chooser>(std::forward<Args>(args)...);
  return runThenFree(chooser, [&] {
    chooser.showModal();
    return chooser.result();
  });
}

// The income and expense radios of the entry forms for one journal: the
// labels that keep them and how a radio's position maps to their value.
struct RadioDefaults {
  std::string_view income;
  std::string_view expense;
  int firstValue;  // the value of the first radio
  std::string_view incomeDefault;
  std::string_view expenseDefault;
};
// Which hidden labels hold each journal's two radio values; only the payer non-tax journal counts
// its radios from 0.
constexpr RadioDefaults kPayerTaxBase{"n1tpp", "n2tpp", 1, "3", "3"};
constexpr RadioDefaults kNonPayerTaxBase{"n1tpn", "n2tpn", 1, "3", "3"};
constexpr RadioDefaults kNonPayerNonTax{"nz16", "nz17", 1, "3", "3"};
constexpr RadioDefaults kPayerNonTax{"nz18", "nz19", 0, "4", "7"};

const RadioDefaults& radioDefaults(int dphIndex, int danIndex) {
  // dph 0 is "Plátci DPH", and dan 0 is the first tax-base choice.
  if (dphIndex == 0) return danIndex == 0 ? kPayerTaxBase : kPayerNonTax;
  return danIndex == 0 ? kNonPayerTaxBase : kNonPayerNonTax;
}

}  // namespace

// Edits np1..np4 through a four-box chooser; Ok writes every tick back.
void Tnastav::vybratpanelyClick() {
  std::vector<BoxChooser::Box> boxes;
  constexpr const char* kCaptions[] = {"panel ( Standardní )", "panel ( Formát )", "Stavový řádek",
                                       "panel ( Informace )"};
  for (int n = 1; n <= 4; ++n)
    boxes.push_back({kCaptions[n - 1], namedComponent<CheckBox>(*this, "np" + std::to_string(n)).checked(), true});
  const auto ticks = runChooser<Tzobrazpanely>(*this, "zobrazpanely", "Zobrazení panelů", boxes);
  // A chooser closed without Ok changes nothing.
  if (!ticks) return;
  for (int n = 1; n <= 4; ++n)
    namedComponent<CheckBox>(*this, "np" + std::to_string(n)).setChecked((*ticks)[static_cast<std::size_t>(n - 1)]);
}

void Tnastav::vybratzobrazeniClick() {
  // -1 when neither radio is checked, which the chooser shows as no selection.
  const int selected = okno->checked() ? 0 : informace->checked() ? 1 : -1;
  const auto chosen = runChooser<Tzobrazstav>(
      *this, "zobrazstav", "Zobrazení okna",
      std::vector<RadioChooser::Group>{{"", {"ve vlastním okně", "v panelu ( Informace )"}, selected}}, "OK");
  // Nothing changes when the chooser closes without OK, or with no radio selected.
  if (!chosen || (*chosen)[0] < 0) return;
  ((*chosen)[0] == 0 ? okno : informace)->setChecked(true);
}

void Tnastav::Button1Click() {
  // The expense boxes of the tax-base journal of the VAT switch, captioned
  // with the titles as they stand in the dialog.
  const bool payer = dph->itemIndex() == 0;
  // Payer: seven boxes, kept in nz9..nz15 and captioned by titles 20..26, all shown. Non-payer:
  // eight boxes in nz1..nz8, captioned by titles 3..10, of which only the first item-count ones
  // show; for example, count 5 shows boxes 1..5 with the foot {122, 127, 153}.
  const int first = payer ? 9 : 1;
  const int count = payer ? 7 : 8;
  std::vector<BoxChooser::Box> boxes;
  for (int i = 0; i < count; ++i) {
    const int title = payer ? 20 + i : 3 + i;
    // A box is ticked unless its mark reads "Z"; Ok writes "A" or "Z" back for every box, hidden
    // ones included.
    const bool checked = namedComponent<Label>(*this, "nz" + std::to_string(first + i)).caption() != "Z";
    const bool visible = payer || i < SpinEdit3->value();
    boxes.push_back({titleText(title), checked, visible});
  }
  const auto ticks = payer ? runChooser<Tpvybern>(*this, "pvybern", "Výběr tlačítek ( \"Nevyplňovat\" )", boxes)
                           : runChooser<Tnvybern>(*this, "nvybern", "Výběr tlačítek ( \"Nevyplňovat\" )", boxes,
                                                  nonPayerExpenseBoxesFoot(SpinEdit3->value()));
  if (!ticks) return;
  for (int i = 0; i < count; ++i)
    namedComponent<Label>(*this, "nz" + std::to_string(first + i))
        .setCaption((*ticks)[static_cast<std::size_t>(i)] ? "A" : "Z");
}

void Tnastav::Button3Click() {
  const RadioDefaults& row = radioDefaults(dph->itemIndex(), dan->itemIndex());
  Label& income = namedComponent<Label>(*this, row.income);
  Label& expense = namedComponent<Label>(*this, row.expense);
  // A stored value becomes a radio index by subtracting firstValue, giving -1 when it is not a
  // number or is out of range. For payer non-tax, income "4" selects the fifth of five radios and
  // expense "7" the eighth of eight; elsewhere "3" selects the third.
  auto selected = [&](const Label& label, int radios) {
    std::int32_t value = 0;
    if (!tryParseInteger(label.caption(), value)) return -1;
    const int index = value - row.firstValue;
    return index >= 0 && index < radios ? index : -1;
  };
  std::vector<RadioChooser::Group> groups;
  // Payer non-tax: the income radios are titles 27..30 and the expense radios titles 31..37, each
  // group ending with "pokaždé jinak", which gives 5 and 8 radios.
  if (&row == &kPayerNonTax) {
    std::vector<std::string> in, out;
    for (int title = 27; title <= 30; ++title) in.push_back(titleText(title));
    for (int title = 31; title <= 37; ++title) out.push_back(titleText(title));
    in.emplace_back("pokaždé jinak");
    out.emplace_back("pokaždé jinak");
    groups = {{"Příjmy", in, selected(income, 5)}, {"Výdaje", out, selected(expense, 8)}};
  } else if (&row == &kNonPayerNonTax) {
    groups = {{"Příjmy", {titleText(11), titleText(12), "pokaždé jinak"}, selected(income, 3)},
              {"Výdaje", {titleText(13), titleText(14), "pokaždé jinak"}, selected(expense, 3)}};
  } else {
    groups = {{"Příjmy", {"v hotovosti", "u peněžního ústavu", "pokaždé jinak"}, selected(income, 3)},
              {"Výdaje", {"v hotovosti", "u peněžního ústavu", "pokaždé jinak"}, selected(expense, 3)}};
  }
  const bool payerNonTax = &row == &kPayerNonTax;
  const auto chosen = payerNonTax
                          ? runChooser<Tprepinace>(*this, "prepinace", "Výběr přepínačů ( \"Vyplňovat\" )", groups)
                          : runChooser<Tprepinaceo>(*this, "prepinaceo", "Výběr přepínače ( \"Nevyplňovat\" )", groups);
  if (!chosen) return;
  // A group with nothing selected keeps its value.
  if ((*chosen)[0] >= 0) income.setCaption(std::to_string((*chosen)[0] + row.firstValue));
  if ((*chosen)[1] >= 0) expense.setCaption(std::to_string((*chosen)[1] + row.firstValue));
}

// The format choosers get the sample panel itself and write into it when closed; nothing is read
// back here.
void Tnastav::chooseAlignment() { showModalThenFree(make<Tzarovnani>(*zarovnanitextuukazka)); }

void Tnastav::chooseFont() { showModalThenFree(make<Tpismo>(*pismoukazka, main_.app().desktop().fontFamilies())); }

// The style chooser also sets the tn, kn and pn marks that collect() builds the style from.
void Tnastav::chooseStyle() { showModalThenFree(make<Tstyl>(*stylukazka, *tn, *kn, *pn)); }

void Tnastav::vychozitnClick() {
  // Payer: resets nz9..nz15 to "Z", and only with the first tax-base choice. Non-payer: resets nz1
  // up to the item count, at most 8; for example, count 5 resets nz1..nz5 and leaves nz6..nz8.
  if (dph->itemIndex() == 0) {
    if (dan->itemIndex() != 0) return;
    for (int n = 9; n <= 15; ++n) namedComponent<Label>(*this, "nz" + std::to_string(n)).setCaption("Z");
    return;
  }
  for (int n = 1; n <= SpinEdit3->value() && n <= 8; ++n)
    namedComponent<Label>(*this, "nz" + std::to_string(n)).setCaption("Z");
}

void Tnastav::vychozipnClick() {
  const RadioDefaults& row = radioDefaults(dph->itemIndex(), dan->itemIndex());
  // Puts back the journal's two default values, for example "4" and "7" for payer non-tax.
  namedComponent<Label>(*this, row.income).setCaption(std::string(row.incomeDefault));
  namedComponent<Label>(*this, row.expense).setCaption(std::string(row.expenseDefault));
}

void Tnastav::chooseColour(int n) {
  Panel& swatch = *barva[static_cast<std::size_t>(n)];
  ColorDialog1->setColor(swatch.color());
  // Cancelling the colour dialog leaves the swatch as it was.
  if (ColorDialog1->execute()) swatch.setColor(ColorDialog1->color());
}

void Tnastav::createShortcut(bool desktop) {
  // Only IntegrationError is reported here; any other exception passes on to the caller.
  try {
    if (desktop) integration_.createDesktopShortcut();
    else integration_.createMenuShortcut();
  } catch (const IntegrationError&) {
    main_.app().messageBox("Zástupce se nepodařilo vytvořit.", "Chyba", MessageButtons::Ok, MessageIcon::Error);
    return;
  }
  main_.app().messageBox(desktop ? "Zástupce na ploše byl vytvořen" : "Zástupce v nabídce Start byl vytvořen",
                         "Informace", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace kvelbor
