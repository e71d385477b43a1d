#include "main/document_file_guard.h"

namespace kvelbor {

void DocumentFileGuard::took(const std::string& path, std::optional<platform::FileIdentity> identity) {
  const std::string file = platform::resolvedPath(path);
  // A save replaces the file, but the file keeps its name and its mark.
  if (file != file_ || !mark_.held()) mark_ = platform::OpenFileMark(markFolder_, file);
  file_ = file;
  identity_ = identity;
}

void DocumentFileGuard::wroteCopy(const std::string& path, std::optional<platform::FileIdentity> identity) {
  if (!file_.empty() && platform::resolvedPath(path) == file_) identity_ = identity;
}

void DocumentFileGuard::forget() {
  mark_ = platform::OpenFileMark();
  file_.clear();
  identity_.reset();
}

std::optional<platform::FileIdentity> DocumentFileGuard::writtenByOthers(const std::string& path) const {
  if (file_.empty() || !identity_ || platform::resolvedPath(path) != file_) return std::nullopt;
  const std::optional<platform::FileIdentity> now = platform::fileIdentity(path);
  if (!now || platform::sameContent(now, identity_)) return std::nullopt;
  return now;
}

}  // namespace kvelbor
