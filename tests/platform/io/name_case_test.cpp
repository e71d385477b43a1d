/*
 * Checks upperCaseName, which capitalises letters that have a Windows-1250 capital and leaves
 * every other character unchanged, and sameNameIgnoringCase, which matches names that differ only
 * in letter case.
 */
#include "platform/io/name_case.h"

#include <gtest/gtest.h>

namespace kvelbor::platform {
namespace {

TEST(NameCase, EveryWindows1250LetterHasItsCapital) {
  EXPECT_EQ(upperCaseName("áčďéěíňóřšťúůýž"), "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
  EXPECT_EQ(upperCaseName("ąćęłńśźżĺľŕăőűţş"), "ĄĆĘŁŃŚŹŻĹĽŔĂŐŰŢŞ");
  EXPECT_EQ(upperCaseName("nájem ß ÷ 1,5 µ 日"), "NÁJEM ß ÷ 1,5 µ 日");  // no capital: unchanged
}

TEST(NameCase, NamesMatchIgnoringCase) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Písmo1", "PÍSMO1", true}, {"Seřazení", "SEŘAZENÍ", true}, {"", "", true},
      {"Písmo", "Pismo", false},  {"Písmo1", "Písmo", false},     {"a", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace kvelbor::platform
