#pragma once

// "Vzhled stránky.ini": the layout set on disk, the only way by which the
// page layout dialog hands the layouts to the sheet reports.
//
// One key table drives the writer and the reader. The sections are written
// in this order: "Nastavení 1".."Nastavení 16" (one non-payer block each, its
// 45 values in block order) and "Nastavení PON" (the 25 payer blocks, family
// by family: "Zarovnání textu", "Písmo", "Velikost písma", "Styl",
// "Zobrazitzč", "Velikost", "Barva" (blocks 1..13), "Barvax" (blocks 14..25),
// each family in ascending key number).
//
// Files written by older versions of the program let some values share a
// key; those values now have keys of their own, while every older key is
// still written and read back where the newer one is missing:
// - sections 12..16 wrote the column heading line colours only to "Barva12"
//   (which the footer frame colour then overwrote) and "Barva13"; they now
//   also go to "Barva2" and "Barva3" as in every other section;
// - payer block 24's total line flag went to "Zobrazitzč152" over block 23's;
//   it now goes to "Zobrazitzč153", and "Zobrazitzč152" keeps block 23's;
// - sections 4 and 10 hold their own block's values where older versions
//   repeated those of sections 3 and 9.
//
// Reading takes each key by its kind of value: a missing key (or, for a
// number, a text that is not a 32-bit integer, decimal or hexadecimal) gives
// the alignment "Na střed", the colour black, style flags off, show flags
// on, and keeps the initial font name, size and width; sizes and widths are
// clamped into their range. No file content can put a value out of bounds.

#include <string>
#include <string_view>
#include <vector>

#include "journal/layout_block.h"
#include "platform/io/ini_file.h"

namespace kvelbor {

inline constexpr std::string_view kLayoutFileName = "Vzhled stránky.ini";

// Where one value of one block stands in the file.
struct LayoutKey {
  LayoutBlockId block;
  LayoutValue value;
  std::string section;
  std::string name;             // the key written and read first
  std::string fallback;         // read when `name` is missing; "" when none
  bool fallbackWritten = false; // the fallback is written too, just before `name`
};

// Every key of the file in the order of writing (16 × 45 + 25 × 45 entries).
const std::vector<LayoutKey>& layoutKeys();

// Writes every value of the set into the INI object (not yet committed).
void writeLayoutSet(platform::IniFile& ini, const LayoutSet& set);
// The set that the file holds, read over the initial values.
LayoutSet readLayoutSet(const platform::IniFile& ini);

// The whole file at once by safe replacement; keys and sections the set does
// not own stay as they are. Raises IniWriteError and leaves the old file when
// it cannot be written.
void saveLayoutFile(const std::string& path, const LayoutSet& set);
// Reads the file; a missing or unreadable file reads as if every key were missing.
LayoutSet loadLayoutFile(const std::string& path);

}  // namespace kvelbor
