/*
 * Tests isWholeWorkbook by saving a 300-row workbook, unpacking its parts and checking variants of
 * the file. storedZip repacks parts by hand, and patched overwrites two bytes in a part's
 * directory entry or local header; both use put for little-endian fields. The check must accept
 * the written file and its parts repacked. It must reject damaged or empty sheet XML, a wrong
 * checksum and truncated files. It must also reject directory entries that disagree with their
 * headers, encryption, and changed versions or methods.
 */
#include "platform/workbook/package_check.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <map>
#include <string>

#include "platform/io/temp_folder.h"
#include "platform/workbook/xlsx_file.h"
#include "platform/workbook/xlsx_reader.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;
using testing::XlsxReader;

// Appends the lowest `bytes` bytes of value, least significant first; for example, 20 in two bytes
// gives 0x14 then 0x00.
void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A zip file holding the parts unpacked; a part's checksum can be given
// wrong on purpose.
std::string storedZip(const std::map<std::string, std::string>& parts, const std::string& wrongChecksum = {}) {
  std::string data;
  std::string directory;
  for (const auto& [name, bytes] : parts) {
    std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    // Flipping the lowest bit makes the named part's CRC-32 wrong while every size stays right.
    if (name == wrongChecksum) crc ^= 1;
    const auto offset = static_cast<std::uint32_t>(data.size());
    const auto size = static_cast<std::uint32_t>(bytes.size());
    // The local header: signature, version needed, flags, method, time and date, checksum, and
    // both sizes equal because the data is stored. Then come the name length and a zero extra
    // length, followed by the name and the data.
    put(data, 0x04034b50, 4);
    put(data, 20, 2);
    put(data, 0, 2);  // flags
    put(data, 0, 2);  // stored
    put(data, 0, 4);  // time and date
    put(data, crc, 4);
    put(data, size, 4);
    put(data, size, 4);
    put(data, static_cast<std::uint32_t>(name.size()), 2);
    put(data, 0, 2);
    data += name + bytes;
    // The matching central directory entry repeats the checksum and sizes and ends with the offset
    // of the part's local header.
    put(directory, 0x02014b50, 4);
    put(directory, 20, 2);
    put(directory, 20, 2);
    put(directory, 0, 2);
    put(directory, 0, 2);
    put(directory, 0, 4);
    put(directory, crc, 4);
    put(directory, size, 4);
    put(directory, size, 4);
    put(directory, static_cast<std::uint32_t>(name.size()), 2);
    put(directory, 0, 4);  // extra and comment
    put(directory, 0, 4);  // disk and internal attributes
    put(directory, 0, 4);  // external attributes
    put(directory, offset, 4);
    directory += name;
  }
  std::string zip = data + directory;
  // The end record gives zero disk numbers, the entry count twice, the directory size and its
  // offset. The offset equals the size of all local data because the directory follows it
  // directly.
  put(zip, 0x06054b50, 4);
  put(zip, 0, 4);
  put(zip, static_cast<std::uint32_t>(parts.size()), 2);
  put(zip, static_cast<std::uint32_t>(parts.size()), 2);
  put(zip, static_cast<std::uint32_t>(directory.size()), 4);
  put(zip, static_cast<std::uint32_t>(data.size()), 4);
  put(zip, 0, 2);
  return zip;
}

// The file with one field of a part's directory entry (at `field` from the
// entry's start) or of its own header (`local`) set to `value`, two bytes.
std::string patched(std::string zip, const std::string& part, bool local, std::size_t field, std::uint32_t value) {
  // Reads a little-endian field of `bytes` bytes at `at`.
  const auto le = [&](std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(zip[at + static_cast<std::size_t>(i)]);
    return static_cast<std::size_t>(v);
  };
  // Visits each central directory entry. Its name starts 46 bytes in, and the name length is the
  // two bytes at 28, so entries for other parts are skipped.
  for (std::size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 1)) {
    if (zip.compare(at + 46, le(at + 28, 2), part) != 0) continue;
    // For a local header, the field is counted from the header offset stored at 42 in the entry.
    // Only the first entry with the name is changed.
    const std::size_t place = (local ? le(at + 42, 4) : at) + field;
    zip[place] = static_cast<char>(value & 0xFF);
    zip[place + 1] = static_cast<char>(value >> 8);
    return zip;
  }
  // No entry has the name, so the test fails and the file is returned unchanged.
  ADD_FAILURE() << "no part " << part;
  return zip;
}

// A workbook written by the program is whole; the same parts with one of
// them cut short, or its container damaged, are not.
TEST(PackageCheck, FindsAPartCutShortAndADamagedContainer) {
  TempFolder folder;
  Worksheet sheet;
  for (int row = 1; row <= 300; ++row) {
    sheet.setCell(row, 1, "Nákup řízků " + std::to_string(row));
    sheet.setCell(row, 2, "řádek");
  }
  saveWorkbook(sheet, folder / "out.xlsx");
  ASSERT_TRUE(isWholeWorkbook(folder / "out.xlsx"));
  const std::string written = TempFolder::read(folder / "out.xlsx");
  // The unpacked parts, reused to build repacked files in which only the sheet part differs.
  const std::map<std::string, std::string> parts = XlsxReader(folder / "out.xlsx").files();
  const std::string sheetPart = "xl/worksheets/sheet1.xml";
  const std::string& xml = parts.at(sheetPart);
  ASSERT_TRUE(xml.find("</worksheet>") != std::string::npos);

  const auto withSheet = [&](const std::string& text) {
    std::map<std::string, std::string> changed = parts;
    changed[sheetPart] = text;
    return storedZip(changed);
  };
  struct Case {
    const char* name;
    std::string file;
    bool whole;
  };
  // Just past the last </row>, whose 6 characters are kept, so the cut keeps the whole row and
  // drops the closing tags.
  const std::size_t lastRowEnd = xml.rfind("</row>") + 6;
  // In the patched cases, 46 + 19 and 30 + 19 point at the 1 of sheet1 in the directory name and
  // the header name, and writing 2. changes the name to sheet2. The version needed is at 6 in the
  // directory and 4 in the header, and the flags are at 8 and 6, where bit 1 marks encryption. The
  // method is at 8 in the header, where 0 means stored.
  const Case cases[] = {
      {"the parts as written, packed again", storedZip(parts), true},
      {"white space after the root", withSheet(xml + "\r\n"), true},
      {"a root that closes itself", withSheet("<?xml version=\"1.0\"?>\n<worksheet xmlns=\"x\"/>\n"), true},
      {"cut inside an element", withSheet(xml.substr(0, xml.size() / 2)), false},
      {"cut after a whole row", withSheet(xml.substr(0, lastRowEnd)), false},
      {"cut inside the end tag", withSheet(xml.substr(0, xml.size() - 3)), false},
      {"an empty part", withSheet(""), false},
      {"a part that is no XML", withSheet("Kvelbor"), false},
      {"a checksum that does not match", storedZip(parts, sheetPart), false},
      {"the file cut short", written.substr(0, written.size() - 30), false},
      // A directory entry that does not say what its part's own header says,
      // or asks for what a reader cannot open.
      {"a part name changed in the directory", patched(written, sheetPart, false, 46 + 19, '2' | '.' << 8), false},
      {"a part name changed in its header", patched(written, sheetPart, true, 30 + 19, '2' | '.' << 8), false},
      {"a newer version needed in the directory", patched(written, sheetPart, false, 6, 63), false},
      {"a newer version needed in both", patched(patched(written, sheetPart, false, 6, 45), sheetPart, true, 4, 45),
       false},
      {"encrypted in the directory", patched(written, sheetPart, false, 8, 1), false},
      {"encrypted in its header", patched(written, sheetPart, true, 6, 1), false},
      {"encrypted in both", patched(patched(written, sheetPart, false, 8, 1), sheetPart, true, 6, 1), false},
      {"another method in its header", patched(written, sheetPart, true, 8, 0), false},
      {"the file cut in its parts", written.substr(0, written.size() / 2), false},
      {"no zip file", "<worksheet/>", false},
  };
  for (const Case& c : cases) {
    TempFolder::write(folder / "case.xlsx", c.file);
    EXPECT_EQ(isWholeWorkbook(folder / "case.xlsx"), c.whole) << c.name;
  }
  // A file that does not exist is not whole either.
  EXPECT_FALSE(isWholeWorkbook(folder / "missing.xlsx"));
}

}  // namespace
}  // namespace kvelbor::platform
