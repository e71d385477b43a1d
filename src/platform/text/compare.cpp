/*
 * Changes letter case and compares UTF-8 text through Windows-1250. Case changes use two 256-entry
 * byte tables built once from upperByte: each character is turned into its byte, looked up, and
 * turned back. compareSortText and appendSortTextKey read the same stream of folded bytes, so a
 * key and a comparison always agree. czechCollate turns each text into primary and secondary
 * weight vectors and compares them in that order, then falls back to raw bytes. Every table is a
 * function-local static built on its first call.
 */
#include "platform/text/compare.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/text/cp1250.h"

namespace kvelbor::platform {

namespace {

// Windows-1250 capitals: a..z, the pairs in 0x8A..0x9F and 0xA3..0xBF, and the
// block 0xE0..0xFE apart from the division sign (0xF7 against 0xD7 "×").
// 0xDF "ß" and 0xFF "˙" have no capital.
std::uint8_t upperByte(std::uint8_t b) {
  if (b >= 'a' && b <= 'z') return static_cast<std::uint8_t>(b - 0x20);
  switch (b) {
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F: return static_cast<std::uint8_t>(b - 0x10);
    case 0xB3: return 0xA3;
    case 0xB9: return 0xA5;
    case 0xBA: return 0xAA;
    case 0xBE: return 0xBC;
    case 0xBF: return 0xAF;
    default: break;
  }
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<std::uint8_t>(b - 0x20);
  return b;
}

using ByteTable = std::array<std::uint8_t, 256>;

// The static is filled on the first call only, and C++ runs that first initialisation once even
// when several threads call at the same time.
const ByteTable& upperTable() {
  static const ByteTable table = [] {
    ByteTable t{};
    for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = upperByte(static_cast<std::uint8_t>(b));
    return t;
  }();
  return table;
}

// Starts as the identity and then writes every byte that has a different capital into that
// capital's slot. Mapping a capital therefore gives back its small letter, and a byte without a
// pair stays itself.
const ByteTable& lowerTable() {
  static const ByteTable table = [] {
    ByteTable t{};
    for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    for (int b = 0; b < 256; ++b) {
      const std::uint8_t upper = upperByte(static_cast<std::uint8_t>(b));
      if (upper != b) t[upper] = static_cast<std::uint8_t>(b);
    }
    return t;
  }();
  return table;
}

// The character with its case changed through the table, or the same character.
char32_t mapCase(char32_t ch, const ByteTable& table) {
  std::uint8_t byte = 0;
  // A character the code page lacks, or one the table leaves unchanged, comes back as it is.
  // mapText relies on that to copy the original bytes.
  if (!unicodeToCp1250(ch, byte) || table[byte] == byte) return ch;
  return cp1250ToUnicode(table[byte]);
}

std::string mapText(std::string_view text, const ByteTable& table) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    // decodeUtf8 moves pos past one whole character or one malformed byte, so text[start, pos) is
    // exactly the source of ch.
    const char32_t ch = decodeUtf8(text, pos);
    const char32_t mapped = mapCase(ch, table);
    if (mapped == ch)
      out.append(text.substr(start, pos - start));  // also keeps malformed bytes as they were
    else
      appendUtf8(out, mapped);
  }
  return out;
}

// The next Windows-1250 byte of a UTF-8 text, "?" for a character without one.
std::uint8_t nextSortByte(std::string_view text, std::size_t& pos) {
  // The caller must guarantee pos < size. ASCII bytes skip decoding, since they are their own
  // Windows-1250 byte.
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::uint8_t byte = 0;
  return unicodeToCp1250(decodeUtf8(text, pos), byte) ? byte : static_cast<std::uint8_t>('?');
}

// Only ASCII small letters fold. "b" and "B" compare equal, while "á" keeps its own byte above
// "Z".
std::uint8_t foldSortByte(std::uint8_t b) { return b >= 'a' && b <= 'z' ? static_cast<std::uint8_t>(b - 0x20) : b; }

// Collation: each character (or "ch") gives a primary weight, which orders
// kinds (other characters, digits, letters) and then letters of the alphabet,
// and a secondary weight that tells accented letters from their base letter.
enum Kind : std::uint32_t { kOther = 0, kDigit = 1, kLetter = 2 };

// The kind sits above bit 24 and the value below it. Decoded code points fit in 21 bits, so any
// letter outranks any digit and any digit outranks any other character, whatever the values.
constexpr std::uint32_t weight(Kind kind, std::uint32_t value) { return (static_cast<std::uint32_t>(kind) << 24) | value; }

struct Letter {
  std::uint32_t primary;
  std::uint32_t secondary;
};

// The alphabet in order; each letter with the accented letters that sort with it.
struct AlphabetEntry {
  const char* letter;
  const char* variants;
};

constexpr AlphabetEntry kAlphabet[] = {
    {"a", "áäâăą"}, {"b", ""},   {"c", "ćç"},   {"č", ""},     {"d", "ďđ"}, {"e", "éěëę"}, {"f", ""},
    {"g", ""},      {"h", ""},   {"ch", ""},    {"i", "íî"},   {"j", ""},   {"k", ""},     {"l", "ĺľł"},
    {"m", ""},      {"n", "ňń"}, {"o", "óôöő"}, {"p", ""},     {"q", ""},   {"r", "ŕ"},    {"ř", ""},
    {"s", "śşß"},   {"š", ""},   {"t", "ťţ"},   {"u", "úůüű"}, {"v", ""},   {"w", ""},     {"x", ""},
    {"y", "ý"},     {"z", "źż"}, {"ž", ""},
};

// "ch" is the tenth alphabet entry, so index 9 is the primary letters() would have given it.
// letters() skips it because its keys are single characters.
constexpr std::uint32_t kChPrimary = weight(kLetter, 9);

const std::unordered_map<char32_t, Letter>& letters() {
  // index grows even for the skipped "ch", so the letters after it keep their places. A base
  // letter gets secondary 0 and a variant gets its code point, so "a" and "á" tie on the primary
  // and differ only on the secondary.
  static const std::unordered_map<char32_t, Letter> table = [] {
    std::unordered_map<char32_t, Letter> t;
    std::uint32_t index = 0;
    for (const auto& entry : kAlphabet) {
      const std::uint32_t primary = weight(kLetter, index++);
      const std::string_view letter = entry.letter;
      if (letter == "ch") continue;
      std::size_t pos = 0;
      t.emplace(decodeUtf8(letter, pos), Letter{primary, 0});
      const std::string_view variants = entry.variants;
      pos = 0;
      while (pos < variants.size()) {
        const char32_t variant = decodeUtf8(variants, pos);
        t.emplace(variant, Letter{primary, static_cast<std::uint32_t>(variant)});
      }
    }
    return t;
  }();
  return table;
}

struct CollationKeys {
  std::vector<std::uint32_t> primary;
  std::vector<std::uint32_t> secondary;
};

CollationKeys collationKeys(std::string_view text) {
  const auto& table = letters();
  const auto& lower = lowerTable();
  CollationKeys keys;
  keys.primary.reserve(text.size());
  keys.secondary.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // The character is lowered first, so a capital weighs the same as its small letter.
    const char32_t ch = mapCase(decodeUtf8(text, pos), lower);
    // A "c" followed by 'h' or 'H' takes both bytes as one letter. For "chata" against "cukr", the
    // weight 9 of ch beats the weight 2 of c, so "cukr" sorts first.
    if (ch == U'c' && pos < text.size() && (text[pos] == 'h' || text[pos] == 'H')) {
      ++pos;
      keys.primary.push_back(kChPrimary);
      keys.secondary.push_back(0);
      continue;
    }
    std::uint32_t primary = 0;
    std::uint32_t secondary = 0;
    if (ch >= U'0' && ch <= U'9') {
      primary = weight(kDigit, static_cast<std::uint32_t>(ch - U'0'));
    } else if (const auto it = table.find(ch); it != table.end()) {
      primary = it->second.primary;
      secondary = it->second.secondary;
    } else {
      // An unlisted character, such as a space or punctuation, weighs its code point under kind 0.
      primary = weight(kOther, static_cast<std::uint32_t>(ch));
    }
    keys.primary.push_back(primary);
    keys.secondary.push_back(secondary);
  }
  return keys;
}

template <typename T>
int sign(T a, T b) {
  // Compares instead of subtracting, so unsigned sizes and large weights cannot wrap around.
  return a < b ? -1 : b < a ? 1 : 0;
}

// Orders lexicographically. When one vector is a prefix of the other, the shorter one comes first.
int compareSequences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return sign(a[i], b[i]);
  return sign(a.size(), b.size());
}

}  // namespace

int compareSortText(std::string_view a, std::string_view b) {
  std::size_t pa = 0;
  std::size_t pb = 0;
  while (pa < a.size() && pb < b.size()) {
    const std::uint8_t ca = foldSortByte(nextSortByte(a, pa));
    const std::uint8_t cb = foldSortByte(nextSortByte(b, pb));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // The loop ends when either text runs out. The text with bytes left sorts after the other, and 0
  // comes only when both are used up. For "ab" against "abc", pa is 2 (the end) and pb is 2 of 3,
  // so the result is -1.
  return sign(a.size() - pa == 0 ? 0 : 1, b.size() - pb == 0 ? 0 : 1);
}

void appendSortTextKey(std::string& out, std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) out.push_back(static_cast<char>(foldSortByte(nextSortByte(text, pos))));
}

std::string czechUpper(std::string_view text) { return mapText(text, upperTable()); }

std::string czechLower(std::string_view text) { return mapText(text, lowerTable()); }

// Both texts go through the upper table, so a character without a pair, "ß" for one, must match
// exactly.
bool sameTextIgnoringCase(std::string_view a, std::string_view b) { return czechUpper(a) == czechUpper(b); }

int czechCollate(std::string_view a, std::string_view b) {
  const CollationKeys ka = collationKeys(a);
  const CollationKeys kb = collationKeys(b);
  // Accents count only when the primaries tie over the whole length, not at the first differing
  // position.
  if (const int primary = compareSequences(ka.primary, kb.primary); primary != 0) return primary;
  if (const int secondary = compareSequences(ka.secondary, kb.secondary); secondary != 0) return secondary;
  // UTF-8 byte order is code point order.
  return sign(a.compare(b), 0);
}

}  // namespace kvelbor::platform
