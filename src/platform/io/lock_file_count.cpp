#include "platform/io/lock_file_count.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/io/descriptor.h"
#include "platform/io/file_errors.h"
#include "platform/io/open_file_mark_folder.h"

namespace kvelbor::platform {

namespace {

// Opened without waiting and without following a link, as the lock opens it.
constexpr int kMarkOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// The two places of marks, one after the other from the file's start.
constexpr std::size_t kPlaces = 2;

struct Mark {
  std::uint64_t count = 0;
  std::string text;  // the line without its padding
};

// The check of "<count> <time>": its hash in 16 hexadecimal digits.
std::string checkOf(std::string_view countAndTime) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1aHash(countAndTime)));
  return hex;
}

// The mark a place holds, none where it holds no whole one.
std::optional<Mark> wholeMark(std::string_view place) {
  if (place.size() != kLockFileMarkBytes || place.back() != '\n') return std::nullopt;
  std::string_view line = place.substr(0, place.size() - 1);
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  const std::size_t lastSpace = line.rfind(' ');
  if (lastSpace == std::string_view::npos) return std::nullopt;
  const std::string_view countAndTime = line.substr(0, lastSpace);
  if (line.substr(lastSpace + 1) != checkOf(countAndTime)) return std::nullopt;
  Mark mark;
  const char* end = countAndTime.data() + countAndTime.size();
  const auto [after, error] = std::from_chars(countAndTime.data(), end, mark.count);
  if (error != std::errc() || after == end || *after != ' ') return std::nullopt;
  mark.text = line;
  return mark;
}

// What the places of the lock file hold, read at once; as much as there is,
// nothing where it cannot be read.
std::string readPlaces(const std::string& lockFile) {
  const Descriptor file(::open(lockFile.c_str(), O_RDONLY | kMarkOpenFlags));
  if (file.get() < 0) return {};
  std::array<char, kPlaces * kLockFileMarkBytes> bytes{};
  const ssize_t n = ::pread(file.get(), bytes.data(), bytes.size(), 0);
  return n > 0 ? std::string(bytes.data(), static_cast<std::size_t>(n)) : std::string();
}

std::string_view placeIn(std::string_view places, std::size_t place) {
  const std::size_t start = std::min(places.size(), place * kLockFileMarkBytes);
  return places.substr(start, kLockFileMarkBytes);
}

// The newer of the whole marks and its place; none without one.
std::optional<std::pair<std::size_t, Mark>> newerMark(std::string_view places) {
  std::optional<std::pair<std::size_t, Mark>> newer;
  for (std::size_t place = 0; place < kPlaces; ++place) {
    std::optional<Mark> mark = wholeMark(placeIn(places, place));
    if (mark && (!newer || mark->count > newer->second.count)) newer.emplace(place, std::move(*mark));
  }
  return newer;
}

}  // namespace

std::string lockFileMark(const std::string& lockFile) {
  const auto newer = newerMark(readPlaces(lockFile));
  return newer ? newer->second.text : std::string();
}

LockFileCount::LockFileCount(const std::string& lockFile)
    : path_(lockFile), file_(std::make_unique<Descriptor>(::open(lockFile.c_str(), O_WRONLY | kMarkOpenFlags))) {
  const std::string folder = folderOfFileForMessage(lockFile);
  if (file_->get() < 0) throwWriteFailure(errno, WriteStep::OpenFile, lockFile, folder);
  struct stat st {};
  if (::fstat(file_->get(), &st) != 0 || !S_ISREG(st.st_mode))
    throwWriteFailure(EISDIR, WriteStep::OpenFile, lockFile, folder);
}

LockFileCount::~LockFileCount() = default;

std::string LockFileCount::raise() {
  const std::string places = readPlaces(path_);
  const auto newer = newerMark(places);
  // The time goes with the count, so that a lock file made anew (after a
  // user removed the old one) never repeats a mark a program still knows.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string countAndTime = std::to_string((newer ? newer->second.count : 0) + 1) + " " +
                                   std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  const std::string line = countAndTime + " " + checkOf(countAndTime);
  std::string bytes = line;
  bytes.resize(kLockFileMarkBytes - 1, ' ');
  bytes += '\n';

  // Over the older mark, so that the newer one stays whole meanwhile.
  const std::size_t place = newer && newer->first == 0 ? 1 : 0;
  const off_t at = static_cast<off_t>(place * kLockFileMarkBytes);
  const std::string_view before = placeIn(places, place);
  struct stat st {};
  const off_t sizeBefore = ::fstat(file_->get(), &st) == 0 ? st.st_size : 0;
  std::size_t written = 0;
  int error = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::pwrite(file_->get(), bytes.data() + written, bytes.size() - written,
                               at + static_cast<off_t>(written));
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // Nothing more goes in: the disk is full.
      error = n < 0 ? errno : ENOSPC;
      break;
    }
  }
  if (written == bytes.size()) return line;
  // What was there goes back, as far as it can; the failure told is the
  // write's.
  if (const std::size_t overlap = std::min(written, before.size()); overlap > 0) {
    [[maybe_unused]] const ssize_t back = ::pwrite(file_->get(), before.data(), overlap, at);
  }
  if (written > 0 && sizeBefore < at + static_cast<off_t>(written)) {
    [[maybe_unused]] const int truncated = ::ftruncate(file_->get(), sizeBefore);
  }
  throwWriteFailure(error, WriteStep::WriteFile, path_, folderOfFileForMessage(path_));
}

}  // namespace kvelbor::platform
