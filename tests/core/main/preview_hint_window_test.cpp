/*
 * Checks the modal hint window that showPreviewHint opens over the main window, with one table row
 * per way of answering it. Each row sets the caption of form->krizek, registers an onModal script
 * that checks the window and answers it while it is open, then calls showPreviewHint and checks
 * the caption left behind and that no component named "Okno" remains.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main/preview_hint_window.h"
#include "main_window_fixture.h"

namespace kvelbor {
namespace {

using namespace platform;

class PreviewHint : public kvelbor::testing::MainWindowTest {};

TEST_F(PreviewHint, OkWritesTheBoxWhileEscLeavesKrizekAsItWas) {
  using Answer = std::function<void(TOkno&, ScriptedDesktop&)>;
  const Answer ok = [](TOkno& hint, ScriptedDesktop& d) { d.click(*hint.Button1); };
  const Answer clearThenOk = [](TOkno& hint, ScriptedDesktop& d) {
    d.click(*hint.krizek);
    d.click(*hint.Button1);
  };
  // Two clicks on Label2 untick and then tick the box again, so starting from "Ne" this row still
  // expects "Ano".
  const Answer labelTwiceThenOk = [](TOkno& hint, ScriptedDesktop& d) {
    d.click(*hint.Label2);
    EXPECT_FALSE(hint.krizek->checked()) << "a click on the label toggles the box";
    d.click(*hint.Label2);
    d.click(*hint.Button1);
  };
  const Answer clearThenEsc = [](TOkno& hint, ScriptedDesktop& d) {
    d.click(*hint.krizek);
    d.pressKey(hint, vk::Escape);
  };
  // "Ok" is the default button: Return presses it wherever the focus is.
  const Answer clearThenReturn = [](TOkno& hint, ScriptedDesktop& d) {
    d.click(*hint.krizek);
    d.pressKey(hint, vk::Return);
  };
  // before is the caption put on form->krizek and after is what it must read once the window
  // closes; only answers ending in Ok or Return write the box, and Esc keeps whichever caption was
  // there.
  const struct {
    const char* name;
    const char* before;
    Answer answer;
    const char* after;
  } cases[] = {
      {"ok", "Ano", ok, "Ano"},
      {"cleared, ok", "Ano", clearThenOk, "Ne"},
      {"label twice, ok", "Ne", labelTwiceThenOk, "Ano"},
      {"cleared, esc", "Ano", clearThenEsc, "Ano"},
      {"cleared, esc from Ne", "Ne", clearThenEsc, "Ne"},
      {"cleared, return", "Ano", clearThenReturn, "Ne"},
  };
  start();
  form->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->krizek->setCaption(c.before);
    // The beep count keeps growing over the whole test, so it is read again for each row; the
    // window must add exactly one beep before it is answered.
    const int beeps = desktop.beeps();
    desktop.onModal<TOkno>([&](TOkno& hint) {
      EXPECT_EQ(hint.caption(), "Informace");
      EXPECT_EQ(desktop.beeps(), beeps + 1) << "the information sound comes first";
      EXPECT_FALSE(hint.hasCloseBox());
      EXPECT_TRUE(hint.krizek->checked());
      c.answer(hint, desktop);
    });

    showPreviewHint(*form);

    EXPECT_EQ(form->krizek->caption(), c.after);
    EXPECT_EQ(form->findComponent("Okno"), nullptr) << "freed when closed";
  }
}

}  // namespace
}  // namespace kvelbor
