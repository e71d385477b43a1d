/*
 * Maps navigation keys to the index the list selection moves to.
 */
#include "platform/ui/list_keys.h"

#include <algorithm>

#include "platform/ui/events.h"

namespace kvelbor::platform {

std::optional<int> listKeyTarget(int key, int current, int count, int page) {
  int target = current;
  switch (key) {
    case vk::Up: target = current - 1; break;
    case vk::Down: target = current + 1; break;
    case vk::Prior: target = current - page; break;
    case vk::Next: target = current + page; break;
    case vk::Home: target = 0; break;
    case vk::End: target = count - 1; break;
    default: return std::nullopt;
  }
  // Checked after the switch so that other keys still give nothing; std::clamp needs count - 1 to
  // be at least 0.
  if (count == 0) return -1;
  // With nothing selected (-1), Down gives 0, and Up gives -2, which is clamped to 0.
  return std::clamp(target, 0, count - 1);
}

}  // namespace kvelbor::platform
