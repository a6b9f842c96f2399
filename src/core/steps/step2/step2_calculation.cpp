/*
 * Turns one set of Step 2 inputs into a complete result without keeping state between calls. The
 * speed class and the duty are settled first, the capacity factors then scale the duty to an
 * equivalent capacity, and that capacity drives the candidate table. Selection, operating speed
 * and the selected figures follow in that order, each using the one before. Absent factors are
 * carried through as empty optionals, so the caller can tell them from real numbers.
 */
#include "core/steps/step2/step2_calculation.h"

#include <cmath>
#include <numbers>

#include "core/base/units.h"

namespace orvan {

option::SpeedClass synced_speed_class_code(
    std::optional<option::Trough> step1_trough_code,
    std::optional<option::SpeedClass> current_speed_class_code) {
  // A Step 1 trough category that maps to a speed class overrides the current choice; only one
  // that maps to none falls through.
  if (step1_trough_code) {
    if (const auto category = speed_class_of(*step1_trough_code)) return *category;
  }
  // Custom loading: the user picks the class that governs the speed limits.
  return current_speed_class_code.value_or(option::SpeedClass::c30B);
}

Step2Duty derive_step2_duty(option::CapacityBasis capacity_basis_code, double mass_kg_h,
                            double volume_m3_h, double density_design_kg_m3) {
  Step2Duty duty{mass_kg_h, volume_m3_h};
  switch (capacity_basis_code) {
    case option::CapacityBasis::mass:
      if (density_design_kg_m3 > 0.0) duty.volume_m3_h = mass_kg_h / density_design_kg_m3;
      break;
    case option::CapacityBasis::volume:
      // Needs no density guard, unlike the division above: a density of zero simply gives a mass
      // of zero.
      duty.mass_kg_h = volume_m3_h * density_design_kg_m3;
      break;
  }
  return duty;
}

Step2Result calculate_step2(const Step2Inputs& in) {
  Step2Result r;
  r.speed_class_code = synced_speed_class_code(in.step1.trough_code, in.design.speed_class_code);
  r.duty = derive_step2_duty(in.design.capacity_basis_code, in.design.internal_required_mass_kg_h, in.design.internal_required_volume_m3_h,
                             in.step1.density_design_kg_m3);

  const double loading = in.step1.trough_loading_percent;
  r.cf1 = pitch_cf1(in.design.pitch_code, in.design.pitch_ratio);
  r.cf2 = flight_cf2(in.design.flight_code, loading);
  r.cf3 = paddle_cf3(in.design.paddle_count);
  r.eta = inclination_efficiency(in.design.pitch_code, in.design.housing_code, in.design.inclination_deg);

  r.base_volume_m3_h = r.duty.volume_m3_h;
  // With 100 m³/h, a design factor of 1.2, a custom pitch ratio of 0.8 (CF1 1.25), standard flight
  // (CF2 1), two paddles (CF3 1.16) and no incline (eta 1), this gives 174 m³/h. An absent factor
  // gives 0.
  r.equivalent_capacity_m3_h =
      equivalent_design_capacity(r.base_volume_m3_h, in.design.design_factor, r.cf1, r.cf2, r.cf3, r.eta);
  r.equivalent_capacity_ft3_h = r.equivalent_capacity_m3_h * FT3_PER_M3;
  // The length is taken along the slope, so 10 m at 30° lifts 5 m.
  r.vertical_lift_m =
      in.design.internal_conveyor_length_m * std::sin(in.design.inclination_deg * std::numbers::pi / 180.0);

  r.notes = step2_notes(in);

  CandidateConditions cond;
  // The candidates are rated in ft³/h, hence the converted capacity and not the metric one.
  cond.equivalent_capacity_ft3_h = r.equivalent_capacity_ft3_h;
  cond.speed_class_code = r.speed_class_code;
  cond.trough_loading_percent = loading;
  cond.user_rpm_limit = in.design.user_rpm_limit;
  cond.lumps = in.step1.lumps;
  r.candidates = evaluate_candidates(cond);

  const Step2Selection sel =
      select_candidate(r.candidates, in.design.selection_mode_code, in.design.selected_diameter_in);
  r.selected_diameter_in = sel.selected_diameter_in;
  r.selected_candidate = sel.selected_candidate;
  // Depends on the selection just made, and the figures below depend on this speed in turn.
  r.operating_rpm = operating_rpm_after_selection(r.selected_candidate, in.reset_operating_speed,
                                                  in.design.operating_rpm);
  if (r.selected_candidate) {
    r.selected_results = selected_step2_results(*r.selected_candidate, r.operating_rpm, r.eta);
  }
  return r;
}

}  // namespace orvan
