// Loading a large reference table plus a custom table, and looking names up.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/materials/csv.h"
#include "core/materials/material_database.h"
#include "core/materials/text.h"

namespace {

using namespace orvan;

// The load check and the item rate use the sum of both sizes, 110,000; the 110k in the benchmark's
// name must be changed by hand with them.
constexpr int REFERENCE_ROWS = 100'000;
constexpr int CUSTOM_ROWS = 10'000;

// Names like the real tables: commas (quoted), some accented, about one in ten repeated
// so that qualifiers and suffixes are exercised.
std::string material_name(int i) {
  // An index ending in 9 takes its predecessor's name: 18 and 19 both give "Material 18, grade 4".
  const int n = (i % 10 == 9) ? i - 1 : i;
  // Picks 4, 24, 44 and so on. The literals below are split because a hex escape swallows every
  // hex digit after it, and the "c" that follows would be one.
  if (n % 20 == 4)
    return fmt::format(
        "\xC3\x81"
        "cido n\xC2\xBA {}, t\xC3\xA9"
        "cnico",
        n);
  return fmt::format("Material {}, grade {}", n, n % 7);
}

// Writes rows first to first + rows - 1. The custom table starts at 100,000 - 5,000 = 95,000 and
// ends at 104,999, so its first half repeats reference names and its second half is new.
void write_table(const std::filesystem::path& path, int rows, int first, bool bom) {
  std::string text = bom ? "\xEF\xBB\xBF" : "";
  std::vector<std::string_view> header(CSV_COLUMNS.begin(), CSV_COLUMNS.end());
  append_csv_record(text, std::span<const std::string_view>(header));
  for (int i = first; i < first + rows; ++i) {
    const std::vector<std::string> f = {material_name(i),
                                        "-1/8",
                                        fmt::format("<{}", i % 50 + 1),
                                        "45",
                                        "58",
                                        "720.8",
                                        "929.1",
                                        "30A",
                                        "1.0-1.4",
                                        "A1-A2-A3",
                                        "I",
                                        "II",
                                        "III",
                                        "A, I, M, \xE2\x80\xA2"};
    append_csv_record(text, std::span<const std::string>(f));
  }
  // Binary mode keeps the record line endings as built. The temporary stream closes at the end of
  // the statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Tables {
  std::filesystem::path dir, reference, custom;
  Tables() {
    // mkdtemp replaces the X characters in place, hence a writable string rather than a literal.
    std::string tmpl = (std::filesystem::temp_directory_path() / "orvan_bench_XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    reference = dir / "Bulk_Material_Table.csv";
    custom = dir / "Custom_Bulk_Materials.csv";
    write_table(reference, REFERENCE_ROWS, 0, true);
    // Custom rows partly repeat reference names, as user copies of listed materials do.
    write_table(custom, CUSTOM_ROWS, REFERENCE_ROWS - CUSTOM_ROWS / 2, false);
  }
  // The error_code overload reports a failed removal through ec instead of throwing out of the
  // destructor.
  ~Tables() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// The files are written on the first call, shared by both benchmarks and removed at program exit.
// Callers fetch them before their timed loops.
const Tables& tables() {
  static const Tables t;
  return t;
}

void BM_Load110kRows(benchmark::State& state) {
  const Tables& t = tables();
  std::optional<MaterialLoadResult> r;
  for (auto _ : state) {
    // Freeing the previous list is not part of loading; the program loads once.
    state.PauseTiming();
    r.reset();
    state.ResumeTiming();
    r = load_material_database(t.reference, t.custom);
    // Repeated names must stay separate records, otherwise the count falls short of the sum and
    // the run is reported as an error.
    if (!r->reference_database_available || r->database.size() != REFERENCE_ROWS + CUSTOM_ROWS)
      state.SkipWithError("table did not load completely");
    benchmark::DoNotOptimize(*r);
  }
  state.SetItemsProcessed(state.iterations() * (REFERENCE_ROWS + CUSTOM_ROWS));
}
BENCHMARK(BM_Load110kRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One iteration = 100,000 lookups of typed text (other case, blanks), a fifth of them misses.
void BM_Lookup100k(benchmark::State& state) {
  const MaterialDatabase db = load_material_database(tables().reference, tables().custom).database;
  std::vector<std::string> typed;
  for (int i = 0; i < 100'000; ++i) {
    // 7919 is prime and does not divide 110,000, so the 100,000 picks are distinct records
    // scattered over the list; i = 14 gives 110,866 % 110,000 = 866.
    const MaterialRecord& r = db.records()[(static_cast<std::size_t>(i) * 7919) % db.size()];
    std::string s = (i % 5 == 4) ? r.name : r.display_name;  // bare names of duplicates miss
    if (i % 2) s = fmt::format("  {} ", s);
    // Only ASCII letters change, so UTF-8 bytes of accented letters stay intact. Multiples of 3
    // are raised and odd ones padded; i = 3 gets both.
    if (i % 3 == 0)
      for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    typed.push_back(std::move(s));
  }
  std::size_t found = 0;
  for (auto _ : state) {
    for (const std::string& s : typed) found += db.find(s) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(typed.size()));
  // The rate divides the total lookups by the elapsed time and the inversion turns that into
  // seconds per lookup: 100,000 lookups in 10 ms show as 100n.
  state.counters["ns_per_lookup"] =
      benchmark::Counter(static_cast<double>(state.iterations() * typed.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Lookup100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
