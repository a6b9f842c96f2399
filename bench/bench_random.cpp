// The random-action test's speed: actions per second with the check after every action
// (save, reopen in a fresh program, compare report and document), and what one action
// costs on its own. Prints a table.
//   bench_random [--actions N] [--seed S]    (default 20,000 actions, seed 1)
// For instruction counts: valgrind --tool=callgrind bench_random --actions 2000, divided by
// the actions the table reports.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "../tests/core/random/action_driver.h"

int main(int argc, char** argv) {
  std::uint64_t actions = 20000;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--actions") == 0) actions = std::strtoull(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  const auto t0 = std::chrono::steady_clock::now();
  orvan::test::ActionDriver driver;
  const auto t1 = std::chrono::steady_clock::now();
  std::mt19937_64 random(seed);
  std::uint64_t sequences = 0, failures = 0;
  while (driver.actions_run() < actions) {
    ++sequences;
    if (driver.run_random(random, 40).second) ++failures;
  }
  const auto t2 = std::chrono::steady_clock::now();
  const double setup = std::chrono::duration<double>(t1 - t0).count();
  const double run = std::chrono::duration<double>(t2 - t1).count();
  const double n = static_cast<double>(driver.actions_run());
  std::printf("%-34s %12s\n", "measure", "value");
  std::printf("%-34s %12.3f\n", "set-up (programs, start designs) s", setup);
  std::printf("%-34s %12llu\n", "sequences", static_cast<unsigned long long>(sequences));
  std::printf("%-34s %12llu\n", "actions", static_cast<unsigned long long>(driver.actions_run()));
  std::printf("%-34s %12llu\n", "failing sequences", static_cast<unsigned long long>(failures));
  std::printf("%-34s %12.3f\n", "run s", run);
  std::printf("%-34s %12.0f\n", "actions per second", n / run);
  std::printf("%-34s %12.1f\n", "microseconds per action", run / n * 1e6);
  return failures == 0 ? 0 : 1;
}
