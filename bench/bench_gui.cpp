// Latency of the real main window, offscreen: start-up to the window shown, one Step 1
// edit (a density typed and confirmed) to the widgets redrawn, a language switch with
// every caption redrawn, undo and redo on a completed design, and the resident memory
// after start-up; then the material table
// window and drop-down over a generated table of 100,000 rows (`--materials N` runs only
// that part, with N rows). Prints a table.
//
// The start-up is measured in child processes (this program started again with
// --startup-child), from just before the child is started to the moment its window has
// been shown and painted, so program loading is included.

#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/i18n/options.h"
#include "gui/ui/main_window.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "material_table_bench.h"

namespace {

using Clock = std::chrono::steady_clock;

double monotonic_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double resident_mb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1.0;
}

struct Stats {
  double median = 0, max = 0;
};

Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.back()};
}

orvan::StartupOptions bench_options(const QTemporaryDir& dir) {
  namespace fs = std::filesystem;
  const fs::path root = dir.path().toStdString();
  orvan::StartupOptions options;
  options.environment = orvan::Environment{};
  options.environment.home = root;
  options.resource_dir = fs::path(ORVAN_SOURCE_DIR) / "resources";
  options.program_dir = root;
  options.working_dir = root;
  options.user_data_dir = root / "user";
  return options;
}

void send_key(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Every child ends the same way: its window at the program's start size is shown and
// painted in full once, then the monotonic time and the resident memory go to the parent and
// the child leaves (the teardown is not part of the start-up).
[[noreturn]] void show_paint_and_report(QWidget& window) {
  window.resize(orvan::MainWindow::START_WIDTH, orvan::MainWindow::START_HEIGHT);
  window.show();
  QApplication::processEvents();
  window.grab();  // the first full paint
  std::printf("%.3f %.1f\n", monotonic_ms(), resident_mb());
  std::fflush(stdout);
  std::_Exit(0);
}

// The child: build everything, show, paint, report.
int startup_child(int argc, char** argv) {
  QApplication application(argc, argv);
  orvan::apply_orvan_theme(application);
  QTemporaryDir dir;
  orvan::ScrewConveyorApp app(bench_options(dir));
  orvan::MainWindow window(app);
  show_paint_and_report(window);
}

// The baseline: an empty Qt window of the same size. What the program adds to start-up is
// measured against it.
int empty_child(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  show_paint_and_report(window);
}

// What any themed window with text pays on top of the empty one: the font set-up and the
// first glyphs. No screen of the program can start faster than this.
int label_child(int argc, char** argv) {
  QApplication application(argc, argv);
  orvan::apply_orvan_theme(application);
  QLabel window(QStringLiteral("Screw conveyor"));
  show_paint_and_report(window);
}

// Start-up times of `runs` children started with `mode`.
Stats measure_startup(const char* self, const char* mode, int runs, double& rss_mb) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    int pipe_fd[2];
    if (pipe(pipe_fd) != 0) break;
    const double start = monotonic_ms();
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(pipe_fd[1], STDOUT_FILENO);
      close(pipe_fd[0]);
      execl(self, self, mode, static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    close(pipe_fd[1]);
    char buffer[128] = {};
    const ssize_t n = read(pipe_fd[0], buffer, sizeof buffer - 1);
    close(pipe_fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double shown = 0, rss = 0;
    if (n > 0 && std::sscanf(buffer, "%lf %lf", &shown, &rss) == 2) {
      times.push_back(shown - start);
      rss_mb = rss;
    }
  }
  if (times.empty()) times.push_back(-1);
  return stats(times);
}

}  // namespace

// Every process of the bench draws on a desktop's 1920 × 1080 screen, as the engineer's
// window does; the offscreen platform's own 800 × 600 screen would make the main window fit
// itself to it. The children inherit the setting (and the scratch settings file).
void use_desktop_screen() {
  if (qEnvironmentVariableIsSet("ORVAN_BENCH_SCREEN")) return;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orvan-bench-gui-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "screens.json")
      << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080, )"
      << R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (dir / "screens.json").string()).c_str());
  qputenv("ORVAN_SETTINGS_FILE", (dir / "settings.ini").string().c_str());
  qputenv("ORVAN_BENCH_SCREEN", dir.string().c_str());
  // The process that made the folder removes it when it ends.
  static const struct Remove {
    std::filesystem::path dir;
    ~Remove() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  } remove{dir};
}

int main(int argc, char** argv) {
  use_desktop_screen();
  if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0) return startup_child(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--empty-child") == 0) return empty_child(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--label-child") == 0) return label_child(argc, argv);
  if (argc > 2 && std::strcmp(argv[1], "--materials") == 0) {
    QApplication application(argc, argv);
    orvan::apply_orvan_theme(application);
    material_bench::run(std::atoi(argv[2]), resident_mb);
    return 0;
  }

  // Program and baseline in turn, so that both see the same machine load.
  double child_rss = 0, empty_rss = 0, label_rss = 0;
  std::vector<double> program_runs, empty_runs, label_runs;
  for (int i = 0; i < 9; ++i) {
    program_runs.push_back(measure_startup(argv[0], "--startup-child", 1, child_rss).median);
    empty_runs.push_back(measure_startup(argv[0], "--empty-child", 1, empty_rss).median);
    label_runs.push_back(measure_startup(argv[0], "--label-child", 1, label_rss).median);
  }
  const Stats startup = stats(program_runs);
  const Stats empty = stats(empty_runs);
  const Stats label = stats(label_runs);

  // In-process measurements on one window.
  // The start-up again in this process, phase by phase, to show where its time goes.
  const auto t0 = Clock::now();
  std::vector<std::pair<const char*, double>> phases;
  auto phase_mark = t0;
  auto phase = [&phases, &phase_mark](const char* name) {
    const auto now = Clock::now();
    phases.emplace_back(name, std::chrono::duration<double, std::milli>(now - phase_mark).count());
    phase_mark = now;
  };
  QApplication application(argc, argv);
  phase("  QApplication");
  orvan::apply_orvan_theme(application);
  phase("  theme");
  QTemporaryDir dir;
  auto app = std::make_unique<orvan::ScrewConveyorApp>(bench_options(dir));
  phase("  model start-up (reference table)");
  orvan::MainWindow window(*app);
  window.resize(orvan::MainWindow::START_WIDTH, orvan::MainWindow::START_HEIGHT);
  phase("  main window built");
  window.show();
  QApplication::processEvents();
  phase("  shown (polish, layout)");
  window.grab();
  phase("  first paint");
  const double in_process_start = ms_since(t0);
  const double rss = resident_mb();

  // One Step 1 edit: type the design density (the summary follows it), press Return; timed from the
  // key press of Return to the model updated and every moved widget redrawn (the handler runs
  // synchronously).
  auto* spin = window.findChild<orvan::SmartSpinbox*>(QStringLiteral("density_design_spin"));
  QLineEdit* entry = spin->entry();
  entry->setFocus();
  std::vector<double> edits;
  for (int i = 0; i < 41; ++i) {
    entry->selectAll();
    const QString value = QString::number(1000 + i);
    for (QChar c : value) send_key(entry, Qt::Key_0 + (c.unicode() - '0'), QString(c));
    const auto start = Clock::now();
    send_key(entry, Qt::Key_Return);
    edits.push_back(ms_since(start));
  }
  const bool edit_ok =
      entry->text() == QStringLiteral("1040.0") &&
      QString::fromStdString(app->step1.view_fields().summary.text()).contains("1040.0");
  // ... and the same edit including the repaint of the whole window.
  std::vector<double> edits_painted;
  for (int i = 0; i < 11; ++i) {
    entry->selectAll();
    const QString value = QString::number(900 + i);
    for (QChar c : value) send_key(entry, Qt::Key_0 + (c.unicode() - '0'), QString(c));
    const auto start = Clock::now();
    send_key(entry, Qt::Key_Return);
    window.grab();
    edits_painted.push_back(ms_since(start));
  }

  // Language switches, alternating; each redraws every caption, list and row.
  auto* pt = window.findChild<QPushButton*>(QStringLiteral("lang_pt"));
  auto* en = window.findChild<QPushButton*>(QStringLiteral("lang_en"));
  std::vector<double> switches;
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    (i % 2 == 0 ? pt : en)->click();
    switches.push_back(ms_since(start));
  }
  // ... and the same switch including the repaint of the whole window.
  std::vector<double> painted;
  for (int i = 0; i < 10; ++i) {
    const auto start = Clock::now();
    (i % 2 == 0 ? pt : en)->click();
    window.grab();
    painted.push_back(ms_since(start));
  }

  // Steps 2 and 3 on screen: Step 1 accepted (the window built every tab), then an edit of
  // the operating speed, of the inclination and of the Step 3 bearing, each to the widgets
  // redrawn and the whole window repainted; then language switches with all tabs built.
  window.build_all_pages();
  orvan::ViewContext& ctx = window.context();
  // No message box may wait for a click here: the model answers silently instead.
  app->set_prompts(nullptr);
  ctx.run([&app] {
    app->set_language("en");
    app->step1.view_fields().material_combo.set_text("Adipic Acid");
    app->step1.load_selected_material();
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
    app->step2.view_fields().required_capacity_spin.set_value(10.0);
    app->step2.view_fields().conveyor_length_spin.set_value(10.0);
    app->step2.on_review_toggled(true);
    app->go_to_step3();
  });
  window.grab();
  const bool later_ok = app->state().step2_completed;
  auto timed_edits = [&window, &ctx](int runs, const std::function<void(int)>& edit) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
      const auto start = Clock::now();
      ctx.run([&edit, i] { edit(i); });
      window.grab();
      times.push_back(ms_since(start));
    }
    return stats(times);
  };
  ctx.run([&app] { app->select_tab(1); });
  const Stats speed_edit = timed_edits(
      11, [&app](int i) { app->step2.view_fields().operating_rpm_spin.set_value(60.0 + i % 2); });
  const Stats incline_edit = timed_edits(11, [&app](int i) {
    app->step2.view_fields().inclination_spin.set_value(i % 2 ? 10.0 : 20.0);
  });
  // A Step 2 edit locked Step 3: level the conveyor again, accept Step 2 and go on, as the
  // engineer would.
  ctx.run([&app] {
    app->step2.view_fields().inclination_spin.set_value(0.0);
    app->step2.on_review_toggled(true);
    app->go_to_step3();
  });
  const Stats bearing_edit = timed_edits(11, [&app](int i) {
    app->step3.on_bearing_selected(i % 2 ? orvan::option::Bearing::none
                                         : orvan::option::Bearing::bronze);
  });
  // Step 4: the bolt grade and the section count.
  ctx.run([&app] {
    app->step3.on_review_toggled(true);
    app->go_to_step4();
  });
  const bool step4_ok = app->selected_tab() == 3;
  const Stats bolt_edit = timed_edits(11, [&app](int i) {
    app->step4.on_bolt_grade_selected(
        *orvan::option_at<orvan::option::BoltGrade>(static_cast<std::size_t>(i % 2)));
  });
  const Stats sections_edit = timed_edits(
      11, [&app](int i) { app->step4.view_fields().section_count_spin.set_value(2 + i % 2); });
  // Step 5: the unsupported span and the two temperatures.
  ctx.run([&app] {
    app->step4.on_review_toggled(true);
    app->go_to_step5();
  });
  const bool step5_ok = app->selected_tab() == 4;
  const Stats span_edit = timed_edits(
      11, [&app](int i) { app->step5.view_fields().span_spin.set_value(i % 2 ? 2.5 : 3.0); });
  const Stats temperature_edit = timed_edits(11, [&app](int i) {
    app->step5.view_fields().lower_temp_spin.set_value(i % 2 ? 10.0 : 15.0);
    app->step5.view_fields().upper_temp_spin.set_value(i % 2 ? 60.0 : 80.0);
  });
  // Undo and redo on the completed design: one change after completion, undone and redone
  // in turn, each to the whole window repainted.
  ctx.run([&app] {
    // The temperature edits left an expansion with no allowance for it: level them first.
    app->step5.view_fields().lower_temp_spin.set_value(20.0);
    app->step5.view_fields().upper_temp_spin.set_value(20.0);
    app->step5.on_wear_review_toggled(true);
    app->step5.on_review_toggled(true);
    app->complete_step5();
  });
  const bool completed_ok = app->state().step5.completed;
  ctx.run([&app] { app->step5.view_fields().span_spin.set_value(2.0); });
  std::vector<double> undo_times, redo_times;
  for (int i = 0; i < 11; ++i) {
    auto start = Clock::now();
    window.undo();
    window.grab();
    undo_times.push_back(ms_since(start));
    start = Clock::now();
    window.redo();
    window.grab();
    redo_times.push_back(ms_since(start));
  }
  const Stats undo_paint = stats(undo_times);
  const Stats redo_paint = stats(redo_times);
  std::vector<double> all_tabs_switches;
  for (int i = 0; i < 10; ++i) {
    const auto start = Clock::now();
    (i % 2 == 0 ? pt : en)->click();
    window.grab();
    all_tabs_switches.push_back(ms_since(start));
  }
  const Stats all_tabs_lang = stats(all_tabs_switches);

  const Stats edit = stats(edits);
  const Stats edit_paint = stats(edits_painted);
  const Stats lang = stats(switches);
  const Stats lang_paint = stats(painted);
  std::printf("%-52s %10s %10s %10s\n", "measure (offscreen)", "median", "max", "goal");
  // One timed row: median and maximum in milliseconds, and the goal.
  const auto print_ms = [](const char* what, const Stats& s, const char* goal) {
    std::printf("%-52s %7.2f ms %7.2f ms %10s\n", what, s.median, s.max, goal);
  };
  std::printf("%-52s %7.1f ms %7.1f ms %10s\n", "start-up: process start -> window shown+painted",
              startup.median, startup.max, "< 400 ms");
  std::printf("%-52s %7.1f ms %7.1f ms %10s\n", "baseline: empty Qt window shown+painted",
              empty.median, empty.max, "");
  std::printf("%-52s %7.2f x  %10s %10s\n", "start-up / baseline (medians)",
              startup.median / empty.median, "", "<= 1.5 x");
  std::printf("%-52s %7.1f ms %7.1f ms %10s\n", "floor: themed one-label window shown+painted",
              label.median, label.max, "");
  std::printf("%-52s %7.2f x  %10s %10s\n", "floor / baseline (medians)",
              label.median / empty.median, "", "");
  std::printf("%-52s %7.1f ms %10s %10s\n", "start-up in process: QApplication -> painted",
              in_process_start, "", "");
  for (const auto& [name, ms] : phases) std::printf("%-52s %7.1f ms\n", name, ms);
  print_ms("Step 1 edit: design density + Return -> redrawn", edit, "< 16 ms");
  print_ms("Step 1 edit incl. full repaint", edit_paint, "");
  print_ms("language switch -> all re-captioned", lang, "< 50 ms");
  print_ms("language switch incl. full repaint", lang_paint, "");
  print_ms("Step 2 operating speed edit incl. repaint", speed_edit, "< 16 ms");
  print_ms("Step 2 inclination edit incl. repaint", incline_edit, "< 16 ms");
  print_ms("Step 3 bearing pick incl. repaint", bearing_edit, "< 16 ms");
  print_ms("Step 4 bolt grade pick incl. repaint", bolt_edit, "< 16 ms");
  print_ms("Step 4 section count edit incl. repaint", sections_edit, "< 16 ms");
  print_ms("Step 5 span edit incl. repaint", span_edit, "< 16 ms");
  print_ms("Step 5 both temperatures incl. repaint", temperature_edit, "< 16 ms");
  if (!step4_ok || !step5_ok)
    std::printf("warning: Step 4 or Step 5 was not reached; their figures are on a locked tab\n");
  print_ms("undo on a completed design incl. repaint", undo_paint, "< 16 ms");
  print_ms("redo on a completed design incl. repaint", redo_paint, "< 16 ms");
  if (!completed_ok) std::printf("warning: the design was not completed before undo and redo\n");
  print_ms("language switch, all tabs built, incl. repaint", all_tabs_lang, "< 50 ms");
  if (!later_ok)
    std::printf("warning: Step 2 did not complete; Step 3 figures are on a locked tab\n");
  std::printf("%-52s %7.1f MB %10s %10s\n", "resident memory after start-up (child)", child_rss, "",
              "< 120 MB");
  std::printf("%-52s %7.1f MB %10s %10s\n", "resident memory after start-up (this process)", rss,
              "", "");
  std::printf("%-52s %7.1f MB %10s %10s\n", "resident memory: empty window", empty_rss, "", "");
  std::printf("%-52s %7.1f MB %10s %10s\n", "resident memory: themed one-label window", label_rss,
              "", "");
  if (!edit_ok)
    std::printf("warning: the edit did not reach the field (%s)\n",
                entry->text().toUtf8().constData());
  material_bench::run(100000, resident_mb);
  return 0;
}
