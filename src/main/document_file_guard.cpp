/*
 * Tracks one window's document file. took records the name, the resolved file and the identity,
 * and keeps an open mark for the file. markForOpen makes a mark before it looks for other holders.
 * writtenByOthers compares the identity found by a write with the recorded one. unguarded tells
 * the user why the mark or the write turn is missing, and OpenSpan drops an opening mark that took
 * did not keep.
 */
#include "main/document_file_guard.h"

#include "platform/io/file_write_turn.h"
#include "platform/io/paths.h"

namespace kvelbor {

void DocumentFileGuard::took(const std::string& path, const std::string& file,
                             std::optional<platform::FileIdentity> identity) {
  // A save replaces the file, but the file keeps its name and its mark,
  // unless the name is in another folder now.
  if (file != file_ || !mark_.marksFile(file))
    mark_ = opening_.held() && openingFile_ == file ? std::move(opening_) : platform::OpenFileMark(markFolder_, file);
  // opening_ is emptied here as well, so the OpenSpan that ends the open has no mark left to drop.
  opening_ = platform::OpenFileMark();
  name_ = platform::longPathName(path);
  file_ = file;
  identity_ = identity;
}

bool DocumentFileGuard::markForOpen(const std::string& path) {
  const std::string file = platform::resolvedPath(path);
  // For the window's own file with a held mark, no second mark is made; the existing mark does the
  // look.
  if (file == file_ && mark_.held()) return mark_.lookForOtherHolders(markFolder_, path);
  opening_ = platform::OpenFileMark(markFolder_, file);
  openingFile_ = file;
  if (lookPause_) lookPause_();
  return opening_.lookForOtherHolders(markFolder_, path);
}

std::string DocumentFileGuard::unguarded() const {
  if (file_.empty()) return {};
  std::string why;
  if (!mark_.held())
    why = "Jiná okna programu nezjistí, že je soubor otevřen v tomto okně: " + mark_.whyNotHeld() + ".";
  if (const std::string turn = platform::writeTurnUnavailable(markFolder_, file_); !turn.empty())
    why += std::string(why.empty() ? "" : "\r") +
           "Uložení souboru z tohoto okna se nemůže střídat s uloženími z jiných oken programu: " + turn + ".";
  return why;
}

void DocumentFileGuard::wroteCopy(const std::string& path, const std::string& file,
                                  std::optional<platform::FileIdentity> identity) {
  // Only the identity changes; the name, the file and the mark stay those of the document.
  if (namesDocument(path, file)) identity_ = identity;
}

void DocumentFileGuard::forget() {
  mark_ = platform::OpenFileMark();
  name_.clear();
  file_.clear();
  identity_.reset();
}

bool DocumentFileGuard::writtenByOthers(const std::string& path, const std::string& file,
                                        const std::optional<platform::FileIdentity>& found) const {
  // The result is false when no identity was recorded, when path is not the document's, or when
  // nothing was found at the file.
  return identity_ && namesDocument(path, file) && found && !platform::sameContent(found, identity_);
}

bool DocumentFileGuard::namesDocument(const std::string& path, const std::string& file) const {
  // Either the long name or the resolved file may match, so another spelling or a link that leads
  // to the same file still counts as the document.
  return !file_.empty() && (platform::longPathName(path) == name_ || file == file_);
}

}  // namespace kvelbor
