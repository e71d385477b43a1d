/*
 * Builds the "Dotace" dialog: a fixed-size dialog centred on the screen with a bold heading, a
 * scrolling appeal text on a white ground and a line that points to the program's web site. The
 * controls are made from a description table and then bound to the public members by the names the
 * table gives them. The scrolling text is only created here; starting it is left to whoever opens
 * the window.
 */
#include "main/donation_window.h"

#include <string>

#include "journal/program_links.h"
#include "main/main_window.h"
#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kAppeal =
    "Kvelbor je k dispozici zdarma. Jestliže vám šetří čas při vedení daňové evidence, můžete jeho další vývoj "
    "podpořit dobrovolným příspěvkem v libovolné výši. Každý příspěvek pomáhá program udržovat a rozšiřovat. "
    "Děkujeme.          ";

}  // namespace

Tdotaceokno::Tdotaceokno(TForm1& main) : Form("dotaceokno") {
  setCaption("Dotace");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(360);
  setClientHeight(128);
  setKeyPreview(true);

  // The web site line is put together from links::kWebSite when the window is built, unlike the
  // fixed captions.
  const std::string whereToGive = "Jak přispět, se dozvíte na " + std::string(links::kWebSite);
  const ControlDescription controls[] = {
      {.kind = ControlKind::Label,
       .name = "Label1",
       .caption = "Podpořte vývoj programu Kvelbor",
       .bounds = {16, 14, 0, 16},
       .font = {.size = 10, .style = fsBold}},
      {.kind = ControlKind::ScrollingText,
       .name = "text",
       .caption = kAppeal,
       .bounds = {16, 46, 328, 24},
       .color = clWhite},
      {.kind = ControlKind::Label, .name = "Label2", .caption = whereToGive, .bounds = {16, 90, 0, 13}},
  };
  buildControls(*this, controls).bind(Label1, "Label1").bind(text, "text").bind(Label2, "Label2");

  // Key preview, switched on above, lets the form see Escape first, even while a child control has
  // the focus.
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // main is captured by reference, so the main window must outlive this dialog.
  onClose = [&main](Component*, CloseAction&) { main.zakazClick(); };
}

}  // namespace kvelbor
