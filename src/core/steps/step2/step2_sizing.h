#pragma once

// Candidate sizing of Step 2: every standard diameter evaluated against the CEMA
// allowable speed and lump size, the selection of one candidate, the operating speed
// it implies and the speed figures of the selected design.

#include <optional>
#include <vector>

#include "core/i18n/options.h"
#include "core/steps/step2/step2_factors.h"

namespace orvan {

// One evaluated standard diameter.
struct CandidateResult {
  int diameter_in = 0;
  double pipe_od_in = 0.0;           // reference centre pipe (first CEMA pipe option)
  double radial_clearance_in = 0.0;  // of that reference pipe
  double capacity_1rpm_ft3_h = 0.0;  // at the actual trough loading
  double required_rpm = 0.0;         // unrounded; infinite when capacity_1rpm_ft3_h <= 0
  double recommended_rpm = 0.0;      // required_rpm rounded up to the next 0.1 rpm
  double table_max_rpm = 0.0;        // CEMA allowable speed of the class
  double allowable_max_rpm = 0.0;    // table maximum, lowered by a positive user limit
  std::optional<double> maximum_lump_in;
  bool lump_ok = false;
  bool speed_ok = false;
  bool passes = false;

  bool operator==(const CandidateResult&) const = default;
};

// Capacity per rpm in m³/h, as the metric candidate table shows it.
double capacity_1rpm_m3_h(const CandidateResult& c);

// What every candidate of one sizing run shares.
struct CandidateConditions {
  double equivalent_capacity_ft3_h = 0.0;
  option::SpeedClass speed_class_code = option::SpeedClass::c30B;
  double trough_loading_percent = 0.0;
  double user_rpm_limit = 0.0;  // <= 0: no user limit
  LumpInputs lumps;
};

// Rounds up to the next 0.1 rpm (80.997 -> 81.0, 100.0 stays 100.0).
double round_up_to_tenth_rpm(double rpm);

// One diameter; absent when the diameter is not in the CEMA tables.
std::optional<CandidateResult> evaluate_candidate(const CandidateConditions& conditions,
                                                  int diameter_in);

// All standard diameters ascending; empty unless the equivalent capacity is positive.
std::vector<CandidateResult> evaluate_candidates(const CandidateConditions& conditions);

struct Step2Selection {
  int selected_diameter_in = 0;  // the diameter the state keeps after the run
  std::optional<CandidateResult> selected_candidate;
};

// Automatic: the smallest passing candidate (diameter 0 when none passes). Manual: the
// candidate of the user's diameter, passing or not; the user's diameter is kept even when
// there are no candidates.
Step2Selection select_candidate(const std::vector<CandidateResult>& candidates,
                                option::SelectionMode selection_mode_code,
                                int selected_diameter_in);

// Operating speed after a sizing run. With a selection: its recommended speed when the
// run resets the speed or the current one is not positive, else the current one.
// Without: 0.0 when resetting, else the current one.
double operating_rpm_after_selection(const std::optional<CandidateResult>& selected,
                                     bool reset_operating_speed, double current_operating_rpm);

// Speed figures of the selected candidate at the operating speed.
struct SelectedStep2Results {
  double required_rpm = 0.0;                  // Ncalc
  double horizontal_reference_rpm = 0.0;      // Nh = Ncalc × η (speed on the level)
  double inclination_rpm_increase_pct = 0.0;  // (Ncalc / Nh - 1) × 100
  double allowable_max_rpm = 0.0;             // Nmax
  double operating_rpm = 0.0;                 // Noper
  double capacity_margin_pct = 0.0;           // (Noper / Ncalc - 1) × 100
  double speed_margin_pct = 0.0;              // (Nmax - Noper) / Nmax × 100
};

// `eta` is η at the current inclination; absent or zero counts as 1.0.
SelectedStep2Results selected_step2_results(const CandidateResult& candidate, double operating_rpm,
                                            std::optional<double> eta);

}  // namespace orvan
