/*
 * Checks a tagged binary value format from both ends: ValueWriter encodes integers and
 * length-prefixed texts, and ValueReader decodes them either from a whole buffer in place or
 * through a fixed window that a source callback refills. Each test writes values and compares the
 * exact bytes, or feeds bytes and compares what reads back. Damaged, short or oversized input must
 * surface as StreamReadError, never as a read past the end. Cell counts are checked against the
 * bytes left before a table is read, and readRest hands over the tail of a stream in one piece.
 */
#include "platform/io/value_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace kvelbor::platform {
namespace {

// Each int becomes one char, so values from 0x80 to 0xFF land as negative chars with the same bit
// pattern.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(ValueStream, IntegersUseTheNarrowestTagAndReadBack) {
  struct Case {
    std::int32_t value;
    std::string encoded;
  };
  // Tag 0x02 takes one byte, 0x03 two and 0x04 four, little-endian two's complement; the writer
  // picks the smallest that holds the value, e.g. 300 = 0x012C, too big for one signed byte, so
  // 0x03 0x2C 0x01.
  const Case cases[] = {
      {83, bytes({0x02, 0x53})},
      {5, bytes({0x02, 0x05})},
      {0, bytes({0x02, 0x00})},
      {-1, bytes({0x02, 0xFF})},
      {127, bytes({0x02, 0x7F})},
      {-128, bytes({0x02, 0x80})},
      {128, bytes({0x03, 0x80, 0x00})},
      {-129, bytes({0x03, 0x7F, 0xFF})},
      {300, bytes({0x03, 0x2C, 0x01})},
      {32767, bytes({0x03, 0xFF, 0x7F})},
      {-32768, bytes({0x03, 0x00, 0x80})},
      {32768, bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
      {-32769, bytes({0x04, 0xFF, 0x7F, 0xFF, 0xFF})},
      {70000, bytes({0x04, 0x70, 0x11, 0x01, 0x00})},
      {std::numeric_limits<std::int32_t>::max(), bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
      {std::numeric_limits<std::int32_t>::min(), bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ValueWriter writer;
    writer.writeInteger(c.value);
    EXPECT_EQ(writer.bytes(), c.encoded);
    ValueReader reader(c.encoded);
    EXPECT_EQ(reader.readInteger(), c.value);
    EXPECT_TRUE(reader.atEnd());
  }
}

// Tag 0x04 with 5, then 0x03 with 0xFFFF as -1, then 0x03 with 83: each would fit a smaller tag,
// yet each must still read back.
TEST(ValueStream, ReaderAcceptsWiderTagsThanNeeded) {
  const std::string stream = bytes({0x04, 0x05, 0x00, 0x00, 0x00, 0x03, 0xFF, 0xFF, 0x03, 0x53, 0x00});
  ValueReader reader(stream);
  EXPECT_EQ(reader.readInteger(), 5);
  EXPECT_EQ(reader.readInteger(), -1);
  EXPECT_EQ(reader.readInteger(), 83);
  EXPECT_TRUE(reader.atEnd());
}

TEST(ValueStream, TextsAreLengthPrefixedWindows1250CutAt255Bytes) {
  std::string czech300;
  for (int i = 0; i < 300; ++i) czech300 += "ř";
  std::string czech255;
  for (int i = 0; i < 255; ++i) czech255 += "ř";
  struct Case {
    std::string text;
    std::string encoded;
    std::string readBack;
  };
  // One length byte, then the text converted to Windows-1250, where ř is the single byte 0xF8; a
  // character with no Windows-1250 form is written as '?', and reading converts back.
  const Case cases[] = {
      {"", bytes({0x00}), ""},
      {"0", bytes({0x01, 0x30}), "0"},
      {"Přehled", bytes({0x07, 0x50, 0xF8, 0x65, 0x68, 0x6C, 0x65, 0x64}), "Přehled"},
      {std::string(255, 'a'), "\xFF" + std::string(255, 'a'), std::string(255, 'a')},
      {std::string(300, 'a'), "\xFF" + std::string(255, 'a'), std::string(255, 'a')},
      // The limit counts Windows-1250 bytes, not the longer UTF-8 form.
      {czech300, "\xFF" + std::string(255, '\xF8'), czech255},
      {"a日", bytes({0x02, 'a', '?'}), "a?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ValueWriter writer;
    writer.writeStr(c.text);
    EXPECT_EQ(writer.bytes(), c.encoded);
    ValueReader reader(c.encoded);
    EXPECT_EQ(reader.readStr(), c.readBack);
    EXPECT_TRUE(reader.atEnd());
  }
}

// Each damaged stream is the first `length` bytes of a buffer whose rest
// would complete the value: a reader that looks past its end would succeed.
TEST(ValueStream, ShortOrWronglyTaggedStreamsRaiseTheReadError) {
  enum Read { kInteger, kText };
  struct Case {
    const char* what;
    std::string buffer;
    std::size_t length;
    Read read;
  };
  const Case cases[] = {
      {"empty, integer", bytes({0x02, 0x05}), 0, kInteger},
      {"empty, text", bytes({0x00}), 0, kText},
      {"int8 without payload", bytes({0x02, 0x05}), 1, kInteger},
      {"int16 cut", bytes({0x03, 0x2C, 0x01}), 2, kInteger},
      {"int32 cut", bytes({0x04, 0x70, 0x11, 0x01, 0x00}), 4, kInteger},
      {"text cut", bytes({0x07, 0x50, 0xF8, 0x65, 0x68, 0x6C, 0x65, 0x64}), 7, kText},
      {"text length only", bytes({0x01, 0x30}), 1, kText},
      {"tag 0", bytes({0x00, 0x05}), 2, kInteger},
      {"tag 1", bytes({0x01, 0x05}), 2, kInteger},
      {"tag 5", bytes({0x05, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), 9, kInteger},
      {"tag FF", bytes({0xFF, 0x05}), 2, kInteger},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The view stops at `length`, so the bytes after it stay in memory but must stay unreachable
    // to the reader.
    ValueReader reader(std::string_view(c.buffer).substr(0, c.length));
    try {
      if (c.read == kInteger)
        reader.readInteger();
      else
        reader.readStr();
      ADD_FAILURE() << "no error";
    } catch (const StreamReadError& e) {
      // The message is compared as a whole, so changing its wording breaks this test.
      EXPECT_EQ(e.what(), std::string("Chyba při čtení souboru: soubor je neúplný nebo poškozený."));
    }
  }
}

TEST(ValueStream, CellCountsMustFitTheBytesLeft) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t columns;
    std::int32_t rows;
    std::size_t bytesLeft;
    bool ok;
  };
  // A cell needs at least its length byte, so 83 x 1 needs 83 bytes left and fails with 82. Zero
  // cells fit any stream, even 0 x max, and a negative count fails. The product must be taken
  // wider than 32 bits, or 65536 x 65536 would wrap to 0 and pass.
  const Case cases[] = {
      {83, 1, 83, true},   {83, 1, 82, false}, {0, 0, 0, true},       {0, kMax, 0, true},
      {-1, 0, 10, false},  {0, -1, 10, false}, {kMin, kMin, 10, false}, {kMax, kMax, 1000, false},
      {65536, 65536, 1000, false},  // would wrap to 0 in 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " in " << c.bytesLeft);
    // Only the number of bytes left matters to checkCellCount, not their values.
    const std::string stream(c.bytesLeft, '\0');
    const ValueReader reader(stream);
    if (c.ok)
      EXPECT_NO_THROW(reader.checkCellCount(c.columns, c.rows));
    else
      EXPECT_THROW(reader.checkCellCount(c.columns, c.rows), StreamReadError);
  }
}

// The empty document: 83 columns, one row of header cells, 155 bytes.
TEST(ValueStream, EmptyDocumentHasItsKnownSize) {
  std::vector<std::string> row;
  auto add = [&row](const std::string& text, int times = 1) { row.insert(row.end(), times, text); };
  // Bytes: 4 for the two integer headers, 83 length bytes, and 68 text bytes
  // (7+13x0+8+9+1+1+1+6+9+8+10+1+1+6), giving 155.
  add("Přehled"); add("", 13); add("Přehled2"); add("", 5); add("Přehlednd"); add("", 7);
  add("9"); add("1"); add("1"); add("0", 6);
  add("Přehledpl"); add("", 15); add("Přehled3"); add("", 5); add("Přehledpln"); add("", 14);
  add("1"); add("1"); add("0", 6); add("");
  ASSERT_EQ(row.size(), 83u);

  ValueWriter writer;
  writer.writeInteger(83);
  writer.writeInteger(1);
  for (const std::string& cell : row) writer.writeStr(cell);
  const std::string file = writer.takeBytes();
  // takeBytes moves the buffer out, leaving the writer empty for further writes.
  EXPECT_TRUE(writer.bytes().empty());
  EXPECT_EQ(file.size(), 155u);
  EXPECT_EQ(file.substr(0, 12), bytes({0x02, 0x53, 0x02, 0x01, 0x07, 0x50, 0xF8, 0x65, 0x68, 0x6C, 0x65, 0x64}));

  ValueReader reader(file);
  const std::int32_t columns = reader.readInteger();
  const std::int32_t rows = reader.readInteger();
  reader.checkCellCount(columns, rows);
  std::vector<std::string> read;
  // checkCellCount above has already refused a product that would overflow here.
  for (int i = 0; i < columns * rows; ++i) read.push_back(reader.readStr());
  EXPECT_EQ(read, row);
  EXPECT_TRUE(reader.atEnd());
}

// A long stream read part by part, as a file is: pieces of any size, texts
// across the window's edges, and a stream that ends early.
TEST(ValueStream, AStreamReadThroughAWindowReadsAsInPlace) {
  ValueWriter writer;
  for (int i = 0; i < 400; ++i) {
    writer.writeInteger(i * 1000);
    writer.writeStr(std::string(static_cast<std::size_t>(i % 256), static_cast<char>('a' + i % 26)) + "č");
  }
  const std::string& stream = writer.bytes();
  // Pieces of 1 and 7 bytes force many refills per window, and 4096 is larger than the 512-byte
  // window, so a refill is limited by `room`.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
    SCOPED_TRACE(piece);
    std::size_t given = 0;
    // The source copies at most `room` bytes and reports how many it gave; 0 means it has nothing
    // more.
    ValueReader::Source source = [&](char* into, std::size_t room) {
      const std::size_t n = std::min({piece, room, stream.size() - given});
      std::copy_n(stream.data() + given, n, into);
      given += n;
      return n;
    };
    // The first argument is the size the stream announces; reads and checks go by it, not by what
    // the source later delivers.
    ValueReader windowed(stream.size(), source, 512);
    ValueReader inPlace(stream);
    for (int i = 0; i < 400; ++i) {
      ASSERT_EQ(windowed.readInteger(), inPlace.readInteger());
      ASSERT_EQ(windowed.readStr(), inPlace.readStr());
    }
    EXPECT_TRUE(windowed.atEnd());
    EXPECT_THROW(windowed.readInteger(), StreamReadError);
  }

  // The source gives less than it announced.
  std::size_t given = 0;
  // Announces 10 more bytes than the source ever gives.
  ValueReader cut(stream.size() + 10, [&](char* into, std::size_t room) {
    const std::size_t n = std::min(room, stream.size() - given);
    std::copy_n(stream.data() + given, n, into);
    given += n;
    return n;
  }, 512);
  // Passes because the check trusts the announced size of stream.size() + 10 bytes, one per cell.
  EXPECT_NO_THROW(cut.checkCellCount(1, static_cast<std::int32_t>(stream.size() + 10)));
  // Reading on must end in StreamReadError once the source runs dry, not in an endless loop or a
  // read past the data.
  EXPECT_THROW(
      for (;;) {
        cut.readInteger();
        cut.readStr();
      },
      StreamReadError);
}

// The rest of a stream in one piece, after a few reads: in place a view of
// the stream, through a window the bytes read whole; a source that gives less
// than it announced is a short stream.
TEST(ValueStream, TheRestOfAStreamComesInOnePiece) {
  std::string stream;
  for (int i = 0; i < 3000; ++i) stream += static_cast<char>('a' + i % 26);
  // Each source keeps its own position through `given`, so the counter can be reset before a new
  // reader uses it.
  const auto sourceOf = [&stream](std::size_t* given) {
    return [&stream, given](char* into, std::size_t room) {
      const std::size_t n = std::min({std::size_t{100}, room, stream.size() - *given});
      std::copy_n(stream.data() + *given, n, into);
      *given += n;
      return n;
    };
  };
  ByteBuffer storage;
  ValueReader inPlace(stream);
  // The first byte, 'a' = 97, is taken as a length, so the raw text ends at offset 98 = 1 + 'a'.
  inPlace.readRawStr();
  EXPECT_EQ(inPlace.readRest(storage), stream.substr(1 + 'a'));
  EXPECT_TRUE(inPlace.atEnd());
  // In place the rest is a view into the stream itself, so `storage` is left unused.
  EXPECT_EQ(storage.size(), 0u);

  std::size_t given = 0;
  ValueReader windowed(stream.size(), sourceOf(&given), 512);
  windowed.readRawStr();
  // Through a window the rest is gathered into `storage` and the returned piece refers to it.
  EXPECT_EQ(windowed.readRest(storage), stream.substr(1 + 'a'));
  EXPECT_TRUE(windowed.atEnd());

  given = 0;
  ValueReader cut(stream.size() + 10, sourceOf(&given), 512);
  cut.readRawStr();
  // The announced rest is 10 bytes longer than the source can deliver, so readRest fails instead
  // of returning a short piece.
  EXPECT_THROW(cut.readRest(storage), StreamReadError);
}

}  // namespace
}  // namespace kvelbor::platform
