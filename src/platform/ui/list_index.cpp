/*
 * Holds the bounds check the lists share; the message carries the rejected index.
 */
#include "platform/ui/list_index.h"

#include <string>

#include "platform/errors.h"

namespace kvelbor::platform {

void checkListIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw ListIndexError("Index seznamu je mimo rozsah (" + std::to_string(index) + ")");
}

}  // namespace kvelbor::platform
