#pragma once
// Runs a writer in a child process and kills it with SIGKILL at a random moment after its first
// report, the way a phone ends a game: tests then reopen what it wrote and check that nothing
// committed was lost. The writer reports each finished step by writing an int32 to `reportFd`
// and never returns.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "engine/core/random.h"

namespace sf::testing {

// Forks `writer(reportFd)`, waits for its first report, lets it run for a random 0-20 ms, kills
// it and returns the last step it reported. Fails the test (and returns 0) when the child could
// not start or ended by itself.
template <class Writer>
std::int32_t RunAndKill(Writer writer, Random& random) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return 0;
  }
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return 0;
  }
  if (child == 0) {
    close(fds[0]);
    writer(fds[1]);
    _exit(4);
  }
  close(fds[1]);
  std::int32_t last = 0;
  if (read(fds[0], &last, sizeof last) != static_cast<ssize_t>(sizeof last)) {
    ADD_FAILURE() << "the writer reported nothing";
  }
  std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer exited by itself with " << WEXITSTATUS(status);
  std::int32_t value = 0;
  while (read(fds[0], &value, sizeof value) == sizeof value) last = std::max(last, value);
  close(fds[0]);
  return last;
}

}  // namespace sf::testing
