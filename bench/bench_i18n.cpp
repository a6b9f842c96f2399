// Catalogue lookup cost: a full re-captioning pass (every text and tooltip in both
// languages, as a language switch does at most) and a single lookup.

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "core/i18n/catalogue.h"

namespace {

// Both key lists are fetched before the timed loop, so the figure covers lookups and string
// building only. The English keys drive the lookups in each language.
void BM_RenderAllTextsBothLanguages(benchmark::State& state) {
  const std::vector<std::string_view> text_keys = orvan::catalogue_keys(orvan::LANGUAGE_EN);
  const std::vector<std::string_view> tip_keys = orvan::tooltip_keys();
  std::size_t texts = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter shows the texts of one pass: languages times the sum of
    // text keys and tooltip keys.
    texts = 0;
    for (const std::string_view language : orvan::languages()) {
      for (const std::string_view key : text_keys) {
        std::string text = orvan::tr(language, key);
        benchmark::DoNotOptimize(text);
        ++texts;
      }
      for (const std::string_view key : tip_keys) {
        std::string text = orvan::tooltip_text(language, key);
        benchmark::DoNotOptimize(text);
        ++texts;
      }
    }
  }
  state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(BM_RenderAllTextsBothLanguages)->Unit(benchmark::kMicrosecond);

void BM_SingleLookup(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = orvan::tr("pt", "step3");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SingleLookup);

void BM_SingleLookupWithPlaceholder(benchmark::State& state) {
  for (auto _ : state) {
    // The argument list is built inside the loop, so its cost counts too; the difference from
    // BM_SingleLookup also reflects the different key.
    std::string text = orvan::tr("pt", "record_loaded", {{"name", "Cement, Portland"}});
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SingleLookupWithPlaceholder);

void BM_FindText(benchmark::State& state) {
  // Passing the result to DoNotOptimize keeps the compiler from dropping a call whose value is
  // otherwise unused.
  for (auto _ : state) benchmark::DoNotOptimize(orvan::find_text(orvan::LANGUAGE_EN, "trough_30B"));
}
BENCHMARK(BM_FindText);

}  // namespace

BENCHMARK_MAIN();
