/*
 * Turns the Step 2 inputs into an ordered list of text keys and one tone. The rules run from top
 * to bottom and append as they match, so moving a rule moves its note on display. The tone is
 * worked out at the end from angle, application type and pitch rather than from the keys, so a new
 * key does not change it by itself.
 */
#include "core/steps/step2/step2_notes.h"

namespace orvan {

bool material_has_buildup_risk(const std::set<std::string>& special_codes) {
  for (const char* code : {"A", "I", "N", "O", "P"}) {
    if (special_codes.count(code) != 0) return true;
  }
  return false;
}

Step2Notes step2_notes(const Step2Inputs& in) {
  const double theta = in.design.inclination_deg;
  const bool inclined = theta > 0.0;
  const bool shafted = in.design.conveyor_type_code == option::ConveyorType::shafted;
  const bool long_or_custom =
      in.design.pitch_code == option::Pitch::long_pitch || in.design.pitch_code == option::Pitch::custom;

  Step2Notes n;
  auto add = [&n](const char* key) { n.keys.emplace_back(key); };

  if (!shafted) add("feeder_scope_warning");
  // The limits are exclusive: 15 degrees falls in the lowest band and 25 in the middle one. A
  // level conveyor gets no band key.
  if (theta > 25.0) {
    add("incline_25_45_warning");
  } else if (theta > 15.0) {
    add("incline_15_25_warning");
  } else if (inclined) {
    add("incline_0_15_note");
  }
  if (theta > 15.0 && in.design.housing_code == option::Housing::u) add("u_trough_warning");
  if (theta > 15.0 && in.design.pitch_code == option::Pitch::standard) {
    add("standard_pitch_incline_warning");
  }
  // Clearing this warning takes both a positive clearance and a ticked review.
  if (inclined && (in.design.internal_tip_clearance_mm <= 0.0 || !in.design.incline_close_review)) {
    add("close_clearance_required_warning");
  }
  if (theta > 15.0 && !in.design.incline_hanger_review) add("hanger_review_required_warning");
  if (inclined && material_has_buildup_risk(in.step1.special_codes)) {
    add("buildup_incline_warning");
  }
  if (theta > 25.0 && !in.design.incline_manufacturer_review) add("manufacturer_required_warning");
  if (inclined && long_or_custom) add("long_pitch_incline_warning");
  if (in.design.pitch_code == option::Pitch::short_pitch && inclined) {
    add("incline_interpolation_note");
  } else if (inclined && (in.design.pitch_code == option::Pitch::half_pitch ||
                          in.design.pitch_code == option::Pitch::standard)) {
    add("incline_fit_note");
  }
  if (in.step1.trough_code == option::Trough::custom) add("custom_loading_note");
  add("bearing_pending");

  // Buildup or clearance keys alone leave the tone neutral, for example on a shafted
  // standard-pitch conveyor at 10 degrees.
  if (theta > 25.0) {
    n.tone = Tone::error;
  } else if (theta > 15.0 || !shafted || (inclined && long_or_custom)) {
    n.tone = Tone::warning;
  } else {
    n.tone = Tone::neutral;
  }
  return n;
}

}  // namespace orvan
