#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace kvelbor::platform::testing {

// Gives the calling process a file system of its own, `bytes` large, over
// the existing folder `at`: a memory file system in a mount namespace of the
// process, which the administrator may make at once and anybody else in a
// user namespace of their own. For a child process only (the namespace stays
// the process's) with a single thread. Empty when done, else the reason.
inline std::string mountSmallDisk(const std::string& at, std::uint64_t bytes) {
  const auto reason = [](const char* step) { return std::string(step) + ": " + std::strerror(errno); };
  const auto writeText = [](const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
  };
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return reason("unshare");
    if (!writeText("/proc/self/setgroups", "deny") ||
        !writeText("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
        !writeText("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
      return reason("user map");
  }
  // Nothing mounted here reaches the other processes.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return reason("private mounts");
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return reason("mount");
  return {};
}

// Makes the file system mountSmallDisk() gave `at` read-only; empty when
// done, else the reason.
inline std::string remountReadOnly(const std::string& at) {
  if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return std::string("remount: ") + std::strerror(errno);
  return {};
}

// Whether mountSmallDisk works on this system, tried in a child process;
// the reason when it does not.
inline std::string smallDiskUnavailable(const std::string& at) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string why = mountSmallDisk(at, 65536);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], why.data(), why.size());
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string why;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    why.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child < 0 ? "fork" : why;
}

// The bytes free on the file system of path.
inline std::uint64_t freeBytes(const std::string& path) {
  struct statvfs st {};
  return ::statvfs(path.c_str(), &st) == 0 ? std::uint64_t{st.f_bavail} * st.f_frsize : 0;
}

// Fills the file system of the folder `at` with a file "filler" there, as
// far as it takes it, then frees `leaveBlocks` blocks of 4096 bytes of it
// again; empty when done, else the reason.
inline std::string fillDisk(const std::string& at, std::uint64_t leaveBlocks = 0) {
  constexpr std::size_t kBlock = 4096;
  const int filler = ::open((at + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (filler < 0) return std::string("filler: ") + std::strerror(errno);
  const std::string block(kBlock, 'x');
  while (::write(filler, block.data(), block.size()) > 0) {
  }
  const off_t written = ::lseek(filler, 0, SEEK_END);
  const bool freed =
      leaveBlocks == 0 || ::ftruncate(filler, written - static_cast<off_t>(leaveBlocks * kBlock)) == 0;
  ::close(filler);
  return freed ? std::string() : std::string("ftruncate: ") + std::strerror(errno);
}

}  // namespace kvelbor::platform::testing
