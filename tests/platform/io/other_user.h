#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/io/child_result.h"

namespace kvelbor::platform::testing {

// Users that stand for other people in tests: the one a file belongs to,
// and the one who writes beside it.
constexpr uid_t kFileOwner = 65534;
constexpr uid_t kWriter = 65533;

// Runs `body` in a child process as the user kWriter, who reaches `folder`
// (ending in "/") through a descriptor opened before, whatever the folders
// above it allow: body gets the folder's path as "/proc/self/fd/<n>/".
// Returns what body returned; none when this user cannot become another
// (only the administrator can).
inline std::optional<std::string> asAnotherUser(const std::string& folder,
                                                const std::function<std::string(const std::string&)>& body) {
  if (::geteuid() != 0) return std::nullopt;
  return inChildProcess([&]() -> std::string {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::setgroups(0, nullptr) != 0 || ::setresgid(kWriter, kWriter, kWriter) != 0 ||
        ::setresuid(kWriter, kWriter, kWriter) != 0)
      return "<cannot become another user>";
    // The process keeps its own /proc entries readable.
    ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    return body("/proc/self/fd/" + std::to_string(fd) + "/");
  });
}

}  // namespace kvelbor::platform::testing
