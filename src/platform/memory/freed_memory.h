#pragma once

namespace kvelbor::platform {

// Gives the system back the memory the heap holds freed. The C library
// keeps what was freed for later use, and after large blocks have come and
// gone it keeps even large ones; a step that needed much memory only while
// it ran (a sort, a print preview) calls this at its end, so that the
// program holds no more afterwards than before.
void returnFreedMemory() noexcept;

}  // namespace kvelbor::platform
