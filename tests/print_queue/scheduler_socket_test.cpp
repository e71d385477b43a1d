/*
 * Checks that a scheduler's socket path stays short enough to bind however long TMPDIR is. Each
 * loop pass builds a deeper folder, points TMPDIR at it, makes a SchedulerSocket and binds a Unix
 * stream socket at its path.
 */
#include "print_queue/scheduler_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace kvelbor::desktop::testing {
namespace {

namespace fs = std::filesystem;

// Points TMPDIR at a folder for its span; then it is as it was.
class TemporaryFolderVariable {
 public:
  explicit TemporaryFolderVariable(const std::string& folder) {
    // With TMPDIR unset, previous_ stays empty, so the destructor unsets TMPDIR rather than
    // setting it to an empty string.
    if (const char* value = std::getenv("TMPDIR")) previous_ = value;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderVariable() {
    if (previous_)
      ::setenv("TMPDIR", previous_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  TemporaryFolderVariable(const TemporaryFolderVariable&) = delete;
  TemporaryFolderVariable& operator=(const TemporaryFolderVariable&) = delete;

 private:
  std::optional<std::string> previous_;
};

// A scheduler can listen on its socket however deep the temporary folder
// it was given lies: the path fits a socket's address.
TEST(SchedulerSocket, ItsPathFitsASocketAddressWhateverTheTemporaryFolder) {
  const fs::path folders = fs::temp_directory_path() / "deep";
  // Length 0 keeps the temporary folder as it is; 200 and 1000 go well past the size of sun_path.
  for (const std::size_t length : {std::size_t{0}, std::size_t{200}, std::size_t{1000}}) {
    SCOPED_TRACE("TMPDIR of at least " + std::to_string(length) + " bytes");
    // Components of 100 bytes are added until the path reaches length; from /tmp/deep, reaching
    // 200 takes two.
    fs::path deep = folders;
    while (deep.string().size() < length) deep /= std::string(100, 'd');
    fs::create_directories(deep);
    const TemporaryFolderVariable temporary(deep.string());

    const SchedulerSocket socket;
    ASSERT_LT(socket.path().size(), sizeof(sockaddr_un::sun_path)) << socket.path();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying size() + 1 bytes brings the terminating NUL, which the assertion above keeps inside
    // sun_path.
    std::memcpy(address.sun_path, socket.path().c_str(), socket.path().size() + 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0)
        << socket.path() << ": " << std::strerror(errno);
    ::close(listener);
  }
  // The deepest folders all lie under folders, so this removes every level that was built.
  fs::remove_all(folders);
}

}  // namespace
}  // namespace kvelbor::desktop::testing
