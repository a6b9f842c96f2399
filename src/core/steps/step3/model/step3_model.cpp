// Step 3 model: field set-up, synchronisation from Steps 1 and 2, the unit conversion of
// its numeric fields, its coded lists and the enabled state of the drive and motor controls.

#include "core/steps/step3/model/step3_model.h"

#include <string>

#include "core/base/units.h"
#include "core/i18n/options.h"
#include "core/state/loading_scope.h"

namespace orvan {

// The validation rows are created here once, in display order; validate() later addresses them by
// key.
Step3Model::Step3Model(StepHost& host, const Step1Model& step1, const Step2Model& step2)
    : host_(host), step1_(step1), step2_(step2) {
  screen_.validation_rows = make_validation_rows(
      {"check_upstream3", "check_capacity3", "check_density3", "check_geometry3", "check_bearing3",
       "check_diameter_factor3", "check_flight_factor3", "check_material_factor3",
       "check_paddle_factor3", "check_incline_factor3", "check_efficiency3", "check_subtotal3",
       "check_overload3", "check_motor3", "check_review3"});
  // The fields that only edit an input write it into the step's inputs as they change.
  screen_.manual_efficiency_spin.bind_value(&host_.state().step3.manual_efficiency);
  // The bindings take addresses inside the host's state, so that state must stay where it is while
  // the fields exist. apply() assigns step3 in place, which keeps the addresses valid.
  screen_.review_check.bind_value(&host_.state().step3.review);
  // Initial values before any handler is attached, so nothing reacts to them.
  screen_.power_density_spin.set_value(0.0);
  screen_.manual_efficiency_spin.set_value(1.0);
  screen_.motor_power_spin.set_value(0.0);
  // The commands capture this, so the model must not change its address; the deleted copy
  // operations also rule out moving it.
  screen_.power_density_spin.set_command([this] { on_power_density_changed(); });
  screen_.manual_efficiency_spin.set_command([this] { on_manual_efficiency_changed(); });
  screen_.motor_power_spin.set_command([this] { on_motor_power_changed(); });
  for (SpinField* spin :
       {&screen_.power_density_spin, &screen_.manual_efficiency_spin, &screen_.motor_power_spin})
    spin->set_reject_command(
        [this](const std::string& text) { host_.report_rejected_number(text); });
  screen_.density_unit.set_text("kg/m³");
  screen_.motor_unit.set_text("kW");
  screen_.summary.set_text("—");
  // Review and next button start locked, and validate() decides about both once results exist.
  screen_.review_check.set_enabled(false);
  screen_.review_check.set_tone(Tone::error);
  screen_.next_button.set_enabled(false);
  update_control_states();
}

// ---- synchronisation ----

void Step3Model::sync_from_previous(bool reset_power_density) {
  DesignState& s = state();
  const std::string& lang = s.language;
  // The same product calculate_power forms, worked out here because the volume and mass are shown
  // before the calculation runs.
  const double qd = s.step2.internal_required_volume_m3_h * step2_.design_factor();
  const std::string name = step1_.material_name();
  screen_.material.set_text(name.empty() ? "—" : name);
  screen_.design_volume.set_text(volume_display(qd));
  // A stored density survives unless a reset is asked for or it is not above zero; the negated
  // test also catches NaN. With 800 stored and a Step 1 maximum of 900, it stays 800 without a
  // reset and becomes 900 with one. The mass below uses the outcome, so this has to come first.
  if (reset_power_density || !(s.step3.internal_power_density_kg_m3 > 0.0))
    s.step3.internal_power_density_kg_m3 = s.step1.internal_density_max_kg_m3;
  screen_.design_mass.set_text(mass_display(qd * s.step3.internal_power_density_kg_m3));
  screen_.conveyor_length.set_text(length_display(s.step2.internal_conveyor_length_m));
  const int diameter = s.design_diameter_in();
  // A diameter of 0 means that none is chosen yet.
  screen_.screw_diameter.set_text(diameter == 0 ? "—" : host_.diameter_display(diameter));
  screen_.operating_rpm.set_text(fixed(step2_.operating_speed_rpm(), 2) + " rpm");
  screen_.inclination.set_text(fixed(step2_.inclination_deg(), 2) + "°");
  screen_.housing.set_text(option_display(lang, s.step2.housing_code));
  screen_.pitch.set_text(option_display(lang, s.step2.pitch_code));
  screen_.flight_type.set_text(option_display(lang, s.step2.flight_code));
  screen_.paddles.set_text(std::to_string(s.step2.paddle_count));
  screen_.material_factor.set_text(fixed(step1_.selected_material_factor(), 4));
  screen_.density_source_note.set_text(tr("power_density_source"));
  {
    LoadingScope loading(s.loading);
    update_numeric_displays();
  }
  // The application raises the loading flag itself for the Step 5 fields; the flag is not
  // a counter, so this stays outside the scope above.
  host_.update_step5_numeric_displays();
  render_combo_values();
}

// ---- units ----

namespace {

}  // namespace

// Reads the fields back in the unit they show. The factor follows the current unit setting, so
// call this before that setting changes, or a number in lb/ft³ would be taken as kg/m³. As an
// example, 50 lb/ft³ corresponds to about 801 kg/m³.
void Step3Model::capture_displays_to_internal() {
  DesignState& s = state();
  const bool imp = imperial();
  s.step3.internal_power_density_kg_m3 = screen_.power_density_spin.held_or_shown(
      s.step3.internal_power_density_kg_m3, imp ? KG_M3_PER_LB_FT3 : 1.0);
  // Outside manual mode the field merely displays the calculated rating, so the stored one is left
  // alone and picks up no display rounding.
  if (s.step3.motor_mode_code == option::MotorMode::manual)
    s.step3.internal_selected_motor_kw =
        screen_.motor_power_spin.held_or_shown(s.step3.internal_selected_motor_kw, imp ? HP_TO_KW : 1.0);
}

// Does not raise the loading flag itself: the callers in this class hold a LoadingScope around it,
// and a new caller needs one too, or the field commands would mark the step dirty. The manual
// efficiency has no unit and is not touched.
void Step3Model::update_numeric_displays() {
  const DesignState& s = state();
  if (imperial()) {
    // The field takes on the settings of its unit before it receives a number in that unit. The
    // internal values stay metric throughout: a stored 5.5 kW is shown as about 7.38 hp.
    screen_.power_density_spin.configure(step3_input::power_density.imperial);
    screen_.power_density_spin.set_value(s.step3.internal_power_density_kg_m3 / KG_M3_PER_LB_FT3);
    screen_.density_unit.set_text("lb/ft³");
    screen_.motor_power_spin.configure(step3_input::motor.imperial);
    screen_.motor_power_spin.set_value(s.step3.internal_selected_motor_kw * KW_TO_HP);
    screen_.motor_unit.set_text("hp");
  } else {
    screen_.power_density_spin.configure(step3_input::power_density.metric);
    screen_.power_density_spin.set_value(s.step3.internal_power_density_kg_m3);
    screen_.density_unit.set_text("kg/m³");
    screen_.motor_power_spin.configure(step3_input::motor.metric);
    screen_.motor_power_spin.set_value(s.step3.internal_selected_motor_kw);
    screen_.motor_unit.set_text("kW");
  }
}

// ---- coded lists ----

void Step3Model::render_combo_values() {
  const DesignState& s = state();
  host_.configure_combo(screen_.bearing_combo, s.step3.bearing_code);
  host_.configure_combo(screen_.efficiency_mode_combo, s.step3.efficiency_mode_code);
  host_.configure_combo(screen_.motor_mode_combo, s.step3.motor_mode_code);
  // This code is the one last taken in by add_drive_mechanism or apply(); a drive that was picked
  // but not added is not in it.
  host_.configure_combo(screen_.drive_combo, s.step3.drive_mechanism_code);
  render_drive_list();
}

// Rebuilds the rows from the stored drives and keeps the highlight by position, not by drive. The
// old position must be read before the rows are replaced, and no highlight counts as row 0.
void Step3Model::render_drive_list() {
  const std::size_t keep = screen_.drive_list.highlighted().value_or(0);
  std::vector<ListRow> rows;
  rows.reserve(state().step3.drive_mechanisms.size());
  for (const option::Drive drive : state().step3.drive_mechanisms)
    rows.push_back({{option_display(state().language, drive)}, {}});
  // Counted before the move, after which the vector's contents can't be relied on.
  const std::size_t n = rows.size();
  screen_.drive_list.set_rows(std::move(rows));
  // With row 3 highlighted and two rows left, the highlight lands on row 1. The empty case is
  // split off because n - 1 would wrap around at 0.
  screen_.drive_list.set_highlighted(n == 0 ? std::nullopt
                                            : std::optional<std::size_t>(std::min(keep, n - 1)));
}

void Step3Model::update_control_states() {
  // The mechanism controls and the manual efficiency field exclude each other, so one flag drives
  // both groups. The motor field depends on the motor mode alone.
  const bool mechanisms = state().step3.efficiency_mode_code != option::EfficiencyMode::manual;
  screen_.drive_combo.set_enabled(mechanisms);
  screen_.add_mechanism_button.set_enabled(mechanisms);
  screen_.clear_mechanisms_button.set_enabled(mechanisms);
  screen_.drive_up_button.set_enabled(mechanisms);
  screen_.drive_down_button.set_enabled(mechanisms);
  screen_.manual_efficiency_spin.set_enabled(!mechanisms);
  screen_.motor_power_spin.set_enabled(state().step3.motor_mode_code == option::MotorMode::manual);
}

}  // namespace orvan
