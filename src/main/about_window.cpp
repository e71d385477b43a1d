/*
 * Shows the about dialog, built from the fixed control table below, with the named controls bound
 * to members and their handlers wired in the constructor. The caption scrolls: FormCreate pads the
 * title with spaces into runningCaption_, and each Timer1 tick shows that text and then rotates it
 * left by one character. OK closes the dialog and enables the two save-as commands. Any close
 * calls the main window's zakazClick. The two link labels hand a mailto link or the web address to
 * the desktop, and Button1 runs the thanks window modally.
 */
#include "main/about_window.h"

#include "main/icon_sets.h"
#include "main/main_window.h"
#include "journal/program_links.h"
#include "main/thanks_window.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kTitle = "O programu Kvelbor";
// The picture of the "O programu" command in both icon sets, in turn.
constexpr int kAboutPicture = 20;

constexpr FontDescription kLinkFont{.style = fsUnderline, .color = clBlue};

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Animation, .name = "RxGIFAnimator3", .bounds = {20, 20, 48, 48}},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .caption = "Kvelbor",
     .bounds = {88, 18, 0, 13},
     .font = {.name = "Arial", .size = 20, .style = fsBold, .color = clNavy}},
    {.kind = ControlKind::Label,
     .name = "verze",
     .caption = "1.4",
     .bounds = {200, 26, 0, 13},
     .font = {.name = "Arial", .size = 14, .style = fsBold}},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .caption = "Peněžní deník pro daňovou evidenci",
     .bounds = {88, 56, 0, 13}},
    {.kind = ControlKind::Label,
     .name = "Label3",
     .caption = "osob samostatně výdělečně činných",
     .bounds = {88, 72, 0, 13}},
    // The author block.
    {.kind = ControlKind::Label,
     .name = "Label4",
     .caption = "Program vytvořil a udržuje tým programu Kvelbor.",
     .bounds = {20, 108, 0, 13}},
    {.kind = ControlKind::Label,
     .name = "Label5",
     .caption = "Program se poskytuje tak, jak je, bez jakékoli záruky.",
     .bounds = {20, 124, 0, 13}},
    {.kind = ControlKind::Label,
     .name = "Label6",
     .caption = "Za správnost daňové evidence odpovídá její vedoucí.",
     .bounds = {20, 140, 0, 13}},
    // The links open when clicked.
    {.kind = ControlKind::Label, .name = "Label7", .caption = "E-mail:", .bounds = {20, 176, 0, 13}},
    {.kind = ControlKind::Label,
     .name = "Label8",
     .caption = links::kSupportMailbox,
     .bounds = {88, 176, 0, 13},
     .font = kLinkFont,
     .hint = "Kliknutím vytvoříte zprávu elektronické pošty",
     .showHint = true,
     .cursor = Cursor::Hand},
    {.kind = ControlKind::Label, .name = "Label21", .caption = "Internet:", .bounds = {20, 196, 0, 13}},
    {.kind = ControlKind::Label,
     .name = "Label22",
     .caption = links::kWebSite,
     .bounds = {88, 196, 0, 13},
     .font = kLinkFont,
     .hint = "Kliknutím najedete  na internet",
     .showHint = true,
     .cursor = Cursor::Hand},
    {.kind = ControlKind::Button, .name = "Button1", .caption = "... Poděkování ...", .bounds = {20, 248, 150, 25}},
    {.kind = ControlKind::Button, .name = "ok", .caption = "OK", .bounds = {285, 248, 75, 25}},
};

// The text moved left by one character: its first character goes to the end.
std::string rotatedLeft(const std::string& text) {
  // The guard is needed because text.substr(1) on an empty string would throw std::out_of_range.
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

  // Each bind looks up a control by its name in kControls, so a name here must match an entry in
  // the table.
  buildControls(*this, kControls)
      .bind(RxGIFAnimator3, "RxGIFAnimator3")
      .bind(verze, "verze")
      .bind(Label8, "Label8")
      .bind(Label22, "Label22")
      .bind(Button1, "Button1")
      .bind(ok, "ok");
  RxGIFAnimator3->setInterval(400);
  // At 400 ms the animation alternates between two frames: the about picture from icon set 1 and
  // the same picture from icon set 2.
  RxGIFAnimator3->setFrames({iconPicture(1, kAboutPicture), iconPicture(2, kAboutPicture)});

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
  // This runs however the dialog closes (OK, Esc or the frame), so the main window re-enables its
  // commands in every case.
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
  onCreate = [this](Component*) { FormCreate(); };
  // onCreate is fired only after the controls and handlers exist, so runningCaption_ is filled
  // before any timer tick can read it.
  fire(onCreate, this);
}

void Toprogramu::FormCreate() {
  // The title has 18 characters, so the text is 42 + 18 + 41 = 101 characters long, and one full
  // pass of the title takes 101 ticks, about 12 s at 120 ms.
  runningCaption_ = std::string(42, ' ') + kTitle + std::string(41, ' ');
}

void Toprogramu::Timer1Timer() {
  // The text is shown before it is rotated, so the first tick shows the padded title unrotated.
  setCaption(runningCaption_);
  runningCaption_ = rotatedLeft(runningCaption_);
}

void Toprogramu::okClick() {
  // The save-as menu item and tool button are enabled after close() is called.
  close();
  main_.commands.Ulozitjako->setEnabled(true);
  main_.commands.ulozitjako1->setEnabled(true);
}

void Toprogramu::Button1Click() {
  // The callback sets the interval of the thanks window's Text to 36 and activates it.
  runOwnedModal<TPodekovani>(*this, [](TPodekovani& thanks) {
    thanks.Text->setInterval(36);
    thanks.Text->setActive(true);
  });
}

void Toprogramu::Label8Click() {
  // The mailto link carries the support mailbox and the about subject, so the desktop's mail
  // program starts a message that is already addressed.
  main_.app().desktop().openExternal(links::mailtoLink(links::kSupportMailbox, links::kAboutSubject));
}

void Toprogramu::Label22Click() { main_.app().desktop().openExternal(std::string(links::kWebSite)); }

}  // namespace kvelbor
