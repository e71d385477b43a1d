// The hidden state fields of the main window with their initial values.
#include "main/main_window.h"

namespace kvelbor {

using namespace platform;

namespace {

std::string numbered(const char* family, int n) { return family + std::to_string(n); }

// Initial journal column widths ns1..ns42 (ns19 is the longest record text).
struct SpinDefault {
  int value;
  int min;
  int max;
};

SpinDefault columnWidthDefault(int n) {
  switch (n) {
    case 1: return {53, 30, 800};
    case 2: return {98, 62, 800};
    case 3: return {117, 82, 800};
    case 4: return {311, 32, 800};
    case 19: return {30, 10, 50};
    default: break;
  }
  // The first five amount columns of prehled and prehledpl, and the first
  // three of prehledpln, have widths of their own; the rest are 103.
  static constexpr int leading[] = {95, 88, 87, 103, 93};
  if (n >= 5 && n <= 9) return {leading[n - 5], 62, 800};
  if (n >= 20 && n <= 24) return {leading[n - 20], 62, 800};
  if (n >= 32 && n <= 34) return {leading[n - 32], 62, 800};
  return {103, 62, 800};
}

// Initial status line panel widths pn1..pn83, one group per column set.
constexpr int statusPanelWidths[84] = {
    0,
    130, 130, 150, 165, 150, 150,                 // item count 3: pn1..pn6
    165, 165, 165, 165, 165, 165, 330,            // item count 4: pn7..pn13
    165, 165, 165, 165, 165, 165, 165, 330,       // item count 5: pn14..pn21
    165, 165, 165, 165, 165, 165, 165, 165, 330,  // item count 6: pn22..pn30
    165, 165, 165, 165, 165, 165, 165, 165, 165, 165,  // item count 7: pn31..pn40
    141, 142, 142, 150, 150, 141, 142, 142, 150, 150, 150,  // item count 8: pn41..pn51
    165, 115, 165, 115, 156, 156,                 // non-payer non-tax: pn52..pn57
    100, 134, 145, 143, 136, 113, 105,            // payer tax-base: pn58..pn64
    100, 134, 145, 143, 136, 113,                 // pn65..pn70
    135, 135, 100, 140, 150, 131, 135,            // payer non-tax: pn71..pn77
    100, 140, 150, 160, 160, 160,                 // pn78..pn83
};

constexpr const char* kMissing = "Není vyplněno pole - ";

}  // namespace

void TForm1::buildStateFields() {
  // Journal selection.
  ndph = stateLabel("ndph", "1");
  pocetp = stateLabel("pocetp", "3");
  verze = stateLabel("verze", "1.4");

  // Document and files.
  zcesta = stateLabel("zcesta", "Nový.ucet");
  ccesta = stateLabel("ccesta", "celá cesta+Nový.ucet");
  konecse = stateLabel("konecse", "konecse");
  kontrolao = stateLabel("kontrolao", "0");
  cesta = stateLabel("cesta", "Cesta");
  cesta2 = stateLabel("cesta2", "Cesta2");
  ps = stateLabel("ps", "PS");
  sp1 = stateLabel("sp1", "NE");
  sv = stateLabel("sv", "?");
  pz = stateLabel("pz", "?");
  ulozsouborlabel = stateLabel("ulozsouborlabel", "NE");
  konecprogramu = stateLabel("konecprogramu", "NE");
  stavpriukladani = stateLabel("stavpriukladani", "stav");
  Odeslat = stateLabel("Odeslat", "Odeslat");
  odeslatA = stateEdit("odeslatA");
  ListBox1 = stateList("ListBox1");
  ListBox2 = stateList("ListBox2");
  titulek = add<Panel>("titulek", hiddenFields_);
  titulek->setCaption("Kvelbor [ Neplátci DPH ] - Bez názvu");
  ndphtext = stateLabel("ndphtext", "ndphtext");

  // Passwords and lock.
  heslosouboru = stateEdit("heslosouboru");
  akceheslo = stateLabel("akceheslo", "Kontrola hesla souboru");
  khs = stateLabel("khs", "Aktivováno");
  hesloakce = stateList("hesloakce");
  kontrolazobrazeniheslalabel = stateLabel("kontrolazobrazeniheslalabel", "NE");
  heslouzamceni = stateEdit("heslouzamceni");
  lista = stateLabel("lista", "ANO");

  // Program settings.
  esclabel = stateLabel("esclabel", "Aktivováno");
  ulozlabel = stateLabel("ulozlabel", "Zrušeno");
  SpinEdit2 = stateSpin("SpinEdit2", 5, 1, 120);
  startlabel = stateLabel("startlabel", "Zrušeno");
  asociacelabel = stateLabel("asociacelabel", "Zrušeno");
  ulozsheslemlabel = stateLabel("ulozsheslemlabel", "Zrušeno");
  upsu = stateLabel("upsu", "1");
  uns = stateLabel("uns", "0");
  prubeh = stateLabel("prubeh", "ANO");
  rzaznamylabel = stateLabel("rzaznamylabel", "Aktivováno");
  vyplnlabel = stateLabel("vyplnlabel", "Aktivováno");
  tndphlabel = stateLabel("tndphlabel", "Aktivováno");
  cjslabel = stateLabel("cjslabel", "Zrušeno");
  ikonkylabel = stateLabel("ikonkylabel", "Aktivováno");
  logotext = stateLabel("logotext", "Aktivováno");
  slogotext = stateLabel("slogotext", "XP");
  krizek = stateLabel("krizek", "Ano");
  vzhledf = stateLabel("vzhledf", "1");
  stavnaliste = stateLabel("stavnaliste", "ANO");
  SpinEdit1 = stateSpin("SpinEdit1", 5, 0, 10);
  for (int n = 1; n <= 4; ++n) np[n] = stateCheck(numbered("np", n), true);
  CheckBox1 = stateCheck("CheckBox1", true);
  CheckBox2 = stateCheck("CheckBox2", false);
  CheckBox3 = stateCheck("CheckBox3", false);
  for (int n = 1; n <= 50; ++n) m[n] = stateCheck(numbered("m", n), true);
  serazenelabel = stateLabel("serazenelabel", "ANO");

  // Entry defaults and entry warnings.
  n1tpn = stateLabel("n1tpn", "3");
  n2tpn = stateLabel("n2tpn", "3");
  n1tpp = stateLabel("n1tpp", "3");
  n2tpp = stateLabel("n2tpp", "3");
  for (int n = 1; n <= 15; ++n) nz[n] = stateLabel(numbered("nz", n), "Z");
  nz[16] = stateLabel("nz16", "3");
  nz[17] = stateLabel("nz17", "3");
  nz[18] = stateLabel("nz18", "4");
  nz[19] = stateLabel("nz19", "7");

  // One warning per amount column, naming the column's default title, except
  // three that spell the title out.
  const Panel* taxBaseTitles[] = {label7, label8, label10, label11, label12, label16, label17, label18, label19, label20};
  for (int n = 1; n <= 10; ++n) {
    std::string name = n == 1 ? std::string("labelupozorneni") : numbered("labelupozorneni", n);
    std::string title = n == 4 ? std::string("Sociální + zdravotní pojištění") : taxBaseTitles[n - 1]->caption();
    labelupozorneni[n] = stateLabel(std::move(name), kMissing + title);
  }
  for (int n = 1; n <= 4; ++n)
    labelupozornenin[n] = stateLabel(numbered("labelupozornenin", n), kMissing + labeln[n]->caption());
  for (int n = 1; n <= 12; ++n) {
    std::string title = n == 11 ? std::string("S. + Z. pojištění podnikatele") : labelp[n]->caption();
    labelupozornenip[n] = stateLabel(numbered("labelupozornenip", n), kMissing + title);
  }
  for (int n = 1; n <= 11; ++n) {
    std::string title = n == 11 ? std::string("Nákup finančního majetku") : labelp[12 + n]->caption();
    labelupozornenipn[n] = stateLabel(numbered("labelupozornenipn", n), kMissing + title);
  }

  // Sort state.
  serazenopodle = stateLabel("serazenopodle", "0");
  serazenopodlenzd = stateLabel("serazenopodlenzd", "0");
  serazenopodlepl = stateLabel("serazenopodlepl", "0");
  serazenopodlepln = stateLabel("serazenopodlepln", "0");
  dr1 = stateLabel("dr1", "0");
  dr2 = stateLabel("dr2", "0");
  dr3 = stateLabel("dr3", "0");
  dr4 = stateLabel("dr4", "0");
  cm = stateLabel("cm", "0");

  // Row picking of the exchange and move dialogs. The row fields get their
  // maximum (the record count) when they are used.
  vymenadialog = stateLabel("vymenadialog", "Ukončeno");
  vymenadialog2 = stateLabel("vymenadialog2", "Ukončeno");
  b1 = stateLabel("b1", "1");
  b2 = stateLabel("b2", "2");
  b3 = stateLabel("b3", "1");
  b4 = stateLabel("b4", "2");
  for (int n = 1; n <= 4; ++n) s[n] = stateSpin(numbered("s", n), 1, 1, 1);
  shlavni1 = stateSpin("shlavni1", 0, 0, 0);
  shlavni2 = stateSpin("shlavni2", 0, 0, 0);
  for (int n = 1; n <= 15; ++n) nastaveni[n] = stateLabel(numbered("nastaveni", n), numbered("nastaveni", n));

  // Layout values.
  for (int n = 1; n <= 42; ++n) {
    const SpinDefault d = columnWidthDefault(n);
    ns[n] = stateSpin(numbered("ns", n), d.value, d.min, d.max);
  }
  for (int n = 1; n <= 83; ++n) pn[n] = stateSpin(numbered("pn", n), statusPanelWidths[n], 100, 330);

  // Firm data.
  nazev = stateEdit("nazev");
  adresa = stateEdit("adresa");
  mesto = stateEdit("mesto");
  for (int n = 1; n <= 5; ++n) pscn[n] = stateEdit(numbered("pscn", n));
  ico = stateEdit("ico");
  dic = stateEdit("dic");

  // Other.
  cislos = stateLabel("cislos", "číslo");
  dokladnahled = stateLabel("dokladnahled", "dokladnahled");
  klikbutton = add<Button>("klikbutton", hiddenFields_);
  klikbutton->setCaption("klikbutton");
  testovacibox = add<ComboBox>("testovacibox", hiddenFields_);
  testovacibox->items().add("TEST");
  testovacibox->setItemIndex(0);
}

}  // namespace kvelbor
