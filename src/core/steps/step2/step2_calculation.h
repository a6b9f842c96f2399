#pragma once

// The whole Step 2 calculation as one pure function: duty, capacity factors,
// equivalent design capacity, notes, candidates, selection, operating speed and the
// figures of the selected design.

#include <optional>
#include <vector>

#include "core/i18n/options.h"

#include "core/steps/step2/step2_inputs.h"
#include "core/steps/step2/step2_notes.h"
#include "core/steps/step2/step2_sizing.h"

namespace orvan {

// Speed class after taking over Step 1: its trough category when that is a CEMA class;
// for a custom loading (or none) the current class stays, or becomes 30B when there is none.
option::SpeedClass synced_speed_class_code(
    std::optional<option::Trough> step1_trough_code,
    std::optional<option::SpeedClass> current_speed_class_code);

struct Step2Duty {
  double mass_kg_h = 0.0;
  double volume_m3_h = 0.0;
};

// Derives the duty not entered from the one entered with the design density. In mass
// basis a non-positive density leaves the volume as it was.
Step2Duty derive_step2_duty(option::CapacityBasis capacity_basis_code, double mass_kg_h,
                            double volume_m3_h, double density_design_kg_m3);

struct Step2Result {
  // After synchronisation with Step 1 (store it back).
  option::SpeedClass speed_class_code = option::SpeedClass::c30B;
  Step2Duty duty;                // store back as the required mass and volume
  double base_volume_m3_h = 0.0;
  double vertical_lift_m = 0.0;

  std::optional<double> cf1;  // absent: "—"
  std::optional<double> cf2;  // absent: not rated, "N.R."
  double cf3 = 1.0;
  std::optional<double> eta;              // absent: "—"
  double equivalent_capacity_m3_h = 0.0;  // 0: could not be computed, "—"
  double equivalent_capacity_ft3_h = 0.0;

  Step2Notes notes;

  std::vector<CandidateResult> candidates;
  int selected_diameter_in = 0;
  std::optional<CandidateResult> selected_candidate;
  double operating_rpm = 0.0;
  std::optional<SelectedStep2Results> selected_results;  // present with a selection
};

Step2Result calculate_step2(const Step2Inputs& in);

}  // namespace orvan
