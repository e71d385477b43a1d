#pragma once

namespace kvelbor::desktop {

// Something the desktop drops while Qt may still be inside one of its
// widgets' handlers (a button whose click closed its own window). It is
// hidden and cut off from its components at once, and deleted only when
// control is back in the event loop.
class Retirable {
 public:
  virtual ~Retirable() = default;
};

}  // namespace kvelbor::desktop
