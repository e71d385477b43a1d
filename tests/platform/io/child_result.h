#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace kvelbor::platform::testing {

// Runs `body` in a child process of its own, where it may change what lasts
// for the process (mounts, limits, capabilities, system call filters), and
// returns the text it returned; a child that throws or ends otherwise gives
// a text in angle brackets that says so.
inline std::string inChildProcess(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child < 0) return "<no child process>";
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string result;
    try {
      result = body();
    } catch (const std::exception& e) {
      result = std::string("<exception: ") + e.what() + ">";
    }
    for (std::size_t done = 0; done < result.size();) {
      const ssize_t n = ::write(pipeEnds[1], result.data() + done, result.size() - done);
      if (n <= 0) ::_exit(1);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "<child process ended with status " + std::to_string(status) + ">";
  return result;
}

}  // namespace kvelbor::platform::testing
