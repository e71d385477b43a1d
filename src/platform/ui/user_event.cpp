/*
 * Calls fn through the component's application's dispatch when the component has one, and directly
 * otherwise.
 */
#include "platform/ui/user_event.h"

#include "platform/ui/application.h"

namespace kvelbor::platform {

void runUserEvent(const Component& component, const std::function<void()>& fn) {
  if (Application* app = component.application())
    app->dispatch(fn);
  else
    fn();
}

}  // namespace kvelbor::platform
