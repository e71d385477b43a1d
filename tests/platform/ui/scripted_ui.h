#pragma once

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/scripted_desktop.h"

namespace kvelbor::platform::testing {

// An application on the headless desktop, with a trace for handlers to write.
// The trace comes first so that it outlives the forms' OnDestroy handlers.
struct ScriptedUi {
  explicit ScriptedUi(std::string exePath = "/opt/kvelbor/kvelbor", std::vector<std::string> args = {})
      : app(desktop, std::move(exePath), std::move(args)) {}

  std::string trace;
  ScriptedDesktop desktop;
  Application app;

  // Answers every error report with OK (the reports stay recorded).
  void answerErrorReports() {
    desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.icon == MessageIcon::Error; },
                                MessageResult::Ok);
  }
};

}  // namespace kvelbor::platform::testing
