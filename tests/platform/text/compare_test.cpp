/*
 * Checks the text comparison helpers: a byte-wise Windows-1250 sort that folds only the plain
 * letters a–z, Czech upper and lower case, case-insensitive equality and Czech collation. Each
 * test runs a table of cases in a loop, with SCOPED_TRACE naming the pair so a failure shows which
 * case broke. Sort keys built by appendSortTextKey are held to the same order as compareSortText,
 * so a caller may sort either by comparing texts or by comparing their keys.
 */
#include "platform/text/compare.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kvelbor::platform {
namespace {

// Reduces a comparison result to -1, 0 or 1, because the compare functions are checked only for
// the sign they return, never for its size.
int signOf(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(Compare, SortTextComparesWindows1250BytesFoldingOnlyPlainLetters) {
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"abc", "ABC", 0},
      {"a", "B", -1},
      {"abc", "abcd", -1},
      {"", "a", -1},
      {"", "", 0},
      {"Zebra", "ábel", -1},  // 0x5A before 0xE1
      {"_", "a", 1},          // "a" counts as "A" (0x41), below "_" (0x5F)
      {"á", "Á", 1},          // 0xE1 and 0xC1 are not folded
      {"č", "d", 1},
      {"ř", "š", 1},          // 0xF8 after 0x9A
      {"10", "9", -1},
      {"日", "?", 0},         // no Windows-1250 byte: counts as "?"
      {"Nájem 2", "NÁJEM 1", 1},
  };
  // Each key starts from an empty string, so it holds only what appendSortTextKey adds for this
  // one text.
  const auto sortTextKey = [](std::string_view text) {
    std::string key;
    appendSortTextKey(key, text);
    return key;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    // Checking both argument orders against the negated expectation keeps the comparison
    // antisymmetric: "a" vs "B" must give -1 and "B" vs "a" must give 1.
    EXPECT_EQ(signOf(compareSortText(c.a, c.b)), c.order);
    EXPECT_EQ(signOf(compareSortText(c.b, c.a)), -c.order);
    // The keys of many texts sort them the same way.
    EXPECT_EQ(signOf(sortTextKey(c.a).compare(sortTextKey(c.b))), c.order);
  }
}

TEST(Compare, CzechUpperAndLowerCaseCoverEveryWindows1250Letter) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"nájem", "NÁJEM"},
      {"ř", "Ř"},
      {"přehled kč za určité období", "PŘEHLED KČ ZA URČITÉ OBDOBÍ"},
      {"žluťoučký kůň úpěl ďábelské ódy", "ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"},
      {"äâăąćçđëęîĺľłńôöőŕśşţüűźżň", "ÄÂĂĄĆÇĐËĘÎĹĽŁŃÔÖŐŔŚŞŢÜŰŹŻŇ"},
      {"ß÷×µ˙", "ß÷×µ˙"},
      {"123 abc! €", "123 ABC! €"},
      {"日本 я", "日本 я"},
      {"a\xFF" "b", "A\xFF" "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(czechUpper(c.text), c.upper);
    // Upper-casing a text that is already upper case must return it unchanged, including
    // characters with no capital such as "ß", "µ" or "÷".
    EXPECT_EQ(czechUpper(c.upper), c.upper);
  }
  // Lower case is checked on one text only, and "ß" again stays as it is.
  EXPECT_EQ(czechLower("PŘEHLED KČ ŽĎÁR ÄŁŹ ß"), "přehled kč žďár äłź ß");
}

TEST(Compare, SameTextIgnoringCaseComparesCzechCapitals) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Nájem", "NÁJEM", true},
      {"/home/Účty/Nový.ucet", "/HOME/ÚČTY/NOVÝ.UCET", true},
      {"", "", true},
      {"a", "á", false},
      {"ß", "SS", false},
      {"Cesta", "Cesta ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    // Equality ignores case only: "a" and "á" differ, "ß" does not expand to "SS", and a trailing
    // space makes two texts different.
    EXPECT_EQ(sameTextIgnoringCase(c.a, c.b), c.same);
  }
}

TEST(Compare, CzechCollationOrdersTheAlphabet) {
  // Strictly increasing: every pair compares by its position.
  const std::vector<std::string> ordered = {
      "",      " ",     "!",     "-1",     "€",     "0",     "10",     "9",     "A",     "a",
      "á",     "ab",    "áb",    "ac",     "Cesta", "cesta", "cz",     "čaj",   "ďábel", "dům",
      "Hotel", "hotel", "hůl",   "CHATA",  "Chata", "chata", "i",      "ich",   "ja",    "ol",
      "öl",    "om",    "rz",    "řada",   "sz",    "šálek", "u",      "ú",     "Ů",     "ů",
      "zz",    "žába",
  };
  // The double loop compares every pair of the 42 texts, including each text with itself, which
  // must give 0; "CHATA" falling between "hůl" and "i" shows that "ch" sorts as one letter after
  // "h".
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    for (std::size_t j = 0; j < ordered.size(); ++j) {
      SCOPED_TRACE("\"" + ordered[i] + "\" vs \"" + ordered[j] + "\"");
      EXPECT_EQ(signOf(czechCollate(ordered[i], ordered[j])), i < j ? -1 : i > j ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace kvelbor::platform
