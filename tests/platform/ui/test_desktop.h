/*
 * Provides a Desktop for component tests. Message boxes, popup menus, timer changes and timer
 * destructions are recorded in public vectors that the tests inspect. The colour dialog records
 * the colour it opens with and succeeds only when colorAnswer is set. The other dialogs and
 * external requests answer false or do nothing.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/desktop.h"

namespace kvelbor::platform::testing {

// A desktop for component tests: it records what the components ask of it
// and answers the colour dialog as told. Nothing is shown.
class TestDesktop : public Desktop {
 public:
  // Every request passed to messageBox, in call order.
  std::vector<MessageBoxRequest> messages;
  // Each popup shown, with the control it was anchored to.
  std::vector<std::pair<PopupMenu*, Control*>> popups;
  std::vector<Timer*> timerChanges;
  std::vector<Timer*> timersDestroyed;
  std::optional<Color> colorAnswer;  // empty: the dialog is cancelled
  std::vector<Color> colorDialogPresets;

  void showForm(Form&, bool) override {}
  void hideForm(Form&) override {}
  void formDestroyed(Form&) override {}
  void refresh() override {}
  void processEvents(Form&) override {}
  void runMainLoop() override {}
  void quit() override {}
  void wake() override {}
  void focusChanged(Form&) override {}
  void showPopupMenu(PopupMenu& menu, Control& anchor) override { popups.emplace_back(&menu, &anchor); }
  void timerChanged(Timer& timer) override { timerChanges.push_back(&timer); }
  void timerDestroyed(Timer& timer) override { timersDestroyed.push_back(&timer); }
  // Always answers Ok, so code that asks a question takes its Ok path.
  MessageResult messageBox(const MessageBoxRequest& request) override {
    messages.push_back(request);
    return MessageResult::Ok;
  }
  bool fileDialog(FileDialogRequest&) override { return false; }
  bool colorDialog(ColorDialogRequest& request) override {
    // Recorded before the answer is checked, so the preset is kept even when the dialog is
    // cancelled.
    colorDialogPresets.push_back(request.color);
    if (!colorAnswer) return false;
    request.color = *colorAnswer;
    return true;
  }
  bool fontDialog(FontDialogRequest&) override { return false; }
  bool printDialog(PrintDialogRequest&) override { return false; }
  bool printerSetupDialog() override { return false; }
  DateTime now() override { return {}; }
  bool startProcess(const std::vector<std::string>&, const std::vector<std::string>&) override { return false; }
  bool openExternal(const std::string&) override { return false; }
  void openFile(const std::string&, std::function<void()>) override {}
  void beep() override {}
  // A fixed list, so font code sees the same families on every machine.
  std::vector<std::string> fontFamilies() override { return {"Arial", "MS Sans Serif"}; }
};

}  // namespace kvelbor::platform::testing
