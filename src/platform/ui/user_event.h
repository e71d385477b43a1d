#pragma once

#include <functional>

namespace kvelbor::platform {

class Component;

// Runs fn as a user event or timer tick of component: inside the
// application's error report when the component belongs to an application,
// directly otherwise (components built on their own, as in tests).
void runUserEvent(const Component& component, const std::function<void()>& fn);

}  // namespace kvelbor::platform
