/*
 * Reads and writes the layout set as INI keys through one list of keys. kValueKeys gives each of
 * the 45 values its key in a plain section and its family and first number in "Nastavení PON".
 * buildKeys expands that into one LayoutKey per block and value: the plain sections first, then
 * the payer keys sorted by family and number. layoutKeys builds the list once, and writeLayoutSet
 * and readLayoutSet both walk it, so the order of writing and the key each value is read from come
 * from the same entries. writeValue and readValue pick the INI call by the value's kind.
 */
#include "journal/layout_file.h"

#include <algorithm>
#include <stdexcept>

namespace kvelbor {

using platform::IniFile;

namespace {

using V = LayoutValue;

// The key families of "Nastavení PON", in the order of writing.
enum class PonFamily { Alignment, Font, FontSize, Style, Show, Width, Colour, ColourX };

// The key prefixes of the payer section; keyName appends the number.
std::string_view familyName(PonFamily family) {
  switch (family) {
    case PonFamily::Alignment: return "Zarovnání textu";
    case PonFamily::Font: return "Písmo";
    case PonFamily::FontSize: return "Velikost písma";
    case PonFamily::Style: return "Styl";
    case PonFamily::Show: return "Zobrazitzč";
    case PonFamily::Width: return "Velikost";
    case PonFamily::Colour: return "Barva";
    case PonFamily::ColourX: return "Barvax";
  }
  // Reached only for a PonFamily value outside the eight listed.
  throw std::logic_error("no such key family");
}

// The keys of one value: its key in a plain section, and its family in
// "Nastavení PON" with the number that payer block 1 has there.
struct ValueKeys {
  LayoutValue value;
  std::string_view plainKey;
  PonFamily ponFamily;  // Colour stands for Barva and Barvax
  int ponFirst;
};

// For payer block 1 the key is the family name plus ponFirst, so its column heading vertical line
// flag is "Zobrazitzč26".
constexpr ValueKeys kValueKeys[kLayoutValueCount] = {
    {V::ColumnsAlignment, "Zarovnání textu1", PonFamily::Alignment, 1},
    {V::ColumnsFontColor, "Barva1", PonFamily::Colour, 1},
    {V::ColumnsFontName, "Písmo1", PonFamily::Font, 1},
    {V::ColumnsBold, "Styl1", PonFamily::Style, 1},
    {V::ColumnsItalic, "Styl2", PonFamily::Style, 2},
    {V::ColumnsStrikeOut, "Styl3", PonFamily::Style, 3},
    {V::ColumnsFontSize, "Velikost písma1", PonFamily::FontSize, 1},
    {V::ColumnsHorizontalLine, "Zobrazitv1", PonFamily::Show, 1},
    {V::ColumnsVerticalLine, "Zobrazits1", PonFamily::Show, 26},
    {V::ColumnsHorizontalLineColor, "Barva2", PonFamily::Colour, 2},
    {V::ColumnsVerticalLineColor, "Barva3", PonFamily::Colour, 3},
    {V::ColumnsHorizontalLineWidth, "Velikostvč1", PonFamily::Width, 1},
    {V::RowsAlignment, "Zarovnání textu2", PonFamily::Alignment, 26},
    {V::RowsFontColor, "Barva4", PonFamily::Colour, 4},
    {V::RowsFontName, "Písmo2", PonFamily::Font, 26},
    {V::RowsBold, "Styl4", PonFamily::Style, 4},
    {V::RowsItalic, "Styl5", PonFamily::Style, 5},
    {V::RowsStrikeOut, "Styl6", PonFamily::Style, 6},
    {V::RowsFontSize, "Velikost písma2", PonFamily::FontSize, 26},
    {V::RowsHorizontalLine, "Zobrazitv2", PonFamily::Show, 52},
    {V::RowsVerticalLine, "Zobrazits2", PonFamily::Show, 78},
    {V::RowsHorizontalLineColor, "Barva5", PonFamily::Colour, 5},
    {V::RowsVerticalLineColor, "Barva6", PonFamily::Colour, 6},
    {V::RowsHorizontalLineWidth, "Velikostvč2", PonFamily::Width, 26},
    {V::PageHeaderShown, "Zobrazitvz1", PonFamily::Show, 104},
    {V::PageHeaderFontColor, "Barva7", PonFamily::Colour, 7},
    {V::PageHeaderFontName, "Písmoz1", PonFamily::Font, 51},
    {V::PageHeaderBold, "Styl7", PonFamily::Style, 7},
    {V::PageHeaderItalic, "Styl8", PonFamily::Style, 8},
    {V::PageHeaderStrikeOut, "Styl9", PonFamily::Style, 9},
    {V::PageHeaderFontSize, "Velikost písmaz1", PonFamily::FontSize, 51},
    {V::PageHeaderFrameColor, "Barva8", PonFamily::Colour, 8},
    {V::PageHeaderFrameWidth, "Velikostvz1", PonFamily::Width, 52},
    {V::TotalLineShown, "Zobrazitvz2", PonFamily::Show, 130},
    {V::TotalLineFontColor, "Barva9", PonFamily::Colour, 9},
    {V::TotalLineFontName, "Písmoz2", PonFamily::Font, 76},
    {V::TotalLineBold, "Styl10", PonFamily::Style, 10},
    {V::TotalLineItalic, "Styl11", PonFamily::Style, 11},
    {V::TotalLineStrikeOut, "Styl12", PonFamily::Style, 12},
    {V::TotalLineFontSize, "Velikost písmaz2", PonFamily::FontSize, 76},
    {V::TotalLineFrameColor, "Barva10", PonFamily::Colour, 10},
    {V::TotalLineFrameWidth, "Velikostvz2", PonFamily::Width, 77},
    {V::PageFooterShown, "Zobrazitvc1", PonFamily::Show, 156},
    {V::PageFooterFrameColor, "Barva12", PonFamily::Colour, 12},
    {V::PageFooterFrameWidth, "Velikostvc1", PonFamily::Width, 102},
};

constexpr bool keysInOrder() {
  for (int i = 0; i < kLayoutValueCount; ++i)
    if (index(kValueKeys[i].value) != i) return false;
  return true;
}
// The plain sections are written by walking this table, so its order is each plain section's key
// order. The assertion stops a misplaced entry from compiling.
static_assert(keysInOrder(), "the key table follows the block order");

// Sections 12..16 of older files keep the column heading line colours under
// these keys (the first one overwritten by the footer frame colour).
constexpr int kFirstNonTaxSection = 12;
struct OlderColourKey {
  LayoutValue value;
  std::string_view key;
};
constexpr OlderColourKey kOlderNonTaxColourKeys[] = {
    {V::ColumnsHorizontalLineColor, "Barva12"},
    {V::ColumnsVerticalLineColor, "Barva13"},
};

// Payer block 24's total line flag, in older files under block 23's key.
constexpr int kBlockWithOlderTotalKey = 24;
// This is the number that ponKey gives block 23's total line flag (130 + 22).
constexpr int kOlderTotalKeyNumber = 152;

// Colours of payer blocks 1..13 are "Barva" n, of 14..25 "Barvax" n, twelve
// numbers a block; styles fifteen a block; every other family one a block.
constexpr int kFirstColourXBlock = 14;
constexpr int kColourStride = 12;
constexpr int kStyleStride = 15;
// Older versions numbered the record line widths of payer blocks 24 and 25
// one higher, leaving "Velikost49" unused; files keep that numbering.
constexpr int kFirstShiftedRowWidthBlock = 24;

struct PonKey {
  PonFamily family;
  int number;
};

// Maps a value's family and first number to its key in block `block` (1..25).
PonKey ponKey(const ValueKeys& keys, int block) {
  switch (keys.ponFamily) {
    // Column italic (first 2) in block 3 gives 2 + 15 × 2 = 32, that is "Styl32".
    case PonFamily::Style: return {PonFamily::Style, keys.ponFirst + kStyleStride * (block - 1)};
    case PonFamily::Colour:
      // Blocks 14..25 start again at the first number under "Barvax". Block 14's column font
      // colour is "Barvax1", while block 13's is "Barva" 1 + 12 × 12 = 145.
      if (block >= kFirstColourXBlock)
        return {PonFamily::ColourX, keys.ponFirst + kColourStride * (block - kFirstColourXBlock)};
      return {PonFamily::Colour, keys.ponFirst + kColourStride * (block - 1)};
    default: {
      // Every other family steps by one per block: the record font name (first 26) of block 3 is
      // "Písmo28".
      int number = keys.ponFirst + block - 1;
      // For the record line width (first 26), block 23 gives 48, block 24 gives 49 + 1 = 50 and
      // block 25 gives 51.
      if (keys.value == V::RowsHorizontalLineWidth && block >= kFirstShiftedRowWidthBlock) ++number;
      return {keys.ponFamily, number};
    }
  }
}

std::string keyName(PonFamily family, int number) { return std::string(familyName(family)) + std::to_string(number); }

std::vector<LayoutKey> buildKeys() {
  std::vector<LayoutKey> keys;
  for (int section = 1; section <= kNonPayerBlockCount; ++section) {
    const LayoutBlockId id = LayoutBlockId::section(section);
    for (const ValueKeys& value : kValueKeys) {
      LayoutKey key{id, value.value, layoutSectionName(id), std::string(value.plainKey), {}, false};
      // Only sections 12..16 get the older colour keys.
      if (section >= kFirstNonTaxSection)
        for (const OlderColourKey& older : kOlderNonTaxColourKeys)
          if (older.value == value.value) {
            key.fallback = older.key;
            // The older key is written just before the newer one. In sections 12..16 "Barva12" is
            // written again later by the footer frame colour, which comes after it in block order,
            // so the file keeps the footer colour under that key.
            key.fallbackWritten = true;
          }
      keys.push_back(std::move(key));
    }
  }

  struct Numbered {
    PonKey at;
    LayoutKey key;
  };
  // The payer keys are gathered with their family and number so they can be reordered before they
  // are appended.
  std::vector<Numbered> pon;
  for (int block = 1; block <= kPayerBlockCount; ++block) {
    const LayoutBlockId id = LayoutBlockId::payer(block);
    for (const ValueKeys& value : kValueKeys) {
      const PonKey at = ponKey(value, block);
      LayoutKey key{id, value.value, layoutSectionName(id), keyName(at.family, at.number), {}, false};
      // Block 24 reads "Zobrazitzč152" only when "Zobrazitzč153" is missing. fallbackWritten stays
      // false, so only block 23 writes 152.
      if (value.value == V::TotalLineShown && block == kBlockWithOlderTotalKey)
        key.fallback = keyName(PonFamily::Show, kOlderTotalKeyNumber);
      pon.push_back({at, std::move(key)});
    }
  }
  // Sorts first by the PonFamily order, which is the order of writing, and then by ascending
  // number. The section therefore comes out family by family rather than block by block, and
  // stable_sort keeps block order among equal keys.
  std::stable_sort(pon.begin(), pon.end(), [](const Numbered& a, const Numbered& b) {
    if (a.at.family != b.at.family) return a.at.family < b.at.family;
    return a.at.number < b.at.number;
  });
  // Appended after the 16 × 45 plain keys, giving 1845 entries in all.
  for (Numbered& entry : pon) keys.push_back(std::move(entry.key));
  return keys;
}

void writeValue(IniFile& ini, const std::string& section, const std::string& key, const LayoutBlock& block,
                LayoutValue value) {
  // Texts are written as strings, flags through writeBool, and colours, sizes and widths as
  // integers.
  switch (layoutValueInfo(value).kind) {
    case LayoutKind::Alignment:
    case LayoutKind::FontName: ini.writeString(section, key, block.text(value)); return;
    case LayoutKind::StyleFlag:
    case LayoutKind::ShowFlag: ini.writeBool(section, key, block.flag(value)); return;
    case LayoutKind::Colour:
    case LayoutKind::FontSize:
    case LayoutKind::LineWidth: ini.writeInteger(section, key, block.number(value)); return;
  }
}

void readValue(const IniFile& ini, const std::string& section, const std::string& key, LayoutBlock& block,
               LayoutValue value) {
  // The default passed with each read is what a missing key gives.
  switch (layoutValueInfo(value).kind) {
    case LayoutKind::Alignment:
      block.setText(value, ini.readString(section, key, kAlignCentre));
      return;
    case LayoutKind::FontName:
      // setText ignores an empty name, so a missing key keeps the block's initial font.
      block.setText(value, ini.readString(section, key, ""));  // empty: unchanged
      return;
    case LayoutKind::StyleFlag: block.setFlag(value, ini.readInteger(section, key, 0) != 0); return;
    case LayoutKind::ShowFlag: block.setFlag(value, ini.readInteger(section, key, 1) != 0); return;
    case LayoutKind::Colour: block.setNumber(value, ini.readInteger(section, key, 0)); return;
    case LayoutKind::FontSize:
    // The block's own current value is the default, so a missing key keeps the initial size or
    // width. setNumber clamps whatever is read into minimum..maximum.
    case LayoutKind::LineWidth: block.setNumber(value, ini.readInteger(section, key, block.number(value))); return;
  }
}

}  // namespace

const std::vector<LayoutKey>& layoutKeys() {
  // A function-local static, so the list is built on the first call only, once even with
  // concurrent callers.
  static const std::vector<LayoutKey> keys = buildKeys();
  return keys;
}

void writeLayoutSet(IniFile& ini, const LayoutSet& set) {
  for (const LayoutKey& key : layoutKeys()) {
    // Every id in the list lies in 1..16 or 1..25, so block() finds it.
    const LayoutBlock& block = set.block(key.block);
    // The older key is written first, so the newer key always follows it in the section.
    if (key.fallbackWritten) writeValue(ini, key.section, key.fallback, block, key.value);
    writeValue(ini, key.section, key.name, block, key.value);
  }
}

LayoutSet readLayoutSet(const IniFile& ini) {
  // Starts from the initial values, which the reads of missing font names, sizes and widths leave
  // in place.
  LayoutSet set;
  for (const LayoutKey& key : layoutKeys()) {
    // The fallback is read only when the newer key is absent. A present key is read from `name`
    // even if its text is not a number.
    const bool useFallback = !key.fallback.empty() && !ini.valueExists(key.section, key.name);
    readValue(ini, key.section, useFallback ? key.fallback : key.name, set.block(key.block), key.value);
  }
  return set;
}

void saveLayoutFile(const std::string& path, const LayoutSet& set) {
  IniFile ini(path);
  writeLayoutSet(ini, set);
  // Nothing reaches the file until commit, after every key of the set has been written into the
  // INI object.
  ini.commit();
}

LayoutSet loadLayoutFile(const std::string& path) { return readLayoutSet(IniFile(path)); }

}  // namespace kvelbor
