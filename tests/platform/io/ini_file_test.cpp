/*
 * Tests IniFile against real files in a TempFolder, or against bytes handed to its constructor.
 * Each table-driven test writes a file, opens it, and checks what is read or, after commit(), the
 * exact bytes on disk. Reads match section and key names ignoring case and surrounding spaces and
 * take the first match. Writes keep unrelated lines, end every line with CR LF, and leave the
 * object modified until a commit succeeds. Names that could not be found again are refused, a
 * failed commit raises IniWriteError and leaves the disk as it was, and debug builds abort when
 * uncommitted writes are destroyed.
 */
#include "platform/io/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::PermissionsHold;
using testing::TempFolder;

// Default handed to readString so that a missing key can be told apart from a present but empty
// value; every case expecting this marker must also report valueExists as false.
constexpr auto kAbsent = "<absent>";

// File contents below are Windows-1250 bytes: \xED = í, \xF8 = ř, \x8A = Š.
TEST(IniFile, ReadsValuesByTheReadingRules) {
  // One read check: the file's raw bytes, the section and key asked for, and what readString must
  // return, or kAbsent where the key must count as missing.
  struct Case {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
  };
  // Worked rules: "one pair only" strips just the outer quotes, so ""x"" reads as "x" with its
  // quotes; "unmatched quotes" strips nothing. In "first section wins", [A] and [a] are one name
  // ignoring case, and only the first occurrence is searched, so k under [a] is absent.
  const Case cases[] = {
      {"CR LF", "[A]\r\nx=1\r\ny=2\r\n", "A", "y", "2"},
      {"LF", "[A]\nx=1\ny=2\n", "A", "y", "2"},
      {"CR", "[A]\rx=1\ry=2", "A", "y", "2"},
      {"mixed, no last line end", "[A]\r\nx=1\ny=2\rz=3", "A", "z", "3"},
      {"names ignore case", "[P\xEDsmo]\r\nVelikost P\xCDSMA1=8\r\n", "PÍSMO", "velikost písma1", "8"},
      {"names trimmed", "[ Sec ]\r\n  Po\xE8" "et polo\x9E" "ek =3\r\n", "Sec", "Počet položek", "3"},
      {"value trimmed", "[A]\r\nk=  a b \t\r\n", "A", "k", "a b"},
      {"double quotes", "[A]\r\nk= \"a b \" \r\n", "A", "k", "a b "},
      {"single quotes", "[A]\r\nk='x'\r\n", "A", "k", "x"},
      {"one pair only", "[A]\r\nk=\"\"x\"\"\r\n", "A", "k", "\"x\""},
      {"unmatched quotes", "[A]\r\nk=\"x'\r\n", "A", "k", "\"x'"},
      {"lone quote", "[A]\r\nk=\"\r\n", "A", "k", "\""},
      {"present and empty", "[A]\r\nk=\r\n", "A", "k", ""},
      {"value with =", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
      {"Windows-1250 value", "[A]\r\nk=\x8A" "koda\r\n", "A", "k", "Škoda"},
      {"absent key", "[A]\r\nk=1\r\n", "A", "j", kAbsent},
      {"absent section", "[A]\r\nk=1\r\n", "B", "k", kAbsent},
      {"key of another section", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "A", "j", kAbsent},
      {"first key wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
      {"first section wins", "[A]\r\nj=1\r\n[a]\r\nk=2\r\n", "A", "k", kAbsent},
      {"before any section", "k=1\r\n[A]\r\n", "", "k", kAbsent},
      {"comment", "[A]\r\n;k=1\r\n", "A", ";k", kAbsent},
      {"line without =", "[A]\r\nk\r\n", "A", "k", kAbsent},
  };
  // Each case gets its own folder, so no file carries over into the next case, and SCOPED_TRACE
  // labels any failure with the case's description.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    TempFolder::write(folder / "t.ini", c.file);
    const IniFile ini(folder / "t.ini");
    EXPECT_EQ(ini.readString(c.section, c.key, kAbsent), c.expected);
    // valueExists must agree with readString, so "present and empty" counts as existing while
    // comments, lines without = and keys before any section do not.
    EXPECT_EQ(ini.valueExists(c.section, c.key), c.expected != kAbsent);
  }
}

TEST(IniFile, ReadsNumbersAndFlagsOrTheDefault) {
  // Each value is read three ways: as an integer with default kDefault, and as a flag with default
  // on and with default off. The two flag columns differ exactly where the value is no valid
  // integer, because then both reads fall back to their default.
  struct Case {
    const char* value;  // nullptr: key absent
    std::int32_t integer;
    bool flagWhenDefaultOn;
    bool flagWhenDefaultOff;
  };
  // 7 is the result of no valid case, so a fallback cannot be mistaken for a parsed value.
  constexpr std::int32_t kDefault = 7;
  // Hex, with 0x or $, is taken as a 32-bit pattern, so $FFFFFFFF gives -1 and 0x80000000 gives
  // the minimum. Decimal values outside int32 fall back instead of wrapping, as do trailing
  // letters or a comma. Quotes and spaces are removed before the number is parsed.
  const Case cases[] = {
      {"12", 12, true, true},
      {"-5", -5, true, true},
      {"+5", 5, true, true},
      {"0", 0, false, false},
      {" 42 ", 42, true, true},
      {"\"12\"", 12, true, true},
      {"0xFF", 255, true, true},
      {"0XfF", 255, true, true},
      {"$FF", 255, true, true},
      {"$FFFFFFFF", -1, true, true},
      {"0x80000000", std::numeric_limits<std::int32_t>::min(), true, true},
      {"$1FFFFFFFF", kDefault, true, false},  // more than eight hex digits
      {"2147483647", std::numeric_limits<std::int32_t>::max(), true, true},
      {"-2147483648", std::numeric_limits<std::int32_t>::min(), true, true},
      {"2147483648", kDefault, true, false},
      {"-2147483649", kDefault, true, false},
      {"abc", kDefault, true, false},
      {"on", kDefault, true, false},
      {"1,5", kDefault, true, false},
      {"12a", kDefault, true, false},
      {"", kDefault, true, false},
      {nullptr, kDefault, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "absent");
    TempFolder folder;
    // For the absent case the line after the header is left empty, so the section exists but holds
    // no key.
    TempFolder::write(folder / "t.ini", std::string("[A]\r\n") + (c.value ? std::string("k=") + c.value : "") + "\r\n");
    const IniFile ini(folder / "t.ini");
    EXPECT_EQ(ini.readInteger("A", "k", kDefault), c.integer);
    EXPECT_EQ(ini.readBool("A", "k", true), c.flagWhenDefaultOn);
    EXPECT_EQ(ini.readBool("A", "k", false), c.flagWhenDefaultOff);
  }
}

// The decimal separator is a comma: "1.5" is no amount and gives the default, while "12,5" and the
// exponent form "1E3" parse.
TEST(IniFile, ReadsAmountsOrTheDefault) {
  struct Case {
    const char* value;  // nullptr: key absent
    const char* expected;
  };
  const Case cases[] = {
      {"12,5", "12,5"}, {" -1500 ", "-1500"}, {"1E3", "1000"},  {"0,1", "0,1"},
      {"1.5", "99"},    {"abc", "99"},        {"", "99"},       {nullptr, "99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "absent");
    TempFolder folder;
    // The section and key names are Windows-1250 bytes, and the file has no final line end, so a
    // value on an unterminated last line is read too.
    TempFolder::write(folder / "t.ini", std::string("[\xDA" "daje]\r\n") + (c.value ? std::string("P\xF8\xEDjmy=") + c.value : ""));
    const IniFile ini(folder / "t.ini");
    // The default and the expected value both go through parseAmount, so the check compares
    // amounts, not their text.
    EXPECT_EQ(ini.readFloat("Údaje", "Příjmy", parseAmount("99")), parseAmount(c.expected));
  }
}

TEST(IniFile, WritesByTheWritingRules) {
  using Writes = std::function<void(IniFile&)>;
  // One write scenario: the file before (nullopt means no file exists), the calls made, and the
  // exact bytes commit() must leave on disk.
  struct Case {
    const char* what;
    std::optional<std::string> before;
    Writes writes;
    std::string after;
  };
  // Worked rules: sections appear in first-write order, separated by a blank line, and flags are
  // written as 1 and 0. A replaced value keeps the line's "Key =" spelling but not the space after
  // =. A new key goes after the section's last pair and before the blank line that ends it, and an
  // empty section gets no blank line. A missing final line end is supplied, and a character with
  // no Windows-1250 form becomes "?".
  const Case cases[] = {
      {"new file keeps sections in first-write order", std::nullopt,
       [](IniFile& i) {
         i.writeString("S1", "a", "1");
         i.writeInteger("S2", "b", -5);
         i.writeBool("S1", "c", true);
         i.writeBool("S1", "d", false);
       },
       "[S1]\r\na=1\r\nc=1\r\nd=0\r\n\r\n[S2]\r\nb=-5\r\n"},
      {"replaced in place, key keeps its spelling", "[A]\r\nKey = old\r\nz=1\r\n",
       [](IniFile& i) { i.writeString("a", "KEY", "new"); }, "[A]\r\nKey =new\r\nz=1\r\n"},
      {"new key at the end of its section", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
       [](IniFile& i) { i.writeString("A", "n", "v"); }, "[A]\r\nx=1\r\nn=v\r\n\r\n[B]\r\ny=2\r\n"},
      {"new key in an empty section", "[A]\n[B]\n", [](IniFile& i) { i.writeString("A", "n", "v"); },
       "[A]\r\nn=v\r\n[B]\r\n"},
      {"new section at the end", "[A]\nx=1", [](IniFile& i) { i.writeString("C", "k", "v"); },
       "[A]\r\nx=1\r\n\r\n[C]\r\nk=v\r\n"},
      {"new key written as spelled", std::nullopt,
       [](IniFile& i) { i.writeInteger("Nastavení", "Počet položek ", 3); },
       "[Nastaven\xED]\r\nPo\xE8" "et polo\x9E" "ek =3\r\n"},
      {"key written twice keeps its last value", std::nullopt,
       [](IniFile& i) {
         i.writeString("A", "k", "1");
         // "a" and " K " match "A" and "k" once case and spaces are ignored, so this replaces the
         // first value rather than adding a second key.
         i.writeString("a", " K ", "2");
       },
       "[A]\r\nk=2\r\n"},
      {"first duplicate is updated", "[A]\r\nk=1\r\nk=2\r\n[A]\r\nk=3\r\n",
       [](IniFile& i) { i.writeString("A", "k", "9"); }, "[A]\r\nk=9\r\nk=2\r\n[A]\r\nk=3\r\n"},
      {"other lines kept verbatim", "junk\n; note\n[A]\n  x = 1 \nnot a pair\n",
       [](IniFile& i) { i.writeString("A", "y", "2"); }, "junk\r\n; note\r\n[A]\r\n  x = 1 \r\nnot a pair\r\ny=2\r\n"},
      {"control characters dropped", std::nullopt,
       [](IniFile& i) { i.writeString("A", "k", "a\r\n[B]\tb=c"); }, "[A]\r\nk=a[B]b=c\r\n"},
      {"Windows-1250 values", std::nullopt, [](IniFile& i) { i.writeString("A", "k", "Přehled 日"); },
       "[A]\r\nk=P\xF8" "ehled ?\r\n"},
      {"undefined bytes round-trip", "[A]\r\nold=\x81\x98\r\n", [](IniFile& i) { i.writeString("A", "k", ""); },
       "[A]\r\nold=\x81\x98\r\nk=\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder / "t.ini";
    // The file is written only when the case gives one, so the "new file" cases start with nothing
    // on disk.
    if (c.before) TempFolder::write(path, *c.before);
    IniFile ini(path);
    c.writes(ini);
    // Any write sets modified, and only a successful commit clears it again.
    EXPECT_TRUE(ini.modified());
    ini.commit();
    EXPECT_FALSE(ini.modified());
    EXPECT_EQ(TempFolder::read(path), c.after);
  }
}

TEST(IniFile, RefusesNamesThatCouldNotBeFoundAgain) {
  struct Case {
    const char* section;
    const char* key;
  };
  // Each name would read back as something else: an empty or blank key trims to nothing, a = would
  // split the key at that point, a leading ; makes a comment, a leading [ makes a header-like
  // line, and ] would close the section header early.
  const Case cases[] = {{"A", ""}, {"A", " \r\n "}, {"A", "a=b"}, {"A", "[B]"}, {"A", ";k"}, {"A]", "k"}};
  TempFolder folder;
  IniFile ini(folder / "t.ini");
  for (const Case& c : cases) EXPECT_THROW(ini.writeString(c.section, c.key, "v"), std::invalid_argument) << c.key;
  // Refused writes change nothing, so the object still has nothing to commit.
  EXPECT_FALSE(ini.modified());
}

TEST(IniFile, WrittenValuesReadBackBeforeAndAfterCommit) {
  TempFolder folder;
  const std::string path = folder / "t.ini";
  {
    IniFile ini(path);
    // The value is read back under the reading rules, first trimmed and then stripped of one pair
    // of quotes, giving Arial CE both before the commit and from the committed file.
    ini.writeString("Písmo", "Název", " \"Arial CE\" ");
    ini.writeInteger("Písmo", "Barva", -16777201);
    // A read before commit() already sees the pending write.
    EXPECT_EQ(ini.readString("PÍSMO", "název", ""), "Arial CE");
    ini.commit();
  }
  const IniFile again(path);
  EXPECT_EQ(again.readString("písmo", "NÁZEV", ""), "Arial CE");
  EXPECT_EQ(again.readInteger("Písmo", "Barva", 0), -16777201);
}

TEST(IniFile, SectionsAndKeysCanBeListedAndRemoved) {
  TempFolder folder;
  const std::string path = folder / "t.ini";
  // The first [A] holds " b ", c, B and a comment, a blank line ends it, and a second [A] follows
  // later.
  TempFolder::write(path, "[A]\r\n b =1\r\nc=2\r\nB=3\r\n;d=4\r\n\r\n[Se\xF8" "azen\xED]\r\nx=1\r\n[A]\r\ne=5\r\n[C]\r\ny=1\r\n");
  IniFile ini(path);
  // Only the first [A] is listed, with names trimmed, b and B counted once, and the comment left
  // out, which leaves {"b", "c"}; e from the second [A] does not appear.
  EXPECT_EQ(ini.readSection("a"), (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(ini.readSection("missing").empty());
  EXPECT_TRUE(ini.sectionExists("SEŘAZENÍ"));
  // Case is ignored but accents are not, so the name without accents does not match.
  EXPECT_FALSE(ini.sectionExists("Serazeni"));

  ini.deleteKey("A", "B");  // both spellings of the key
  ini.deleteKey("A", "missing");
  ini.deleteKey("missing", "b");
  ini.eraseSection("a");  // both occurrences
  ini.eraseSection("missing");
  EXPECT_FALSE(ini.sectionExists("A"));
  EXPECT_TRUE(ini.valueExists("C", "y"));
  // The erased section took its blank line with it, so the file now starts at the next section,
  // and this write appends a new [A] after a blank line at the end.
  ini.writeString("A", "n", "1");
  ini.commit();
  EXPECT_EQ(TempFolder::read(path), "[Se\xF8" "azen\xED]\r\nx=1\r\n[C]\r\ny=1\r\n\r\n[A]\r\nn=1\r\n");
}

TEST(IniFile, FreshStartIgnoresTheOldContent) {
  TempFolder folder;
  const std::string path = folder / "Nastavení.ini";
  TempFolder::write(path, "[Old]\r\nk=1\r\n");
  {
    // Start::Fresh reads nothing from the existing file, although its path is kept for the commit.
    IniFile ini(path, IniFile::Start::Fresh);
    EXPECT_FALSE(ini.sectionExists("Old"));
    ini.writeString("New", "k", "2");
    ini.commit();
  }
  EXPECT_EQ(TempFolder::read(path), "[New]\r\nk=2\r\n");
  // A fresh object committed without any write still replaces the file, here with zero bytes.
  IniFile(path, IniFile::Start::Fresh).commit();
  EXPECT_EQ(TempFolder::read(path), "");
}

// Bytes the caller read are the file; the file as commit() would write it
// goes back to the caller. A key written twice in its section (a damaged
// file) is told apart: only the first is read and written.
TEST(IniFile, ReadsBytesGivenAndHandsBackWhatItWouldWrite) {
  // The given bytes stand in for the file's content, and nothing on disk is read or written.
  IniFile ini("Nastavení.ini", std::string_view("[\x8A\xED\xF8ka]\r\n56=56\r\n56=100\r\n7=1\n"));
  EXPECT_EQ(ini.readString("Šířka", "56", kAbsent), "56");
  // valueRepeated matches the section name ignoring case, like every other lookup.
  EXPECT_TRUE(ini.valueRepeated("ŠÍŘKA", "56"));
  EXPECT_FALSE(ini.valueRepeated("Šířka", "7"));
  EXPECT_FALSE(ini.valueRepeated("Jinde", "56"));
  ini.writeString("Šířka", "56", "123");
  // Only the first 56 line is updated, the duplicate is kept, and the LF-only last line comes back
  // with CR LF.
  EXPECT_EQ(ini.takeFileBytes(), "[\x8A\xED\xF8ka]\r\n56=123\r\n56=100\r\n7=1\r\n");
  // Handing the bytes back counts as a commit, so nothing is left pending.
  EXPECT_FALSE(ini.modified());
}

TEST(IniFile, AFailedCommitRaisesAndKeepsTheOldFile) {
  TempFolder folder;
  const PermissionsHold permissions;
  // The test changes permissions and needs them to take effect, so it is skipped wherever
  // PermissionsHold gives a reason why not.
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  std::filesystem::create_directory(folder / "folder.ini");
  TempFolder::write(folder / "secret.ini", "[A]\r\nk=1\r\n");
  ::chmod((folder / "secret.ini").c_str(), 0200);
  // Each message names the file and why it cannot be written.
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {folder / "missing/t.ini",
       "Soubor „" + folder / "missing/t.ini" + "“ nelze zapsat.\rSložka „" + folder / "missing" + "“ neexistuje."},
      {folder / "folder.ini", "Do souboru „" + folder / "folder.ini" + "“ nelze zapisovat."},
      // Exists but unreadable: reads empty, never overwritten.
      {folder / "secret.ini", "Do souboru „" + folder / "secret.ini" + "“ nelze zapisovat."},
  };
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    IniFile ini(path);
    // A missing or unreadable file reads as empty, so every key is absent.
    EXPECT_EQ(ini.readString("A", "k", kAbsent), kAbsent);
    ini.writeString("A", "k", "2");
    try {
      ini.commit();
      ADD_FAILURE() << "no error";
    } catch (const IniWriteError& e) {
      // The message must match exactly, file path included.
      EXPECT_EQ(e.what(), message);
    }
    // A failed commit leaves the writes pending, so the object still counts as modified.
    EXPECT_TRUE(ini.modified());
  }
  ::chmod((folder / "secret.ini").c_str(), 0600);
  EXPECT_EQ(TempFolder::read(folder / "secret.ini"), "[A]\r\nk=1\r\n");
  // The failed commits must neither remove the directory nor create the missing parent folder.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(IniFileDeathTest, WritesWithoutCommitAreAProgrammingError) {
#ifdef NDEBUG
  // The uncommitted-write check exists only in debug builds, so without it there is nothing to
  // test.
  GTEST_SKIP() << "checked in debug builds only";
#else
  TempFolder folder;
  // The pending write is destroyed at the end of the block, which must abort with a message
  // containing "not committed".
  EXPECT_DEATH(
      {
        IniFile ini(folder / "t.ini");
        ini.writeString("A", "k", "1");
      },
      "not committed");
  // Unwinding from an exception, or a commit that failed, is no such error.
  EXPECT_THROW(
      {
        IniFile ini(folder / "t.ini");
        ini.writeString("A", "k", "1");
        throw IniWriteError("x");
      },
      IniWriteError);
  // This object is destroyed at the end of the test after its failed commit, so the test only
  // passes if that destruction does not abort.
  IniFile failed(folder / "missing/t.ini");
  failed.writeString("A", "k", "1");
  EXPECT_THROW(failed.commit(), IniWriteError);
#endif
}

}  // namespace
}  // namespace kvelbor::platform
