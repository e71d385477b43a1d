/*
 * Constructs the main window and its hidden state components. The build steps create every
 * component before the connect steps attach handlers, because the connect steps look up components
 * that the build steps made. FormCreate then runs from the constructor itself, through
 * fire(onCreate). Every state field and command button is parented to a panel that is never shown,
 * so each one exists and can be found by name but stays out of sight. The totals accessors gather
 * the typed shortcuts into fixed arrays in a set order.
 */
#include "main/main_window.h"
#include "settings/desktop_integration.h"

#include "platform/io/paths.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

TForm1::TForm1(Application& app, std::string programFolder)
    : Form("Form1"), app_(app), programFolder_(std::move(programFolder)), registryStore_{registryPath()},
      documentFile_(openFileMarkFolder(programFolder_)) {
  setCaption("Kvelbor [ Neplátci DPH ] - Nový.ucet");
  setBounds(0, 0, 895, 568);
  setPosition(FormPosition::ScreenCenter);
  setKeyPreview(true);
  // The content is wider than the window and scrolls horizontally.
  setScrollWidth(kContentWidth);

  // The state fields sit on a panel that is never shown.
  hiddenFields_ = add<Panel>("hiddenFields");
  // The hidden panel must exist before buildStateFields and buildCommandButtons run, since they
  // place their components on it.
  hiddenFields_->setVisible(false);

  buildWindowOutline();
  buildJournals();
  buildColumnTitlesAndTotals();
  buildStateFields();
  buildCommandButtons();
  buildCommands();
  wireJournalView();
  buildNonVisual();
  connectAppearance();
  connectJournalEvents();
  connectJournalSorting();
  connectSmallCommands();
  connectRecordDeletion();
  connectRecordEntry();
  connectRecordExchange();
  connectDocumentCommands();
  connectProtectionCommands();
  connectSpreadsheetExport();
  connectProgramLock();
  connectReports();
  connectPageLayout();
  connectProgramSettings();
  connectPrinting();
  connectCharts();

  // onCreate is fired here, at the end of construction, so FormCreate finds every component and
  // handler already in place.
  onCreate = [this](Component* sender) { FormCreate(sender); };
  onCloseQuery = [this](Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  onKeyDown = [this](Component* sender, int& key, int shift) { FormKeyDown(sender, key, shift); };
  fire(onCreate, this);
}

TForm1::~TForm1() = default;

std::array<Edit*, 37> TForm1::columnTotals() const {
  // Element 0 of each Numbered array is left out because it stays null. The order here fixes the
  // meaning of each index in the returned array.
  return {Penize1,      penize2,      penize3,      penize4,      penize5,      penizep[1],   penizep[2],
          penizep[3],   penizep[4],   penizep[5],   penizen[1],   penizen[2],   penizen[3],   penizen[4],
          penize1p,     penize2p,     penize3p,     penize4p,     penize5p,     penizep1p,    penizep2p,
          penizep3p,    penizep4p,    penizep5p,    penizep6p,    penizep7p,    penizeppn[1], penizeppn[2],
          penizeppn[3], penizeppn[4], penizeppn[5], penizeppn[6], penizeppn[7], penizeppn[8], penizeppn[9],
          penizeppn[10], penizeppn[11]};
}

std::array<Edit*, 12> TForm1::cashAndBankTotals() const {
  return {p1, v1, p2, v2, zustatek1, zustatek2, p1pp, v1pp, p2pp, v2pp, zustatek3, zustatek4};
}

Label* TForm1::stateLabel(std::string name, std::string caption) {
  // Every state helper below parents its component to hiddenFields_, so its value can be read and
  // written by name but is never displayed.
  Label* label = add<Label>(std::move(name), hiddenFields_);
  label->setCaption(std::move(caption));
  return label;
}

Edit* TForm1::stateEdit(std::string name, std::string text) {
  Edit* edit = add<Edit>(std::move(name), hiddenFields_);
  edit->setText(std::move(text));
  return edit;
}

SpinEdit* TForm1::stateSpin(std::string name, int value, int min, int max) {
  SpinEdit* spin = add<SpinEdit>(std::move(name), hiddenFields_);
  spin->setMinValue(min);
  spin->setMaxValue(max);
  spin->setValue(value);
  return spin;
}

CheckBox* TForm1::stateCheck(std::string name, bool checked) {
  CheckBox* box = add<CheckBox>(std::move(name), hiddenFields_);
  box->setChecked(checked);
  return box;
}

ListBox* TForm1::stateList(std::string name) { return add<ListBox>(std::move(name), hiddenFields_); }

Button* TForm1::commandButton(std::string name, std::string caption, NotifyEvent handler) {
  Button* button = add<Button>(std::move(name), hiddenFields_);
  button->setCaption(std::move(caption));
  button->onClick = std::move(handler);
  return button;
}

// A horizontal position of 0 shows the left end of the kContentWidth content.
void TForm1::scrollToLeftEdge() { setHorzScrollPosition(0); }

}  // namespace kvelbor
