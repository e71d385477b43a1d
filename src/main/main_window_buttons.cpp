// The hidden command buttons of the main window: named operations without
// arguments that other windows run directly.
#include "main/main_window.h"

namespace kvelbor {

using namespace platform;

// Creates each hidden command button and stores it in its member: every call passes a name, a
// caption and the handler the button runs when clicked.
void TForm1::buildCommandButtons() {
  // Turns a pointer to a member handler into a click handler that passes the sender on to that
  // member of this form; it holds this, so the buttons must not be used after the form is gone.
  auto run = [this](void (TForm1::*operation)(Component*)) {
    return [this, operation](Component* sender) { (this->*operation)(sender); };
  };
  zakaz = commandButton("zakaz", "zákaz", run(&TForm1::zakazClick));
  zakazatb = commandButton("zakazatb", "zakazat vše", run(&TForm1::zakazatbClick));
  povolitb = commandButton("povolitb", "povolit vše", run(&TForm1::povolitbClick));
  srs = commandButton("srs", "srs", run(&TForm1::srsClick));
  kr = commandButton("kr", "KŘ", run(&TForm1::krClick));
  a1 = commandButton("a1", "A1", run(&TForm1::a1Click));
  a2 = commandButton("a2", "A2", run(&TForm1::a2Click));
  a3 = commandButton("a3", "A3", run(&TForm1::a3Click));
  a4 = commandButton("a4", "A4", run(&TForm1::a4Click));
  md1 = commandButton("md1", "MD1", run(&TForm1::md1Click));
  md2 = commandButton("md2", "MD2", run(&TForm1::md2Click));
  vyplnbutton = commandButton("vyplnbutton", "výplň", run(&TForm1::vyplnbuttonClick));
  // Fills nn[1] to nn[6] only, leaving index 0 unset; n is held by value, so n = 3 gives the name
  // "nn3", the caption "n3" and a click that calls nnClick(3).
  for (int n = 1; n <= 6; ++n) {
    const std::string number = std::to_string(n);
    nn[n] = commandButton("nn" + number, "n" + number, [this, n](Component*) { nnClick(n); });
  }
  // From here on the buttons again call their own handlers through run, as before the loop.
  nnnzd = commandButton("nnnzd", "nzd", run(&TForm1::nnnzdClick));
  npl = commandButton("npl", "pl", run(&TForm1::nplClick));
  npln = commandButton("npln", "npln", run(&TForm1::nplnClick));
  ph1 = commandButton("ph1", "ph1", run(&TForm1::ph1Click));
  ph2 = commandButton("ph2", "ph2", run(&TForm1::ph2Click));
  i1 = commandButton("i1", "I1", run(&TForm1::i1Click));
  I2 = commandButton("I2", "I2", run(&TForm1::I2Click));
  i3 = commandButton("i3", "I3", run(&TForm1::i3Click));
  i4 = commandButton("i4", "I4", run(&TForm1::i4Click));
  nastavsirkus = commandButton("nastavsirkus", "Nastavit šířku", run(&TForm1::nastavsirkusClick));
  ikonky = commandButton("ikonky", "ikonky", run(&TForm1::ikonkyClick));
  titulekprogramu = commandButton("titulekprogramu", "titulekprogramu", run(&TForm1::titulekprogramuClick));
  puo = commandButton("puo", "PUO", run(&TForm1::puoClick));
  menubutton = commandButton("menubutton", "menubutton", run(&TForm1::menubuttonClick));
  onz = commandButton("onz", "onz", run(&TForm1::onzClick));
  MEP = commandButton("MEP", "MEP", run(&TForm1::MEPClick));
  MEV = commandButton("MEV", "MEV", run(&TForm1::MEVClick));
}

}  // namespace kvelbor
