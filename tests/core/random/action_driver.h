#pragma once

// Random sequences of user actions through the handlers the window calls, with one check
// after every action: the live design, saved and reopened in a fresh program, gives the
// same report and the same document. A failing sequence is shrunk to a short one that
// still fails and printed one action a line, in the form the regression cases keep.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_document.h"
#include "core/design/design_history.h"
#include "core/design/design_session.h"

#include "../model/model_test_support.h"

namespace orvan::test {

// One user action: a verb, the control it acts on, and its argument, written as a line
// "verb target argument" (the argument may hold blanks).
struct UserAction {
  std::string verb;
  std::string target;
  std::string argument;

  std::string line() const;
  static std::optional<UserAction> parse(std::string_view line);
  bool operator==(const UserAction&) const = default;
};

// A sequence and where it starts: one of the start designs by name.
struct ActionSequence {
  std::string start;
  std::vector<UserAction> actions;

  // "start NAME" then one action a line.
  std::string text() const;
  static std::optional<ActionSequence> parse(std::string_view text);
};

// What went wrong after which action.
struct ActionFailure {
  std::size_t action_index;  // the action after which the check failed
  std::string what;
};

// The programs a run drives and checks, with the start designs they open.
class ActionDriver {
 public:
  // Folders with the packaged reference table, programs built on them, start designs made.
  ActionDriver();
  ~ActionDriver();
  ActionDriver(const ActionDriver&) = delete;
  ActionDriver& operator=(const ActionDriver&) = delete;

  const std::vector<std::string>& start_names() const { return start_names_; }

  // Runs `sequence` from its start with a check after every action. The first failure,
  // if any. Actions that the screen does not offer at that moment are skipped, as a click
  // on a disabled control would be.
  std::optional<ActionFailure> run(const ActionSequence& sequence);

  // A random action that the screen offers now (after `open(start)` and earlier actions).
  UserAction random_action(std::mt19937_64& random);
  // A random sequence of `length` actions from a random start, generated while it runs;
  // the sequence as far as it ran and its failure, if any.
  std::pair<ActionSequence, std::optional<ActionFailure>> run_random(std::mt19937_64& random,
                                                                     std::size_t length);

  // The shortest sequence found that still fails, by removing actions.
  ActionSequence shrink(ActionSequence failing);

  std::uint64_t actions_run() const { return actions_run_; }

 private:
  void open(const std::string& start);
  // Carries out one action; false when the screen does not offer it now.
  bool perform(const UserAction& action);
  std::optional<std::string> check();

  Folders folders_;
  RecordingPrompts prompts_;
  RecordingPrompts checker_prompts_;
  std::unique_ptr<ScrewConveyorApp> app_;
  std::unique_ptr<DesignHistory> history_;
  std::unique_ptr<ScrewConveyorApp> checker_;
  FreshStarts checker_starts_;
  std::vector<std::string> start_names_;
  std::vector<DesignDocument> starts_;
  std::uint64_t actions_run_ = 0;
};

}  // namespace orvan::test
