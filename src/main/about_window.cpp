#include "main/about_window.h"

#include "main/icon_sets.h"
#include "main/main_window.h"
#include "main/owned_modal.h"
#include "journal/program_links.h"
#include "main/thanks_window.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kTitle = "O programu Kvelbor";
// The picture of the "O programu" command in both icon sets, in turn.
constexpr int kAboutPicture = 20;

// A label at a place of the window.
Label& text(Form& window, const char* name, const std::string& caption, int left, int top) {
  Label& label = window.make<Label>(name);
  label.setCaption(caption);
  label.setBounds(left, top, 0, 13);
  return label;
}

// A label that opens a link when clicked.
Label& link(Form& window, const char* name, std::string_view caption, const char* hint, int left, int top) {
  Label& label = text(window, name, std::string(caption), left, top);
  label.setHint(hint);
  label.setShowHint(true);
  label.setCursor(Cursor::Hand);
  label.font().setColor(clBlue);
  label.font().setStyle(fsUnderline);
  return label;
}

// The text moved left by one character: its first character goes to the end.
std::string rotatedLeft(const std::string& text) {
  if (text.empty()) return text;
  // One character, however many bytes it takes in UTF-8.
  std::size_t first = 1;
  while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;
  return text.substr(first) + text.substr(0, first);
}

}  // namespace

Toprogramu::Toprogramu(TForm1& main) : Form("oprogramu"), main_(main) {
  setCaption(kTitle);
  setBorderStyle(BorderStyle::Dialog);
  setClientWidth(380);
  setClientHeight(292);
  setKeyPreview(true);

  RxGIFAnimator3 = &make<Animation>("RxGIFAnimator3");
  RxGIFAnimator3->setBounds(20, 20, 48, 48);
  RxGIFAnimator3->setInterval(400);
  RxGIFAnimator3->setFrames({iconPicture(1, kAboutPicture), iconPicture(2, kAboutPicture)});

  Label& name = text(*this, "Label1", "Kvelbor", 88, 18);
  name.font().setName("Arial");
  name.font().setSize(20);
  name.font().setStyle(fsBold);
  name.font().setColor(clNavy);
  verze = &text(*this, "verze", "1.4", 200, 26);
  verze->font().setName("Arial");
  verze->font().setSize(14);
  verze->font().setStyle(fsBold);
  text(*this, "Label2", "Peněžní deník pro daňovou evidenci", 88, 56);
  text(*this, "Label3", "osob samostatně výdělečně činných", 88, 72);

  // The author block.
  text(*this, "Label4", "Program vytvořil a udržuje tým programu Kvelbor.", 20, 108);
  text(*this, "Label5", "Program se poskytuje tak, jak je, bez jakékoli záruky.", 20, 124);
  text(*this, "Label6", "Za správnost daňové evidence odpovídá její vedoucí.", 20, 140);

  text(*this, "Label7", "E-mail:", 20, 176);
  Label8 = &link(*this, "Label8", links::kSupportMailbox, "Kliknutím vytvoříte zprávu elektronické pošty", 88, 176);
  text(*this, "Label21", "Internet:", 20, 196);
  Label22 = &link(*this, "Label22", links::kWebSite, "Kliknutím najedete  na internet", 88, 196);

  Button1 = &make<Button>("Button1");
  Button1->setCaption("... Poděkování ...");
  Button1->setBounds(20, 248, 150, 25);
  ok = &make<Button>("ok");
  ok->setCaption("OK");
  ok->setBounds(285, 248, 75, 25);

  Timer1 = &make<Timer>("Timer1");
  Timer1->setInterval(120);

  Timer1->onTimer = [this](Component*) { Timer1Timer(); };
  ok->onClick = [this](Component*) { okClick(); };
  Button1->onClick = [this](Component*) { Button1Click(); };
  Label8->onClick = [this](Component*) { Label8Click(); };
  Label22->onClick = [this](Component*) { Label22Click(); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
  onCreate = [this](Component*) { FormCreate(); };
  fire(onCreate, this);
}

void Toprogramu::FormCreate() {
  runningCaption_ = std::string(42, ' ') + kTitle + std::string(41, ' ');
}

void Toprogramu::Timer1Timer() {
  setCaption(runningCaption_);
  runningCaption_ = rotatedLeft(runningCaption_);
}

void Toprogramu::okClick() {
  close();
  main_.commands.Ulozitjako->setEnabled(true);
  main_.commands.ulozitjako1->setEnabled(true);
}

void Toprogramu::Button1Click() {
  runOwnedModal<TPodekovani>(*this, [](TPodekovani& thanks) {
    thanks.Text->setInterval(36);
    thanks.Text->setActive(true);
  });
}

void Toprogramu::Label8Click() {
  main_.app().desktop().openExternal(links::mailtoLink(links::kSupportMailbox, links::kAboutSubject));
}

void Toprogramu::Label22Click() { main_.app().desktop().openExternal(std::string(links::kWebSite)); }

}  // namespace kvelbor
