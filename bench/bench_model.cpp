// Latency of the application model: start-up with a large reference table, one Step 1
// change, a language switch, one keystroke of the material-list filter, the report text
// and the whole chain from a Step 1 edit to Step 5 validated.
// Goals: start-up < 60 ms, change < 0.2 ms, language switch < 5 ms, keystroke < 10 ms,
// report < 100 µs, chain < 50 µs.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "core/app/screw_conveyor_app.h"
#include "core/materials/material_record.h"

namespace {

namespace fs = std::filesystem;

// Program, working and home folders of one benchmark, removed at exit.
class Sandbox {
 public:
  explicit Sandbox(int rows) {
    std::string tmpl = (fs::temp_directory_path() / "orvan_bench_XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) root_ = made;
    fs::create_directories(root_ / "program");
    fs::create_directories(root_ / "working");
    fs::create_directories(root_ / "home");
    write_table(rows);
  }
  ~Sandbox() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  orvan::StartupOptions options() const {
    orvan::StartupOptions o;
    o.environment.platform = orvan::Platform::other;
    o.environment.home = root_ / "home";
    o.environment.variables = {{"HOME", (root_ / "home").string()},
                               {"XDG_DATA_HOME", (root_ / "home" / "xdg").string()}};
    o.program_dir = root_ / "program";
    o.working_dir = root_ / "working";
    o.user_data_dir = root_ / "home" / "data";
    return o;
  }

 private:
  // Realistic rows: a few dozen base names with variants, so that duplicates get
  // qualifiers, every column filled.
  void write_table(int rows) const {
    static const char* const BASES[] = {"Cement",   "Clay",    "Coal",   "Sand",    "Gravel",
                                        "Lime",     "Alumina", "Barley", "Salt",    "Sugar",
                                        "Ash",      "Coke",    "Gypsum", "Flour",   "Malt",
                                        "Potash",   "Soda",    "Starch", "Sulphur", "Zinc ore",
                                        "Ölkuchen", "Açúcar",  "Straße", "Fly ash", "Borax"};
    std::ofstream out(root_ / "program" / "Bulk_Material_Table.csv", std::ios::binary);
    out << "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < orvan::CSV_COLUMNS.size(); ++i)
      out << (i ? "," : "") << orvan::CSV_COLUMNS[i];
    out << "\r\n";
    const std::size_t n_bases = std::size(BASES);
    for (int i = 0; i < rows; ++i) {
      const std::string name =
          fmt::format("{}, grade {}", BASES[static_cast<std::size_t>(i) % n_bases],
                      i / static_cast<int>(n_bases));
      const int mm = 1 + i % 60;
      out << '"' << name << "\"," << mm / 25.4 << ',' << mm << ',' << 40 + i % 50 << ','
          << 60 + i % 50 << ',' << (40 + i % 50) * 16.0185 << ',' << (60 + i % 50) * 16.0185 << ','
          << (i % 2 ? "30A" : "45") << ',' << "1.0-1.4,B3,II,I,III,\"A, F\"\r\n";
    }
  }

  fs::path root_;
};

void BM_Startup(benchmark::State& state) {
  Sandbox box(static_cast<int>(state.range(0)));
  const orvan::StartupOptions options = box.options();
  for (auto _ : state) {
    orvan::ScrewConveyorApp app(options, nullptr);
    benchmark::DoNotOptimize(app.materials().size());
  }
  state.SetLabel("rows in the reference table");
}
BENCHMARK(BM_Startup)->Arg(5000)->Unit(benchmark::kMillisecond);

// Start-up with the reference table the program ships.
void BM_StartupShippedTable(benchmark::State& state) {
  Sandbox box(0);
  const orvan::StartupOptions options = box.options();
  fs::copy_file(ORVAN_SOURCE_DIR "/resources/Bulk_Material_Table.csv",
                options.program_dir / "Bulk_Material_Table.csv",
                fs::copy_options::overwrite_existing);
  std::size_t rows = 0;
  for (auto _ : state) {
    orvan::ScrewConveyorApp app(options, nullptr);
    rows = app.materials().size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetLabel(fmt::format("{} rows in the shipped reference table", rows));
}
BENCHMARK(BM_StartupShippedTable)->Unit(benchmark::kMillisecond);

// One committed density value: the spin field's callback runs the Step 1 change
// handling (entry-mode lookup, capture, recommendations, validation, summary).
void BM_Step1Change(benchmark::State& state) {
  Sandbox box(5000);
  orvan::ScrewConveyorApp app(box.options(), nullptr);
  app.step1.view_fields().material_combo.set_text("Cement, grade 3");
  app.step1.load_selected_material();
  double value = 1000.0;
  for (auto _ : state) {
    value = value == 1000.0 ? 1100.0 : 1000.0;
    app.step1.view_fields().density_design_spin.set_value(value);
  }
  benchmark::DoNotOptimize(app.state().step1.internal_density_design_kg_m3);
}
BENCHMARK(BM_Step1Change)->Unit(benchmark::kMicrosecond);

void BM_LanguageSwitch(benchmark::State& state) {
  Sandbox box(5000);
  orvan::ScrewConveyorApp app(box.options(), nullptr);
  app.step1.view_fields().material_combo.set_text("Clay, grade 7");
  app.step1.load_selected_material();
  bool pt = false;
  for (auto _ : state) {
    pt = !pt;
    app.set_language(pt ? "pt" : "en");
  }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

// One keystroke in the material field over a 100,000-row list: the list is rebuilt
// from the typed text.
void BM_FilterKeystroke(benchmark::State& state) {
  static const char* const TERMS[] = {"", "c", "cement, grade 12", "zzz"};
  // Built once for the four cases; destroyed (app first) at exit.
  static std::unique_ptr<Sandbox> box;
  static std::unique_ptr<orvan::ScrewConveyorApp> app;
  if (!app) {
    box = std::make_unique<Sandbox>(100000);
    app = std::make_unique<orvan::ScrewConveyorApp>(box->options(), nullptr);
  }
  const char* term = TERMS[state.range(0)];
  // The empty text alternates with "c", as when the user deletes the last letter and
  // types it again: every pass then really changes the list.
  const char* other = *term ? term : "c";
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    app->step1.view_fields().material_combo.set_text(flip ? term : other);
    app->step1.filter_material_list();
    benchmark::DoNotOptimize(app->step1.view_fields().material_combo.entries().size());
  }
  app->step1.view_fields().material_combo.set_text(term);
  app->step1.filter_material_list();
  state.SetLabel(fmt::format("text '{}'{}: {} entries", term, *term ? "" : " and 'c' in turn",
                             app->step1.view_fields().material_combo.entries().size()));
}
BENCHMARK(BM_FilterKeystroke)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Building the report text of a design taken through all five steps (goal < 100 µs).
void BM_BuildReport(benchmark::State& state) {
  Sandbox box(5000);
  orvan::ScrewConveyorApp app(box.options(), nullptr);
  app.step1.view_fields().material_combo.set_text("Sand, grade 0");
  app.step1.load_selected_material();
  app.step1.on_special_review_changed(true);
  app.go_to_step2();
  app.step2.view_fields().required_capacity_spin.set_value(20.0);
  app.step2.view_fields().conveyor_length_spin.set_value(10.0);
  bench::accept_steps_2_to_5(app);
  app.complete_step5();
  int completed = 0;
  while (completed < 5 && app.state().completed(completed + 1)) ++completed;
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = app.build_report_text();
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel(fmt::format("{} steps completed, {} bytes", completed, size));
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);

// The whole chain after a Step 1 edit (goal < 50 µs): the design density changes (which
// locks Steps 2 to 5), then each later step is reached again, recalculated, reviewed and
// validated, up to Step 5 validated, as an engineer clicking through would.
void BM_ChainStep1EditToStep5(benchmark::State& state) {
  Sandbox box(5000);
  orvan::ScrewConveyorApp app(box.options(), nullptr);
  app.step1.view_fields().material_combo.set_text("Sand, grade 0");
  app.step1.load_selected_material();
  app.step1.on_special_review_changed(true);
  app.go_to_step2();
  app.step2.view_fields().required_capacity_spin.set_value(20.0);
  app.step2.view_fields().conveyor_length_spin.set_value(10.0);
  bool flip = false;
  bool valid = true;
  for (auto _ : state) {
    flip = !flip;
    app.step1.view_fields().density_design_spin.set_value(flip ? 1500.0 : 1520.0);
    app.go_to_step2();
    bench::accept_steps_2_to_5(app);
    valid = valid && app.step5.validate();
  }
  state.SetLabel(valid ? "Step 5 validated every time" : "Step 5 NOT validated");
}
BENCHMARK(BM_ChainStep1EditToStep5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
