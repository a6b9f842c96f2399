// Step 3 calculation: the power of the horizontal method with its displays and notes, the
// fifteen checks with the review gate, and the summary.

#include <string>

#include "core/base/units.h"
#include "core/state/loading_scope.h"
#include "core/steps/step3/model/step3_model.h"
#include "core/steps/step3/power_factors.h"

namespace orvan {

namespace {

// An absent factor shows as a dash, while one that is present prints its number even at 0, so a
// gap in a table and a true zero stay distinguishable on the screen.
std::string factor_text(const std::optional<double>& f, int decimals) {
  return f ? fixed(*f, decimals) : "—";
}

}  // namespace

// Runs one full pass from fields to checks. The capture has to come first, because
// sync_from_previous rewrites the numeric fields from the internal values and would overwrite a
// typed density or manual rating. Pass capture as false when the internal values are the ones to
// trust and the fields should follow them.
void Step3Model::recalculate(bool capture, bool keep_motor) {
  if (capture) capture_displays_to_internal();
  sync_from_previous(/*reset_power_density=*/false);

  DesignState& s = state();
  PowerInput in;
  // The volume goes in without the design factor, which calculate_power multiplies in itself: 100
  // m³/h with a factor of 1.2 is calculated as 120 m³/h. Passing an already multiplied volume
  // would count the factor twice.
  in.required_volume_m3_h = s.step2.internal_required_volume_m3_h;
  in.design_factor = step2_.design_factor();
  in.conveyor_length_m = s.step2.internal_conveyor_length_m;
  in.operating_rpm = step2_.operating_speed_rpm();
  in.diameter_in = s.design_diameter_in();
  in.flight_code = s.step2.flight_code;
  in.paddle_count = s.step2.paddle_count;
  in.inclination_deg = step2_.inclination_deg();
  in.loading = {s.step1.trough_code, s.step2.speed_class_code, step1_.trough_loading_percent()};
  in.material_factor = step1_.selected_material_factor();
  in.power_density_kg_m3 = s.step3.internal_power_density_kg_m3;
  in.bearing_code = s.step3.bearing_code;
  in.efficiency_mode_code = s.step3.efficiency_mode_code;
  in.drive_mechanisms = s.step3.drive_mechanisms;
  in.manual_efficiency = state().step3.manual_efficiency;
  in.motor_mode_code = s.step3.motor_mode_code;
  in.selected_motor_kw = s.step3.internal_selected_motor_kw;
  // This has an effect only outside manual mode and with a stored rating above zero; otherwise
  // calculate_power ignores it.
  in.preserve_motor = keep_motor;
  in.units = imperial() ? UnitSystem::imperial : UnitSystem::metric;
  PowerResult r = calculate_power(in);

  // Stored before the refresh below, which fills the motor field from this value. In manual mode
  // the calculation returns the rating it was given, so nothing changes here.
  s.step3.internal_selected_motor_kw = r.selected_motor_kw;
  // The sync above wrote the motor field with the rating from before the calculation, so a newly
  // selected motor needs a second refresh. The loading flag makes the field handlers return early
  // instead of marking the step dirty again.
  if (s.step3.motor_mode_code != option::MotorMode::manual) {
    LoadingScope loading(s.loading);
    update_numeric_displays();
  }
  write_factor_displays(r);
  write_result_displays(r);

  // The table reference reads the same in every language.
  std::string notes = "CEMA Tables 3-1 to 3-4; Table 8-1; Figure 3.1.";
  notes += "\n" + tr("incline_material_only_note");
  for (std::string_view key : r.note_keys) notes += "\n" + tr(key);
  screen_.notes.set_text(notes);

  // The result is moved away here, so the display writers and the note loop must come before this
  // line. The summary and the checks read step3_results and must come after it.
  s.step3_results = std::move(r);
  update_summary();
  update_control_states();
  validate();
}

void Step3Model::write_factor_displays(const PowerResult& r) {
  const PowerFactors& f = r.factors;
  screen_.bearing_factor.set_text(factor_text(f.fb, 4));
  std::string fd = factor_text(f.fd, 4);
  if (f.fd && f.fd_regression) fd += " " + tr("fd_regression_mark");
  screen_.diameter_factor.set_text(fd);
  screen_.flight_factor.set_text(factor_text(f.ff, 4));
  screen_.paddle_factor.set_text(factor_text(f.fp, 4));
  screen_.incline_factor.set_text(factor_text(f.fi, 6));
  // The same range that calculate_power demands before it divides: 1.0 prints as 1.000000, while 0
  // and 1.2 both show a dash.
  const double e = f.efficiency;
  screen_.combined_efficiency.set_text(e > 0.0 && e <= 1.0 ? fixed(e, 6) : "—");
}

void Step3Model::write_result_displays(const PowerResult& r) {
  screen_.friction_power.set_text(power_display(r.pf_kw));
  screen_.material_power.set_text(power_display(r.pm_kw));
  screen_.inclined_material_power.set_text(power_display(r.pm_incline_kw));
  screen_.power_subtotal.set_text(power_display(r.subtotal_kw));
  screen_.overload_factor.set_text(r.overload > 0.0 ? fixed(r.overload, 6) : "—");
  screen_.overload_corrected_power.set_text(power_display(r.overload_power_kw));
  screen_.required_power.set_text(power_display(r.required_kw));
  // The margin stays at its initial 0 when either power is missing, and printing that would look
  // like an exact fit.
  const bool margin = r.required_kw > 0.0 && r.selected_motor_kw > 0.0;
  screen_.motor_margin.set_text(margin ? fixed(r.motor_margin, 2) + "%" : "—");
}

// Judges the stored result, not the fields, so a call without a recalculation, such as the one
// from on_review_toggled, rates the last calculation.
bool Step3Model::validate() {
  const DesignState& s = state();
  // With no result yet, the all-zero default fails the checks that read it, so no separate branch
  // is needed.
  const PowerResult r = s.step3_results.value_or(PowerResult{});
  const bool candidate = s.selected_candidate.has_value();
  const bool upstream = s.step1_completed && s.step2_completed && candidate;
  const bool capacity = r.q_design_m3_h > 0.0;
  const bool density = r.density_kg_m3 > 0.0;
  const bool geometry =
      s.step2.internal_conveyor_length_m > 0.0 && step2_.operating_speed_rpm() > 0.0 && candidate;
  const bool bearing = r.fb > 0.0;
  const bool fd = r.fd > 0.0;
  const bool ff = r.ff > 0.0;
  const bool fm = r.fm > 0.0;
  const bool fp = r.fp > 0.0;
  const bool fi = r.fi > 0.0;
  const bool efficiency = r.efficiency > 0.0 && r.efficiency <= 1.0;
  const bool subtotal = r.subtotal_kw > 0.0;
  const bool overload = subtotal && r.overload > 0.0;
  // The tiny tolerance lets a rating that equals the requirement pass despite rounding: 5.5 kW
  // against 5.5 kW passes, 5.4 kW fails. A requirement of 0 fails as well, since it means nothing
  // could be calculated.
  const bool motor = r.required_kw > 0.0 && r.selected_motor_kw + 1e-12 >= r.required_kw;

  // Review gate: the box is only available once everything else passes.
  const bool others = upstream && capacity && density && geometry && bearing && fd && ff && fm &&
                      fp && fi && efficiency && subtotal && overload && motor;
  const bool review = apply_review_gate(screen_.review_check, others);

  auto& rows = screen_.validation_rows;
  // The keys are the same strings the constructor hands to make_validation_rows, so renaming one
  // means changing both places.
  host_.set_validation_status(rows, "check_upstream3", upstream);
  host_.set_validation_status(rows, "check_capacity3", capacity);
  host_.set_validation_status(rows, "check_density3", density);
  host_.set_validation_status(rows, "check_geometry3", geometry);
  host_.set_validation_status(rows, "check_bearing3", bearing);
  host_.set_validation_status(rows, "check_diameter_factor3", fd);
  host_.set_validation_status(rows, "check_flight_factor3", ff);
  host_.set_validation_status(rows, "check_material_factor3", fm);
  host_.set_validation_status(rows, "check_paddle_factor3", fp);
  host_.set_validation_status(rows, "check_incline_factor3", fi);
  host_.set_validation_status(rows, "check_efficiency3", efficiency);
  host_.set_validation_status(rows, "check_subtotal3", subtotal);
  host_.set_validation_status(rows, "check_overload3", overload);
  host_.set_validation_status(rows, "check_motor3", motor);
  host_.set_validation_status(rows, "check_review3", review);
  screen_.next_button.set_enabled(review);
  return review;
}

// Reads the stored result, so recalculate has to store it before calling this.
void Step3Model::update_summary() {
  if (!state().step3_results) {
    screen_.summary.set_text("—");
    return;
  }
  // Fixed symbols in every language: they read as formulae.
  const PowerResult& r = *state().step3_results;
  std::string text = "Ps = " + power_display(r.subtotal_kw);
  text += "\nFo = " + (r.overload > 0.0 ? fixed(r.overload, 4) : std::string("—"));
  text += "\ne = " + fixed(r.efficiency, 4);
  text += "\nPrequired = " + power_display(r.required_kw);
  text += "\nPmotor = " + power_display(r.selected_motor_kw);
  text += "\nMargin = " +
          (r.selected_motor_kw > 0.0 ? fixed(r.motor_margin, 2) + "%" : std::string("—"));
  screen_.summary.set_text(text);
}

}  // namespace orvan
