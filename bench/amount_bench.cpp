/*
 * Times parsing, summing and formatting of amount texts through the platform's Decimal helpers,
 * all over one shared set of 100 000 texts. amountTexts builds that set on its first call and
 * keeps it, so the build falls outside every timed loop. The sum benchmark parses each text, adds
 * it, then formats the total once per pass. The parse and format benchmarks time each half on its
 * own, and the format one parses its values before timing starts.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/text/decimal.h"

namespace kvelbor::platform {
namespace {

// 100 000 amount texts of up to nine characters, as a journal column holds them.
const std::vector<std::string>& amountTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    t.reserve(100000);
    unsigned state = 12345;
    for (int i = 0; i < 100000; ++i) {
      // A linear congruential step from a fixed seed, so every run yields the same texts.
      state = state * 1103515245u + 12345u;
      const unsigned crowns = (state >> 8) % 1000000;
      const unsigned hellers = (state >> 3) % 100;
      std::string text = i % 17 == 0 ? "-" : "";
      text += std::to_string(crowns);
      // One text in three gets a comma and up to two heller digits, which are not zero-padded; one
      // in seventeen starts with a minus.
      if (i % 3 == 0) {  // "123456,78"
        text += ',';
        text += std::to_string(hellers);
      }
      // Cutting at nine characters drops the tail of the longest texts, e.g. "-999999,99" becomes
      // "-999999,9".
      t.push_back(text.substr(0, 9));
    }
    return t;
  }();
  return texts;
}

void BM_SumAmountTexts(benchmark::State& state) {
  const auto& texts = amountTexts();
  for (auto _ : state) {
    Decimal total;
    for (const auto& text : texts) total += parseAmount(text);
    std::string shown = formatAmount(total);
    benchmark::DoNotOptimize(shown);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_SumAmountTexts)->Unit(benchmark::kMillisecond);

void BM_ParseAmountTexts(benchmark::State& state) {
  const auto& texts = amountTexts();
  for (auto _ : state) {
    for (const auto& text : texts) {
      Decimal value = parseAmount(text);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_ParseAmountTexts)->Unit(benchmark::kMillisecond);

void BM_FormatAmounts(benchmark::State& state) {
  const auto& texts = amountTexts();
  std::vector<Decimal> values;
  values.reserve(texts.size());
  for (const auto& text : texts) values.push_back(parseAmount(text));
  for (auto _ : state) {
    for (const auto& value : values) {
      std::string shown = formatAmount(value);
      benchmark::DoNotOptimize(shown);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_FormatAmounts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor::platform
