#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace kvelbor::platform::testing {

// Makes file permissions hold for the calling thread, also when it runs as
// root: while this lives, the two capabilities that pass over them (reading
// and writing any file, reading and searching any folder) are lowered from
// the thread's effective set; they are raised again at the end. A user
// without them loses nothing. A test that needs a file it cannot read or a
// folder it cannot write makes one with chmod inside this scope, so the case
// means the same under root as under anyone else. With `owners`, the
// capability that passes over owner checks (CAP_FOWNER) is lowered too, so
// that a folder where only owners may replace files (the sticky bit) holds
// for root as well.
class PermissionsHold {
 public:
  enum class Owners { PassOver, Hold };
  explicit PermissionsHold(Owners owners = Owners::PassOver) {
    if (::syscall(SYS_capget, &header_, saved_.data()) != 0) {
      failure_ = std::string("cannot read this thread's capabilities: ") + std::strerror(errno);
      return;
    }
    std::array<__user_cap_data_struct, 2> lowered = saved_;
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      if (capability == CAP_FOWNER && owners == Owners::PassOver) continue;
      lowered[capability / 32].effective &= ~(std::uint32_t{1} << (capability % 32));
    }
    if (::syscall(SYS_capset, &header_, lowered.data()) != 0)
      failure_ = std::string("cannot lower this thread's capabilities: ") + std::strerror(errno);
  }
  ~PermissionsHold() {
    if (failure_.empty()) ::syscall(SYS_capset, &header_, saved_.data());
  }
  PermissionsHold(const PermissionsHold&) = delete;
  PermissionsHold& operator=(const PermissionsHold&) = delete;

  // Empty when a file without read permission cannot be read and a folder
  // without write permission cannot be written (nor seems writable) here;
  // else why not, for a test to skip with (a file system may ignore the
  // modes, an old kernel answer an access check for root as root).
  std::string whyNot() const {
    if (!failure_.empty()) return failure_;
    std::string pattern = (std::filesystem::temp_directory_path() / "kvelbor-permissions-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return "no temporary folder to try the permissions in";
    const std::string unreadable = pattern + "/unreadable";
    const int made = ::open(unreadable.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0200);
    if (made >= 0) ::close(made);
    const int read = ::open(unreadable.c_str(), O_RDONLY | O_CLOEXEC);
    if (read >= 0) ::close(read);
    ::chmod(pattern.c_str(), 0500);
    const std::string added = pattern + "/added";
    const int written = ::open(added.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (written >= 0) ::close(written);
    // The check the program makes before it writes, as its effective user.
    const bool seemsWritable = ::faccessat(AT_FDCWD, pattern.c_str(), W_OK, AT_EACCESS) == 0;
    ::chmod(pattern.c_str(), 0700);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    if (made < 0) return "no file to try the permissions with";
    if (read >= 0 || written >= 0 || seemsWritable)
      return "file permissions do not hold for this user on " + std::filesystem::temp_directory_path().string();
    return {};
  }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> saved_{};
  std::string failure_;
};

}  // namespace kvelbor::platform::testing
