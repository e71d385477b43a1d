// The small commands of the main window: help, the web site and the support
// mailbox, the about and donation windows and the file information.
#include <string>

#include "main/about_window.h"
#include "main/donation_window.h"
#include "main/file_info_window.h"
#include "journal/file_record_counts.h"
#include "main/main_window.h"
#include "journal/program_links.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

// ---------------------------------------------------------------- help

void TForm1::HtmlHelp1Click(Component*) {
  // Ticking one help format clears the other, so only one stays ticked after either command;
  // TematanapovedyClick reads the pair when help is opened.
  commands.HtmlHelp1->setChecked(true);
  commands.WinHelp1->setChecked(false);
}

void TForm1::WinHelp1Click(Component*) {
  commands.WinHelp1->setChecked(true);
  commands.HtmlHelp1->setChecked(false);
}

void TForm1::TematanapovedyClick(Component*) {
  // Only HtmlHelp1's tick is read: when it is clear, WinHelp is used, even if WinHelp1 is clear as
  // well.
  const HelpFormat format = commands.HtmlHelp1->checked() ? HelpFormat::HtmlHelp : HelpFormat::WinHelp;
  helpRouter.showContents(app_, helpContentsFile(format));
  zakazClick();
}

// ---------------------------------------------------------------- web site and mail

// The desktop's opener takes the target as it is, never through a shell;
// when nothing on the system handles it, nothing is reported.
void TForm1::www1Click(Component*) {
  app_.desktop().openExternal(std::string(links::kWebSite));
  zakazClick();
}

void TForm1::navrh1Click(Component*) {
  // The three mail commands differ only in the subject that mailtoLink puts into the target along
  // with the support mailbox.
  app_.desktop().openExternal(links::mailtoLink(links::kSupportMailbox, links::kSuggestionSubject));
  zakazClick();
}

void TForm1::Dotazy1Click(Component*) {
  app_.desktop().openExternal(links::mailtoLink(links::kSupportMailbox, links::kQuestionSubject));
  zakazClick();
}

void TForm1::Chyby1Click(Component*) {
  app_.desktop().openExternal(links::mailtoLink(links::kSupportMailbox, links::kBugReportSubject));
  zakazClick();
}

// ---------------------------------------------------------------- small windows

void TForm1::Dotace1Click(Component*) {
  runOwnedModal<Tdotaceokno>(
      *this,
      [](Tdotaceokno& donation) {
        donation.text->setInterval(38);
        donation.text->setActive(true);
      },
      *this);
  zakazClick();
}

void TForm1::OprogramumClick(Component*) {
  runOwnedModal<Toprogramu>(
      *this,
      [](Toprogramu& about) {
        about.setPosition(FormPosition::ScreenCenter);
        about.RxGIFAnimator3->setActive(true);
      },
      *this);
  zakazClick();
}

void TForm1::infoosouboruClick(Component*) {
  // The journals of the document's payer kind.
  const bool payer = ndph->caption() == "0";
  const FileRecordCounts counts = payer ? countFileRecords(*prehledpl, *prehled3, *prehledpln, true)
                                        : countFileRecords(*prehled, *prehled2, *prehlednd, false);
  runOwnedModal<Tinformaceos>(
      *this,
      [&](Tinformaceos& info) {
        // The rows come from the counts together with the sv and pz captions, and the two edits
        // show the zcesta and ccesta captions as they stand when the command runs.
        info.showRows(fileInformationRows(counts, sv->caption(), pz->caption()));
        info.Edit1->setText(zcesta->caption());
        info.Edit2->setText(ccesta->caption());
      },
      *this);
}

// ---------------------------------------------------------------- wiring

void TForm1::connectSmallCommands() {
  // Each click calls the given member handler on this window and passes the sender on; the closure
  // holds this, so an item must not fire it once the window is gone, and binding an item again
  // replaces its earlier handler.
  const auto bind = [this](MenuItem* item, void (TForm1::*handler)(Component*)) {
    item->onClick = [this, handler](Component* sender) { (this->*handler)(sender); };
  };
  MainWindowCommands& c = commands;
  bind(c.HtmlHelp1, &TForm1::HtmlHelp1Click);
  bind(c.WinHelp1, &TForm1::WinHelp1Click);
  bind(c.Tematanapovedy, &TForm1::TematanapovedyClick);
  bind(c.www1, &TForm1::www1Click);
  bind(c.navrh1, &TForm1::navrh1Click);
  bind(c.Dotazy1, &TForm1::Dotazy1Click);
  bind(c.Chyby1, &TForm1::Chyby1Click);
  bind(c.Dotace1, &TForm1::Dotace1Click);
  bind(c.Oprogramum, &TForm1::OprogramumClick);
  bind(c.infoosouboru, &TForm1::infoosouboruClick);
}

}  // namespace kvelbor
