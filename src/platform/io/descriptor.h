#pragma once

#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace kvelbor::platform {

// An open file descriptor (or -1), closed with the object; closing a file
// also lets go of the locks taken through it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

struct DirectoryClose {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// The entries of a folder, read one by one; empty when it cannot be opened.
using DirectoryListing = std::unique_ptr<DIR, DirectoryClose>;

inline DirectoryListing openDirectoryListing(const std::string& folder) {
  return DirectoryListing(::opendir(folder.c_str()));
}

}  // namespace kvelbor::platform
