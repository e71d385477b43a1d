#pragma once

#include <optional>

namespace kvelbor::platform {

// Where a navigation key moves the selection of a list of count items that
// selects current (-1: none) and shows page items at a time: Up, Down,
// PageUp, PageDown, Home and End, kept inside the list (-1 for an empty list).
// Any other key gives nothing.
std::optional<int> listKeyTarget(int key, int current, int count, int page);

}  // namespace kvelbor::platform
