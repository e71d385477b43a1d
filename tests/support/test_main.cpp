#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/private_home.h"

// The main of every test program: it runs in a home, configuration folders
// and a temporary folder of its own, set before any test or the toolkit
// reads the environment and removed at the end, so that nothing of the run
// stays in the home of whoever runs it. What runs that died left behind in
// the temporary folder goes first.
int main(int argc, char** argv) {
  const auto home = kvelbor::testing::privateHomeOfThisRun(argv[0]);
  if (!home) return 1;
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
