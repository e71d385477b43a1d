#include "platform/text/text_cells.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace kvelbor::platform {
namespace {

std::vector<std::string> textsOf(const TextCells& cells) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < cells.size(); ++i) texts.emplace_back(cells[i]);
  return texts;
}

std::size_t bytesOf(const std::vector<std::string>& texts) {
  std::size_t n = 0;
  for (const std::string& t : texts) n += t.size();
  return n;
}

// Texts on both sides of the 15-byte limit of a cell, and Czech ones.
std::string textFor(unsigned n) {
  static const std::vector<std::string> kTexts = {"",
                                                  "1",
                                                  "15.03.2024",
                                                  "123456789012345",
                                                  "1234567890123456",
                                                  "Nájem kanceláře",
                                                  "Úhrada faktury č. 2024 za služby",
                                                  std::string(300, 'x')};
  return kTexts[n % kTexts.size()];
}

// Every operation against a plain vector of strings, long enough for texts
// to be given back and compacted many times over.
TEST(TextCells, FollowsAVectorOfStringsThroughEveryOperation) {
  std::mt19937 random(7);
  TextCells cells(12);
  std::vector<std::string> model(12);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int step = 0; step < 200000; ++step) {
    const std::size_t width = 3;
    switch (random() % 12) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: {  // a text of its own
        if (model.empty()) break;
        const std::size_t i = pick(model.size());
        model[i] = textFor(static_cast<unsigned>(random()));
        cells.set(i, model[i]);
        break;
      }
      case 5: {  // a view of another cell, or of the same one
        if (model.empty()) break;
        const std::size_t from = pick(model.size()), to = pick(model.size());
        model[to] = model[from];
        cells.set(to, cells[from]);
        break;
      }
      case 6: {
        const std::size_t count = pick(40);
        model.resize(count);
        cells.resize(count);
        break;
      }
      case 7:
        if (!model.empty()) {
          const std::size_t i = pick(model.size());
          model[i].clear();
          cells.clear(i);
        }
        break;
      case 8: {
        const std::size_t first = pick(model.size() + 1), count = pick(5);
        const std::size_t n = std::min(count, model.size() - first);
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(first),
                    model.begin() + static_cast<std::ptrdiff_t>(first + n));
        cells.erase(first, count);
        break;
      }
      case 9: {  // rows of 3 become rows of 2 or 4
        const std::size_t rows = model.size() / width;
        model.resize(rows * width);
        cells.resize(rows * width);
        const std::size_t to = random() % 2 ? 2 : 4;
        std::vector<std::string> reshaped(rows * to);
        for (std::size_t r = 0; r < rows; ++r)
          for (std::size_t c = 0; c < std::min(width, to); ++c) reshaped[r * to + c] = model[r * width + c];
        cells.reshape(width, to, rows);
        cells.reshape(to, width, rows);
        for (std::size_t r = 0; r < rows; ++r)
          for (std::size_t c = 0; c < width; ++c) model[r * width + c] = c < to ? reshaped[r * to + c] : "";
        break;
      }
      case 10: {
        const std::size_t rows = model.size() / width;
        if (rows < 2) break;
        std::vector<std::size_t> order(rows - 1);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), random);
        std::vector<std::string> moved = model;
        for (std::size_t i = 0; i < order.size(); ++i)
          for (std::size_t c = 0; c < width; ++c) moved[(1 + i) * width + c] = model[(1 + order[i]) * width + c];
        model = moved;
        cells.permuteRows(1, width, order);
        break;
      }
      case 11: {  // copies are deep, moves leave nothing behind
        TextCells copy = cells;
        if (!model.empty()) cells.set(0, "changed after the copy, long enough");
        cells = std::move(copy);
        EXPECT_EQ(copy.size(), 0u);
        break;
      }
    }
    if (step % 997 == 0) cells.compactIfWasteful();
    ASSERT_EQ(textsOf(cells), model) << "step " << step;
    ASSERT_EQ(cells.textBytes(), bytesOf(model)) << "step " << step;
  }
}

TEST(TextCells, AViewOfALongTextSurvivesWritesToOtherCells) {
  TextCells cells(1000);
  cells.set(0, "Úhrada faktury č. 2024 za služby");
  const std::string_view held = cells[0];
  for (std::size_t i = 1; i < cells.size(); ++i) cells.set(i, std::string(400, static_cast<char>('a' + i % 26)));
  EXPECT_EQ(held, "Úhrada faktury č. 2024 za služby");
}

// An empty view without any bytes behind it (what a grid gives for a cell
// beyond its edge) empties a cell like any other empty text.
TEST(TextCells, AnEmptyViewWithoutBytesEmptiesACell) {
  TextCells cells(2);
  cells.set(0, "abc");
  cells.set(1, std::string(40, 'x'));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells.set(i, std::string_view());
    EXPECT_EQ(cells[i], "");
  }
  EXPECT_EQ(cells.textBytes(), 0u);
}

TEST(TextCells, FillPlacesTextsOfEveryLength) {
  TextCells cells(3);
  std::size_t i = 0;
  for (const std::string& text : {std::string("abc"), std::string(15, 'q'), std::string(16, 'r')}) {
    std::copy(text.begin(), text.end(), cells.fill(i, text.size()));
    EXPECT_EQ(cells[i], text);
    ++i;
  }
  EXPECT_EQ(cells.textBytes(), 3u + 15u + 16u);
}

// A block large enough to come straight from the system starts empty, and
// grows and shrinks as a small one does.
TEST(TextCells, ALargeBlockStartsEmptyAndKeepsItsTexts) {
  TextCells cells(600000);
  std::size_t filled = 0;
  for (std::size_t i = 0; i < cells.size(); i += 997) {
    ASSERT_EQ(cells[i], "") << i;
    cells.set(i, textFor(static_cast<unsigned>(i)));
    filled += textFor(static_cast<unsigned>(i)).size();
  }
  EXPECT_EQ(cells.textBytes(), filled);
  cells.resize(300000);
  cells.resize(900000);
  for (std::size_t i = 0; i < cells.size(); i += 997)
    ASSERT_EQ(cells[i], i < 300000 ? textFor(static_cast<unsigned>(i)) : "") << i;

  // Cut to a small part of itself, it keeps that part's texts, and grows
  // again with empty cells.
  cells.resize(5000);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < 5000; i += 997) kept += textFor(static_cast<unsigned>(i)).size();
  EXPECT_EQ(cells.textBytes(), kept);
  cells.resize(700000);
  for (std::size_t i = 0; i < cells.size(); i += 997)
    ASSERT_EQ(cells[i], i < 5000 ? textFor(static_cast<unsigned>(i)) : "") << i;
}

// Writers on threads of their own fill a block that already holds long
// texts; once adopted, their texts read back, count and survive changes and
// compaction as any others.
TEST(TextCells, WritersOnThreadsFillABlockThatAdoptsTheirTexts) {
  constexpr std::size_t kCells = 40000;
  TextCells cells(kCells);
  std::vector<std::string> expected(kCells);
  for (std::size_t i = 0; i < kCells; i += 4) {
    expected[i] = textFor(static_cast<unsigned>(i / 4 + 6));
    cells.set(i, expected[i]);
  }
  constexpr std::size_t kWriters = 3;
  std::vector<TextCells::Writer> writers;
  for (std::size_t w = 0; w < kWriters; ++w) writers.push_back(cells.writer());
  {
    std::vector<std::jthread> threads;
    for (std::size_t w = 0; w < kWriters; ++w)
      threads.emplace_back([&, w] {
        // Every writer takes its own cells among the empty ones.
        for (std::size_t i = w + 1; i < kCells; i += 4) {
          const std::string text = textFor(static_cast<unsigned>(i));
          if (text.size() <= TextCells::kInlineBytes && i % 2 == 0) {
            char block[16] = {};
            std::copy(text.begin(), text.end(), block);
            writers[w].setShort(i, block, text.size());
          } else {
            std::copy(text.begin(), text.end(), writers[w].fill(i, text.size()));
          }
        }
      });
  }
  for (std::size_t i = 0; i < kCells; ++i)
    if (i % 4 != 0) expected[i] = textFor(static_cast<unsigned>(i));
  for (TextCells::Writer& writer : writers) cells.adopt(std::move(writer));
  EXPECT_EQ(textsOf(cells), expected);
  EXPECT_EQ(cells.textBytes(), bytesOf(expected));

  // Long texts written after the adoption, and most of them dropped again.
  for (std::size_t i = 0; i < kCells; i += 3) {
    expected[i] = std::string(200, static_cast<char>('a' + i % 26));
    cells.set(i, expected[i]);
  }
  for (std::size_t i = 0; i < kCells; ++i)
    if (i % 5 != 0) {
      expected[i].clear();
      cells.clear(i);
    }
  cells.compactIfWasteful();
  EXPECT_EQ(textsOf(cells), expected);
  EXPECT_EQ(cells.textBytes(), bytesOf(expected));
}

}  // namespace
}  // namespace kvelbor::platform
