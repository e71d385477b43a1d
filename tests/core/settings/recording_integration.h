#pragma once

#include <string>
#include <vector>

#include "settings/desktop_integration.h"

namespace kvelbor::testing {

// Records every call in order; its state answers what is in place. A
// failing integration raises the given message from every write.
class RecordingIntegration final : public DesktopIntegration {
 public:
  explicit RecordingIntegration(std::vector<std::string>& calls) : calls_(calls) {}

  bool autostart = false;
  bool association = false;
  // Empty means the writes succeed; any other text becomes the message of the thrown
  // IntegrationError.
  std::string failure;

  bool autostartRegistered() const override { return autostart; }
  bool associationRegistered() const override { return association; }
  void registerAutostart() override { record("registerAutostart", autostart, true); }
  void removeAutostart() override { record("removeAutostart", autostart, false); }
  void registerAssociation() override { record("registerAssociation", association, true); }
  void removeAssociation() override { record("removeAssociation", association, false); }
  void createDesktopShortcut() override {
    // Shortcuts have no state that can be queried, so the value is written to a throwaway local.
    bool ignored = false;
    record("createDesktopShortcut", ignored, true);
  }
  void createMenuShortcut() override {
    bool ignored = false;
    record("createMenuShortcut", ignored, true);
  }

 private:
  void record(const char* call, bool& state, bool value) {
    // The name is appended before the failure check, so a failing call is still listed, and its
    // flag keeps its old value.
    calls_.emplace_back(call);
    if (!failure.empty()) throw IntegrationError(failure);
    state = value;
  }

  // A reference: the caller's vector must outlive this object.
  std::vector<std::string>& calls_;
};

}  // namespace kvelbor::testing
