#pragma once

#include <string>

#include "support/private_home.h"

namespace kvelbor::desktop::testing {

// Where a private print scheduler listens: a socket in a short folder
// "kvelbor-cups-XXXXXX" of its own in /tmp, whatever the temporary folder
// is, since a socket's path holds little more than 100 bytes. Folders that
// runs which died left there go first; this one goes with the object.
class SchedulerSocket {
 public:
  // Throws std::runtime_error when the folder cannot be made.
  SchedulerSocket();

  const std::string& path() const { return path_; }

 private:
  kvelbor::testing::RunFolder folder_;
  std::string path_;
};

}  // namespace kvelbor::desktop::testing
