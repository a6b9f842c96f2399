// The live design equals its reopened document: random sequences of user actions, each
// followed by a save and a reopening in a fresh program, and the sequences once found
// failing, kept as regression cases.
//
// ORVAN_RANDOM_SECONDS (default 60) and ORVAN_RANDOM_ACTIONS (default 100000) bound the
// random run: it goes on until both are reached. ORVAN_RANDOM_SEED repeats a run;
// ORVAN_RANDOM_FOUND (a folder) keeps running after a failure and writes every shrunk
// failing sequence there instead of stopping at the first.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "action_driver.h"

namespace orvan::test {
namespace {

const std::filesystem::path CASES =
    std::filesystem::path(ORVAN_SOURCE_DIR) / "tests/core/random/cases";

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  return std::strtoull(v, nullptr, 10);
}

std::string failure_text(const ActionSequence& s, const ActionFailure& f) {
  return s.text() + "# fails after action " + std::to_string(f.action_index) + ": " + f.what;
}

TEST(RandomActions, KeptSequencesPass) {
  ActionDriver driver;
  std::size_t cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CASES)) {
    if (entry.path().extension() != ".txt") continue;
    ++cases;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<ActionSequence> sequence = ActionSequence::parse(text.str());
    ASSERT_TRUE(sequence) << entry.path();
    if (const std::optional<ActionFailure> f = driver.run(*sequence))
      ADD_FAILURE() << entry.path().filename() << "\n" << failure_text(*sequence, *f);
  }
  EXPECT_GT(cases, 0u);
}

// Every cause of a change of a step's results, on every start design: the later steps shown
// (and printed) are those a fresh replay of the saved document gives.
TEST(RandomActions, EveryCauseOnEveryStepKeepsLaterStepsComputed) {
  const std::vector<std::vector<std::string>> causes = {
      {"units imperial", "units metric"},
      {"units metric", "units imperial"},
      {"language pt", "language en"},
      {"press step1.next"},
      {"press step2.next"},
      {"press step3.next"},
      {"press step4.next"},
      {"press step2.recalculate"},
      {"press step4.recalculate"},
      {"press step5.recalculate"},
      {"toggle step2.review_check"},
      {"toggle step3.review_check"},
      {"toggle step4.review_check"},
      {"toggle step5.review_check"},
      {"pick step3.bearing_combo 1", "undo"},
      {"pick step3.bearing_combo 1", "undo", "redo"},
      {"type step2.required_capacity_spin 33", "undo", "units imperial", "press step2.next"},
      {"pick step3.motor_mode_combo 1", "up step3.motor_power_spin 0", "press step1.next"},
  };
  ActionDriver driver;
  for (const std::string& start : driver.start_names()) {
    for (const std::vector<std::string>& cause : causes) {
      ActionSequence sequence{start, {}};
      for (const std::string& line : cause) sequence.actions.push_back(*UserAction::parse(line));
      if (const std::optional<ActionFailure> f = driver.run(sequence))
        ADD_FAILURE() << failure_text(sequence, *f);
    }
  }
}

TEST(RandomActions, RandomSequencesKeepTheDesign) {
  ActionDriver driver;
  const std::uint64_t seconds = env_number("ORVAN_RANDOM_SECONDS", 60);
  const std::uint64_t min_actions = env_number("ORVAN_RANDOM_ACTIONS", 100000);
  const std::uint64_t seed = env_number("ORVAN_RANDOM_SEED", std::random_device{}());
  const char* found_dir = std::getenv("ORVAN_RANDOM_FOUND");
  std::mt19937_64 random(seed);
  const auto begin = std::chrono::steady_clock::now();
  const auto elapsed = [&begin] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  };
  std::uint64_t sequences = 0;
  std::map<std::string, std::size_t> found;  // first line of a failure: how often
  while (elapsed() < static_cast<double>(seconds) || driver.actions_run() < min_actions) {
    ++sequences;
    auto [sequence, failure] = driver.run_random(random, 40);
    if (!failure) continue;
    const ActionSequence shrunk = driver.shrink(sequence);
    const std::optional<ActionFailure> f = driver.run(shrunk);
    const std::string text = f ? failure_text(shrunk, *f) : failure_text(sequence, *failure);
    if (found_dir == nullptr) {
      FAIL() << "seed " << seed << ", sequence " << sequences << ", shrunk to "
             << shrunk.actions.size() << " actions:\n"
             << text;
    }
    const std::string kind = text.substr(text.find("# fails"), 200);
    const std::string headline = kind.substr(0, kind.find('\n'));
    // Failures of one kind differ in their numbers only.
    const UserAction& last = shrunk.actions.empty() ? UserAction{} : shrunk.actions.back();
    std::string kind_key = headline.substr(headline.find(':')) + last.verb + last.target;
    for (char& c : kind_key)
      if (c >= '0' && c <= '9') c = '#';
    if (found[kind_key]++ == 0) {
      std::ofstream(std::filesystem::path(found_dir) /
                    ("found-" + std::to_string(seed) + "-" + std::to_string(sequences) + ".txt"))
          << text << "\n";
      std::cout << "found after " << sequences << " sequences: " << headline << "\n";
    }
  }
  std::cout << "seed " << seed << ": " << sequences << " sequences, " << driver.actions_run()
            << " actions in " << elapsed() << " s ("
            << static_cast<double>(driver.actions_run()) / elapsed() << " actions/s)\n";
  EXPECT_TRUE(found.empty()) << found.size() << " kinds of failure written to " << found_dir;
}

}  // namespace
}  // namespace orvan::test
