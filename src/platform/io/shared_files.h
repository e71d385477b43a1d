#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvelbor::platform {

// Files that several programs read, merge and replace while they share a
// folder, each in its turn under a lock (FileLock). A program that takes no
// lock may still write them meanwhile: replacing such files the way below,
// no writer undoes what another wrote.

// What a file held when it was read; none when there was no file.
using SharedFileContent = std::optional<std::string>;

// The new contents of the files, in the order they were named, made from
// what they hold; none leaves every file as it is.
using SharedFilesMerge =
    std::function<std::optional<std::vector<std::string>>(const std::vector<SharedFileContent>& read)>;

// Where a writer may stall: after its merge, right before the files go in,
// and right after each file went in (given its place among the paths named).
// Tests stop a writer there; otherwise nothing is called.
struct SharedFilesPauses {
  std::function<void()> afterMerge;
  std::function<void()> beforeReplace;
  std::function<void(std::size_t)> afterFileIn;
};

// Reads the files, has `merge` make their new contents, and puts these in
// place only while every file still holds exactly what was read (the same
// file with the same size, time of last write and content); when one
// changed meanwhile, all are read and merged again, as often as it takes.
// Each file goes in as StagedFile::commitOver() puts it over the file read:
// by a swap that tells which file it displaced (when that is not the file
// read, as another program replaced it between the last look and the swap,
// the swap is undone at once and the round starts again), or, where there
// was none, only while there is none; where the file system can do neither,
// by a rename right after one more look, a new file too. A file another
// program put there that cannot go back stays beside it, and the
// DisplacedFileKeptError raised names where. A file whose content stays is
// not written. The files
// go in as a set: when one cannot be replaced, those before it are put back
// as they were, each only while it still holds this writer's new file (a
// file another writer put in since is left as it is). Raises
// FileWriteError, every file as it was, when a file that exists cannot be
// read or one cannot be written: what throwWriteFailure() raises for the
// file and the step that failed (file_errors.h).
void replaceSharedFiles(const std::vector<std::string>& paths, const SharedFilesMerge& merge,
                        const SharedFilesPauses& pauses = {});

}  // namespace kvelbor::platform
