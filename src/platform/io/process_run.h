#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace kvelbor::platform {

// How a program started by runProcess ended within the time it was given.
enum class ProcessEnd {
  NotStarted,    // no such program, or it could not be started
  Succeeded,     // it ended with exit status 0
  Failed,        // it ended with another status or by a signal
  StillRunning,  // it had not ended yet (or its end could not be learnt)
};

// Starts a program, looked up on PATH, with an argument vector (never
// through a shell) and its standard input from /dev/null, and waits at most
// `wait` for it to end. A program still running then is left to run and is
// reaped when it ends.
ProcessEnd runProcess(const std::vector<std::string>& argv, std::chrono::milliseconds wait);

}  // namespace kvelbor::platform
