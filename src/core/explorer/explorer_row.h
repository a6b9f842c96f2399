#pragma once

// One alternative of the design explorer: a combination of diameter, pitch, flight, trough
// loading and housing, taken through Steps 2 to 5 with the rest of the design as it stands.
// SI values and options; the window, the CSV file, the batch and the report render it.

#include <optional>
#include <string>
#include <vector>

#include "core/i18n/options.h"
#include "core/state/check_status.h"

namespace orvan {

// One validation row of one step, as the step's own check decided it for this alternative
// (pending: the alternative stopped at an earlier step).
struct ExplorerCheck {
  int step = 0;
  std::string key;  // the validation row's catalogue key
  CheckStatus status = CheckStatus::pending;
  bool operator==(const ExplorerCheck&) const = default;
};

struct ExplorerRow {
  // ---- the combination ----
  int diameter_in = 0;
  option::Pitch pitch = option::Pitch::standard;
  option::Flight flight = option::Flight::standard;
  option::Trough loading = option::Trough::c30A;  // Step 1's trough loading
  double loading_percent = 30.0;
  option::Housing housing = option::Housing::u;

  // ---- what the steps chose for it: their recommendations ----
  option::Joint joint = option::Joint::j1_5;
  option::ComponentSeries series = option::ComponentSeries::a;
  option::Enclosure enclosure = option::Enclosure::ie;
  option::Seal seal = option::Seal::lip;

  // ---- figures; unset when the alternative stopped before the step that gives them ----
  std::optional<double> operating_rpm;
  std::optional<double> allowable_speed_percent;  // operating speed over the maximum, %
  std::optional<double> capacity_margin_percent;  // Noper / Ncalc − 1, %
  std::optional<double> required_power_kw;
  std::optional<double> motor_kw;
  std::optional<double> torque_margin_percent;  // allowable over full-motor torque, %

  int reached_step = 1;               // the last step the alternative got to (1 to 5)
  std::vector<ExplorerCheck> checks;  // every check of Steps 2 to 5, in step order
  bool feasible = false;              // every check passes
  // The first check that does not pass; unset when feasible.
  std::optional<ExplorerCheck> first_failing;
  // Feasible, and no other feasible row has a smaller motor and a diameter no larger, or a
  // smaller diameter and a motor no larger.
  bool frontier = false;
  bool current = false;  // the design's own current choice

  bool operator==(const ExplorerRow&) const = default;
};

}  // namespace orvan
