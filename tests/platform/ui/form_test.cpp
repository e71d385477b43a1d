/*
 * Exercises the form layer of the UI platform against a scripted desktop that stands in for the
 * user: it closes, clicks, presses keys and records modal forms and message boxes. Tests build
 * forms through the Ui fixture, whose event handlers append to one shared trace string. Each test
 * then compares that trace, the showing and modal state, and the application's owned components
 * with what it expects. In modal tests the desktop runs a registered script inside a form's modal
 * loop, so showModal returns only once that script's actions have ended the loop. FocusForm and
 * KeyDialog log focus and key events into the same trace, which fixes the order in which handlers
 * run.
 */
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/scripted_desktop.h"
#include "scripted_ui.h"

namespace kvelbor::platform {
namespace {

// Fixture built on ScriptedUi, whose app, desktop and trace members every test here uses.
struct Ui : testing::ScriptedUi {
  // A form whose close events leave a trace "<name>:query" and "<name>:close".
  Form& form(const std::string& name, bool refuse = false, CloseAction action = CloseAction::Hide) {
    // Made through the application, so owns() finds the form until the application removes it.
    Form& f = app.make<Form>(name);
    f.setCaption(name);
    // A refusing form sets canClose to false; otherwise the flag is left as the caller passed it,
    // so the default decides.
    f.onCloseQuery = [this, &f, refuse](Component* sender, bool& canClose) {
      EXPECT_EQ(sender, &f);
      trace += f.name() + ":query;";
      if (refuse) canClose = false;
    };
    // Checks that the default action is Hide before replacing it, so every close through this
    // fixture also confirms that default.
    f.onClose = [this, &f, action](Component*, CloseAction& a) {
      EXPECT_EQ(a, CloseAction::Hide) << "closing hides by default";
      trace += f.name() + ":close;";
      a = action;
    };
    // Records destruction, which lets tests see when a freed or released form is really gone.
    f.onDestroy = [this, &f](Component*) { trace += f.name() + ":destroy;"; };
    return f;
  }

  // A plain tab-stop Control standing in for a button; the stored function ignores the sender, so
  // callers write simple lambdas.
  Control& button(Form& f, const std::string& name, std::function<void()> onClick) {
    Control& b = f.make<Control>(name);
    b.setTabStop(true);
    b.onClick = [onClick = std::move(onClick)](Component*) { onClick(); };
    return b;
  }

  // Compares addresses only and never reads through c, so it still works after the form behind c
  // has been destroyed.
  bool owns(const Component& c) const {
    for (const auto& owned : app.components())
      if (owned.get() == &c) return true;
    return false;
  }
};

// Outside a modal loop, close() runs the query and the close handler before it returns, and the
// chosen action then decides what happens to the form.
TEST(FormClose, OutsideAModalLoopTheProtocolRunsAtOnceAndTheActionDecides) {
  struct Case {
    const char* what;
    bool shown;
    bool refuse;
    CloseAction action;
    std::string trace;
    bool showingAfter;
    WindowState state;
    bool destroyedAfterPostedCalls;
  };
  // For example, "minimise" keeps the form showing but in the Minimized state, and "free" hides it
  // but removes it only after the posted calls run.
  const Case cases[] = {
      {"hide", true, false, CloseAction::Hide, "f:query;f:close;", false, WindowState::Normal, false},
      {"refused", true, true, CloseAction::Hide, "f:query;", true, WindowState::Normal, false},
      {"action none", true, false, CloseAction::None, "f:query;f:close;", true, WindowState::Normal, false},
      {"minimise", true, false, CloseAction::Minimize, "f:query;f:close;", true, WindowState::Minimized, false},
      {"free", true, false, CloseAction::Free, "f:query;f:close;", false, WindowState::Normal, true},
      {"never shown", false, false, CloseAction::Hide, "f:query;f:close;", false, WindowState::Normal, false},
      {"never shown, free", false, false, CloseAction::Free, "f:query;f:close;", false, WindowState::Normal, true},
  };
  for (const Case& c : cases) {
    Ui ui;
    // Another visible form stays up throughout, and no main form is set; the last check confirms
    // that closing f never ends the application.
    ui.form("main").show();
    Form& f = ui.form("f", c.refuse, c.action);
    if (c.shown) f.show();
    f.close();
    EXPECT_EQ(ui.trace, c.trace) << c.what;
    EXPECT_EQ(f.showing(), c.showingAfter) << c.what;
    EXPECT_EQ(f.windowState(), c.state) << c.what;
    // Destruction with Free is posted, so the form is still owned right after close() returns.
    EXPECT_TRUE(ui.owns(f)) << c.what << ": a freed form lives until the handler returns";
    // Running the posted calls is the point where a freed form leaves the application's
    // components.
    ui.app.runPosted();
    EXPECT_EQ(!ui.owns(f), c.destroyedAfterPostedCalls) << c.what;
    EXPECT_FALSE(ui.app.terminated()) << c.what;
  }
}

// Closing the main form ends the application and asks the desktop to quit, even while another form
// is visible, but only when its close query allows it.
TEST(FormClose, ClosingTheMainFormEndsTheApplicationAfterItsCloseQuery) {
  for (bool refuse : {false, true}) {
    Ui ui;
    Form& main = ui.form("main", refuse);
    ui.app.setMainForm(&main);
    ui.form("other").show();
    main.show();
    // Simulates the user's close box, which runs the same query and close steps as close().
    ui.desktop.closeBox(main);
    EXPECT_EQ(ui.app.terminated(), !refuse);
    EXPECT_EQ(ui.desktop.quitRequested(), !refuse);
    EXPECT_EQ(main.showing(), refuse);
    EXPECT_EQ(ui.trace, refuse ? "main:query;" : "main:query;main:close;");
  }
}

TEST(FormClose, AWindowWithoutACloseBoxStillClosesByEsc) {
  struct Case {
    bool closeBox;
    BorderStyle border;
    bool hasCloseBox;
  };
  // Only Sizeable and ToolWindow borders with the close box enabled have one; Dialog here has it
  // switched off, and NoIcons and None lack it even with the flag set.
  const Case cases[] = {{true, BorderStyle::Sizeable, true},
                        {true, BorderStyle::ToolWindow, true},
                        {false, BorderStyle::Dialog, false},
                        {true, BorderStyle::NoIcons, false},
                        {true, BorderStyle::None, false}};
  for (const Case& c : cases) {
    Ui ui;
    Form& f = ui.form("f");
    f.setCloseBox(c.closeBox);
    f.setBorderStyle(c.border);
    // Key preview lets the form's onKeyDown see Esc first; that handler is the only path by which
    // Esc closes this form.
    f.setKeyPreview(true);
    f.onKeyDown = [&](Component*, int& key, int) {
      if (key == vk::Escape) f.close();
    };
    f.show();
    EXPECT_EQ(f.hasCloseBox(), c.hasCloseBox);
    // userClose() acts only when there is a close box, so the form stays visible exactly when
    // hasCloseBox() is false.
    f.userClose();
    EXPECT_EQ(f.showing(), !c.hasCloseBox);
    if (!c.hasCloseBox) {
      // The scripted desktop refuses to press a close box the form does not show.
      EXPECT_THROW(ui.desktop.closeBox(f), DesktopFailure) << "a test cannot use a close box that is not there";
      ui.desktop.pressKey(f, vk::Escape);
      EXPECT_FALSE(f.showing());
    }
  }
}

// Inside a handler running in the form's own modal loop, close() only marks the close as pending;
// the query and close run after the handler returns.
TEST(FormModal, CloseInAHandlerTakesEffectOnlyWhenTheHandlerHasReturnedToTheLoop) {
  Ui ui;
  Form& dialog = ui.form("dialog");
  Control& ok = ui.button(dialog, "ok", [&] {
    dialog.close();
    ui.trace += "after close;";
    EXPECT_TRUE(dialog.showing());
    EXPECT_TRUE(dialog.closePending());
    // The second call leaves a single pending close, so the trace still holds one query and one
    // close.
    dialog.close();  // twice is harmless
  });
  ui.desktop.onModalCaption("dialog", [&](Form&) { ui.desktop.click(ok); });
  const int result = dialog.showModal();
  // "after close;" comes first because the close protocol runs only after the click handler
  // returns to the loop.
  EXPECT_EQ(ui.trace, "after close;dialog:query;dialog:close;");
  // A form ended by close() with no modal result set returns mrCancel.
  EXPECT_EQ(result, mrCancel);
  EXPECT_FALSE(dialog.showing());
  EXPECT_FALSE(dialog.inModalLoop());
  EXPECT_TRUE(ui.app.modalForms().empty());
}

// Button, modal result, close box and Esc all end the loop through one query and one close. Only
// the modal-result path returns mrOk; the others return mrCancel.
TEST(FormModal, EveryWayOfClosingTakesTheSameProtocolOnce) {
  enum class Way { ButtonCallsClose, ModalResult, CloseBox, EscInFormKeyDown };
  struct Case {
    Way way;
    int result;
  };
  const Case cases[] = {{Way::ButtonCallsClose, mrCancel},
                        {Way::ModalResult, mrOk},
                        {Way::CloseBox, mrCancel},
                        {Way::EscInFormKeyDown, mrCancel}};
  for (const Case& c : cases) {
    Ui ui;
    Form& dialog = ui.form("dialog");
    // Key preview is on so that the dialog's own onKeyDown gets Esc in the EscInFormKeyDown case.
    dialog.setKeyPreview(true);
    Control& field = dialog.make<Control>("field");
    field.setTabStop(true);
    dialog.onKeyDown = [&](Component*, int& key, int) {
      if (key == vk::Escape) dialog.close();
    };
    Control& ok = ui.button(dialog, "ok", [&] {
      if (c.way == Way::ButtonCallsClose) dialog.close();
      if (c.way == Way::ModalResult) dialog.setModalResult(mrOk);
    });
    ui.desktop.onModalCaption("dialog", [&](Form& f) {
      switch (c.way) {
        case Way::ButtonCallsClose:
        case Way::ModalResult:
          ui.desktop.click(ok);
          break;
        case Way::CloseBox:
          ui.desktop.closeBox(f);
          break;
        case Way::EscInFormKeyDown:
          ui.desktop.pressKey(f, vk::Escape);
          break;
      }
    });
    // The case is printed as its enum number so a failing row can be found.
    EXPECT_EQ(dialog.showModal(), c.result) << static_cast<int>(c.way);
    EXPECT_EQ(ui.trace, "dialog:query;dialog:close;") << static_cast<int>(c.way);
  }
}

// A close refused either by canClose or by CloseAction::None leaves the form showing, clears the
// pending close and resets modalResult to mrNone, so a later click can still close it.
TEST(FormModal, ARefusalOrActionNoneKeepsTheFormOpenAndClearsThePendingClose) {
  for (bool refuseByQuery : {true, false}) {
    Ui ui;
    // Made directly instead of through ui.form, so only the handlers below run and the trace stays
    // empty.
    Form& dialog = ui.app.make<Form>("dialog");
    int queries = 0;
    bool allow = false;
    dialog.onCloseQuery = [&](Component*, bool& canClose) {
      ++queries;
      // allow is false on the first attempt and true on the second, so exactly two queries run in
      // both variants.
      if (refuseByQuery) canClose = allow;
    };
    dialog.onClose = [&](Component*, CloseAction& action) {
      // In the second variant the query always allows, and the refusal comes from the action
      // instead.
      if (!refuseByQuery && !allow) action = CloseAction::None;
    };
    Control& ok = ui.button(dialog, "ok", [&] { dialog.setModalResult(mrOk); });
    // The desktop runs the steps in turn; the second runs because the first click left the loop
    // running.
    ui.desktop.onModal<Form>({[&](Form&) { ui.desktop.click(ok); },
                              [&](Form& f) {
                                EXPECT_TRUE(f.showing());
                                EXPECT_FALSE(f.closePending());
                                // The refused close has reset the modal result the first click
                                // set, which proves the form is back to its open state.
                                EXPECT_EQ(f.modalResult(), mrNone);
                                allow = true;
                                ui.desktop.click(ok);
                              }});
    EXPECT_EQ(dialog.showModal(), mrOk);
    EXPECT_EQ(queries, 2);
  }
}

// Main window -> chooser -> entry form: the entry form's confirmation closes
// itself and the chooser beneath it. The chooser's close waits until control
// is back in the chooser's own loop, after the entry form's loop has ended.
TEST(FormModal, APendingCloseOfAnOuterFormTakesEffectInItsOwnLoop) {
  // Three nested modal loops, one per form; each form's script clicks the button that opens or
  // closes the next level.
  Ui ui;
  Form& chooser = ui.form("chooser");
  Form& entry = ui.form("entry");
  Form& third = ui.form("third");
  Control& income = ui.button(chooser, "income", [&] {
    entry.showModal();
    ui.trace += "entry returned;";
  });
  // Runs in the entry form's loop, and only after third's own loop has returned.
  Control& store = ui.button(entry, "store", [&] {
    third.showModal();
    // Neither close() here takes effect at once: both forms stay in modalForms until their own
    // loops regain control, and the repeated close of chooser adds no second query.
    chooser.close();
    entry.close();
    chooser.close();
    EXPECT_EQ(ui.app.modalForms(), (std::vector<Form*>{&chooser, &entry}));
  });
  Control& thirdOk = ui.button(third, "ok", [&] { third.close(); });
  ui.desktop.onModalCaption("chooser", [&](Form&) { ui.desktop.click(income); });
  ui.desktop.onModalCaption("entry", [&](Form&) { ui.desktop.click(store); });
  ui.desktop.onModalCaption("third", [&](Form&) { ui.desktop.click(thirdOk); });
  chooser.showModal();
  // The trace shows the order: third closes first. Entry closes when the store handler returns to
  // its loop, and the income handler then logs "entry returned". Chooser closes last, back in its
  // own loop.
  EXPECT_EQ(ui.trace,
            "third:query;third:close;entry:query;entry:close;entry returned;chooser:query;chooser:close;");
  EXPECT_TRUE(ui.app.modalForms().empty());
  // The desktop keeps every form that went modal, in opening order, even after the application's
  // list is empty.
  ASSERT_EQ(ui.desktop.modalForms().size(), 3u);
  EXPECT_EQ(ui.desktop.modalForms()[2].caption, "third");
}

// An exception from a handler becomes a message box, and the modal loop keeps running.
TEST(FormModal, AnErrorInAHandlerIsReportedAndTheFormStaysOpen) {
  Ui ui;
  ui.app.setTitle("Kvelbor 1.4");
  Form& dialog = ui.form("dialog");
  bool failNext = true;
  // On the first click the handler records a pending close and then throws; the pending close
  // still runs its query.
  Control& ok = ui.button(dialog, "ok", [&] {
    dialog.close();
    if (failNext) throw PlatformError("Chyba při přístupu do registrů");
  });
  // Replaces the tracing query handler from ui.form. Only the first query throws, and it clears
  // failNext, so the second click closes without errors.
  dialog.onCloseQuery = [&](Component*, bool&) {
    if (failNext) {
      failNext = false;
      throw PlatformError("Kliknuto mimo");
    }
  };
  ui.answerErrorReports();
  ui.desktop.onModal<Form>({[&](Form&) { ui.desktop.click(ok); },  // the handler fails after its close
                            [&](Form&) { ui.desktop.click(ok); }});
  // The dialog was closed through close(), with no modal result set, so the result is mrCancel.
  EXPECT_EQ(dialog.showModal(), mrCancel);
  // The handler failed after recording the close, so the close query ran and
  // failed in turn; the second click closed the form.
  ASSERT_EQ(ui.desktop.messages().size(), 2u);
  EXPECT_EQ(ui.desktop.messages()[0].text, "Chyba při přístupu do registrů");
  EXPECT_EQ(ui.desktop.messages()[1].text, "Kliknuto mimo");
  // The report's caption is the application title, and it belongs to the form whose handler
  // failed.
  EXPECT_EQ(ui.desktop.messages()[1].caption, "Kvelbor 1.4");
  EXPECT_EQ(ui.desktop.messages()[1].owner, &dialog);
}

// With CloseAction::Free inside a modal loop, the form is still there when showModal returns to
// its opener and is destroyed only after that opener's handler ends.
TEST(FormModal, FreeOnCloseDestroysTheFormAfterItsOpenerHasReturned) {
  Ui ui;
  Form& main = ui.form("main");
  main.show();
  Form& dialog = ui.form("dialog", false, CloseAction::Free);
  Control& ok = ui.button(dialog, "ok", [&] { dialog.close(); });
  Control& open = ui.button(main, "open", [&] {
    dialog.showModal();
    EXPECT_TRUE(ui.owns(dialog)) << "the opener may still read the dialog";
    ui.trace += "opener done;";
  });
  ui.desktop.onModalCaption("dialog", [&](Form&) { ui.desktop.click(ok); });
  ui.desktop.click(open);
  // No runPosted call is made, yet the destroy entry is already in the trace once the click on
  // open has returned.
  EXPECT_EQ(ui.trace, "dialog:query;dialog:close;opener done;dialog:destroy;");
  EXPECT_FALSE(ui.owns(dialog));
}

// release() and destroy() skip the close query and close handler, and the form leaves the
// application only after the posted calls run.
TEST(FormModal, ReleaseAndDestroyRunNoCloseEventsAndWaitForTheModalLoop) {
  for (bool viaRelease : {true, false}) {
    Ui ui;
    Form& dialog = ui.form("dialog");
    Control& gone = ui.button(dialog, "gone", [&] {
      if (viaRelease) {
        // After release() the close() below adds nothing to the trace and does not end the loop;
        // the second scripted step has to hide the form.
        dialog.release();
        dialog.close();  // a released form no longer closes
      } else {
        // destroy() ends the modal loop, yet the rest of the handler still runs before the destroy
        // event.
        dialog.destroy();  // ends the loop first
      }
      ui.trace += "handler done;";
    });
    Control& ok = ui.button(dialog, "ok", [&] { dialog.close(); });
    std::vector<std::function<void(Form&)>> steps{[&](Form&) { ui.desktop.click(gone); }};
    // Needed only in the release variant, where the loop is still running after the first click.
    if (viaRelease) steps.push_back([&](Form& f) {
      EXPECT_TRUE(f.showing()) << "release does not end the loop of its form";
      f.hide();
    });
    ui.desktop.onModal<Form>(steps);
    dialog.showModal();
    // Both variants post the destruction, so the form is still owned when showModal returns.
    EXPECT_TRUE(ui.owns(dialog));
    ui.app.runPosted();
    EXPECT_FALSE(ui.owns(dialog)) << viaRelease;
    EXPECT_EQ(ui.trace, "handler done;dialog:destroy;") << viaRelease;
    (void)ok;
  }
}

// Hiding a modal form, or terminating the application, ends the loop with mrCancel and runs no
// close query or close handler. Terminating also ends the outer form's loop.
TEST(FormModal, HidingOrTerminatingEndsTheLoopWithoutTheCloseProtocol) {
  for (bool terminate : {false, true}) {
    Ui ui;
    Form& outer = ui.form("outer");
    Form& inner = ui.form("inner");
    int innerResult = -1;
    ui.desktop.onModalCaption("outer", [&](Form& f) {
      innerResult = inner.showModal();
      // In the terminate variant the outer form is not hidden here, yet its loop still ends,
      // because terminate() ends all loops.
      if (!terminate) f.hide();
    });
    ui.desktop.onModalCaption("inner", [&](Form& f) {
      if (terminate)
        ui.app.terminate();
      else
        f.hide();
    });
    // Both loops end without a modal result, so both return mrCancel.
    EXPECT_EQ(outer.showModal(), mrCancel) << terminate;
    EXPECT_EQ(innerResult, mrCancel) << terminate;
    EXPECT_EQ(ui.trace, "") << terminate;
    EXPECT_TRUE(ui.app.modalForms().empty());
    EXPECT_FALSE(outer.showing());
    EXPECT_FALSE(inner.showing());
  }
}

TEST(FormModal, AVisibleFormCannotBeShownModally) {
  Ui ui;
  Form& f = ui.form("f");
  f.show();
  // showModal on a form that is already showing throws and leaves the form as it was.
  EXPECT_THROW(f.showModal(), PlatformError);
  EXPECT_TRUE(f.showing());
  // Built directly rather than through an application, so it has no loop to run and showModal
  // throws logic_error.
  Form lonely("lonely");
  EXPECT_THROW(lonely.showModal(), std::logic_error) << "a form outside any application has no loop";
}

// An exception from onShow leaves showModal with nothing changed: the form is hidden, out of its
// loop and off the modal list.
TEST(FormModal, AnErrorInOnShowLeavesTheFormHiddenAndOutOfItsLoop) {
  Ui ui;
  Form& f = ui.form("f");
  f.onShow = [](Component*) { throw PlatformError("Chyba"); };
  EXPECT_THROW(f.showModal(), PlatformError);
  EXPECT_FALSE(f.showing());
  EXPECT_FALSE(f.inModalLoop());
  EXPECT_TRUE(ui.app.modalForms().empty());
}

// A form class whose OnCreate fails: the half-built form is destroyed and the
// error reaches the opener.
class FailingForm : public Form {
 public:
  // Fires onCreate inside the constructor, so its exception escapes the constructor after the
  // field and onDestroy are already in place.
  explicit FailingForm(int& destroyed) : Form("failing") {
    make<Control>("field");
    onDestroy = [&destroyed](Component*) { ++destroyed; };
    onCreate = [](Component*) { throw PlatformError("Chyba při vytváření"); };
    fire(onCreate, this);
  }
};

TEST(FormCreate, AnErrorInOnCreateDestroysTheHalfBuiltFormAndReachesTheOpener) {
  Ui ui;
  int destroyed = 0;
  // createForm lets the error through, and the check below shows it has destroyed the half-built
  // form.
  EXPECT_THROW(ui.app.createForm<FailingForm>(destroyed), PlatformError);
  EXPECT_TRUE(ui.app.components().empty());
  // The failed form never becomes the main form.
  EXPECT_EQ(ui.app.mainForm(), nullptr);
  // onDestroy runs exactly once for the failed form.
  EXPECT_EQ(destroyed, 1);
}

// When an owner is destroyed, its own onDestroy runs first and then its owned forms are destroyed
// in reverse creation order. The owner's exception is rethrown only once all of them are gone.
TEST(FormDestroy, TheOwnerGoesFirstThenItsFormsAndAnErrorWaitsUntilAllAreGone) {
  Ui ui;
  Form& main = ui.form("main");
  Form& first = main.make<Form>("first");
  Form& second = main.make<Form>("second");
  // These forms are made by main rather than ui.form, so they get their destroy tracing here.
  for (Form* f : {&first, &second}) f->onDestroy = [&ui, f](Component*) { ui.trace += f->name() + ":destroy;"; };
  main.onDestroy = [&](Component*) {
    ui.trace += "main:destroy;";
    throw PlatformError("Chyba");
  };
  // An owned window is no child of its owner's window.
  Control& field = second.make<Control>("field");
  // Disabling the owner does not disable the owned form: second has no parent and its field can
  // still take the focus.
  main.setEnabled(false);
  second.show();
  EXPECT_EQ(second.parent(), nullptr);
  EXPECT_TRUE(field.canFocus());
  // The exception from main's onDestroy does not stop second and first from being destroyed.
  EXPECT_THROW(main.destroy(), PlatformError);
  EXPECT_EQ(ui.trace, "main:destroy;second:destroy;first:destroy;");
  EXPECT_TRUE(ui.app.components().empty());
}

// ---------------------------------------------------------------- focus

struct FocusForm {
  Ui ui;
  Form& form = ui.form("f");
  // A tab stop, but hidden in the constructor, so focus searches always pass over it.
  Control& sink = add("sink", true);  // a hidden focus sink, as the program keeps
  Control& first = add("first", true);
  // Not a tab stop, so a search limited to tab stops skips it.
  Control& label = add("label", false);
  Control& second = add("second", true);
  Control& third = add("third", true);

  FocusForm() {
    sink.setVisible(false);
    for (Control* c : {&sink, &first, &label, &second, &third}) {
      // Every focus change is visible in the trace as exit and enter entries.
      c->onEnter = [this, c](Component* s) {
        EXPECT_EQ(s, c);
        ui.trace += c->name() + ":enter;";
      };
      c->onExit = [this, c](Component*) { ui.trace += c->name() + ":exit;"; };
    }
  }
  Control& add(const std::string& name, bool tabStop) {
    Control& c = form.make<Control>(name);
    c.setTabStop(tabStop);
    return c;
  }
};

// Showing focuses the preset active control when it can take focus. A hidden preset such as sink
// falls back to the first tab stop, first.
TEST(FormFocus, ShowingFocusesTheActiveControlOrElseTheFirstTabStop) {
  struct Case {
    const char* preset;
    const char* focused;
  };
  const Case cases[] = {{"", "first"}, {"third", "third"}, {"sink", "first"}};
  for (const Case& c : cases) {
    FocusForm f;
    // An empty preset leaves the active control unset.
    if (*c.preset) f.form.setActiveControl(static_cast<Control*>(f.form.findComponent(c.preset)));
    EXPECT_EQ(f.ui.trace, "") << "setting the active control of a hidden form runs nothing";
    f.form.show();
    ASSERT_NE(f.form.activeControl(), nullptr);
    EXPECT_EQ(f.form.activeControl()->name(), c.focused);
    EXPECT_EQ(f.ui.trace, std::string(c.focused) + ":enter;");
  }
}

// setFocus on a control that cannot take focus changes nothing and runs no events. The control may
// be hidden, disabled, inside a disabled parent, or on a form that was never shown.
TEST(FormFocus, SetFocusWhereNoFocusCanGoDoesNothing) {
  enum class Off { Hidden, Disabled, ParentDisabled, FormHidden };
  for (Off off : {Off::Hidden, Off::Disabled, Off::ParentDisabled, Off::FormHidden}) {
    FocusForm f;
    // The target is nested in holder so that disabling holder alone covers the ParentDisabled
    // case.
    Control& holder = f.form.make<Control>("holder");
    Control& target = holder.make<Control>("target");
    if (off != Off::FormHidden) f.form.show();
    // Drops the enter entry made by show(), so only events from setFocus would appear.
    f.ui.trace.clear();
    Control* before = f.form.activeControl();
    if (off == Off::Hidden) target.setVisible(false);
    if (off == Off::Disabled) target.setEnabled(false);
    if (off == Off::ParentDisabled) holder.setEnabled(false);
    target.setFocus();
    EXPECT_EQ(f.form.activeControl(), before) << static_cast<int>(off);
    EXPECT_EQ(f.ui.trace, "") << static_cast<int>(off);
  }
}

TEST(FormFocus, SelectNextWalksTheTabOrderOverFocusableControls) {
  struct Case {
    const char* from;
    bool forward;
    bool tabStopsOnly;
    const char* disabled;
    const char* expected;
  };
  // Tab order here follows creation order: sink, first, label, second, third. Searches skip the
  // hidden sink, skip the label only when tabStopsOnly is set, skip disabled controls, and wrap at
  // both ends.
  const Case cases[] = {
      {"sink", true, true, "", "first"},       // after the hidden sink
      {"first", true, true, "", "second"},     // the label is no tab stop
      {"first", true, false, "", "label"},     // unless tab stops do not count
      {"third", true, true, "", "first"},      // wraps around
      {"first", false, true, "", "third"},     // backwards, wrapping
      {"first", true, true, "second", "third"},
      {"", true, true, "", "first"},           // from nowhere: the first
      {"", false, true, "", "third"},          // backwards from nowhere: the last
  };
  for (const Case& c : cases) {
    FocusForm f;
    f.form.show();
    // The disabled control is chosen by name; an empty name disables nothing.
    if (*c.disabled) static_cast<Control*>(f.form.findComponent(c.disabled))->setEnabled(false);
    Control* from = *c.from ? static_cast<Control*>(f.form.findComponent(c.from)) : nullptr;
    Control* next = f.form.findNextControl(from, c.forward, c.tabStopsOnly);
    ASSERT_NE(next, nullptr) << c.from;
    EXPECT_EQ(next->name(), c.expected) << c.from << " forward " << c.forward;
  }
  // The tab order comes before creation order; a single candidate finds itself.
  FocusForm f;
  // A lower tab order puts third before the others, so showing focuses it even though it was
  // created last.
  f.third.setTabOrder(-1);
  f.form.show();
  EXPECT_EQ(f.form.activeControl(), &f.third);
  for (Control* c : {&f.first, &f.second}) c->setEnabled(false);
  // With first and second disabled, third is the only candidate and the search finds it again.
  EXPECT_EQ(f.form.findNextControl(&f.third, true, true), &f.third);
  f.third.setEnabled(false);
  // Once no control can take focus, the search returns nullptr.
  EXPECT_EQ(f.form.findNextControl(&f.third, true, true), nullptr);
}

// Tab goes into a panel that holds controls, to its controls, and never
// stops on the panel itself, both ways.
TEST(FormFocus, APanelWithControlsIsNoTabStopOfItsOwn) {
  // The panel is created after third, so its controls come last in tab order.
  FocusForm f;
  Panel& panel = f.form.make<Panel>("panel");  // last in tab order
  panel.setTabStop(true);
  Control& inside = panel.make<Control>("inside");
  inside.setTabStop(true);
  f.form.show();
  // Forward from third the search enters the panel and stops on inside, never on the panel itself.
  EXPECT_EQ(f.form.findNextControl(&f.third, true, true), &inside);
  EXPECT_EQ(f.form.findNextControl(&inside, false, true), &f.third);
  // Backward from first the search wraps to the end and lands inside the panel.
  EXPECT_EQ(f.form.findNextControl(&f.first, false, true), &inside);
  inside.setEnabled(false);
  // With inside disabled, the panel has nothing to offer and the search wraps on to first.
  EXPECT_EQ(f.form.findNextControl(&f.third, true, true), &f.first);
}

// Code and user input move the focus with the same events: the old control's exit first, then the
// new control's enter. Shift+Tab from first wraps back to third.
TEST(FormFocus, ExitThenEnterRunWhenCodeOrTheUserMovesTheFocus) {
  enum class How { SetFocus, SelectNext, UserTab, UserShiftTab, UserClick };
  struct Case {
    How how;
    const char* trace;
  };
  const Case cases[] = {
      {How::SetFocus, "first:exit;third:enter;"},
      {How::SelectNext, "first:exit;second:enter;"},
      {How::UserTab, "first:exit;second:enter;"},
      {How::UserShiftTab, "first:exit;third:enter;"},
      {How::UserClick, "first:exit;third:enter;"},
  };
  for (const Case& c : cases) {
    FocusForm f;
    f.form.show();
    f.ui.trace.clear();
    switch (c.how) {
      case How::SetFocus:
        f.third.setFocus();
        break;
      case How::SelectNext:
        // First is already active, so the first call selects it again and adds no events; only the
        // second call moves the focus.
        f.form.selectNext(&f.sink, true, true);  // the focus sink is the program's idiom
        f.form.selectNext(f.form.activeControl(), true, true);
        break;
      case How::UserTab:
        f.ui.desktop.pressKey(f.form, vk::Tab);
        break;
      case How::UserShiftTab:
        f.ui.desktop.pressKey(f.form, vk::Tab, ssShift);
        break;
      case How::UserClick:
        f.ui.desktop.click(f.third);
        break;
    }
    EXPECT_EQ(f.ui.trace, c.trace) << static_cast<int>(c.how);
  }
}

// When an exit handler moves the focus, that move wins: the clicked control never gets an enter
// event.
TEST(FormFocus, AnExitHandlerThatMovesTheFocusHasTheLastWord) {
  FocusForm f;
  f.form.show();
  f.first.onExit = [&](Component*) {
    f.ui.trace += "first:exit;";
    f.first.setFocus();  // a failed check keeps the user in the field
  };
  f.ui.trace.clear();
  f.ui.desktop.click(f.second);
  // Focus stays on first, and its enter event runs again.
  EXPECT_EQ(f.form.activeControl(), &f.first);
  EXPECT_EQ(f.ui.trace, "first:exit;first:enter;");
}

// ---------------------------------------------------------------- keyboard

// A control that shows its own key behaviour in the trace: it uses Delete
// and applies every character that reaches it.
class Probe : public Control {
 public:
  // Logs every key and character it gets. Its handlers can zero a key or drop the character x, and
  // its own key handling uses only Delete.
  Probe(std::string name, std::string& trace, bool takesReturn = false)
      : Control(std::move(name)), trace_(trace), takesReturn_(takesReturn) {
    setTabStop(true);
    onKeyDown = [this](Component*, int& key, int) {
      trace_ += this->name() + ":" + std::to_string(key) + ";";
      // zeroKey starts at -1, and a test sets it to the key under test.
      if (key == zeroKey) key = 0;
    };
    onKeyPress = [this](Component*, char32_t& ch) {
      trace_ += this->name() + ":press " + std::to_string(ch) + ";";
      // Zeroing the character drops it, so controlChar never logs it.
      if (ch == U'x') ch = 0;
    };
  }
  // Controls answering true keep Enter for themselves instead of letting it press the default
  // button.
  bool wantsReturn() const override { return takesReturn_; }
  // Logs every key that reaches the control's own handling but reports only Delete as used.
  bool controlKeyDown(int& key, int) override {
    trace_ += name() + ":own;";
    return key == vk::Delete;
  }
  void controlChar(char32_t ch) override { trace_ += name() + ":char " + std::to_string(ch) + ";"; }
  int zeroKey = -1;

 private:
  std::string& trace_;
  bool takesReturn_;
};

// A dialog with a menu bar, two pop-up menus, default and cancel buttons, an
// access-key check box, an edit-like field and a field that takes Enter.
struct KeyDialog {
  // Members are set up in declaration order: nextButtonLeft is declared before the buttons because
  // button() reads and advances it.
  Ui ui;
  Form& form = ui.form("dialog");
  MainMenu& menu = form.make<MainMenu>("MainMenu1");
  MenuItem& heading = menu.items().add("Soubor1", "&Soubor");
  MenuItem& newItem = heading.add("Novy1", "&Nový");
  PopupMenu& popup1 = form.make<PopupMenu>("PopupMenu1");
  PopupMenu& popup2 = form.make<PopupMenu>("PopupMenu2");
  int nextButtonLeft = 0;
  // The hidden and disabled default buttons come before ok, so Enter has to pass over them to
  // reach ok.
  Button& hiddenDefault = button("hiddenDefault", "&Skrytý");
  Button& disabledDefault = button("disabledDefault", "&Vypnutý");
  Button& ok = button("ok", "&OK");
  Button& other = button("other", "&Jiný");
  Button& storno = button("storno", "&Storno");
  CheckBox& box = form.make<CheckBox>("nevyplnovat");
  Probe& field = form.make<Probe>("field", ui.trace);
  // The memo takes Enter, so Enter stays with it when it has the focus.
  Probe& memo = form.make<Probe>("memo", ui.trace, true);

  KeyDialog() {
    form.setMenu(&menu);
    newItem.setShortCut(functionKey(2));
    // Both pop-up items first get the same F3 shortcut, and the line after the loop gives p2's
    // item Ctrl+S instead.
    for (auto [popup, name] : {std::pair{&popup1, "p1"}, std::pair{&popup2, "p2"}}) {
      MenuItem& item = popup->items().add(name, name);
      item.setShortCut(functionKey(3));
      item.onClick = [this, name = std::string(name)](Component*) { ui.trace += "menu " + name + ";"; };
    }
    popup2.items().item(0).setShortCut(ctrlKey('s'));
    newItem.onClick = [this](Component*) { ui.trace += "menu Novy;"; };
    hiddenDefault.setVisible(false);
    disabledDefault.setEnabled(false);
    // Four default buttons; the keyboard tests show Enter goes to the first visible enabled one,
    // ok.
    for (Button* b : {&hiddenDefault, &disabledDefault, &ok, &other}) b->setDefault(true);
    storno.setCancel(true);
    // The ampersand marks the access key, so Alt+N ticks the check box.
    box.setCaption("&Nevyplňovat");
    box.onClick = [this](Component*) { ui.trace += "box " + std::string(box.checked() ? "on" : "off") + ";"; };
    // The form's preview handler logs each key and zeroes it when it matches formZeroKey, which
    // starts at -1.
    form.onKeyDown = [this](Component* sender, int& key, int) {
      EXPECT_EQ(sender, &form);
      ui.trace += "form:" + std::to_string(key) + ";";
      if (key == formZeroKey) key = 0;
    };
    form.onKeyPress = [this](Component*, char32_t& ch) {
      ui.trace += "form:press " + std::to_string(ch) + ";";
      // The form drops y before any control sees it.
      if (ch == U'y') ch = 0;
    };
  }
  Button& button(const std::string& name, const std::string& caption) {
    Button& b = form.make<Button>(name);
    // Buttons sit side by side, each placed at the sum of the widths before it.
    b.setLeft(nextButtonLeft);  // side by side
    nextButtonLeft += b.width();
    b.setCaption(caption);
    b.onClick = [this, name](Component*) { ui.trace += "click " + name + ";"; };
    return b;
  }
  int formZeroKey = -1;
};

// A key is tried against main-menu and pop-up shortcuts, dialog keys, access keys, the form's
// preview, the focused control's handler and finally its own handling. The first step that uses
// the key stops the rest; userKeyDown reports whether any step used it.
TEST(FormKeyboard, AKeyIsOfferedInOrderAndStopsAtTheFirstConsumer) {
  enum Setup { Plain, HeadingDisabled, ItemHidden, NoDefaults, StornoDisabled, NoPreview, PreviewZeroes,
               FieldZeroes, FocusDisabled, FormDisabled };
  struct Case {
    const char* what;
    int key;
    int shift;
    const char* focus;
    Setup setup;
    const char* trace;
    bool used;
  };
  // Derived from F1 the same way functionKey(2) and functionKey(3) set the menu shortcuts.
  const int F2 = vk::F1 + 1, F3 = vk::F1 + 2;
  // The numbers in the trace strings are key codes as printed by std::to_string. For Alt+S, the
  // hidden button's access key is also S, but it is hidden, so storno gets the key.
  const Case cases[] = {
      {"main menu shortcut", F2, 0, "field", Plain, "menu Novy;", true},
      {"pop-up menus in creation order", F3, 0, "field", Plain, "menu p1;", true},
      {"second pop-up menu", 'S', ssCtrl, "field", Plain, "menu p2;", true},
      {"disabled heading passes the key on", F2, 0, "field", HeadingDisabled, "form:113;field:113;field:own;", false},
      {"hidden item passes the key on", F2, 0, "field", ItemHidden, "form:113;field:113;field:own;", false},
      {"Enter: first visible enabled default", vk::Return, 0, "field", Plain, "click ok;", true},
      {"Enter: the focused button", vk::Return, 0, "storno", Plain, "click storno;", true},
      {"Enter: a control that takes it", vk::Return, 0, "memo", Plain, "form:13;memo:13;memo:own;", false},
      {"Enter without a default button", vk::Return, 0, "field", NoDefaults, "form:13;field:13;field:own;", false},
      {"Shift+Enter is no dialog key", vk::Return, ssShift, "field", Plain, "form:13;field:13;field:own;", false},
      {"Esc: the cancel button", vk::Escape, 0, "field", Plain, "click storno;", true},
      {"Esc reaches FormKeyDown without one", vk::Escape, 0, "field", StornoDisabled,
       "form:27;field:27;field:own;", false},
      {"Alt+letter ticks a check box", 'N', ssAlt, "field", Plain, "box on;", true},
      {"Alt+letter presses a button", 'J', ssAlt, "field", Plain, "click other;", true},
      {"Alt+letter of a hidden button", 'S', ssAlt, "field", Plain, "click storno;", true},
      {"Alt+letter of nothing", 'Q', ssAlt, "field", Plain, "form:81;field:81;field:own;", false},
      {"the focused control uses the key", vk::Delete, 0, "field", Plain, "form:46;field:46;field:own;", true},
      {"without key preview", vk::Delete, 0, "field", NoPreview, "field:46;field:own;", true},
      {"key preview consumes it", vk::Delete, 0, "field", PreviewZeroes, "form:46;", true},
      {"the control's handler consumes it", vk::Delete, 0, "field", FieldZeroes, "form:46;field:46;", true},
      {"no focused control: the form's own", vk::Delete, 0, "field", FocusDisabled, "form:46;", false},
      {"a disabled window still previews Esc", vk::Escape, 0, "field", FormDisabled, "form:27;", false},
  };
  for (const Case& c : cases) {
    KeyDialog d;
    d.form.setKeyPreview(c.setup != NoPreview);
    if (c.setup == HeadingDisabled) d.heading.setEnabled(false);
    if (c.setup == ItemHidden) d.newItem.setVisible(false);
    // The comma operator runs both calls under the one condition.
    if (c.setup == NoDefaults) d.ok.setDefault(false), d.other.setDefault(false);
    if (c.setup == StornoDisabled) d.storno.setEnabled(false);
    if (c.setup == PreviewZeroes) d.formZeroKey = c.key;
    if (c.setup == FieldZeroes) d.field.zeroKey = c.key;
    d.form.show();
    // Focus is set first and the field disabled afterwards, which leaves a disabled control as the
    // focus.
    static_cast<Control*>(d.form.findComponent(c.focus))->setFocus();
    if (c.setup == FocusDisabled) d.field.setEnabled(false);
    if (c.setup == FormDisabled) d.form.setEnabled(false);
    d.ui.trace.clear();
    // The returned flag must match whether some step used the key, as listed in each case.
    EXPECT_EQ(d.form.userKeyDown(c.key, c.shift), c.used) << c.what;
    EXPECT_EQ(d.ui.trace, c.trace) << c.what;
  }
}

TEST(FormKeyboard, TabMovesTheFocusUnlessTheControlTakesIt) {
  // Tab and Shift+Tab move the focus between the field and the memo next to it; an access key also
  // moves the focus to its check box.
  KeyDialog d;
  d.form.show();
  d.field.setFocus();
  EXPECT_TRUE(d.form.userKeyDown(vk::Tab, 0));
  EXPECT_EQ(d.form.activeControl(), &d.memo);
  EXPECT_TRUE(d.form.userKeyDown(vk::Tab, ssShift));
  EXPECT_EQ(d.form.activeControl(), &d.field);
  d.ui.desktop.pressKey(d.form, 'N', ssAlt);
  EXPECT_EQ(d.form.activeControl(), &d.box) << "an access key focuses the check box it ticks";
}

// A character goes to the form's preview handler, then the focused control's handler, then its
// controlChar; a zero from a handler stops it there. 53 is '5' and 8 is backspace, and backspace
// passes like any other character.
TEST(FormKeyboard, CharactersPassTheFormPreviewThenTheControlAndZeroDropsThem) {
  struct Case {
    bool keyPreview;
    bool focused;
    char32_t ch;
    std::string trace;
  };
  const Case cases[] = {
      {true, true, U'5', "form:press 53;field:press 53;field:char 53;"},
      {true, true, U'y', "form:press 121;"},
      {true, true, U'x', "form:press 120;field:press 120;"},
      {false, true, U'5', "field:press 53;field:char 53;"},
      {false, false, U'5', "form:press 53;"},
      {true, true, 8, "form:press 8;field:press 8;field:char 8;"},
  };
  for (const Case& c : cases) {
    KeyDialog d;
    d.form.setKeyPreview(c.keyPreview);
    d.form.show();
    d.field.setFocus();
    // Hiding the focused field leaves no focused control, so only the form gets the character.
    if (!c.focused) d.field.setVisible(false);
    d.ui.trace.clear();
    d.form.userKeyPress(c.ch);
    EXPECT_EQ(d.ui.trace, c.trace) << static_cast<int>(c.ch);
  }
}

// Enter clicks ok, and ok's modal result ends the loop through the form's close query and close
// handler.
TEST(FormKeyboard, AButtonPressedByKeyEndsTheModalLoopThroughItsModalResult) {
  KeyDialog d;
  d.ok.setModalResult(mrOk);
  // Replaces the tracing query handler, so the trace shows "query;" instead of "dialog:query;".
  d.form.onCloseQuery = [&](Component*, bool&) { d.ui.trace += "query;"; };
  d.ui.desktop.onModalCaption("dialog", [&](Form& f) { d.ui.desktop.pressKey(f, vk::Return); });
  EXPECT_EQ(d.form.showModal(), mrOk);
  EXPECT_EQ(d.ui.trace, "click ok;query;dialog:close;");
}

}  // namespace
}  // namespace kvelbor::platform
