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

// One validation row of one step, as the step's own check decided it for this alternative.
struct ExplorerCheck {
  int step = 0;
  std::string key;  // the validation row's catalogue key
  CheckStatus status = CheckStatus::pending;
  bool operator==(const ExplorerCheck&) const = default;
};

struct ExplorerRow {
  int diameter_in = 0;
  option::Pitch pitch = option::Pitch::standard;
  option::Flight flight = option::Flight::standard;
  option::SpeedClass loading = option::SpeedClass::c30A;  // trough loading
  option::Housing housing = option::Housing::u;
  double operating_rpm = 0.0;
  double percent_of_allowable_speed = 0.0;  // operating speed / maximum recommended, %
  double capacity_margin_percent = 0.0;     // capacity at the operating speed over the duty, −1, %
  double required_power_kw = 0.0;
  double motor_kw = 0.0;
  double torque_margin_percent = 0.0;  // allowable torque over the full-motor torque, −1, %
  option::ComponentSeries series = option::ComponentSeries::a;
  std::vector<ExplorerCheck> checks;  // every check of Steps 2 to 5, in step order
  bool feasible = false;              // every check passes
  // The first check that does not pass; unset when feasible.
  std::optional<ExplorerCheck> first_failing;
  // Feasible, and no other feasible row has both a smaller motor and a smaller diameter.
  bool frontier = false;
  bool current = false;  // the design's own current choice
};

}  // namespace orvan
