// The batch program's throughput: 10,000 designs in one JSON-lines file through one reused
// model, as `orvan-batch --json` runs them. Prints designs per second (goal: over 20,000 on
// the development machine) for the in-process runner and for the built program.
// `bench_batch DIR` also leaves the designs in DIR/designs.jsonl, to run other builds on.
// The built program's peak memory is shown for each run, and for 200,000 lines on standard
// input (goal: under 100 MB however many lines; the input is read as a stream).

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
  app.step1.view_fields().material_combo.set_text("Cement, Portland");
  app.step1.load_selected_material();
  app.step1.on_special_review_changed(true);
  app.go_to_step2();
  app.step2.view_fields().required_capacity_spin.set_value(20.0);
  app.step2.view_fields().conveyor_length_spin.set_value(10.0);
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
    d.step2->internal_required_mass_kg_h = 5000.0 + 37.0 * (i % 500);
    d.step2->internal_conveyor_length_m = 5.0 + 0.25 * (i % 40);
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
// The process's peak resident size so far (its own, from /proc), in MiB. The system's
// figure for a finished child also counts the parent's memory it was forked from.
double peak_mib(pid_t pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024.0;  // kB
  return 0;
}

struct ProcessRun {
  double seconds = -1;  // negative: it could not run
  double peak_mib = 0;
};

// Runs orvan-batch with `args`, standard output into `out`; with `input`, `copies` times
// it is fed to its standard input through a pipe (nothing on disk). The peak is read while
// it runs, at every write and every few milliseconds until it ends.
ProcessRun run_batch(std::vector<std::string> args, const fs::path& out,
                     const std::string* input = nullptr, int copies = 0) {
  int pipe_fds[2] = {-1, -1};
  if (input != nullptr && ::pipe(pipe_fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input != nullptr) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  }
  const std::string out_path = out.string();
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The stopped designs are named on standard error, one line each: not among the figures.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string exe = ORVAN_BATCH_EXE;
  std::vector<char*> argv{exe.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (input != nullptr) ::close(pipe_fds[0]);
  if (spawned != 0) {
    if (input != nullptr) ::close(pipe_fds[1]);
    return {};
  }
  ProcessRun run;
  if (input != nullptr) {
    const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
    for (int i = 0; i < copies; ++i) {
      std::string_view left = *input;
      while (!left.empty()) {
        const ssize_t put =
            ::write(pipe_fds[1], left.data(), std::min<std::size_t>(left.size(), 1 << 20));
        if (put <= 0) break;
        left.remove_prefix(static_cast<std::size_t>(put));
        run.peak_mib = std::max(run.peak_mib, peak_mib(pid));
      }
    }
    ::close(pipe_fds[1]);
    std::signal(SIGPIPE, old_handler);
  }
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    run.peak_mib = std::max(run.peak_mib, peak_mib(pid));
    ::usleep(5000);
  }
  run.seconds = seconds_since(start);
  return run;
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
    for (int run = 1; run <= 3; ++run) {
      const ProcessRun r = run_batch({"--json", file.string()}, dir / "out.jsonl");
      if (r.seconds < 0) {
        fmt::print("could not run {}\n", ORVAN_BATCH_EXE);
        break;
      }
      row(fmt::format("orvan-batch --json FILE (whole process) #{}", run), r.seconds, DESIGNS,
          r.peak_mib);
    }
    constexpr int COPIES = 20;  // 200,000 lines
    const ProcessRun r = run_batch({"--json"}, "/dev/null", &lines, COPIES);
    if (r.seconds < 0)
      fmt::print("could not run {}\n", ORVAN_BATCH_EXE);
    else
      row("orvan-batch --json < 200,000 lines (stdin)", r.seconds, DESIGNS * COPIES, r.peak_mib);
  }
#endif
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
