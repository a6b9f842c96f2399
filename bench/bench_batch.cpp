// The batch program's throughput: 10,000 designs in one JSON-lines file through one reused
// model, as `orvan-batch --json` runs them. Prints designs per second (goal: over 20,000 on
// the development machine) for the in-process runner and for the built program.
// `bench_batch DIR` also leaves the designs in DIR/designs.jsonl, to run other builds on.
// The built program's peak memory is shown for each run, and for 200,000 lines on standard
// input (goal: under 100 MB however many lines; the input is read as a stream).

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_runner.h"
#include "bench_support.h"
#include "core/design/design_json.h"
#include "core/design/design_session.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A complete design driven through the model as a user does, on the reference table.
orvan::DesignDocument base_design(orvan::ScrewConveyorApp& app) {
  app.step1.screen.material_combo.set_text("Cement, Portland");
  app.step1.load_selected_material();
  app.step1.on_special_review_changed(true);
  app.go_to_step2();
  app.step2.screen.required_capacity_spin.set_value(20.0);
  app.step2.screen.conveyor_length_spin.set_value(10.0);
  bench::accept_steps_2_to_5(app);
  app.complete_step5();
  return orvan::capture_design(app);
}

// 10,000 variations: capacity, length, units and language vary; some designs go only to
// Step 3 and stop there, as a plant's list of half-finished designs would.
std::string design_lines(const orvan::DesignDocument& base, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    orvan::DesignDocument d = base;
    d.language = i % 3 == 0 ? "pt" : "en";
    d.unit_system = i % 4 == 0 ? "imperial" : "metric";
    d.step2->required_mass_kg_h = 5000.0 + 37.0 * (i % 500);
    d.step2->length_m = 5.0 + 0.25 * (i % 40);
    if (i % 10 == 9) {
      d.step3->review = false;
      d.step4.reset();
      d.step5.reset();
    }
    out += orvan::design_to_json_line(d) + "\n";
  }
  return out;
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

#ifdef ORVAN_BATCH_EXE
// Runs orvan-batch --json with `copies` times `lines` fed to its standard input through a
// pipe (nothing on disk) and its output thrown away. Seconds and the peak resident size in
// MiB, or a negative time when it could not run.
std::pair<double, double> run_on_stdin(const std::string& lines, int copies) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {-1, 0};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string exe = ORVAN_BATCH_EXE, json = "--json";
  char* argv[] = {exe.data(), json.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    return {-1, 0};
  }
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  for (int i = 0; i < copies; ++i) {
    std::string_view left = lines;
    while (!left.empty()) {
      const ssize_t put = ::write(pipe_fds[1], left.data(), left.size());
      if (put <= 0) break;
      left.remove_prefix(static_cast<std::size_t>(put));
    }
  }
  ::close(pipe_fds[1]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  std::signal(SIGPIPE, old_handler);
  return {seconds_since(start), usage.ru_maxrss / 1024.0};  // ru_maxrss is in KiB
}
#endif

}  // namespace

int main(int argc, char** argv) {
  constexpr int DESIGNS = 10000;
  const fs::path dir = fs::temp_directory_path() / fmt::format("orvan_bench_batch_{}", getpid());
  fs::create_directories(dir);
  const orvan::StartupOptions options = bench::shipped_table_options(dir);

  std::string lines;
  {
    orvan::ScrewConveyorApp app(options);
    lines = design_lines(base_design(app), DESIGNS);
  }
  const fs::path file = dir / "designs.jsonl";
  std::ofstream(file, std::ios::binary) << lines;
  if (argc > 1) {
    const fs::path keep = fs::path(argv[1]) / "designs.jsonl";
    std::ofstream out(keep, std::ios::binary);
    out << lines;
    if (!out.flush()) fmt::print("could not write {}\n", keep.string());
  }

  fmt::print("{:<48} {:>10} {:>14} {:>12} {:>10}\n", "what", "designs", "designs/s", "µs/design",
             "peak MiB");
  auto row = [&](const std::string& what, double seconds, int designs, double peak_mib) {
    fmt::print("{:<48} {:>10} {:>14.0f} {:>12.2f} {:>10}\n", what, designs, designs / seconds,
               seconds * 1e6 / designs, peak_mib > 0 ? fmt::format("{:.1f}", peak_mib) : "");
  };

  {
    std::ostringstream out, err;
    orvan::BatchRunner runner(orvan::BatchOutput::json, out, err, options);
    const auto start = Clock::now();
    runner.run_lines(lines, "designs.jsonl");
    row("runner --json, one reused model", seconds_since(start), DESIGNS, 0);
    if (runner.counts().invalid != 0)
      fmt::print("unexpected: {} invalid\n", runner.counts().invalid);
  }
  {
    std::ostringstream out, err;
    orvan::BatchRunner runner(orvan::BatchOutput::report, out, err, options);
    const auto start = Clock::now();
    runner.run_lines(lines, "designs.jsonl");
    row("runner --report, one reused model", seconds_since(start), DESIGNS, 0);
  }
  {
    std::vector<std::string> docs;
    std::istringstream in(lines);
    for (std::string l; std::getline(in, l);) docs.push_back(l);
    const auto start = Clock::now();
    std::size_t ok = 0;
    for (const std::string& l : docs) ok += orvan::design_from_json(l).index() == 0;
    row("reading and checking the documents alone", seconds_since(start), DESIGNS, 0);
    if (ok != docs.size()) fmt::print("unexpected: {} unreadable\n", docs.size() - ok);
  }
#ifdef ORVAN_BATCH_EXE
  {
    // Three runs: this machine's speed swings from one second to the next.
    const std::string command = fmt::format("exec '{}' --json '{}' > '{}'", ORVAN_BATCH_EXE,
                                            file.string(), (dir / "out.jsonl").string());
    for (int run = 1; run <= 3; ++run) {
      const auto start = Clock::now();
      const int status = std::system(command.c_str());
      const double seconds = seconds_since(start);
      rusage usage{};
      ::getrusage(RUSAGE_CHILDREN, &usage);  // the largest child so far: these runs
      row(fmt::format("orvan-batch --json FILE (whole process) #{}", run), seconds, DESIGNS,
          usage.ru_maxrss / 1024.0);
      if (status == -1) fmt::print("could not run {}\n", ORVAN_BATCH_EXE);
    }
    constexpr int COPIES = 20;  // 200,000 lines
    const auto [seconds, peak] = run_on_stdin(lines, COPIES);
    if (seconds < 0)
      fmt::print("could not run {}\n", ORVAN_BATCH_EXE);
    else
      row("orvan-batch --json < 200,000 lines (stdin)", seconds, DESIGNS * COPIES, peak);
  }
#endif
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
