/*
 * Checks the chart settings INI file. Every value written for each chart kind must read back
 * equal, and the pie defaults must appear in the exact text, order and Windows-1250 encoding
 * shown. The writer must keep unknown keys, sections and comments, and the reader must fall back
 * on missing or malformed values. fileText and writeText work on the file's raw bytes without
 * IniFile, so the tests see exactly what is on disk.
 */
#include "charts/chart_settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/io/temp_folder.h"
#include "platform/text/cp1250.h"

namespace kvelbor {
namespace {

using namespace platform;

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeText(const std::string& path, const std::string& utf8) {
  // Converts the UTF-8 literal to Windows-1250 so the file is encoded the way the program writes
  // it.
  std::ofstream(path, std::ios::binary) << toCp1250(utf8);
}

// Every value away from its default.
ChartSettings everythingChanged() {
  ChartSettings s;
  s.legendColor = 0x102030;
  s.dividingLinesColor = clRed;
  s.legendShadowColor = clHighlight;
  s.dividingLinesVisible = true;
  s.showInLegend = false;
  s.legendShadowSize = 17;
  s.gradientStart = clLime;
  s.gradientEnd = clAqua;
  s.panelColor = clInactiveCaption;
  s.marksBackColor = clFuchsia;
  s.gradientVisible = true;
  // 0x010101 * (i + 1) gives each slot a distinct value, so a slot written to or read from the
  // wrong key fails the comparison.
  for (std::size_t i = 0; i < s.slots.size(); ++i) s.slots[i] = static_cast<Color>(0x010101 * (i + 1));
  s.view3D = false;
  s.marksVisible = false;
  s.marksWithValue = true;
  s.fourthOption = true;
  s.circled = true;
  s.legendTop = true;
  s.legendRight = false;
  s.printPortrait = true;
  s.printLandscape = false;
  s.printWithoutBackground = true;
  return s;
}

TEST(ChartSettingsFile, EveryValueWrittenIsReadBack) {
  for (ChartKind kind : {ChartKind::Pie, ChartKind::Column, ChartKind::Bar, ChartKind::Line}) {
    testing::TempFolder folder;
    const std::string path = folder / std::string(chartSettingsFileName(kind));
    ChartSettings written = everythingChanged();
    if (kind != ChartKind::Pie) written.circled = false;  // only the pie keeps "Kruh"
    {
      IniFile file(path);
      writeChartSettings(file, kind, written);
      // commit() inside the scope writes the file before the read below opens it.
      file.commit();
    }
    const IniFile file(path);
    EXPECT_EQ(readChartSettings(file, kind, ChartSettings{}), written) << static_cast<int>(kind);
    // The pie writes "Kruh" and the other kinds write "Tmavá 3D strana" in its place, never both.
    EXPECT_EQ(file.valueExists("Nastavení grafu", "Kruh"), kind == ChartKind::Pie);
    EXPECT_EQ(file.valueExists("Nastavení grafu", "Tmavá 3D strana"), kind != ChartKind::Pie);
  }
}

TEST(ChartSettingsFile, DefaultsOfAPieWrittenAsTheFileHoldsThem) {
  testing::TempFolder folder;
  const std::string path = folder / "Výsečový graf.ini";
  {
    IniFile file(path);
    writeChartSettings(file, ChartKind::Pie, ChartSettings{});
    file.commit();
  }
  const std::string text = fromCp1250(fileText(path));
  // Only the head and tail of the file are compared; the keys between them, among them the
  // remaining slot colours, are covered by the round trip test. Lines end in CRLF, a blank line
  // separates sections, and Booleans are written as 0 or 1.
  const std::string expectedStart =
      "[Legenda]\r\nBarva pozadí=16777215\r\nBarva linek=0\r\nBarva stínu=0\r\nZobrazení linek=0\r\n"
      "Zobrazení legendy=1\r\nVelikost stínu=2\r\n\r\n[Graf]\r\n"
      "Barva pozadí - Míchání barev -> Počáteční=16711680\r\n"
      "Barva pozadí - Míchání barev -> Konečná=65535\r\n"
      "Barva pozadí - Obyčejná barva=-2147483633\r\nBarva popisku grafu=65535\r\nZobrazení - Barvy=0\r\n\r\n"
      "[Další nastavení]\r\n1. Barva výseče=128\r\n2. Barva výseče=16711680\r\n3. Barva výseče=65535\r\n"
      "4. Barva výseče=65280\r\n5. Barva výseče=255\r\n6. Barva výseče=16777215\r\n";
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  const std::string expectedEnd =
      "[Nastavení grafu]\r\n3D zobrazeni=1\r\nPopis grafu=1\r\nDalší popis=0\r\nPoužití vzoru=0\r\nKruh=0\r\n\r\n"
      "[Pozice legendy]\r\nNahoře=0\r\nDole=0\r\nVpravo=1\r\nVlevo=0\r\n\r\n"
      "[Tisk]\r\nDole=0\r\nVpravo=1\r\nVlevo=0\r\n";
  // The ASSERT guards the substr below against a file shorter than the expected tail.
  ASSERT_GE(text.size(), expectedEnd.size());
  EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
  // Windows-1250 on disk: "í" is one byte.
  EXPECT_NE(fileText(path).find("Barva pozad\xED=", 0), std::string::npos);
}

TEST(ChartSettingsFile, UnknownKeysAndSectionsSurviveTheWriter) {
  testing::TempFolder folder;
  const std::string path = folder / "Sloupcový graf.ini";
  // The file holds a comment line, an unknown key in a known section and a whole unknown section.
  writeText(path,
            "; poznámka\r\n[Legenda]\r\nBarva pozadí=5\r\nVlastní klíč=ponechat\r\n"
            "[Cizí]\r\nklíč=hodnota\r\n");
  {
    IniFile file(path);
    writeChartSettings(file, ChartKind::Column, ChartSettings{});
    file.commit();
  }
  const IniFile file(path);
  EXPECT_EQ(file.readString("Legenda", "Vlastní klíč", ""), "ponechat");
  EXPECT_EQ(file.readString("Cizí", "klíč", ""), "hodnota");
  // The known key is replaced by the written default, 16777215 in the file, while its unknown
  // neighbour stays.
  EXPECT_EQ(file.readInteger("Legenda", "Barva pozadí", 0), clWhite);
  EXPECT_NE(fromCp1250(fileText(path)).find("; poznámka"), std::string::npos);
}

TEST(ChartSettingsFile, MissingOrBadKeysTakeTheReaderDefaults) {
  testing::TempFolder folder;
  const std::string path = folder / "Pruhový graf.ini";
  // Integers written with a 0x or $ prefix parse, while the word "modrá" does not.
  writeText(path,
            "[Legenda]\r\nBarva pozadí=0xFF\r\nBarva linek=$FF00\r\nBarva stínu=modrá\r\n"
            "[Další nastavení]\r\n43. Barva výseče=255\r\n");
  ChartSettings current;
  current.legendShadowSize = 9;
  // The current settings are passed in so the reader can keep values the file lacks. As the
  // asserts show, that holds for the shadow size, while missing colours come back as 0 and missing
  // Booleans as true.
  const ChartSettings s = readChartSettings(IniFile(path), ChartKind::Bar, current);
  EXPECT_EQ(s.legendColor, clRed);
  EXPECT_EQ(s.dividingLinesColor, clLime);
  EXPECT_EQ(s.legendShadowColor, 0);  // not a whole number
  EXPECT_EQ(s.legendShadowSize, 9);   // missing: kept as it was
  EXPECT_EQ(s.panelColor, 0);
  EXPECT_EQ(s.slots[42], clRed);
  EXPECT_EQ(s.slots[0], 0);
  // Missing Booleans read as true: every option, every legend position, both orientations.
  EXPECT_TRUE(s.view3D && s.marksVisible && s.marksWithValue && s.fourthOption);
  EXPECT_TRUE(s.legendTop && s.legendBottom && s.legendRight && s.legendLeft);
  EXPECT_TRUE(s.printPortrait && s.printLandscape && s.printWithoutBackground);
  EXPECT_TRUE(s.gradientVisible && s.dividingLinesVisible && s.showInLegend);
}

}  // namespace
}  // namespace kvelbor
