#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/button.h"
#include "datafile/data_file.h"
#include "datafile/data_file_io.h"
#include "datafile/data_file_read_ahead.h"
#include "datafile/older_generations.h"
#include "datafile/program_settings_file.h"
#include "journal/column_sets.h"
#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "main/document_file_guard.h"
#include "main/document_write_turn.h"
#include "main/help_router.h"
#include "main/main_window_commands.h"
#include "main/recent_file_lists.h"
#include "main/recent_file_update.h"
#include "platform/io/file_lock.h"
#include "platform/io/registry.h"
#include "platform/io/shared_files.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/timer.h"
#include "platform/text/date_time.h"
#include "platform/workbook/spreadsheet_program.h"
#include "settings/program_settings.h"

namespace kvelbor {

class DesktopIntegration;

// A numbered family of components (pn1..pn83): element n is the component
// named with the number n; element 0 is unused and stays null.
template <typename T, int Last>
using Numbered = std::array<T*, Last + 1>;

// The main window of the cash book, and with it the whole state of the running
// program: the four journals with their companion grids, the column titles and
// totals, and the hidden state fields that every other window reads and writes
// by name. Every field is a component owned by the window under its own name,
// so findComponent() reaches each one; the members below are typed shortcuts
// to the same components. Every state value is text, compared literally.
//
// Operations that other windows need are the click handlers of the hidden
// command buttons; they take no arguments and act on this state.
class TForm1 : public platform::Form, public MainWindowPort {
 public:
  // The width of the window's content, which scrolls horizontally where the
  // window is narrower.
  static constexpr int kContentWidth = 2190;

  // The window runs its creation step (FormCreate) at the end of the
  // constructor, before the application has taken it, so it is given the
  // application it will belong to, and the program folder (where the
  // settings files and the unnamed document live, ending in "/").
  TForm1(platform::Application& app, std::string programFolder);
  ~TForm1() override;

  platform::Application& app() const override { return app_; }
  // Where the settings files and the unnamed document live, ending in "/".
  const std::string& programFolder() const override { return programFolder_; }
  platform::Form& form() override { return *this; }
  const platform::Form& form() const override { return *this; }
  RecordWindows& recordWindows() override { return recordWindows_; }
  bool programLocked() const override { return journalInputBlocked(); }

  // The menus, pop-up menus, tool bars (with the tax base switch `dan` and
  // the font combo `ComboBox1`) and their pictures.
  MainWindowCommands commands;

  // ------------------------------------------------------------ journals
  // Row r of a journal holds record r + 1; the last row is the spare row.
  platform::StringGrid* prehled = nullptr;     // non-payer, tax base
  platform::StringGrid* prehlednd = nullptr;   // non-payer, outside the tax base
  platform::StringGrid* prehledpl = nullptr;   // payer, tax base
  platform::StringGrid* prehledpln = nullptr;  // payer, outside the tax base
  // Cash and bank columns beside prehled and prehledpl.
  platform::StringGrid* prehled2 = nullptr;
  platform::StringGrid* prehled3 = nullptr;
  // Work grids.
  platform::StringGrid* prehledcelek = nullptr;
  // The sort grid; the sorts move the records in place and leave it empty.
  platform::StringGrid* razeni = nullptr;
  platform::StringGrid* hodnotauloz = nullptr;
  platform::StringGrid* grid = nullptr;
  platform::StringGrid* grid2 = nullptr;

  // ------------------------------------------------------------ column titles
  platform::Panel* label7 = nullptr;
  platform::Panel* label8 = nullptr;
  platform::Panel* label10 = nullptr;
  platform::Panel* label11 = nullptr;
  platform::Panel* label12 = nullptr;
  platform::Panel* label16 = nullptr;
  platform::Panel* label17 = nullptr;
  platform::Panel* label18 = nullptr;
  platform::Panel* label19 = nullptr;
  platform::Panel* label20 = nullptr;
  Numbered<platform::Panel, 4> labeln{};
  Numbered<platform::Panel, 23> labelp{};

  // ------------------------------------------------------------ column totals
  platform::Edit* Penize1 = nullptr;
  platform::Edit* penize2 = nullptr;
  platform::Edit* penize3 = nullptr;
  platform::Edit* penize4 = nullptr;
  platform::Edit* penize5 = nullptr;
  Numbered<platform::Edit, 5> penizep{};
  Numbered<platform::Edit, 4> penizen{};
  platform::Edit* penize1p = nullptr;
  platform::Edit* penize2p = nullptr;
  platform::Edit* penize3p = nullptr;
  platform::Edit* penize4p = nullptr;
  platform::Edit* penize5p = nullptr;
  platform::Edit* penizep1p = nullptr;
  platform::Edit* penizep2p = nullptr;
  platform::Edit* penizep3p = nullptr;
  platform::Edit* penizep4p = nullptr;
  platform::Edit* penizep5p = nullptr;
  platform::Edit* penizep6p = nullptr;
  platform::Edit* penizep7p = nullptr;
  Numbered<platform::Edit, 11> penizeppn{};

  // Cash and bank totals of the non-payer and the payer tax-base journals.
  platform::Edit* p1 = nullptr;
  platform::Edit* v1 = nullptr;
  platform::Edit* p2 = nullptr;
  platform::Edit* v2 = nullptr;
  platform::Edit* zustatek1 = nullptr;
  platform::Edit* zustatek2 = nullptr;
  platform::Edit* p1pp = nullptr;
  platform::Edit* v1pp = nullptr;
  platform::Edit* p2pp = nullptr;
  platform::Edit* v2pp = nullptr;
  platform::Edit* zustatek3 = nullptr;
  platform::Edit* zustatek4 = nullptr;

  // ------------------------------------------------------------ journal selection
  platform::Label* ndph = nullptr;
  platform::Label* pocetp = nullptr;
  platform::Label* verze = nullptr;

  // ------------------------------------------------------------ document and files
  platform::Label* zcesta = nullptr;
  platform::Label* ccesta = nullptr;
  platform::Label* konecse = nullptr;
  platform::Label* kontrolao = nullptr;
  platform::Label* cesta = nullptr;
  platform::Label* cesta2 = nullptr;
  platform::Label* ps = nullptr;
  platform::Label* sp1 = nullptr;
  platform::Label* sv = nullptr;
  platform::Label* pz = nullptr;
  platform::Label* ulozsouborlabel = nullptr;
  platform::Label* konecprogramu = nullptr;
  platform::Label* stavpriukladani = nullptr;
  platform::Label* Odeslat = nullptr;
  platform::Edit* odeslatA = nullptr;
  platform::ListBox* ListBox1 = nullptr;
  platform::ListBox* ListBox2 = nullptr;
  platform::Panel* titulek = nullptr;
  platform::Label* ndphtext = nullptr;

  // ------------------------------------------------------------ passwords and lock
  platform::Edit* heslosouboru = nullptr;
  platform::Label* akceheslo = nullptr;
  platform::Label* khs = nullptr;
  platform::ListBox* hesloakce = nullptr;
  platform::Label* kontrolazobrazeniheslalabel = nullptr;
  platform::Edit* heslouzamceni = nullptr;

  // ------------------------------------------------------------ program settings
  platform::Label* esclabel = nullptr;
  platform::Label* ulozlabel = nullptr;
  platform::SpinEdit* SpinEdit2 = nullptr;
  platform::Label* startlabel = nullptr;
  platform::Label* asociacelabel = nullptr;
  platform::Label* ulozsheslemlabel = nullptr;
  platform::Label* upsu = nullptr;
  platform::Label* uns = nullptr;
  platform::Label* prubeh = nullptr;
  platform::Label* rzaznamylabel = nullptr;
  platform::Label* vyplnlabel = nullptr;
  platform::Label* tndphlabel = nullptr;
  platform::Label* cjslabel = nullptr;
  platform::Label* ikonkylabel = nullptr;
  platform::Label* logotext = nullptr;
  platform::Label* slogotext = nullptr;
  platform::Label* krizek = nullptr;
  platform::Label* vzhledf = nullptr;
  platform::Label* stavnaliste = nullptr;
  platform::SpinEdit* SpinEdit1 = nullptr;
  Numbered<platform::CheckBox, 4> np{};
  platform::CheckBox* CheckBox1 = nullptr;
  platform::CheckBox* CheckBox2 = nullptr;
  platform::CheckBox* CheckBox3 = nullptr;
  Numbered<platform::CheckBox, 50> m{};
  platform::Label* serazenelabel = nullptr;

  // ------------------------------------------------------------ entry defaults and warnings
  platform::Label* n1tpn = nullptr;
  platform::Label* n2tpn = nullptr;
  platform::Label* n1tpp = nullptr;
  platform::Label* n2tpp = nullptr;
  Numbered<platform::Label, 19> nz{};
  // labelupozorneni[1] is the component "labelupozorneni", [2].. "labelupozorneni2"..
  Numbered<platform::Label, 10> labelupozorneni{};
  Numbered<platform::Label, 4> labelupozornenin{};
  Numbered<platform::Label, 12> labelupozornenip{};
  Numbered<platform::Label, 11> labelupozornenipn{};

  // ------------------------------------------------------------ sort state
  platform::Label* serazenopodle = nullptr;
  platform::Label* serazenopodlenzd = nullptr;
  platform::Label* serazenopodlepl = nullptr;
  platform::Label* serazenopodlepln = nullptr;
  platform::Label* dr1 = nullptr;
  platform::Label* dr2 = nullptr;
  platform::Label* dr3 = nullptr;
  platform::Label* dr4 = nullptr;
  platform::Label* cm = nullptr;

  // ------------------------------------------------------------ row picking of the exchange and move dialogs
  platform::Label* vymenadialog = nullptr;
  platform::Label* vymenadialog2 = nullptr;
  platform::Label* b1 = nullptr;
  platform::Label* b2 = nullptr;
  platform::Label* b3 = nullptr;
  platform::Label* b4 = nullptr;
  Numbered<platform::SpinEdit, 4> s{};
  platform::SpinEdit* shlavni1 = nullptr;
  platform::SpinEdit* shlavni2 = nullptr;
  Numbered<platform::Label, 15> nastaveni{};

  // ------------------------------------------------------------ layout values
  // ns1..ns42: journal column widths, except ns19, the longest record text.
  Numbered<platform::SpinEdit, 42> ns{};
  // pn1..pn83: status line panel widths.
  Numbered<platform::SpinEdit, 83> pn{};

  // ------------------------------------------------------------ firm data
  platform::Edit* nazev = nullptr;
  platform::Edit* adresa = nullptr;
  platform::Edit* mesto = nullptr;
  Numbered<platform::Edit, 5> pscn{};
  platform::Edit* ico = nullptr;
  platform::Edit* dic = nullptr;

  // ------------------------------------------------------------ other
  platform::Label* cislos = nullptr;
  platform::Label* dokladnahled = nullptr;
  platform::Button* klikbutton = nullptr;
  platform::ComboBox* testovacibox = nullptr;

  // ------------------------------------------------------------ hidden command buttons
  platform::Button* zakaz = nullptr;
  platform::Button* zakazatb = nullptr;
  platform::Button* povolitb = nullptr;
  platform::Button* srs = nullptr;
  platform::Button* kr = nullptr;
  platform::Button* a1 = nullptr;
  platform::Button* a2 = nullptr;
  platform::Button* a3 = nullptr;
  platform::Button* a4 = nullptr;
  platform::Button* md1 = nullptr;
  platform::Button* md2 = nullptr;
  platform::Button* vyplnbutton = nullptr;
  Numbered<platform::Button, 6> nn{};
  platform::Button* nnnzd = nullptr;
  platform::Button* npl = nullptr;
  platform::Button* npln = nullptr;
  platform::Button* ph1 = nullptr;
  platform::Button* ph2 = nullptr;
  platform::Button* i1 = nullptr;
  platform::Button* I2 = nullptr;
  platform::Button* i3 = nullptr;
  platform::Button* i4 = nullptr;
  platform::Button* nastavsirkus = nullptr;
  platform::Button* ikonky = nullptr;
  platform::Button* titulekprogramu = nullptr;
  platform::Button* puo = nullptr;
  platform::Button* menubutton = nullptr;
  platform::Button* onz = nullptr;
  platform::Button* MEP = nullptr;
  platform::Button* MEV = nullptr;

  // ------------------------------------------------------------ visible window
  // Holders of the Standard and Format tool bars.
  platform::Panel* phorni1 = nullptr;
  platform::Panel* phorni2 = nullptr;
  // Header area with the band panels and the header panels over the columns.
  platform::Panel* Panel17 = nullptr;
  platform::Panel* Panel10 = nullptr;
  platform::Panel* panel1 = nullptr;
  platform::Panel* Panel2 = nullptr;
  platform::Panel* Panel3 = nullptr;
  platform::Panel* Panel4 = nullptr;
  platform::Panel* Panel5 = nullptr;
  platform::Panel* Panel6 = nullptr;
  platform::Panel* Panel7 = nullptr;
  platform::Panel* Panel8 = nullptr;
  platform::Panel* Panel9 = nullptr;
  platform::Panel* Panel12 = nullptr;
  platform::Panel* Panel13 = nullptr;
  platform::Panel* Panel14 = nullptr;
  platform::Panel* Panel15 = nullptr;
  platform::Panel* Panel16 = nullptr;
  platform::Panel* Panel28 = nullptr;
  platform::Panel* Panel29 = nullptr;
  platform::Panel* Paneln1 = nullptr;
  platform::Panel* paneln2 = nullptr;
  platform::Panel* paneln3 = nullptr;
  platform::Panel* paneln4 = nullptr;
  Numbered<platform::Panel, 4> panelhl{};
  Numbered<platform::Shape, 4> cara{};
  // Journal area.
  platform::Panel* Panel20 = nullptr;
  platform::Panel* odcara = nullptr;
  // Status area: status line and information strip.
  platform::Panel* dolnilista = nullptr;
  platform::Panel* bar = nullptr;
  platform::Panel* bar2 = nullptr;
  platform::StatusBar* stav = nullptr;
  platform::StatusBar* stav2 = nullptr;
  platform::Panel* pomocnypanel = nullptr;
  platform::Panel* ukladaninaliste = nullptr;
  platform::Label* aktual = nullptr;
  platform::Label* pocetz = nullptr;
  platform::Label* serazenopodleinformace = nullptr;
  platform::Label* Label22 = nullptr;
  platform::Label* od1 = nullptr;
  platform::Label* od2 = nullptr;
  platform::ProgressBar* delka = nullptr;
  // Shown over everything while the program is locked.
  platform::Panel* zobrazstav = nullptr;

  // ------------------------------------------------------------ dialogs
  platform::OpenDialog* OpenDialog1 = nullptr;
  platform::SaveDialog* SaveDialog1 = nullptr;  // its file name is the document's path
  platform::ColorDialog* ColorDialog1 = nullptr;

  // ------------------------------------------------------------ timers
  platform::Timer* Timer1 = nullptr;  // automatic-save poll
  platform::Timer* Timer3 = nullptr;  // save progress in the information strip
  platform::Timer* Timer5 = nullptr;  // mirror of the edit command
  platform::Timer* Timer6 = nullptr;  // deferred start-up step

  // The four journals in the order prehled, prehlednd, prehledpl, prehledpln.
  std::array<platform::StringGrid*, 4> journals() const {
    return {prehled, prehlednd, prehledpl, prehledpln};
  }
  // The twenty header panels: panel1, Panel2..Panel9, Panel12..Panel16,
  // Panel28, Panel29, Paneln1, paneln2..paneln4.
  std::array<platform::Panel*, 20> headerPanels() const;
  // The 37 column totals and the 12 cash and bank totals.
  std::array<platform::Edit*, 37> columnTotals() const;
  std::array<platform::Edit*, 12> cashAndBankTotals() const;

  // ------------------------------------------------------------ operations
  // Hidden command buttons: each button's click runs the operation of the
  // same name; other windows may call either.
  void zakazClick(platform::Component* sender = nullptr) override;  // recompute the enabled record commands
  void zakazatbClick(platform::Component* sender = nullptr) override;  // disable the whole window but the journals
  void povolitbClick(platform::Component* sender = nullptr) override;  // enable the whole window again
  void srsClick(platform::Component* sender = nullptr) override;  // size the status line panels of the active journal
  void krClick(platform::Component* sender = nullptr) override;  // sort the active journal again by its stored code
  void a1Click(platform::Component* sender = nullptr);  // the stored sort of prehled again
  void a2Click(platform::Component* sender = nullptr);  // the stored sort of prehlednd again
  void a3Click(platform::Component* sender = nullptr);  // the stored sort of prehledpl again
  void a4Click(platform::Component* sender = nullptr);  // the stored sort of prehledpln again
  void md1Click(platform::Component* sender = nullptr);  // date sort, oldest first
  void md2Click(platform::Component* sender = nullptr);  // date sort, newest first
  void vyplnbuttonClick(platform::Component* sender = nullptr) override;  // "0" into every empty amount cell
  void nnClick(int n);  // nn1..nn6: the zero fill of item count n + 2
  void nnnzdClick(platform::Component* sender = nullptr);  // zero fill of prehlednd
  void nplClick(platform::Component* sender = nullptr);  // zero fill of prehledpl
  void nplnClick(platform::Component* sender = nullptr);  // zero fill of prehledpln
  void ph1Click(platform::Component* sender = nullptr);  // running balances and cash/bank sums over prehled3
  void ph2Click(platform::Component* sender = nullptr);  // running balances and cash/bank sums over prehled2
  void i1Click(platform::Component* sender = nullptr);  // info strip of prehled
  void I2Click(platform::Component* sender = nullptr);  // info strip of prehlednd
  void i3Click(platform::Component* sender = nullptr);  // info strip of prehledpl
  void i4Click(platform::Component* sender = nullptr);  // info strip of prehledpln
  void nastavsirkusClick(platform::Component* sender = nullptr);  // apply the column widths
  void ikonkyClick(platform::Component* sender = nullptr);  // apply the icon set and menu pictures
  void titulekprogramuClick(platform::Component* sender = nullptr);  // rebuild the window title
  void puoClick(platform::Component* sender = nullptr);  // write "Nastavení.ini" and the recent-file lists
  void menubuttonClick(platform::Component* sender = nullptr);  // rebuild the recent-file menu items
  void onzClick(platform::Component* sender = nullptr);  // back to the empty unnamed document
  void MEPClick(platform::Component* sender = nullptr);  // spreadsheet export of the active journal
  void MEVClick(platform::Component* sender = nullptr);  // spreadsheet export of the all-records listing
  // "do Microsoft Excel" (and its tool button): the choice of the export.
  void me1Click(platform::Component* sender = nullptr);
  // How long a write of the settings files waits for another window that
  // holds their lock, and where it may stall; tests give their own.
  void setSettingsLockPatience(std::chrono::milliseconds patience) { settingsLockPatience_ = patience; }
  void setSettingsPauses(platform::SharedFilesPauses pauses) { settingsPauses_ = std::move(pauses); }
  // How long a save waits for another window's save of the same file before
  // it offers to give up, and where it may stall; tests give their own.
  void setDocumentWritePatience(std::chrono::milliseconds patience) { documentWritePatience_ = patience; }
  void setDocumentWritePauses(DocumentWritePauses pauses) { documentWritePauses_ = std::move(pauses); }
  // Where an open may stall: after it marked the file as open here, before
  // it looks for other windows that have it open; tests give their own.
  void setOpenMarkPause(std::function<void()> pause) { documentFile_.setLookPause(std::move(pause)); }
  // The spreadsheet program the exports start; tests give their own.
  void setSpreadsheetFactory(platform::SpreadsheetFactory factory) { spreadsheets_ = std::move(factory); }
  // The change of the tax base switch: shows the active journal.
  void danChange(platform::Component* sender = nullptr) override;

  // Journal view
  // The journal and the column set that ndph, dan and pocetp choose, if any.
  std::optional<Journal> activeJournal() const;
  std::optional<ColumnSet> activeColumnSet() const;
  // A click on the tax base switch: the focus leaves it.
  void danClick(platform::Component* sender = nullptr);
  // The View menu and the tool bar pop-up menu.
  void standardni1Click(platform::Component* sender = nullptr);
  void Format1Click(platform::Component* sender = nullptr);
  void Stavovyradek1Click(platform::Component* sender = nullptr);
  // Ticks "Stavový řádek" in the View menu as the user wants the whole
  // status area, and shows it as ticked; the program lock hides it for its
  // span and leaves the tick as it is.
  void showStatusArea(bool shown);
  void Informace1Click(platform::Component* sender = nullptr);
  void standardtClick(platform::Component* sender = nullptr);
  void formattClick(platform::Component* sender = nullptr);
  // Column widths of one column set: its grid, header, band and header area panels.
  void ApplyColumnWidths(ColumnSet set);
  // The zero fill of the active journal.
  void FillEmptyAmountCells();
  // Gives the view commands and the tax base switch their handlers.
  void wireJournalView();

  // Appearance
  // The settings live in the Format tool bar's controls; each handler applies
  // its control's setting to all four journals (prehled first, the other
  // three copy it) and to the panels. Writers of a setting set the control
  // and then run its handler.
  // The ten colour buttons' clicks (barvaorClick .. barvappiClick): paint the
  // button's current colour; n is the colour's place 0..9 in colourSettings().
  void colourButtonClick(int n);
  // The Format menu's ten "Barva" items (boznacr1Click .. PismapaneluI1Click):
  // colour n chosen in ColorDialog1, painted and given to its button.
  void colourMenuClick(int n);
  // ColorDialog1 closed, confirmed or not: the selected-record commands wait
  // for the next click on a record.
  void ColorDialog1Close(platform::Component* sender = nullptr);
  // Format → "Písmo": the font chooser.
  void PismoClick(platform::Component* sender = nullptr);
  // The font combo's name to the journals; the focus moves on.
  void ComboBox1Change(platform::Component* sender = nullptr);
  void ComboBox1Click(platform::Component* sender = nullptr);
  // Bold, italic and underline on or off (tool buttons and Format menu alike).
  void tucnesClick(platform::Component* sender = nullptr);
  void kurzivasClick(platform::Component* sender = nullptr);
  void podtrzenesClick(platform::Component* sender = nullptr);
  // Left, centre and right alignment (tool buttons and Format menu alike).
  void dolevaClick(platform::Component* sender = nullptr);
  void nastredClick(platform::Component* sender = nullptr);
  void dopravaClick(platform::Component* sender = nullptr);
  // The hints of the fifty tool bar items in the mode CheckBox1..CheckBox3 choose.
  void ApplyToolbarHints();
  // Each of the fifty tool bar items shown or hidden as m1..m50 say.
  void ShowToolbarItems();
  // Gives the appearance controls their handlers; run once while the window is built.
  void connectAppearance();

  // Command enabling and grid events
  // The mirror of the edit command into klikbutton, on every tick of Timer5.
  void Timer5Timer(platform::Component* sender = nullptr);
  // The four events of each journal grid, for the journal they belong to.
  // The click also runs whenever the grid's current row changes.
  void journalSelectCell(Journal journal, int col, int row, bool& canSelect);
  void journalClick(Journal journal);
  void journalDblClick(Journal journal);
  void journalKeyDown(Journal journal, int& key, int shift);
  // True while the program is locked: the journals then take no click,
  // double click, key or row change. Every journal event asks it first.
  virtual bool journalInputBlocked() const;
  // Rewrites column 0 of all four journals as 1, 2, 3 ..., the spare row included.
  void RenumberJournals();
  // The info strip and the sort panels of one journal (i1Click .. i4Click).
  void refreshInfoStrip(Journal journal) override;
  // Binds the journal grids' events and the mirror timer.
  void connectJournalEvents();

  // Journal sorting
  // The date column's header panel: the chooser of the date order
  // ("Možnosti seřazení"), which runs md1Click or md2Click.
  void Panel2Click(platform::Component* sender = nullptr);
  // The other header panels (Panel3Click .. paneln4Click), by their sort
  // code 1..18: the active journal sorted ascending by that column, which
  // becomes its stored sort. A code that names no column of the active
  // journal sorts nothing. While journalInputBlocked() both do nothing.
  void sortPanelClick(int code);
  // Gives the header panels their clicks and the hand cursor.
  void connectJournalSorting();

  // Small commands
  // The Help menu's format items: each ticks itself and clears the other;
  // the ticked one chooses the help file.
  void HtmlHelp1Click(platform::Component* sender = nullptr);
  void WinHelp1Click(platform::Component* sender = nullptr);
  // "Témata nápovědy": the contents of "Témata.chm" (HTML Help ticked) or
  // "Témata.hlp" (WinHelp ticked).
  void TematanapovedyClick(platform::Component* sender = nullptr);
  // "Internetová stránka": the program's web site.
  void www1Click(platform::Component* sender = nullptr);
  // The three e-mail commands: a message to the program's support with the
  // command's subject.
  void navrh1Click(platform::Component* sender = nullptr);
  void Dotazy1Click(platform::Component* sender = nullptr);
  void Chyby1Click(platform::Component* sender = nullptr);
  // "Dotace": the donation window.
  void Dotace1Click(platform::Component* sender = nullptr);
  // "O programu Kvelbor": the about window.
  void OprogramumClick(platform::Component* sender = nullptr);
  // "Informace o souboru": names, dates and record counts of the open document.
  void infoosouboruClick(platform::Component* sender = nullptr);
  // The help system, which remembers the help file last asked for.
  HelpRouter helpRouter;
  // Gives the small commands their handlers; run once while the window is built.
  void connectSmallCommands();

  // Record deletion
  // "Smazat záznam": after a question, the current record of the active
  // journal goes with its amounts; the view follows. Nothing happens while
  // the journal has no record selected.
  void SmazatzaznamClick(platform::Component* sender = nullptr);
  // The deletion of the current record from a journal of this column set.
  void DeleteRecord(ColumnSet set);
  // "Smazat všechny záznamy": after a question, the active journal is emptied
  // and its totals become "0".
  void smazatvseClick(platform::Component* sender = nullptr);
  // Gives the two commands' menu items their handlers; run once while the window is built.
  void connectRecordDeletion();

  // Record entry
  // "Nový záznam": the record chooser, which opens the entry form of the
  // active column set for a new income or expense record.
  void NovyzaznamClick(platform::Component* sender = nullptr);
  // "Editovat záznam": the current record of the active journal in the entry
  // form of its column set. Nothing happens without a column set (an item
  // count outside "3".."8") or without a record selected.
  void EditovatzaznamClick(platform::Component* sender = nullptr);
  // "Editor textů v záznamech": the record text preset editor.
  void editor1Click(platform::Component* sender = nullptr);
  // Gives the record entry commands' menu items their handlers; run once while the window is built.
  void connectRecordEntry();

  // Record exchange and move
  // "Výměna dat mezi záznamy" (F7; the tool button and the pop-up item run
  // it): the exchange dialog of the active column set. "Přesouvání záznamů"
  // (F8): the move dialog. Nothing opens without a column set or while the
  // journal holds fewer than two records.
  void VymenadatClick(platform::Component* sender = nullptr);
  void presunzClick(platform::Component* sender = nullptr);
  // A move or exchange dialog that waits for a row pick takes the current
  // row of the journal of this column set and shows itself again; with no
  // dialog waiting they do nothing.
  void ReopenMoveDialog(ColumnSet set);
  void ReopenExchangeDialog(ColumnSet set);
  // The one check before an exchange or move dialog opens or shows again:
  // not while the journals are blocked.
  bool recordDialogsAllowed() const;
  // An exchange or move dialog waits for a record to be picked in the
  // journal (vymenadialog or vymenadialog2 read "Zobrazeno"); the journal's
  // double click and Delete key then do nothing.
  bool rowPickWaiting() const;
  // Gives up a wait for a row pick (Esc); true when a dialog was waiting.
  bool CancelRowPick();
  // Gives the two commands' menu items their handlers; run once while the window is built.
  void connectRecordExchange();

  // Reports
  // "Přehled Kč za určité období" (menu item prehledkc1, Ctrl+K; the tool
  // button prehledkc2 forwards here): the period overview of the active
  // column set; switches that choose no set open nothing.
  void prehledkc1Click(platform::Component* sender = nullptr);
  // Creates the set's period overview window, captions its rows from the
  // header panels, shows it modally and frees it.
  void OpenPeriodOverview(ColumnSet set);
  // Gives the report commands their handlers; run once while the window is built.
  void connectReports();

  // Search and listings
  // "Hledat..." (menu item Hledatbutton1, Ctrl+F; the tool button and the
  // pop-up item forward here): the search window over the active journal,
  // its columns titled as the header panels show them now, shown modally.
  void Hledatbutton1Click(platform::Component* sender = nullptr);
  // "Výpis" (menu item vypismenu, Ctrl+V; the tool button and the pop-up
  // item forward here): the listing chooser over the tax-base journal of the
  // VAT payer kind; "Výpis záznamu" is enabled while a record is selected.
  void vypismenuClick(platform::Component* sender = nullptr);
  // Gives the two commands their handlers; run by connectReports().
  void connectSearchAndListings();

  // Charts
  // "Graf" (menu item Graf1, Ctrl+G; the tool button grafbutton forwards
  // here): the chart chooser, shown modally and freed; nothing while the
  // program is locked.
  void Graf1Click(platform::Component* sender = nullptr);
  // Gives the chart command its handler; run once while the window is built.
  void connectCharts();

  // Page layout
  // "Vzhled stránky" (menu item Vzhledstranky1; the tool button
  // vzhledstranky2 forwards here): the page layout dialog, preset to the
  // active journal variant and item count, shown modally and freed.
  void Vzhledstranky1Click(platform::Component* sender = nullptr);
  // Gives the page layout command its handler; run once while the window is built.
  void connectPageLayout();

  // Printing
  // "Náhled" (menu item Nahledbutton1) and "Náhled před tiskem" (tool button
  // nahledbutton2): the print hint first (the menu item while `krizek` reads
  // "Ano", the tool button unless it reads "Ne"), then a new print preview of
  // the active journal variant beside the main window.
  void Nahledbutton1Click(platform::Component* sender = nullptr);
  void nahledbutton2Click(platform::Component* sender = nullptr);
  // "Tisk" (Ctrl+P; the tool button tisk1 forwards here): the print dialog
  // of the active journal variant, modally.
  void TiskClick(platform::Component* sender = nullptr);
  // Gives the print commands their handlers; run once while the window is built.
  void connectPrinting();

  // Cash voucher
  // "Příjmový, výdajový doklad": the income or expense voucher of the
  // current record of the active journal in the voucher form, shown modally;
  // dokladnahled becomes "P" or "V". The menu item (and the pop-up item
  // popdoklad, which runs it) shows the amount cell's text as the total, the
  // tool button doklad2 its shortest amount text; the words are the same.
  // A record without a voucher raises "Chyba při vytváření pokladního dokladu".
  void Doklad1Click(platform::Component* sender = nullptr);
  void doklad2Click(platform::Component* sender = nullptr);

  // Program settings (main_window_program_settings.cpp)
  // "Nastavení programu" (F9; the tool button forwards here): the settings
  // dialog filled from the window; its "Ok" applies what it holds, then the
  // desktop entries, then offers a restart when the association changed.
  void nastavenipClick(platform::Component* sender = nullptr);
  // The settings the dialog edits, as the window holds them now.
  ProgramSettings currentProgramSettings() const;
  // Gives the window the settings, in the order the dialog's "Ok" applies them.
  void applyProgramSettings(const ProgramSettings& settings);
  // Autostart and the file association as the settings ask; the message of a
  // failure, none when everything was written.
  std::optional<std::string> applyDesktopIntegration(const ProgramSettings& before, const ProgramSettings& after);
  // The question whether to restart the program now; "Ano" closes the window
  // (with the close's own save question) and starts the program again.
  void offerRestart();
  // The colour n (0..9 in colourSettings() order) on the components it paints.
  platform::Color displayColourInForce(int n) const;
  // Where the desktop entries go; tests give their own.
  DesktopIntegration& desktopIntegration();
  void setDesktopIntegration(std::unique_ptr<DesktopIntegration> integration);
  // "Vlastní" (View menu; the tool bars' pop-up item forwards here): the tool
  // bar customisation; its "Ok" sets the hints, the items shown and the icon set.
  void VlastninClick(platform::Component* sender = nullptr);
  void connectProgramSettings();

  // ------------------------------------------------------------ start and close
  void FormCreate(platform::Component* sender = nullptr);
  void Timer6Timer(platform::Component* sender = nullptr);
  void FormCloseQuery(platform::Component* sender, bool& canClose);
  void FormKeyDown(platform::Component* sender, int& key, int shift);
  // "Konec": close the window (close query first). The tool button forwards here.
  void KonecClick(platform::Component* sender = nullptr);
  // "Nový prázdný list": start the program once more, without a document.
  // The tool button forwards here.
  void NovylistClick(platform::Component* sender = nullptr);
  // The save question of the close; sets konecprogramu.
  void AskSaveChangesOnClose();
  // After a close whose save failed: whether to close all the same, the
  // window's changes dropped (Ne, a bare Enter, keeps the window open).
  bool askCloseAfterFailedSave();
  // Opens the data file named by the first command-line argument.
  void OpenCommandLineFile();
  // The command-line file as read while the program started; the open takes
  // it when it is still that file's content.
  void setCommandLineReadAhead(DataFileReadAhead readAhead) { commandLineReadAhead_ = std::move(readAhead); }

  // ------------------------------------------------------------ document state
  // The four journal row counts as the saved state.
  void SnapshotRowCounts();
  // A journal's row count differs from the snapshot.
  bool IsModified() const;
  // Modified: IsModified() or konecse "BYLA EDITACE".
  bool documentModified() const;
  // The program folder + "Nový.ucet".
  std::string unnamedDocumentPath() const;
  // zcesta and ccesta name the unnamed document.
  bool isUnnamedDocument() const;
  // Scrolls the window to its left edge.
  void scrollToLeftEdge();

  // ------------------------------------------------------------ defaults
  // Defaults of an empty document and of the whole appearance.
  void ResetDocument();
  // Resets the document state before a new document is set up or a file is opened.
  void ResetBeforeOpen();

  // ------------------------------------------------------------ companion INI
  // The companion INI of a data file (datafile/companion_ini.h). Written
  // after every save of dataFile, key by key; raises IniWriteError when it
  // cannot be written. Read after every open of a current-generation data
  // file: it restores the document's variant, titles and view and applies
  // the whole appearance; the column totals are summed from the journals.
  void WriteCompanionIni(const std::string& dataFile);
  void ReadCompanionIni(const std::string& dataFile);
  // The window's steps once the companion INI of its save is in place.
  void companionIniDone();
  // The tool bars and the status area shown as the View menu ticks them, and
  // the tick of the information strip as that is shown.
  void showToolBarsAsTicked();

  // ------------------------------------------------------------ documents
  // The File menu's document commands; their tool buttons forward to them.
  // "Nový stav na učtě": the empty unnamed document, after the save question.
  void novystavnaucteClick(platform::Component* sender = nullptr);
  // "Otevřít": the open dialog, after the save question.
  void OtevritClick(platform::Component* sender = nullptr);
  // "Uložit": writes the document over its own file.
  void UlozitClick(platform::Component* sender = nullptr);
  // "Uložit jako": the save dialog, then the write.
  void UlozitjakoClick(platform::Component* sender = nullptr);
  // posledni1..posledni10 (n = 1..10): opens recent file n, after the save question.
  void posledniClick(int n);
  // The automatic-save poll and the save progress in the information strip.
  void Timer1Timer(platform::Component* sender = nullptr);
  void Timer3Timer(platform::Component* sender = nullptr);
  // Makes the document the empty unnamed document (onzClick runs it).
  void ResetToNewDocument();
  // Every change of the document's content marks it modified.
  void markDocumentModified() override;
  // Switches automatic saving on: the next save SpinEdit2 minutes from now.
  // A Timer1 switched on without it counts its minutes from its first tick.
  void startAutomaticSaving();

  // An open, save, close or password flow under way: while one object of
  // this kind lives, automatic saving waits. Flows may nest.
  class DocumentFlow {
   public:
    explicit DocumentFlow(TForm1& form) : form_(form) { ++form_.documentFlows_; }
    ~DocumentFlow() { --form_.documentFlows_; }
    DocumentFlow(const DocumentFlow&) = delete;
    DocumentFlow& operator=(const DocumentFlow&) = delete;

   private:
    TForm1& form_;
  };
  bool documentFlowUnderWay() const { return documentFlows_ > 0; }

 private:
  // A flag of the window set for the span of one step, however it ends.
  class FlagSpan {
   public:
    explicit FlagSpan(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagSpan() { flag_ = false; }
    FlagSpan(const FlagSpan&) = delete;
    FlagSpan& operator=(const FlagSpan&) = delete;

   private:
    bool& flag_;
  };

  RecordWindows recordWindows_;

  // Creation of the components, in the order of the constructor.
  void buildJournals();
  void buildColumnTitlesAndTotals();
  void buildStateFields();
  void buildCommandButtons();
  void buildWindowOutline();
  void buildCommands();
  void buildNonVisual();

  // A component owned by the window and placed on parent (the window itself when null).
  template <typename T>
  T* add(std::string name, platform::Control* parent = nullptr) {
    T& made = make<T>(std::move(name));
    if constexpr (std::is_base_of_v<platform::Control, T>) {
      if (parent) made.setParent(parent);
    }
    return &made;
  }
  // The component of the window with this name and kind; a missing one is a
  // fault of the window's construction.
  template <typename T>
  T* named(const std::string& name) const {
    return &namedComponent<T>(*this, name);
  }
  // Hidden state fields on the hidden panel.
  platform::Label* stateLabel(std::string name, std::string caption);
  platform::Edit* stateEdit(std::string name, std::string text = {});
  platform::SpinEdit* stateSpin(std::string name, int value, int min, int max);
  platform::CheckBox* stateCheck(std::string name, bool checked);
  platform::ListBox* stateList(std::string name);
  platform::Button* commandButton(std::string name, std::string caption, platform::NotifyEvent handler);

  // Steps shared by the defaults, the reset before an open and the settings reader.
  void setAllTotalsToZero();
  void cutJournalsToSpareRow();
  void runColourButtonClicks();
  // Settings just read take effect: the colours, the icon set, the enabled
  // commands, the status line, the active journal and the column widths.
  void applyReadSettings();
  // Menu ticks, tool bars, status area and information strip from np1..np4.
  void applyViewSwitches();
  // How many of the two tool bars the View menu shows (0..2).
  int toolBarsShown() const;
  // The header strip and the column-title panel below the tool bars shown.
  void placeTitlePanelBelowToolBars();

  // The settings files (main_window_settings.cpp). LoadSettings reads
  // "Nastavení.ini" over the defaults and applies it; SaveSettingsOnClose
  // writes it and the recent-file lists, reporting a failure once.
  void LoadSettings();
  void SaveSettingsOnClose();
  // Writes back to "Nastavení.ini" what changed since it was last read or
  // written here, leaving what another program wrote meanwhile; with
  // recentFiles (at close), the recent-file lists the same way, before it,
  // so that the menu captions it keeps are those of the lists. It writes
  // only under the settings lock: when the user gives up waiting for it,
  // nothing is written. Each file is a write of its own: one that cannot be
  // written keeps no other from going in, and one message names each that
  // failed (a cause they share, once).
  void storeSettings(bool recentFiles);
  // What the settings files hold as far as this program knows: taken when
  // the window is made and after each write.
  void rememberStoredSettings();
  // The recent-file lists to write, merged with what the files hold; none
  // where the files stay as they are.
  std::optional<RecentFileLists> mergedRecentFiles(const RecentFileLists& onDisk) const;
  // The lists the files hold become the window's, and its menu shows them.
  void adoptRecentFiles(const RecentFileLists& stored);
  // A save has written the file `path`: the recent-file list takes the save,
  // once for all of its writes, after the first of them has looked whether
  // another window deleted the settings files (lookForSettingsDeletion()).
  void rememberSave(const std::string& path);
  // Looks in the settings lock file whether a window deleted the settings
  // files since this one last looked. If one did, this window forgets what
  // it saved and changed before (forgetSettingsBeforeDeletion()); else it
  // notes its settings as they are, as what it holds from before any
  // deletion still to come. Done at start, at each save and at each write
  // of the settings files.
  void lookForSettingsDeletion();
  // The settings files were deleted, by this window (`deletedHere`) or
  // another: the recent-file lists and the saves that went into them are
  // gone, and the next write of "Nastavení.ini" puts in the settings in
  // force (`deletedHere`), or only what changed since this window last
  // looked before the deletion.
  void forgetSettingsBeforeDeletion(bool deletedHere);
  // A window started by another program window's "Nový prázdný list" opens
  // where that window asked (a little right of and below itself).
  void placeBesideOpener();
  // The column totals of every journal summed from its records; a column
  // with a cell that is no number keeps its total, and one message names
  // every such cell.
  void recomputeColumnTotals();
  // Sets the item count from the stored journal (`columns` wide) when a file
  // has no companion, or one with fewer items.
  void keepStoredItemCount(int columns);

  // Documents (main_window_documents.cpp).
  void connectDocumentCommands();
  void connectProtectionCommands();
  // Spreadsheet export (main_window_export.cpp).
  void connectSpreadsheetExport();
  // The program lock (main_window_lock.cpp). ZamekClick runs the lock window,
  // or the unlock window while locked; ApplyProgramLock locks the window
  // (covering the journals when asked), ReleaseProgramLock unlocks it.
  void connectProgramLock();
  void ZamekClick(platform::Component* sender = nullptr);
  void ApplyProgramLock(bool cover);
  void ReleaseProgramLock();
  // "na disketu": a copy of the document under a typed name in the diskette folder.
  void DisketaA1Click(platform::Component* sender = nullptr);
  // "Smazat": deleting the configuration files and every password.
  void smazatmClick(platform::Component* sender = nullptr);
  // Save as: the dialog, then the write; false when cancelled or failed.
  bool saveAccountFileAs();
  // One write to the save dialog's file name; false when there is none or it failed.
  bool saveAccountFile(DataFileEncoding& encoding);
  // Automatic saving of the unnamed document into the program folder.
  bool autoSaveUnnamed();
  // The document as the data file writer reads it.
  DocumentView documentView();
  // Writes the data file (putDocumentFile), reporting a failure; true when
  // written.
  bool writeDocumentFile(const std::string& path, DataFileEncoding* encoding = nullptr);
  // What a write of the data file is: a save, after which the document
  // lives in the file written, or a copy, which leaves it where it was.
  enum class DocumentWrite { Save, Copy };
  // The one way every data file of the document is written: in the file's
  // turn among the program windows, checked against what another writer
  // saved there since this window read or last wrote it (the user is asked
  // first, the automatic save never writes), written whole, and noted as the
  // file the window wrote. False when it was not to be written; throws what
  // writeDataFile throws.
  bool putDocumentFile(const std::string& path, DataFileEncoding& encoding, DocumentWrite write);
  // The question before a write over another writer's save of `path`, which
  // leads to `file`: true when the user wants it written. Where `file` is
  // not the window's own file, it says that the name leads to another file
  // and names both; where the name holds the file an earlier write of the
  // save left there, as the file it displaced could not go back, it says so
  // and names `keptAt`, where that file is. At close its "Ne" closes the
  // window without writing (closeWithoutWriting_).
  bool askWriteOverOthers(const std::string& path, const std::string& file, const std::string& keptAt = {});
  // Whether the file at `path` may be opened: where another program window
  // has it open, the user is asked first. Within the open's span the file
  // is marked as this window's from here on (DocumentFileGuard::markForOpen).
  bool mayOpenDocument(const std::string& path);
  // The window took the file at `path` as its document's: where it cannot
  // tell other program windows that it has the file open, or cannot take
  // turns with them in writing it, the user is told why, once.
  void tookDocumentFile(const std::string& path, std::optional<platform::FileIdentity> identity);
  // What became of a save's companion INI (putCompanionIni).
  enum class CompanionWrite { Written, Superseded, GivenUp };
  // Writes the companion INI of the data file just saved at `path`, in the
  // file's turn like the data file, and only while that data file is still
  // the one this window wrote: where another window saved since, the
  // companion there is that window's and stays. Also the automatic save
  // waits for the turn here, its data file being in place already. Throws
  // what the INI writer throws.
  CompanionWrite putCompanionIni(const std::string& path);
  // The steps after every successful write of the save dialog's file; false
  // when the companion INI could not be written (reported) or its wait was
  // given up.
  bool completeSave();
  void showSaveProgress();
  // The steps before every open: the open dialog forgets its file, the
  // document state is reset and its grids emptied (the read grid keeps its
  // verifier cell when asked).
  void prepareOpen(bool forgetNames, bool keepOldVerifierCell);
  // The steps after every open, whether or not a file was read.
  void finishOpen();
  void OpenAccountFile();
  void OpenRecentEntry();
  void OpenRecentFile();
  void PickRecentPath();
  void DetectFileVersion();
  // Reads the current-generation file chosen by kontrolao; true when loaded.
  bool ReadAccountFile();
  // The reader of the generation DetectFileVersion found (main_window_older_files.cpp).
  void ReadDetectedFile();
  // The readers of the older generations, and the takeover of the settings
  // file beside them; true when loaded.
  bool ReadOldAccountFile();
  bool ReadAccountFile13();
  bool readOlderFile(FileGeneration generation);
  void importOldSettings(FileGeneration generation);
  // The file password check of a file being opened against its verifier;
  // true when the file may be loaded.
  bool passFilePassword(const std::string& verifier);
  // The save question before a new document or an open; true when the
  // action may go on: "Ne", or "Ano" and the document was saved.
  bool askSaveChanges(const std::string& caption);
  void deleteOldSettingsFile();
  // Steps that the file password provides.
  void ChooseFilePassword();
  void CheckFilePassword();

  // The program password: whether one is set, and the prompt at start (true
  // once it was passed).
  void CheckProgramPasswordSet();
  bool AskProgramPassword();
  // Steps that other parts of the program provide; until they exist each
  // keeps the state as it is (see each definition).
  bool settingsFileExists() const;
  bool saveDocumentAs();
  bool saveDocument();
  void ReadCommandLineFile(const std::string& path);
  void ShowStatusLineTotals(const std::string& itemCount);
  void showSplash();

  platform::Application& app_;
  platform::Panel* hiddenFields_ = nullptr;
  std::string programFolder_;
  // Where the program password lives.
  platform::RegistryStore registryStore_;
  std::array<int, 4> rowCountSnapshot_{1, 1, 1, 1};
  // When automatic saving saves next; none until it is started.
  std::optional<platform::DateTime> autoSaveDeadline_;
  int documentFlows_ = 0;
  std::unique_ptr<DesktopIntegration> integration_;
  platform::SpreadsheetFactory spreadsheets_;
  bool programLocked_ = false;
  // The deferred start-up step has opened the command-line file.
  bool commandLineFileOpened_ = false;
  // The settings as this program last read or wrote them, and its saves as
  // the recent-file lists take them.
  ProgramSettingsSync settingsSync_;
  RecentFileSaves recentSaves_;
  // What the settings lock file held when this window last looked
  // (lockFileMark(), which a deletion of the settings files changes), and
  // the window's settings then.
  std::string settingsDeletionMark_;
  ProgramSettingsValues settingsAtLastLook_;
  std::chrono::milliseconds settingsLockPatience_ = platform::FileLock::kPatience;
  platform::SharedFilesPauses settingsPauses_;
  // The window said that the settings lock file cannot be opened.
  bool settingsLockReported_ = false;
  // The last save wrote the data file but not its companion INI.
  bool companionIniFailed_ = false;
  // A write of the data file failed (and the user was told) since the close
  // began.
  bool saveFailed_ = false;
  DataFileReadAhead commandLineReadAhead_;
  // The file of the document as this window knows it.
  DocumentFileGuard documentFile_;
  // The automatic save is under way: it asks nothing.
  bool automaticSave_ = false;
  // The window is being closed, and the user chose to close it without
  // writing over another writer's save.
  bool closing_ = false;
  bool closeWithoutWriting_ = false;
  std::chrono::milliseconds documentWritePatience_ = platform::FileLock::kPatience;
  DocumentWritePauses documentWritePauses_;
  DocumentWriteTurns documentWriteTurns_;
};

}  // namespace kvelbor
