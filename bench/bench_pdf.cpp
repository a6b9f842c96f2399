// The PDF report of a completed design: building the report document from the model, laying
// it out and rendering the PDF, writing the file. Goal: the whole export under 150 ms on
// the development machine. The first export also loads the fonts; it is shown apart. Long
// texts (1 MiB of notes, a 10 KiB project name, a 1 MiB material name): under 5 s.

#include <fmt/format.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/base/atomic_file.h"
#include "core/design/design_file.h"
#include "core/design/design_session.h"
#include "pdf/pdf_report_writer.h"
#include "pdf/pdf_runtime.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Times {
  std::vector<double> document, render, write, total;
  std::size_t bytes = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}
double worst(const std::vector<double>& v) {
  return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// One export as the header button does it, timed by part.
void export_once(orvan::ScrewConveyorApp& app, const fs::path& target, Times& t) {
  const auto start = Clock::now();
  const orvan::ReportDocument doc = app.build_report_document();
  t.document.push_back(ms_since(start));
  const auto render_start = Clock::now();
  const orvan::RenderedReport pdf = orvan::pdf::PdfReportWriter().render(doc);
  t.render.push_back(ms_since(render_start));
  const auto write_start = Clock::now();
  orvan::write_file_atomically(target, pdf.bytes);
  t.write.push_back(ms_since(write_start));
  t.total.push_back(ms_since(start));
  t.bytes = pdf.bytes.size();
}

}  // namespace

int main() {
  const auto gui = orvan::pdf::start_gui_without_window();
  const fs::path dir = fs::temp_directory_path() / fmt::format("orvan_bench_pdf_{}", getpid());
  fs::create_directories(dir);
  const orvan::StartupOptions options = bench::shipped_table_options(dir);
  orvan::ScrewConveyorApp app(options);

  const fs::path example =
      fs::path(ORVAN_SOURCE_DIR) / "tests/core/design/data/example_design.json";
  const orvan::DesignReadResult read = orvan::read_design_file(example);
  if (!std::holds_alternative<orvan::DesignDocument>(read)) {
    fmt::print("cannot read {}\n", example.string());
    return 1;
  }
  orvan::DesignDocument metric = std::get<orvan::DesignDocument>(read);
  orvan::DesignDocument imperial = metric;
  imperial.language = "pt";
  imperial.unit_system = "imperial";

  fmt::print("{:<62} {:>9} {:>9} {:>9} {:>9} {:>9} {:>8}\n", "README example design, ms",
             "document", "layout", "write", "total", "worst", "kB");
  constexpr int RUNS = 30;
  bool first = true;
  for (const auto& [name, doc] : {std::pair{"completed, metric, English, A4", &metric},
                                  std::pair{"imperial, Portuguese, Letter", &imperial}}) {
    orvan::replay_design(app, *doc);
    // In imperial units the same conveyor's coupling fails at Step 4: fewer pages.
    const int stop = orvan::design_stop_step(app);
    const std::string label =
        stop > 5 ? std::string(name) : fmt::format("{}, stops at Step {}", name, stop);
    const fs::path target = dir / "report.pdf";
    if (first) {
      Times cold;
      export_once(app, target, cold);
      fmt::print("{:<62} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f} {:>9} {:>8.1f}\n",
                 "first export (fonts load)", cold.document[0], cold.render[0], cold.write[0],
                 cold.total[0], "", cold.bytes / 1024.0);
      first = false;
    }
    Times t;
    for (int i = 0; i < RUNS; ++i) export_once(app, target, t);
    fmt::print("{:<62} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f} {:>8.1f}\n",
               fmt::format("{} (median of {})", label, RUNS), median(t.document), median(t.render),
               median(t.write), median(t.total), worst(t.total), t.bytes / 1024.0);
  }
  // Long texts: shown elided in the title block and the cells, notes flowing as paragraphs.
  // The time must grow with the text's length, not with its square.
  orvan::DesignDocument long_notes = metric;
  long_notes.project.name = std::string(10 * 1024, 'N');
  std::string notes;
  while (notes.size() < 1024 * 1024) notes += "Preliminary sizing for the budget quotation. ";
  long_notes.project.notes = notes;
  orvan::DesignDocument long_material = metric;
  long_material.step1.material_name = std::string(1024 * 1024, 'M');
  long_material.step1.from_table = false;
  for (const auto& [name, doc] : {std::pair{"1 MiB of notes, 10 KiB project name", &long_notes},
                                  std::pair{"1 MiB material name", &long_material}}) {
    orvan::replay_design(app, *doc);
    constexpr int LONG_RUNS = 3;
    Times t;
    for (int i = 0; i < LONG_RUNS; ++i) export_once(app, dir / "long.pdf", t);
    fmt::print("{:<62} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f} {:>8.1f}\n",
               fmt::format("{} (median of {})", name, LONG_RUNS), median(t.document),
               median(t.render), median(t.write), median(t.total), worst(t.total),
               t.bytes / 1024.0);
  }
  fmt::print("goal: a completed design's total under 150 ms; the long texts' under 5 s\n");
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
