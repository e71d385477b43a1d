#pragma once

// Windows that live for one use: made, set up, shown modally and freed when
// they have closed.

#include <type_traits>
#include <utility>

#include "platform/ui/component.h"
#include "platform/ui/form.h"

namespace kvelbor::platform {

namespace detail {

// Destroys a form after a failure; what destroying it raises gives way to the failure.
inline void freeAfterFailure(Form& form) noexcept {
  try {
    form.destroy();
  } catch (...) {
  }
}

}  // namespace detail

// Runs fn (which as a rule prepares the form and shows it modally) and then
// destroys the form; returns what fn returns. The form is destroyed also
// when fn fails; fn's failure is then the one raised.
template <typename Fn>
auto runThenFree(Form& form, Fn&& fn) {
  if constexpr (std::is_void_v<std::invoke_result_t<Fn&>>) {
    try {
      fn();
    } catch (...) {
      detail::freeAfterFailure(form);
      throw;
    }
    form.destroy();
  } else {
    auto result = [&] {
      try {
        return fn();
      } catch (...) {
        detail::freeAfterFailure(form);
        throw;
      }
    }();
    form.destroy();
    return result;
  }
}

// Shows the form modally and destroys it once it has closed; the modal result.
inline int showModalThenFree(Form& form) {
  return runThenFree(form, [&form] { return form.showModal(); });
}

// Makes a window of kind W owned by owner (built from args), lets prepare set
// it up, shows it modally and destroys it once it has closed, also when
// preparing or showing it fails. The modal result.
template <typename W, typename Prepare, typename... Args>
int runOwnedModal(Component& owner, Prepare&& prepare, Args&&... args) {
  W& window = owner.make<W>(std::forward<Args>(args)...);
  return runThenFree(window, [&] {
    std::forward<Prepare>(prepare)(window);
    return window.showModal();
  });
}

}  // namespace kvelbor::platform
