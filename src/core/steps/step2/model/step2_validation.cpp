// Step 2 validation: the eighteen rows with the inclined-conveyor review, the advisory
// rows and the review gate.

#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step2/step2_factors.h"

namespace orvan {

// Lets an unmet piece of advice show as recommended instead of failed. Being satisfied or not
// required takes precedence and goes through the host like an ordinary check. A key that matches
// no row is passed over.
void Step2Model::set_advisory_status(std::string_view key, bool satisfied, bool not_required,
                                     bool recommended) {
  if (not_required || satisfied || !recommended) {
    host_.set_validation_status(screen_.validation_rows, key, satisfied, not_required);
    return;
  }
  if (StatusField* status = screen_.validation_status(std::string(key)))
    status->set(CheckStatus::recommended);
}

// Recomputes the factors and reads angle and speed afresh, but takes the candidate from the
// record, where the last recalculate() put it. After a change that affects sizing, the run must
// therefore come first, or the diameter, lump and speed checks judge an outdated candidate.
// Returns whether the step is complete and sets the Next button to match.
bool Step2Model::validate() {
  const DesignState& s = state();
  const double theta = inclination_deg();
  const bool inclined = theta > 0;
  const double trough_percent = step1_.trough_loading_percent();
  const std::optional<double> cf1 = pitch_cf1(s.step2.pitch_code, state().step2.pitch_ratio);
  const std::optional<double> cf2 = flight_cf2(s.step2.flight_code, trough_percent);
  const std::optional<double> eta = inclination_efficiency(s.step2.pitch_code, s.step2.housing_code, theta);
  const std::optional<CandidateResult>& candidate = s.selected_candidate;
  const double rpm = operating_speed_rpm();
  const bool long_or_custom =
      s.step2.pitch_code == option::Pitch::long_pitch || s.step2.pitch_code == option::Pitch::custom;

  // Tests the figure the engineer entered, not the derived one; the volume has its own check
  // below.
  const double entered = s.step2.capacity_basis_code == option::CapacityBasis::volume
                             ? s.step2.internal_required_volume_m3_h
                             : s.step2.internal_required_mass_kg_h;
  const bool capacity =
      s.step2.conveyor_type_code == option::ConveyorType::shafted && design_factor() > 0 && entered > 0;
  const bool density = s.step1.internal_density_design_kg_m3 > 0;
  const bool volume = s.step2.internal_required_volume_m3_h > 0;
  const bool length = s.step2.internal_conveyor_length_m > 0;
  // eta is absent for long and custom pitch on any incline, so those pitches fail this check as
  // well as the pitch check.
  const bool inclination = theta >= 0 && theta <= 45 && eta && *eta > 0;
  const bool close_clearance =
      !inclined || (s.step2.internal_tip_clearance_mm > 0 && state().step2.incline_close_review);
  const bool reduced_pitch = theta <= 15 || s.step2.pitch_code == option::Pitch::half_pitch ||
                             s.step2.pitch_code == option::Pitch::short_pitch;
  const bool tubular = theta <= 15 || s.step2.housing_code == option::Housing::tubular;
  // The reviews start to bind at different angles: close clearance and buildup above 0°, hanger
  // above 15°, manufacturer above 25°. At 20° the first three are needed and the manufacturer
  // review does not block.
  const bool hanger = theta <= 15 || state().step2.incline_hanger_review;
  const bool buildup = !inclined || state().step2.incline_buildup_review;
  const bool manufacturer = theta <= 25 || state().step2.incline_manufacturer_review;
  // The housing always holds one of its options; the row stays for the report's list of
  // checks.
  const bool housing = true;
  // A custom ratio of 1.25 gives a CF1 of 0.8 and passes on a level conveyor, but fails as soon as
  // there is an incline.
  const bool pitch = cf1 && *cf1 > 0 && !(inclined && long_or_custom);
  const bool flight = cf2.has_value();
  const bool diameter = candidate && candidate->passes;
  const bool lumps = candidate && candidate->lump_ok;
  // The small tolerance keeps rounding in the last digits from failing a speed set exactly at
  // either limit.
  const bool speed = candidate && rpm + 1e-09 >= candidate->required_rpm &&
                     rpm <= candidate->allowable_max_rpm + 1e-09;

  // Reduced pitch and tubular housing are advice only: they take part in no decision.
  const bool others = capacity && density && volume && length && inclination && close_clearance &&
                      hanger && buildup && manufacturer && housing && pitch && flight && diameter &&
                      lumps && speed;
  // The gate is handed the outcome of the other binding checks, so it has to come after them.
  const bool review = apply_review_gate(screen_.review_check, others);

  auto& rows = screen_.validation_rows;
  host_.set_validation_status(rows, "check_capacity2", capacity);
  host_.set_validation_status(rows, "check_density2", density);
  host_.set_validation_status(rows, "check_volume2", volume);
  host_.set_validation_status(rows, "check_length2", length);
  host_.set_validation_status(rows, "check_inclination2", inclination);
  host_.set_validation_status(rows, "check_close_clearance2", close_clearance, !inclined);
  set_advisory_status("check_reduced_pitch2", reduced_pitch, theta <= 15, theta > 15);
  set_advisory_status("check_tubular2", tubular, theta <= 15, theta > 15);
  host_.set_validation_status(rows, "check_hanger_deflection2", hanger, theta <= 15);
  host_.set_validation_status(rows, "check_buildup2", buildup, !inclined);
  // Between 0° and 25° an unticked manufacturer review shows as recommended. At 30° it takes the
  // other branch and fails, in step with the value used in the decision above.
  if (inclined && theta <= 25 && !state().step2.incline_manufacturer_review)
    set_advisory_status("check_manufacturer2", false, false, true);
  else
    host_.set_validation_status(rows, "check_manufacturer2", manufacturer, !inclined);
  host_.set_validation_status(rows, "check_housing2", housing);
  host_.set_validation_status(rows, "check_pitch2", pitch);
  host_.set_validation_status(rows, "check_flight2", flight);
  host_.set_validation_status(rows, "check_diameter2", diameter);
  // Without lumps the row is marked not required, yet lumps still enters the decision and is false
  // when there is no candidate.
  host_.set_validation_status(rows, "check_lumps2", lumps, !step1_.contains_lumps());
  host_.set_validation_status(rows, "check_speed2", speed);
  host_.set_validation_status(rows, "check_review2", review);

  const bool complete = others && review;
  screen_.next_button.set_enabled(complete);
  return complete;
}

}  // namespace orvan
