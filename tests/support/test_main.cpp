#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "support/private_home.h"

// The main of every test program: it runs in a home, configuration folders
// and a temporary folder of its own, set before any test or the toolkit
// reads the environment and removed at the end, so that nothing of the run
// stays in the home of whoever runs it. What runs that died left behind in
// the temporary folder goes first.
int main(int argc, char** argv) {
  std::optional<kvelbor::testing::PrivateHome> home;
  try {
    const std::string parent = std::filesystem::temp_directory_path().string();
    kvelbor::testing::removeDeadRuns(parent);
    home.emplace(parent);
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return 1;
  }
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
