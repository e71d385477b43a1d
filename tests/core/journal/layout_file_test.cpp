#include "journal/layout_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/cp1250.h"
#include "platform/ui/color.h"
#include "platform/io/temp_folder.h"

namespace kvelbor {
namespace {

using platform::IniFile;
using platform::testing::TempFolder;
using V = LayoutValue;

// The default layout as the file tables give it, written out key by key:
// the plain sections with the older colour keys of sections 12..16 before
// their own, and "Nastavení PON" with "Zobrazitzč153" beside "Zobrazitzč152".
std::string goldenDefaultFile() {
  return TempFolder::read((std::filesystem::path(KVELBOR_TESTS_SOURCE_DIR) / "core/journal/default_layout.ini").string());
}

std::string fileText(const LayoutSet& set) {
  TempFolder folder;
  saveLayoutFile(folder / std::string(kLayoutFileName), set);
  return TempFolder::read(folder / std::string(kLayoutFileName));
}

LayoutSet roundTrip(const LayoutSet& set) {
  TempFolder folder;
  const std::string path = folder / std::string(kLayoutFileName);
  saveLayoutFile(path, set);
  return loadLayoutFile(path);
}

// Names the first value in which two sets differ.
std::string firstDifference(const LayoutSet& a, const LayoutSet& b) {
  for (LayoutBlockId id : layoutBlockIds())
    for (const LayoutValueInfo& value : layoutValues()) {
      const LayoutBlock& x = a.block(id);
      const LayoutBlock& y = b.block(id);
      const bool text = value.kind == LayoutKind::Alignment || value.kind == LayoutKind::FontName;
      const std::string shownX = text ? x.text(value.value) : std::to_string(x.number(value.value));
      const std::string shownY = text ? y.text(value.value) : std::to_string(y.number(value.value));
      if (shownX != shownY)
        return layoutSectionName(id) + " block " + std::to_string(id.number) + " value " +
               std::to_string(index(value.value) + 1) + ": " + shownX + " / " + shownY;
    }
  return "";
}

// A set whose every number and text is its own, unlike any default. Flags:
// with flipFlags every flag is the opposite of its default; otherwise each
// flag alternates from block to block, so that neighbouring blocks differ.
LayoutSet distinctSet(bool flipFlags) {
  LayoutSet set;
  int serial = 0;
  const std::string_view alignments[] = {"Vlevo", "Vpravo", "vlevo", ""};
  for (LayoutBlockId id : layoutBlockIds()) {
    LayoutBlock& block = set.block(id);
    for (const LayoutValueInfo& value : layoutValues()) {
      ++serial;
      const V v = value.value;
      switch (value.kind) {
        case LayoutKind::Alignment: block.setText(v, alignments[serial % 4]); break;
        case LayoutKind::FontName: block.setText(v, "Písmo č. " + std::to_string(serial)); break;
        case LayoutKind::Colour: block.setNumber(v, serial % 3 == 0 ? -serial : serial * 977); break;
        case LayoutKind::StyleFlag: block.setFlag(v, flipFlags || (id.number + index(v)) % 2 == 0); break;
        case LayoutKind::ShowFlag: block.setFlag(v, !flipFlags && (id.number + index(v)) % 2 == 0); break;
        case LayoutKind::FontSize: block.setNumber(v, block.maximum(v) - serial % 2); break;
        case LayoutKind::LineWidth: block.setNumber(v, 2 + serial % 2); break;
      }
    }
  }
  return set;
}

TEST(LayoutFile, WritesTheDefaultLayoutKeyByKey) {
  const std::string written = fileText(LayoutSet::defaults());
  EXPECT_EQ(written, goldenDefaultFile());

  // Windows-1250 bytes, CR LF line ends.
  EXPECT_NE(written.find("[Nastaven\xED 1]\r\nZarovn\xE1n\xED textu1=Na st\xF8" "ed\r\n"), std::string::npos);
  EXPECT_EQ(written.find('\n', 0), written.find("\r\n", 0) + 1);
}

TEST(LayoutFile, KeysOfTheFile) {
  const std::vector<LayoutKey>& keys = layoutKeys();
  ASSERT_EQ(keys.size(), std::size_t(kLayoutBlockCount * kLayoutValueCount));
  std::set<std::pair<std::string, std::string>> written;
  for (const LayoutKey& key : keys) {
    written.insert({key.section, key.name});
    if (key.fallbackWritten) written.insert({key.section, key.fallback});
  }
  EXPECT_EQ(written.size(), 11u * 45 + 5u * 46 + 1125);  // every value its own key

  // Samples of the payer numbering.
  auto keyOf = [&](int payerBlock, V value) {
    for (const LayoutKey& key : keys)
      if (key.block == LayoutBlockId::payer(payerBlock) && key.value == value) return key.name;
    return std::string();
  };
  EXPECT_EQ(keyOf(24, V::RowsVerticalLine), "Zobrazitzč101");
  EXPECT_EQ(keyOf(24, V::PageHeaderShown), "Zobrazitzč127");
  EXPECT_EQ(keyOf(23, V::TotalLineShown), "Zobrazitzč152");
  EXPECT_EQ(keyOf(24, V::TotalLineShown), "Zobrazitzč153");
  EXPECT_EQ(keyOf(23, V::RowsHorizontalLineWidth), "Velikost48");
  EXPECT_EQ(keyOf(24, V::RowsHorizontalLineWidth), "Velikost50");
  EXPECT_EQ(keyOf(25, V::RowsHorizontalLineWidth), "Velikost51");
  EXPECT_EQ(keyOf(13, V::PageFooterFrameColor), "Barva156");
  EXPECT_EQ(keyOf(14, V::ColumnsFontColor), "Barvax1");
  EXPECT_EQ(keyOf(25, V::PageFooterFrameColor), "Barvax144");
  EXPECT_EQ(keyOf(25, V::TotalLineStrikeOut), "Styl372");
}

TEST(LayoutFile, GivesBackEveryValue) {
  for (bool flipFlags : {true, false}) {
    SCOPED_TRACE(flipFlags ? "every flag flipped" : "flags alternating");
    const LayoutSet set = distinctSet(flipFlags);
    const LayoutSet back = roundTrip(set);
    EXPECT_EQ(firstDifference(back, set), "");
    EXPECT_TRUE(back == set);
  }
}

// Every value of the distinct set really differs from its default.
TEST(LayoutFile, TheDistinctSetDiffersEverywhere) {
  const LayoutSet set = distinctSet(true);
  const LayoutSet defaults = LayoutSet::defaults();
  for (LayoutBlockId id : layoutBlockIds())
    for (const LayoutValueInfo& value : layoutValues()) {
      const bool text = value.kind == LayoutKind::Alignment || value.kind == LayoutKind::FontName;
      if (text)
        EXPECT_NE(set.block(id).text(value.value), defaults.block(id).text(value.value));
      else
        EXPECT_NE(set.block(id).number(value.value), defaults.block(id).number(value.value));
    }
}

// What the file holds where values used to share keys, read by an older
// reader as before: sections 12..16 keep the footer colour in "Barva12" and
// the vertical line colour in "Barva13"; "Zobrazitzč152" holds block 23's flag.
TEST(LayoutFile, KeepsTheOlderKeysReadable) {
  LayoutSet set = LayoutSet::defaults();
  LayoutBlock& nonTax = set.block(LayoutBlockId::section(12));
  nonTax.setNumber(V::ColumnsHorizontalLineColor, 111);
  nonTax.setNumber(V::ColumnsVerticalLineColor, 222);
  nonTax.setNumber(V::PageFooterFrameColor, 333);
  set.block(LayoutBlockId::payer(23)).setFlag(V::TotalLineShown, false);
  set.block(LayoutBlockId::section(4)).setNumber(V::TotalLineFrameWidth, 3);
  set.block(LayoutBlockId::section(10)).setText(V::ColumnsFontName, "Courier New");

  TempFolder folder;
  const std::string path = folder / std::string(kLayoutFileName);
  saveLayoutFile(path, set);
  const IniFile ini(path);
  EXPECT_EQ(ini.readString("Nastavení 12", "Barva12", ""), "333");
  EXPECT_EQ(ini.readString("Nastavení 12", "Barva13", ""), "222");
  EXPECT_EQ(ini.readString("Nastavení 12", "Barva2", ""), "111");
  EXPECT_EQ(ini.readString("Nastavení 12", "Barva3", ""), "222");
  EXPECT_EQ(ini.readString("Nastavení PON", "Zobrazitzč152", ""), "0");
  EXPECT_EQ(ini.readString("Nastavení PON", "Zobrazitzč153", ""), "1");
  EXPECT_EQ(ini.readString("Nastavení 4", "Velikostvz2", ""), "3");
  EXPECT_EQ(ini.readString("Nastavení 3", "Velikostvz2", ""), "1");
  EXPECT_EQ(ini.readString("Nastavení 10", "Písmo1", ""), "Courier New");
  EXPECT_EQ(ini.readString("Nastavení 9", "Písmo1", ""), "Arial");
}

// A file written by an older version, without the newer keys.
TEST(LayoutFile, ReadsOlderFiles) {
  TempFolder folder;
  const std::string path = folder / std::string(kLayoutFileName);
  TempFolder::write(path, platform::toCp1250("[Nastavení 12]\r\nBarva12=333\r\nBarva13=222\r\n"
                                             "[Nastavení PON]\r\nZobrazitzč152=0\r\n"));
  const LayoutSet set = loadLayoutFile(path);
  const LayoutBlock& nonTax = set.block(LayoutBlockId::section(12));
  EXPECT_EQ(nonTax.number(V::ColumnsHorizontalLineColor), 333);
  EXPECT_EQ(nonTax.number(V::ColumnsVerticalLineColor), 222);
  EXPECT_EQ(nonTax.number(V::PageFooterFrameColor), 333);
  EXPECT_FALSE(set.block(LayoutBlockId::payer(23)).flag(V::TotalLineShown));
  EXPECT_FALSE(set.block(LayoutBlockId::payer(24)).flag(V::TotalLineShown));
  EXPECT_TRUE(set.block(LayoutBlockId::payer(22)).flag(V::TotalLineShown));
}

struct ReadCase {
  std::string section;
  std::string line;  // as it stands in the file ("" for an empty file)
  LayoutBlockId block;
  V value;
  std::string expected;  // text, or the number as decimal text
};

std::string shown(const LayoutBlock& block, V value) {
  const LayoutKind kind = layoutValueInfo(value).kind;
  if (kind == LayoutKind::Alignment || kind == LayoutKind::FontName) return block.text(value);
  return std::to_string(block.number(value));
}

TEST(LayoutFile, ReadsDamagedAndHandEditedValues) {
  const auto s1 = LayoutBlockId::section(1);
  const auto s6 = LayoutBlockId::section(6);
  const auto p1 = LayoutBlockId::payer(1);
  const std::string longName(40, 'x');
  const std::vector<ReadCase> cases = {
      // Font sizes clamp to their value's range; the statement's headings to 12.
      {"Nastavení 1", "Velikost písma1=20", s1, V::ColumnsFontSize, "16"},
      {"Nastavení 6", "Velikost písma1=20", s6, V::ColumnsFontSize, "12"},
      {"Nastavení 1", "Velikost písma2=20", s1, V::RowsFontSize, "12"},
      {"Nastavení 1", "Velikost písmaz1=-4", s1, V::PageHeaderFontSize, "0"},
      {"Nastavení 1", "Velikost písma1=0x10", s1, V::ColumnsFontSize, "16"},
      {"Nastavení 1", "Velikost písma1=velká", s1, V::ColumnsFontSize, "10"},
      {"Nastavení PON", "Velikost písma1=99", p1, V::ColumnsFontSize, "16"},
      // Widths clamp to 1..3; 2 stays 2.
      {"Nastavení 1", "Velikostvč1=0", s1, V::ColumnsHorizontalLineWidth, "1"},
      {"Nastavení 1", "Velikostvč1=2", s1, V::ColumnsHorizontalLineWidth, "2"},
      {"Nastavení 1", "Velikostvč1=7", s1, V::ColumnsHorizontalLineWidth, "3"},
      {"Nastavení 1", "Velikostvc1=-2147483648", s1, V::PageFooterFrameWidth, "1"},
      {"Nastavení PON", "Velikost1=5", p1, V::ColumnsHorizontalLineWidth, "3"},
      // Colours: decimal, hexadecimal, signed; anything else is black.
      {"Nastavení 1", "Barva1=0xFF", s1, V::ColumnsFontColor, "255"},
      {"Nastavení 1", "Barva1=$FF00", s1, V::ColumnsFontColor, "65280"},
      {"Nastavení 1", "Barva1=-2147483633", s1, V::ColumnsFontColor, std::to_string(platform::clBtnFace)},
      {"Nastavení 1", "Barva1=0xFFFFFFFF", s1, V::ColumnsFontColor, "-1"},
      {"Nastavení 1", "Barva1=abc", s1, V::ColumnsFontColor, "0"},
      {"Nastavení 1", "Barva1=99999999999", s1, V::ColumnsFontColor, "0"},
      {"Nastavení 1", "Barva1= 42 ", s1, V::ColumnsFontColor, "42"},
      // Style flags: any integer but 0 is on; anything else off.
      {"Nastavení 1", "Styl1=5", s1, V::ColumnsBold, "1"},
      {"Nastavení 1", "Styl1=0", s1, V::ColumnsBold, "0"},
      {"Nastavení 1", "Styl1=", s1, V::ColumnsBold, "0"},
      {"Nastavení 1", "Styl3=ano", s1, V::ColumnsStrikeOut, "0"},
      {"Nastavení PON", "Styl12=1", p1, V::TotalLineStrikeOut, "1"},
      // Show flags: anything but an integer 0 is on.
      {"Nastavení 1", "Zobrazitv1=0", s1, V::ColumnsHorizontalLine, "0"},
      {"Nastavení 1", "Zobrazitv1=", s1, V::ColumnsHorizontalLine, "1"},
      {"Nastavení 1", "Zobrazitvc1=ne", s1, V::PageFooterShown, "1"},
      {"Nastavení PON", "Zobrazitzč156=0", p1, V::PageFooterShown, "0"},
      // Alignment texts stay as they are; a missing one is centred.
      {"Nastavení 1", "Zarovnání textu1=vlevo", s1, V::ColumnsAlignment, "vlevo"},
      {"Nastavení 1", "Zarovnání textu1=", s1, V::ColumnsAlignment, ""},
      {"Nastavení 1", "Zarovnání textu1=Vpravo", s1, V::ColumnsAlignment, "Vpravo"},
      {"Nastavení 1", "", s1, V::ColumnsAlignment, "Na střed"},
      // Font names: an empty one changes nothing, a long one is cut.
      {"Nastavení 1", "Písmo1=", s1, V::ColumnsFontName, "Arial"},
      {"Nastavení 1", "Písmo1=  Courier New  ", s1, V::ColumnsFontName, "Courier New"},
      {"Nastavení 1", "Písmo1=" + longName, s1, V::ColumnsFontName, longName.substr(0, 31)},
      // Names match without regard to case; the first of two keys counts.
      {"Nastavení 1", "VELIKOST PÍSMA1=12", s1, V::ColumnsFontSize, "12"},
      {"Nastavení 1", "Barva4=7\r\nBarva4=8", s1, V::RowsFontColor, "7"},
      {"nastavení pon", "barvax144=9", LayoutBlockId::payer(25), V::PageFooterFrameColor, "9"},
      // Keys of no value are ignored.
      {"Nastavení PON", "Velikost49=3", LayoutBlockId::payer(24), V::RowsHorizontalLineWidth, "1"},
  };
  TempFolder folder;
  const std::string path = folder / std::string(kLayoutFileName);
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.section + ": " + c.line);
    TempFolder::write(path, platform::toCp1250(c.line.empty() ? "" : "[" + c.section + "]\r\n" + c.line + "\r\n"));
    const LayoutSet set = loadLayoutFile(path);
    EXPECT_EQ(shown(set.block(c.block), c.value), c.expected);
  }
}

// An empty file and a missing one both give the initial values: centred
// text, black, style off, lines, header, total and footer shown.
TEST(LayoutFile, AnEmptyOrMissingFileGivesTheInitialValues) {
  TempFolder folder;
  TempFolder::write(folder / "empty.ini", "");
  EXPECT_TRUE(loadLayoutFile(folder / "empty.ini") == LayoutSet());
  EXPECT_TRUE(loadLayoutFile(folder / "missing.ini") == LayoutSet());
}

// Any bytes at all: nothing crashes and every value stays in its bounds.
TEST(LayoutFile, GarbageNeverLeavesTheBounds) {
  std::mt19937 random(1234);
  const std::vector<LayoutKey>& keys = layoutKeys();
  const std::string values[] = {"", "-1", "0", "2", "17", "-2147483649", "0x7FFFFFFF", "$80000000",
                                "\xff\xfe", "[x]", "=", "1e3", " 3 ", "\"5\"", "0x", "+4"};
  TempFolder folder;
  const std::string path = folder / std::string(kLayoutFileName);
  for (int round = 0; round < 20; ++round) {
    std::string text;
    std::string section;
    for (int i = 0; i < 400; ++i) {
      const LayoutKey& key = keys[random() % keys.size()];
      if (key.section != section) {
        section = key.section;
        text += "[" + platform::toCp1250(section) + "]\r\n";
      }
      text += platform::toCp1250(key.name) + "=" + values[random() % std::size(values)];
      text += random() % 7 == 0 ? "\n" : random() % 5 == 0 ? "\r" : "\r\n";
      if (random() % 13 == 0) text += std::string(1, static_cast<char>(random() % 256));
    }
    TempFolder::write(path, text);
    const LayoutSet set = loadLayoutFile(path);
    for (LayoutBlockId id : layoutBlockIds()) {
      const LayoutBlock& block = set.block(id);
      for (const LayoutValueInfo& value : layoutValues()) {
        if (value.kind == LayoutKind::FontSize || value.kind == LayoutKind::LineWidth) {
          EXPECT_GE(block.number(value.value), block.minimum(value.value));
          EXPECT_LE(block.number(value.value), block.maximum(value.value));
        }
        if (value.kind == LayoutKind::StyleFlag || value.kind == LayoutKind::ShowFlag) {
          EXPECT_TRUE(block.number(value.value) == 0 || block.number(value.value) == 1);
        }
        if (value.kind == LayoutKind::FontName) {
          EXPECT_FALSE(block.text(value.value).empty());
        }
      }
    }
  }
}

// The file is rewritten whole each time; what it holds beyond the layout
// stays, and keys removed by hand come back.
TEST(LayoutFile, RewritingKeepsForeignKeysAndRestoresRemovedOnes) {
  TempFolder folder;
  const std::string path = folder / std::string(kLayoutFileName);
  TempFolder::write(path, platform::toCp1250("; poznámka\r\n[Nastavení 1]\r\nCizí klíč=ano\r\nBarva1=5\r\n"
                                             "[Jiné]\r\nx=1\r\n"));
  saveLayoutFile(path, LayoutSet::defaults());
  const IniFile ini(path);
  EXPECT_EQ(ini.readString("Nastavení 1", "Cizí klíč", ""), "ano");
  EXPECT_EQ(ini.readString("Jiné", "x", ""), "1");
  EXPECT_EQ(ini.readString("Nastavení 1", "Barva1", ""), "0");
  EXPECT_EQ(ini.readSection("Nastavení 1").size(), 46u);
  EXPECT_EQ(ini.readSection("Nastavení PON").size(), 1125u);
  EXPECT_TRUE(loadLayoutFile(path) == LayoutSet::defaults());
}

// A write that fails half way leaves the previous file as it was. The file
// size limit that makes it fail is set in a child process.
TEST(LayoutFileDeathTest, AFailedWriteKeepsThePreviousFile) {
  TempFolder folder;
  const std::string path = folder / std::string(kLayoutFileName);
  const std::string previous = "[Nastavení 1]\r\nBarva1=5\r\n";
  TempFolder::write(path, previous);
  EXPECT_EXIT(
      {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
          saveLayoutFile(path, LayoutSet::defaults());
        } catch (const platform::IniWriteError&) {
          ::_exit(0);
        }
        ::_exit(1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(TempFolder::read(path), previous);
  EXPECT_EQ(folder.entries(), std::set<std::string>{std::string(kLayoutFileName)});
}

}  // namespace
}  // namespace kvelbor
