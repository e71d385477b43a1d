// The hidden state fields of the main window with their initial values.
#include "main/main_window.h"

#include "journal/settings_table.h"
#include "journal/column_sets.h"
#include "journal/state_texts.h"
#include "platform/text/integer_text.h"

namespace kvelbor {

using namespace platform;

namespace {

// Joins a family prefix and a number into a component name, e.g. numbered("np", 3) gives "np3".
// The numbered loops below use it to name each member of their arrays.
std::string numbered(const char* family, int n) { return family + std::to_string(n); }

}  // namespace

// The fields are made in a fixed order: first each entry of programSettings() by its kind, then
// the named fields group by group. The numbered arrays are filled from index 1 upward, so index 0
// of each array is never set here.
void TForm1::buildStateFields() {
  // The hidden fields of the program's settings, with their first values.
  for (const Setting& setting : programSettings()) {
    // The setting's kind picks which state builder makes its field and with what first value.
    switch (setting.kind) {
      case SettingKind::Label:
        stateLabel(setting.field, setting.first);
        break;
      case SettingKind::Edit:
        stateEdit(setting.field, setting.first);
        break;
      case SettingKind::SpinEdit:
        // A spin setting keeps its first value as text. parseInteger turns that text into the
        // start value, and the setting's own minimum and maximum give the range.
        stateSpin(setting.field, parseInteger(setting.first), setting.minimum, setting.maximum);
        break;
      case SettingKind::CheckBox:
        // A check box starts ticked only when its first text is exactly "1". Any other text leaves
        // it cleared.
        stateCheck(setting.field, setting.first == "1");
        break;
      default:
        break;  // built with the window's other parts
    }
  }

  // Journal selection.
  ndph = named<Label>("ndph");
  // Unlike the stateLabel calls, these named<Label> lookups give ndph and pocetp no first caption
  // in this method.
  pocetp = named<Label>("pocetp");
  verze = stateLabel("verze", "1.4");

  // Document and files.
  zcesta = stateLabel("zcesta", "Nový.ucet");
  ccesta = stateLabel("ccesta", "celá cesta+Nový.ucet");
  konecse = stateLabel("konecse", "konecse");
  kontrolao = stateLabel("kontrolao", "0");
  cesta = stateLabel("cesta", "Cesta");
  cesta2 = stateLabel("cesta2", "Cesta2");
  ps = stateLabel("ps", "PS");
  sp1 = stateLabel("sp1", state::kNo);
  sv = stateLabel("sv", "?");
  pz = stateLabel("pz", "?");
  ulozsouborlabel = stateLabel("ulozsouborlabel", state::kNo);
  konecprogramu = stateLabel("konecprogramu", state::kNo);
  stavpriukladani = stateLabel("stavpriukladani", "stav");
  Odeslat = stateLabel("Odeslat", "Odeslat");
  odeslatA = stateEdit("odeslatA");
  ListBox1 = stateList("ListBox1");
  ListBox2 = stateList("ListBox2");
  // titulek is a Panel added to hiddenFields_. Its caption is the text that titulekprogramuClick
  // later copies into the window caption.
  titulek = add<Panel>("titulek", hiddenFields_);
  titulek->setCaption("Kvelbor [ Neplátci DPH ] - Bez názvu");
  ndphtext = stateLabel("ndphtext", "ndphtext");

  // Passwords and lock.
  heslosouboru = stateEdit("heslosouboru");
  akceheslo = stateLabel("akceheslo", "Kontrola hesla souboru");
  khs = stateLabel("khs", state::kOn);
  hesloakce = stateList("hesloakce");
  kontrolazobrazeniheslalabel = stateLabel("kontrolazobrazeniheslalabel", state::kNo);
  heslouzamceni = stateEdit("heslouzamceni");

  // Program settings.
  esclabel = named<Label>("esclabel");
  ulozlabel = named<Label>("ulozlabel");
  SpinEdit2 = named<SpinEdit>("SpinEdit2");
  startlabel = named<Label>("startlabel");
  asociacelabel = named<Label>("asociacelabel");
  ulozsheslemlabel = named<Label>("ulozsheslemlabel");
  upsu = named<Label>("upsu");
  uns = named<Label>("uns");
  prubeh = named<Label>("prubeh");
  rzaznamylabel = named<Label>("rzaznamylabel");
  vyplnlabel = named<Label>("vyplnlabel");
  tndphlabel = named<Label>("tndphlabel");
  cjslabel = named<Label>("cjslabel");
  ikonkylabel = named<Label>("ikonkylabel");
  logotext = named<Label>("logotext");
  slogotext = stateLabel("slogotext", "XP");
  krizek = named<Label>("krizek");
  vzhledf = named<Label>("vzhledf");
  stavnaliste = stateLabel("stavnaliste", state::kYes);
  SpinEdit1 = named<SpinEdit>("SpinEdit1");
  // The loops run from 1 to the count inclusive, so each array (np, m, nz, s, nastaveni, ns, pn,
  // pscn) needs room for at least count plus one entries. For example, m needs 51.
  for (int n = 1; n <= 4; ++n) np[n] = named<CheckBox>(numbered("np", n));
  CheckBox1 = named<CheckBox>("CheckBox1");
  CheckBox2 = named<CheckBox>("CheckBox2");
  CheckBox3 = named<CheckBox>("CheckBox3");
  for (int n = 1; n <= 50; ++n) m[n] = named<CheckBox>(numbered("m", n));
  serazenelabel = stateLabel("serazenelabel", state::kYes);

  // Entry defaults and entry warnings.
  n1tpn = named<Label>("n1tpn");
  n2tpn = named<Label>("n2tpn");
  n1tpp = named<Label>("n1tpp");
  n2tpp = named<Label>("n2tpp");
  for (int n = 1; n <= 19; ++n) nz[n] = named<Label>(numbered("nz", n));

  // Sort state.
  serazenopodle = named<Label>("serazenopodle");
  serazenopodlenzd = named<Label>("serazenopodlenzd");
  serazenopodlepl = named<Label>("serazenopodlepl");
  serazenopodlepln = named<Label>("serazenopodlepln");
  dr1 = named<Label>("dr1");
  dr2 = named<Label>("dr2");
  dr3 = named<Label>("dr3");
  dr4 = named<Label>("dr4");
  cm = stateLabel("cm", "0");

  // Row picking of the exchange and move dialogs. The row fields get their
  // maximum (the record count) when they are used.
  vymenadialog = stateLabel("vymenadialog", state::kEnded);
  vymenadialog2 = stateLabel("vymenadialog2", state::kEnded);
  b1 = stateLabel("b1", "1");
  b2 = stateLabel("b2", "2");
  b3 = stateLabel("b3", "1");
  b4 = stateLabel("b4", "2");
  // A range of 1..1 pins each s spin at 1 until its maximum is raised. The shlavni spins are
  // pinned at 0 the same way.
  for (int n = 1; n <= 4; ++n) s[n] = stateSpin(numbered("s", n), 1, 1, 1);
  shlavni1 = stateSpin("shlavni1", 0, 0, 0);
  shlavni2 = stateSpin("shlavni2", 0, 0, 0);
  // Each nastaveni label starts with its own name as its caption, e.g. nastaveni7 holds
  // "nastaveni7".
  for (int n = 1; n <= 15; ++n) nastaveni[n] = stateLabel(numbered("nastaveni", n), numbered("nastaveni", n));

  // Layout values.
  for (int n = 1; n <= 42; ++n) ns[n] = named<SpinEdit>(numbered("ns", n));
  for (int n = 1; n <= 83; ++n) pn[n] = named<SpinEdit>(numbered("pn", n));

  // Firm data.
  nazev = named<Edit>("nazev");
  adresa = named<Edit>("adresa");
  mesto = named<Edit>("mesto");
  for (int n = 1; n <= 5; ++n) pscn[n] = named<Edit>(numbered("pscn", n));
  ico = named<Edit>("ico");
  dic = named<Edit>("dic");

  // Other.
  cislos = stateLabel("cislos", "číslo");
  dokladnahled = stateLabel("dokladnahled", "dokladnahled");
  klikbutton = add<Button>("klikbutton", hiddenFields_);
  klikbutton->setCaption("klikbutton");
  // testovacibox gets the single item "TEST" and selects it, so its item index starts at 0.
  // danClick resets it to 0 after moving the focus.
  testovacibox = add<ComboBox>("testovacibox", hiddenFields_);
  testovacibox->items().add("TEST");
  testovacibox->setItemIndex(0);
}

}  // namespace kvelbor
