#pragma once

namespace kvelbor::platform {

// Throws ListIndexError ("Index seznamu je mimo rozsah (5)") unless 0 <= index < count.
void checkListIndex(int index, int count);

}  // namespace kvelbor::platform
