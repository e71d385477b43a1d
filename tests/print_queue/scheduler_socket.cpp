#include "print_queue/scheduler_socket.h"

#include <sys/un.h>

#include <stdexcept>

namespace kvelbor::desktop::testing {

namespace {

const std::string kParent = "/tmp";
const std::string kPrefix = "kvelbor-cups-";

// The folder of the sockets, once what dead runs left there is gone.
const std::string& clearedParent() {
  kvelbor::testing::removeDeadRuns(kParent, kPrefix);
  return kParent;
}

}  // namespace

SchedulerSocket::SchedulerSocket() : folder_(clearedParent(), kPrefix), path_(folder_.path() + "/scheduler.sock") {
  if (path_.size() >= sizeof(sockaddr_un::sun_path))
    throw std::runtime_error("the scheduler's socket " + path_ + " has too long a path for a socket");
}

}  // namespace kvelbor::desktop::testing
