// Step 2 model: its field set-up, the unit conversion of its numeric fields, the
// synchronisation with Step 1, the control states and the rendering of its coded lists.

#include "core/steps/step2/model/step2_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "core/base/units.h"
#include "core/i18n/options.h"
#include "core/state/loading_scope.h"
#include "core/steps/step2/step2_tables.h"
#include "core/steps/step3/power_factors.h"

namespace orvan {

namespace {}  // namespace

// Keeps the Step 2 fields and the shared design state in step. Plain inputs are bound directly to
// the state, while capacity, length and clearance are held there in metric units and pass through
// a capture and display pair that must agree on unit system and capacity basis. When Step 1
// changes, the speed class is settled first, then the flights offered for it, then which controls
// are enabled. Construction binds the fields before giving them initial values, and connects the
// handlers last, so setting up counts as no edit.
Step2Model::Step2Model(StepHost& host, const Step1Model& step1) : host_(host), step1_(step1) {
  screen_.validation_rows = make_validation_rows(
      {"check_capacity2", "check_density2", "check_volume2", "check_length2", "check_inclination2",
       "check_close_clearance2", "check_reduced_pitch2", "check_tubular2",
       "check_hanger_deflection2", "check_buildup2", "check_manufacturer2", "check_housing2",
       "check_pitch2", "check_flight2", "check_diameter2", "check_lumps2", "check_speed2",
       "check_review2"});
  // The fields that only edit an input write it into the step's inputs as they change.
  DesignStep2& in = host_.state().step2;
  // The bindings hold addresses inside the state's Step 2 record. Loading a document therefore
  // assigns into that record and leaves it where it is.
  screen_.design_factor_spin.bind_value(&in.design_factor);
  screen_.inclination_spin.bind_value(&in.inclination_deg);
  screen_.pitch_ratio_spin.bind_value(&in.pitch_ratio);
  screen_.user_rpm_limit_spin.bind_value(&in.user_rpm_limit);
  screen_.operating_rpm_spin.bind_value(&in.operating_rpm);
  screen_.incline_close_review.bind_value(&in.incline_close_review);
  screen_.incline_hanger_review.bind_value(&in.incline_hanger_review);
  screen_.incline_buildup_review.bind_value(&in.incline_buildup_review);
  screen_.incline_manufacturer_review.bind_value(&in.incline_manufacturer_review);
  screen_.review_check.bind_value(&in.review);
  // Initial values before the commands are connected: no handler reacts to them.
  screen_.design_factor_spin.set_value(1.0);
  screen_.pitch_ratio_spin.set_value(1.0);
  for (SpinField* spin :
       {&screen_.required_capacity_spin, &screen_.conveyor_length_spin, &screen_.inclination_spin,
        &screen_.tip_clearance_spin, &screen_.user_rpm_limit_spin, &screen_.operating_rpm_spin})
    spin->set_value(0.0);
  for (SpinField* spin : screen_.spins()) {
    spin->set_command([this] { on_input_changed(); });
    spin->set_reject_command(
        [this](const std::string& text) { host_.report_rejected_number(text); });
  }
  // Set after the loop so that the general handler does not take its place. A speed above zero
  // refreshes only the selected results, leaving the candidates and the selection alone.
  screen_.operating_rpm_spin.set_command([this] { on_operating_rpm_changed(); });

  screen_.capacity_unit.set_text("t/h");
  screen_.length_unit.set_text("m");
  screen_.clearance_unit.set_text("mm");
  for (TextField* t : {&screen_.material,
                       &screen_.design_density,
                       &screen_.trough_loading,
                       &screen_.calculated_volume,
                       &screen_.calculated_mass,
                       &screen_.vertical_lift,
                       &screen_.pitch_factor,
                       &screen_.cf2,
                       &screen_.cf3,
                       &screen_.inclination_eff,
                       &screen_.adjusted_capacity,
                       &screen_.pipe_od,
                       &screen_.calculated_rpm,
                       &screen_.horizontal_reference_rpm,
                       &screen_.inclination_rpm_increase,
                       &screen_.max_rpm,
                       &screen_.capacity_margin,
                       &screen_.speed_margin,
                       &screen_.lump_allowance,
                       &screen_.lump_status})
    t->set_text("—");
  screen_.notes.set_tone(Tone::neutral);
  screen_.summary.set_tone(Tone::text);
  // These controls start disabled and are opened by update_control_states() once the pitch,
  // selection mode, trough or inclination calls for them.
  screen_.pitch_ratio_spin.set_enabled(false);
  screen_.diameter_combo.set_enabled(false);
  screen_.speed_class_combo.set_enabled(false);
  screen_.tip_clearance_spin.set_enabled(false);
  for (CheckField* box : screen_.incline_reviews()) {
    box->set_enabled(false);
    box->set_tone(Tone::error);
  }
  screen_.review_check.set_enabled(false);
  screen_.review_check.set_tone(Tone::error);
  screen_.next_button.set_enabled(false);
}

// ---- values later steps read ----

double Step2Model::operating_speed_rpm() const { return state().step2.operating_rpm; }
// Reads the state, not the field; the binding keeps the two equal.
double Step2Model::inclination_deg() const { return state().step2.inclination_deg; }
double Step2Model::design_factor() const { return state().step2.design_factor; }

// ---- units ----

void Step2Model::capture_displays_to_internal() {
  // Unreadable typed text would be read as 0 and take the entered duty with it.
  for (SpinField* spin : {&screen_.required_capacity_spin, &screen_.conveyor_length_spin,
                          &screen_.tip_clearance_spin}) {
    // Copied before the revert, which replaces the text that the report has to quote.
    const std::string typed = spin->text();
    if (spin->revert_unreadable()) host_.report_rejected_number(typed);
  }
  DesignState& s = state();
  const bool imperial = s.unit_system == "imperial";
  const double density = s.step1.internal_density_design_kg_m3;
  // The basis decides which quantity is entered and which is derived. At 800 kg/m³, 125 m³/h gives
  // 100000 kg/h, and on the mass basis 100 t/h gives 125 m³/h. A change of basis must therefore
  // capture under the old one first.
  if (s.step2.capacity_basis_code == option::CapacityBasis::volume) {
    s.step2.internal_required_volume_m3_h =
        screen_.required_capacity_spin.held_or_shown(s.step2.internal_required_volume_m3_h,
             imperial ? 1.0 / FT3_PER_M3 : 1.0);
    s.step2.internal_required_mass_kg_h = s.step2.internal_required_volume_m3_h * density;
  } else {
    // The factor turns the shown unit into the stored one, so 100 t/h becomes 100000 kg/h.
    s.step2.internal_required_mass_kg_h =
        screen_.required_capacity_spin.held_or_shown(s.step2.internal_required_mass_kg_h,
             imperial ? KG_PER_SHORT_TON : 1000.0);
    // Without a density the division is skipped and the earlier volume stays.
    if (density > 0) s.step2.internal_required_volume_m3_h = s.step2.internal_required_mass_kg_h / density;
  }
  // Length and clearance do not depend on the basis, only on the units: 100 ft is stored as 30.48
  // m.
  s.step2.internal_conveyor_length_m =
      screen_.conveyor_length_spin.held_or_shown(s.step2.internal_conveyor_length_m, imperial ? M_PER_FT : 1.0);
  s.step2.internal_tip_clearance_mm =
      screen_.tip_clearance_spin.held_or_shown(s.step2.internal_tip_clearance_mm, imperial ? MM_PER_IN : 1.0);
}

// The inverse of capture_displays_to_internal(), using the same factors the other way round. Raise
// the loading flag before calling it, as apply() and the capacity basis handler do, or the written
// values would be handled as the user's input.
void Step2Model::update_numeric_displays() {
  const DesignState& s = state();
  const bool imperial = s.unit_system == "imperial";
  if (s.step2.capacity_basis_code == option::CapacityBasis::volume) {
    screen_.required_capacity_spin.set_value(imperial ? s.step2.internal_required_volume_m3_h * FT3_PER_M3
                                                      : s.step2.internal_required_volume_m3_h);
    screen_.capacity_unit.set_text(imperial ? "ft³/h" : "m³/h");
  } else {
    screen_.required_capacity_spin.set_value(s.step2.internal_required_mass_kg_h /
                                             (imperial ? KG_PER_SHORT_TON : 1000.0));
    screen_.capacity_unit.set_text(imperial ? "short ton/h" : "t/h");
  }
  screen_.conveyor_length_spin.set_value(s.step2.internal_conveyor_length_m /
                                         (imperial ? M_PER_FT : 1.0));
  screen_.length_unit.set_text(imperial ? "ft" : "m");
  screen_.tip_clearance_spin.set_value(s.step2.internal_tip_clearance_mm / (imperial ? MM_PER_IN : 1.0));
  screen_.clearance_unit.set_text(imperial ? "in" : "mm");
}

// ---- Step 1 ----

void Step2Model::sync_from_step1() {
  const std::string name = step1_.material_name();
  screen_.material.set_text(name.empty() ? "—" : name);
  screen_.design_density.set_text(format_density_both_units(state().step1.internal_density_design_kg_m3));
  const std::optional<option::Trough> trough = state().step1.trough_code;
  // With no trough chosen, the code shows as a dash while the percentage still appears.
  screen_.trough_loading.set_text(fmt::format("{} / {}%", trough ? to_code(*trough) : "—",
                                              fixed(step1_.trough_loading_percent(), 1)));
  // The present class is passed in along with the trough, so the result can depend on both.
  state().step2.speed_class_code = synced_speed_class_code(trough, state().step2.speed_class_code);
  host_.configure_combo(screen_.speed_class_combo, state().step2.speed_class_code);
  // The flights on offer depend on the Step 1 loading: refreshed whenever Step 1 arrives,
  // not only on language and unit switches.
  render_flight_combo();
  update_control_states();
}

// ---- control states ----

void Step2Model::update_control_states() {
  screen_.pitch_ratio_spin.set_enabled(state().step2.pitch_code == option::Pitch::custom);
  screen_.diameter_combo.set_enabled(state().step2.selection_mode_code == option::SelectionMode::manual);
  // An unset trough compares unequal to custom, so the list stays disabled until custom is
  // actually chosen.
  screen_.speed_class_combo.set_enabled(state().step1.trough_code == option::Trough::custom);
  update_incline_review_controls();
}

// At 0° all four boxes are cleared and disabled. At 10° all are enabled, but only close clearance
// and buildup are marked as required; 20° adds the hanger review and 30° the manufacturer's.
// Exactly 15° or 25° does not yet reach the next requirement.
void Step2Model::update_incline_review_controls() {
  const double theta = inclination_deg();
  const bool inclined = theta > 0;
  struct Box {
    CheckField* field;
    bool required;
  };
  const Box boxes[] = {{&screen_.incline_close_review, inclined},
                       {&screen_.incline_hanger_review, theta > 15},
                       {&screen_.incline_buildup_review, inclined},
                       {&screen_.incline_manufacturer_review, theta > 25}};
  for (const Box& box : boxes) {
    if (!inclined) {
      // The boxes are bound to the state, so the stored reviews are withdrawn too and must be
      // given again if the conveyor is inclined later.
      box.field->set_checked(false);
      box.field->set_enabled(false);
      box.field->set_tone(Tone::disabled);
      continue;
    }
    box.field->set_enabled(true);
    // A ticked box loses its error tone; an unticked one keeps it only where the angle requires
    // that review.
    if (box.field->checked())
      box.field->set_tone(Tone::text);
    else
      box.field->set_tone(box.required ? Tone::error : Tone::neutral);
  }
  // The clearance can be edited only on an inclined conveyor; its stored value is not cleared
  // here.
  screen_.tip_clearance_spin.set_enabled(inclined);
}

// ---- coded lists ----

void Step2Model::render_flight_combo() {
  DesignState& s = state();
  const double loading =
      power_loading_percent({s.step1.trough_code, s.step2.speed_class_code, step1_.trough_loading_percent()});
  // Kept as a member so that offered_flights() returns the same flights in the order the list
  // shows them.
  offered_flights_ = applicable_power_flights(loading);
  if (std::find(offered_flights_.begin(), offered_flights_.end(), s.step2.flight_code) ==
      offered_flights_.end())
    s.step2.flight_code = option::Flight::standard;
  ComboField::Entries entries;
  for (const option::Flight flight : offered_flights_)
    entries.push_back(option_display(s.language, flight));
  screen_.flight_combo.set_entries(std::move(entries));
  screen_.flight_combo.set_text(option_display(s.language, s.step2.flight_code));
}

// Rewrites the lists and their texts from the stored codes, so a new language or unit system shows
// without altering the choices, except for a flight that is no longer offered.
void Step2Model::render_combo_values() {
  const DesignState& s = state();
  host_.configure_combo(screen_.conveyor_type_combo, s.step2.conveyor_type_code);
  host_.configure_combo(screen_.capacity_basis_combo, s.step2.capacity_basis_code);
  host_.configure_combo(screen_.housing_combo, s.step2.housing_code);
  host_.configure_combo(screen_.pitch_combo, s.step2.pitch_code);
  render_flight_combo();
  host_.configure_combo(screen_.selection_mode_combo, s.step2.selection_mode_code);
  host_.configure_combo(screen_.speed_class_combo, s.step2.speed_class_code);
  ComboField::Entries diameters;
  // Entries are formatted by the host in the same way as the selected text below, so the two
  // match.
  for (int d : STANDARD_DIAMETERS_IN) diameters.push_back(host_.diameter_display(d));
  screen_.diameter_combo.set_entries(std::move(diameters));
  // Zero stands for no diameter selected and leaves the text empty.
  screen_.diameter_combo.set_text(
      s.step2.selected_diameter_in != 0 ? host_.diameter_display(s.step2.selected_diameter_in) : "");
  screen_.paddles_combo.set_entries({"0", "1", "2", "3", "4"});
  screen_.paddles_combo.set_text(std::to_string(s.step2.paddle_count));
  // Comes last so that what is enabled matches the codes just rendered.
  update_control_states();
}

}  // namespace orvan
