#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/process_run.h"

namespace kvelbor::desktop {

// The desktop's opener of files and links ("xdg-open"), run without waiting
// for it: the event loop learns when an opener ends, so an opener that runs
// as long as the program it started never holds a window, and none is left
// unreaped. When one is missing or ends with a failure, its failure call goes
// to `report`, which runs it later through the application. Any other
// program can be run and watched the same way.
class DesktopOpener {
 public:
  using Report = std::function<void(std::function<void()> failed)>;
  explicit DesktopOpener(Report report);
  // Openers still running are left to run.
  ~DesktopOpener();
  DesktopOpener(const DesktopOpener&) = delete;
  DesktopOpener& operator=(const DesktopOpener&) = delete;

  // `target` (a file's path or a link) as it is, one argument; `failed` may
  // be empty. Whether the opener started.
  bool open(const std::string& target, std::function<void()> failed);
  // A program of the caller's choice; whether it started.
  bool run(const std::vector<std::string>& argv, const platform::ChildOptions& options,
           std::function<void()> failed);
  // Openers whose end is still awaited.
  std::size_t running() const { return openings_.size(); }

 private:
  class Opening;
  void ended(Opening& opening);

  Report report_;
  std::vector<std::unique_ptr<Opening>> openings_;
  // Openings that ended, dropped once back in the event loop: their
  // watchers may still be on the stack.
  std::vector<std::unique_ptr<Opening>> finished_;
  QObject context_;
};

}  // namespace kvelbor::desktop
