#pragma once

#include "platform/ui/form.h"

namespace kvelbor {

// Runs fn (which shows the form modally, as a rule) and destroys the form
// afterwards, also when fn fails.
template <typename Fn>
void runAndFree(platform::Form& form, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    form.destroy();
    throw;
  }
  form.destroy();
}

}  // namespace kvelbor
