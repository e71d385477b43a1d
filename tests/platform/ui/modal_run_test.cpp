/*
 * Tests helpers that show a form modally, or run a step on it, and then free it. The dialog's
 * OnDestroy trace shows that the form is freed once, on success and when showing, preparing or
 * destroying fails. The scripted desktop ends a modal run through the handler given to onModal.
 */
#include "platform/ui/modal_run.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "scripted_ui.h"

namespace kvelbor::platform {
namespace {

// A dialog that leaves "destroyed;" in the trace when it is freed.
class Dialog : public Form {
 public:
  explicit Dialog(std::string& trace, bool failOnShow = false) : Form("dialog") {
    setCaption("dialog");
    onDestroy = [&trace](Component*) { trace += "destroyed;"; };
    if (failOnShow) onShow = [](Component*) { throw PlatformError("cannot show"); };
  }
};

using Ui = testing::ScriptedUi;

TEST(ModalRun, TheFormIsFreedOnceItHasClosedAndTheResultReturned) {
  Ui ui;
  // The scripted desktop answers the modal run by setting OK, which ends it.
  ui.desktop.onModal<Dialog>([](Dialog& d) { d.setModalResult(mrOk); });
  Dialog& dialog = ui.app.make<Dialog>(ui.trace);
  EXPECT_EQ(showModalThenFree(dialog), mrOk);
  EXPECT_EQ(ui.trace, "destroyed;");
  EXPECT_TRUE(ui.app.components().empty());
}

TEST(ModalRun, TheFormIsFreedWhenShowingItFails) {
  Ui ui;
  Dialog& dialog = ui.app.make<Dialog>(ui.trace, true);
  // OnShow throws, so the modal run never starts. The form is still freed, and no modal form is
  // left registered.
  EXPECT_THROW(showModalThenFree(dialog), PlatformError);
  EXPECT_EQ(ui.trace, "destroyed;");
  EXPECT_TRUE(ui.app.components().empty());
  EXPECT_TRUE(ui.app.modalForms().empty());
}

TEST(ModalRun, ThePreparationsFailureIsRaisedAfterTheFormIsFreedWhateverFreeingRaises) {
  for (bool destroyFails : {false, true}) {
    Ui ui;
    const auto prepare = [&](Dialog& d) {
      if (destroyFails)
        d.onDestroy = [&](Component*) {
          ui.trace += "destroyed;";
          throw std::runtime_error("handler of OnDestroy");
        };
      throw std::logic_error("preparation");
    };
    try {
      // The preparation throws before the form is shown. When OnDestroy also throws, the
      // preparation's error is still the one that comes out.
      runOwnedModal<Dialog>(ui.app, prepare, ui.trace);
      ADD_FAILURE() << "no failure raised";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "preparation");
    }
    EXPECT_EQ(ui.trace, "destroyed;") << destroyFails;
    EXPECT_TRUE(ui.app.components().empty()) << destroyFails;
    EXPECT_TRUE(ui.desktop.modalForms().empty()) << "never shown";
  }
}

TEST(ModalRun, RunThenFreeReturnsWhatItsStepReturns) {
  Ui ui;
  Dialog& dialog = ui.app.make<Dialog>(ui.trace);
  // The step's result is returned after the form has been freed.
  EXPECT_EQ(runThenFree(dialog, [] { return std::string("printed"); }), "printed");
  EXPECT_EQ(ui.trace, "destroyed;");
}

}  // namespace
}  // namespace kvelbor::platform
