// The design explorer on the README example (metric and imperial) and on the same conveyor
// inclined: rows per sweep and the sweep's time (median of the runs), and a change of the
// duty followed by a new sweep. Then the window, offscreen on a 1920 × 1080 desktop: opened
// with its table and chart painted, and a change of the duty in the main window re-swept
// and repainted. Goals: sweep under 20 ms, window painted under 150 ms, re-sweep with
// repaint within 50 ms.
//   bench_explorer [RUNS]

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include "core/design/design_json.h"
#include "core/explorer/sweep/design_explorer.h"
#include "gui/explorer/explorer_window.h"
#include "gui/ui/main_window.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace {

// Loads the example and adapts it to one case. An inclination of 0 leaves the design's own Step 2
// values alone; a positive one also sets the tip clearance and the four incline reviews. Ends the
// program with status 2 when the document cannot be read.
orvan::DesignDocument example(const std::string& units, double inclination) {
  std::ifstream in(std::string(ORVAN_SOURCE_DIR) + "/tests/core/design/data/example_design.json");
  std::stringstream text;
  text << in.rdbuf();
  auto read = orvan::design_from_json(text.str());
  // A file that cannot be opened is not tested for separately: its text arrives here empty.
  if (!std::holds_alternative<orvan::DesignDocument>(read)) {
    fmt::print(stderr, "the example design cannot be read\n");
    std::exit(2);
  }
  orvan::DesignDocument doc = std::get<orvan::DesignDocument>(read);
  // Only the unit system changes. The stored internal quantities stay the same, so the metric and
  // imperial cases carry the same duty.
  doc.unit_system = units;
  if (inclination > 0 && doc.step2) {
    doc.step2->inclination_deg = inclination;
    doc.step2->internal_tip_clearance_mm = 10.0;
    doc.step2->incline_close_review = doc.step2->incline_hanger_review = true;
    doc.step2->incline_buildup_review = doc.step2->incline_manufacturer_review = true;
  }
  return doc;
}

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Takes a copy, so the caller's order is kept. The list must not be empty, which main ensures with
// at least one run. For an even count it gives the upper middle value: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

// The window's figures: opening it painted, then a duty change re-swept and repainted.
void window_figures(int argc, char** argv, int runs, const orvan::DesignDocument& doc) {
  // Declared first so that it is destroyed last: the folder outlasts the application, model and
  // window that are pointed at it.
  QTemporaryDir scratch;
  const QString config = scratch.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly))
    file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                 "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  // Both variables must be set before the QApplication is built, since it chooses its platform and
  // reads the screen file while starting.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  qputenv("ORVAN_SETTINGS_FILE", scratch.filePath(QStringLiteral("settings.ini")).toLocal8Bit());
  QApplication application(argc, argv);
  orvan::apply_orvan_theme(application);
  orvan::StartupOptions options;
  options.resource_dir = std::filesystem::path(ORVAN_SOURCE_DIR) / "resources";
  options.user_data_dir = std::filesystem::path(scratch.path().toStdString()) / "user";
  orvan::ScrewConveyorApp app(options);
  orvan::MainWindow window(app);
  window.resize(orvan::MainWindow::START_WIDTH, orvan::MainWindow::START_HEIGHT);
  window.show();
  orvan::ViewContext& ctx = window.context();
  ctx.run([&] { orvan::replay_design(app, doc); });
  // Handles the events left by showing the window and replaying the design, so that they are not
  // counted in the first opening.
  QApplication::processEvents();

  std::vector<double> open_ms, change_ms;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = Clock::now();
    orvan::ExplorerWindow* explorer = orvan::show_explorer(ctx);
    explorer->resize(1280, 720);
    // grab() paints into a pixmap before it returns, so the painting falls inside the timed
    // interval without an event loop.
    explorer->grab();  // the table and the chart painted
    open_ms.push_back(ms_since(t0));
    const double capacity = app.step2.view_fields().required_capacity_spin.get_value();
    const auto t1 = Clock::now();
    ctx.run([&] {
      // Raises the capacity by 1 to 5 percent of its current value, so the steps compound: five
      // runs give about 1.16 times the start. The factor is never 1, so each run asks for a real
      // change.
      app.step2.view_fields().required_capacity_spin.set_value(capacity *
                                                               (1.0 + 0.01 * (i % 5 + 1)));
    });
    explorer->grab();
    change_ms.push_back(ms_since(t1));
    explorer->close();
    // No event loop is running to carry out posted deletions, so they are done here, between the
    // timings, before the next round opens the explorer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  fmt::print("\n{:<46} {:>10}\n", "window (README example, metric)", "median (ms)");
  fmt::print("{:<46} {:>10.1f}\n", "opened, table and chart painted", median(open_ms));
  fmt::print("{:<46} {:>10.1f}\n", "duty changed, re-swept and repainted", median(change_ms));
}

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 and is raised to one run. The default of 15 is odd, so
  // the median is a true middle value.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  orvan::StartupOptions options;
  options.resource_dir = std::filesystem::path(ORVAN_SOURCE_DIR) / "resources";
  orvan::ScrewConveyorApp app(options);
  orvan::DesignExplorer explorer(app);

  struct Case {
    const char* name;
    orvan::DesignDocument doc;
  };
  const std::vector<Case> cases = {{"metric", example("metric", 0)},
                                   {"imperial", example("imperial", 0)},
                                   {"metric, 20° inclined", example("metric", 20)}};
  fmt::print("{:<24} {:>6} {:>9} {:>12} {:>16}\n", "design", "rows", "feasible", "sweep (ms)",
             "duty change (ms)");
  for (const Case& c : cases) {
    std::vector<orvan::ExplorerRow> rows = explorer.sweep(c.doc);  // the fresh starts made
    std::vector<double> sweep_ms, change_ms;
    for (int i = 0; i < runs; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      rows = explorer.sweep(c.doc);
      const auto t1 = std::chrono::steady_clock::now();
      // The copy is made and changed between the two timed intervals, so neither figure includes
      // it.
      orvan::DesignDocument changed = c.doc;
      // Starts from the case's own duty each time, so the change does not compound: 1 percent in
      // the first run, 7 in the seventh, then 1 again. Neighbouring runs always differ.
      changed.step2->internal_required_mass_kg_h *= 1.0 + 0.01 * (i % 7 + 1);
      const auto t2 = std::chrono::steady_clock::now();
      const std::vector<orvan::ExplorerRow> again = explorer.sweep(changed);
      const auto t3 = std::chrono::steady_clock::now();
      sweep_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      change_ms.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
      // Only a warning: the timings are still kept and printed.
      if (again.size() != rows.size()) fmt::print(stderr, "the row count moved with the duty\n");
    }
    // Counts in the last sweep of the unchanged design, so the rows and feasible figures describe
    // the case itself.
    const auto feasible =
        std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.feasible; });
    fmt::print("{:<24} {:>6} {:>9} {:>12.2f} {:>16.2f}\n", c.name, rows.size(), feasible,
               median(sweep_ms), median(change_ms));
  }
  // Runs last because it creates the QApplication; the sweeps above are timed without one. The
  // first case is the level metric design named in the window's heading.
  window_figures(argc, argv, runs, cases.front().doc);
  return 0;
}
