#pragma once

#include <utility>

#include "platform/ui/component.h"

namespace kvelbor {

// Creates a window of kind W owned by owner (built from args), lets prepare
// set it up, shows it modally and frees it when it has closed. The window is
// freed also when preparing it or its modal run fails.
template <typename W, typename Prepare, typename... Args>
void runOwnedModal(platform::Component& owner, Prepare&& prepare, Args&&... args) {
  W& window = owner.make<W>(std::forward<Args>(args)...);
  struct Freeing {
    W& window;
    ~Freeing() { window.destroy(); }
  } freeing{window};
  std::forward<Prepare>(prepare)(window);
  window.showModal();
}

}  // namespace kvelbor
