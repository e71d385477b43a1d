// The hidden state fields of the main window with their initial values.
#include "main/main_window.h"

#include "journal/column_sets.h"

namespace kvelbor {

using namespace platform;

namespace {

std::string numbered(const char* family, int n) { return family + std::to_string(n); }

constexpr int kLongestTextDefault = 30;
constexpr int kLongestTextMin = 10;
constexpr int kLongestTextMax = 50;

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
  for (const SpinField& f : columnWidthFields()) stateSpin(std::string(f.name), f.value, f.minimum, f.maximum);
  stateSpin("ns19", kLongestTextDefault, kLongestTextMin, kLongestTextMax);
  for (int n = 1; n <= 42; ++n) ns[n] = named<SpinEdit>(numbered("ns", n));
  for (const SpinField& f : statusWidthFields()) stateSpin(std::string(f.name), f.value, f.minimum, f.maximum);
  for (int n = 1; n <= 83; ++n) pn[n] = named<SpinEdit>(numbered("pn", n));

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
