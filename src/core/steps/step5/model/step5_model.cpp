// Step 5 model: field set-up, the synchronisation from Steps 1 to 4, unit conversion of the
// six numeric fields and the rendering of the coded lists.

#include "core/steps/step5/model/step5_model.h"

#include "core/base/units.h"
#include "core/steps/step4/joint_data.h"
#include "core/steps/step4/torque_calculation.h"
#include "core/steps/step5/component_selection.h"

namespace orvan {

// The bound pointers below lead into the host's step5 object, so the host and that object must
// outlive this model and stay in place. Assigning a whole DesignStep5 to it, as apply() does,
// keeps the addresses valid.
Step5Model::Step5Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
                       const Step3Model& step3, const Step4Model& step4)
    : host_(host), step1_(step1), step2_(step2), step3_(step3), step4_(step4) {
  // validate() reports each check under one of these keys, so a key changed here must change there
  // too.
  screen_.validation_rows = make_validation_rows(
      {"check_upstream5", "check_component5", "check_series5", "check_deflection5",
       "check_expansion5", "check_wear5", "check_enclosure5", "check_review5"});
  // The fields that only edit an input write it into the step's inputs as they change.
  DesignStep5& in = host_.state().step5;
  screen_.hardfacing_check.bind_value(&in.hardfacing);
  screen_.liner_check.bind_value(&in.liner);
  screen_.wide_clearance_check.bind_value(&in.wide_clearance);
  screen_.rider_bars_check.bind_value(&in.rider_bars);
  screen_.wear_review_check.bind_value(&in.wear_review);
  screen_.review_check.bind_value(&in.review);
  // Start-up values, written before any change handler is attached (metric display).
  screen_.span_spin.set_value(0.0);
  screen_.weight_spin.set_value(0.0);
  // Matches the 2.0e11 Pa that the reset in sync_from_previous() stores: 2.0e11 / 1e9 = 200 GPa.
  screen_.modulus_spin.set_value(200.0);
  screen_.lower_temp_spin.set_value(20.0);
  screen_.upper_temp_spin.set_value(20.0);
  screen_.allowance_spin.set_value(0.0);
  // The handlers hold this model's address, which stays right because the class cannot be copied.
  for (SpinField* spin : screen_.spins()) {
    spin->set_command([this] { on_numeric_changed(); });
    spin->set_reject_command(
        [this](const std::string& text) { host_.report_rejected_number(text); });
  }
  screen_.span_unit.set_text("m");
  screen_.weight_unit.set_text("kg");
  screen_.modulus_unit.set_text("GPa");
  screen_.temperature_unit.set_text("°C");
  screen_.allowance_unit.set_text("mm");
  // Span, weight and modulus start locked, as in the standard deflection mode.
  // update_control_states() opens them once the mode is calculate.
  screen_.span_spin.set_enabled(false);
  screen_.weight_spin.set_enabled(false);
  screen_.modulus_spin.set_enabled(false);
  screen_.wear_review_check.set_tone(Tone::error);
  screen_.review_check.set_enabled(false);
  screen_.review_check.set_tone(Tone::error);
  // Only validate() enables this button, and only with the result of the review gate.
  screen_.finish_button.set_enabled(false);
}

// ---- what the selection rules see ----

int Step5Model::screw_diameter_in() const { return state().design_diameter_in(); }

// Without Step 4 results the shaft is 0.0, and the table lookup is made with that value instead of
// being skipped.
double Step5Model::coupling_shaft_in() const {
  return state().step4_results ? state().step4_results->shaft_diameter_in : 0.0;
}

// Without a current record the rule gets an empty name. recalculate() passes the same field, or an
// empty string, to the calculation, so the screen and the results start from the same series name.
std::optional<option::ComponentSeries> Step5Model::recommended_series() const {
  const DesignState& s = state();
  return recommended_component_series(
      s.current_record ? std::string_view(s.current_record->component_bearing_series)
                       : std::string_view());
}

// The orvan:: qualifier is needed: inside the class the plain name finds this member, which takes
// no arguments and hides the free function.
ComponentTableEntry Step5Model::component_table_entry() const {
  return orvan::component_table_entry(screw_diameter_in(), coupling_shaft_in(),
                                      state().step5.component_series_code);
}

// ---- synchronisation ----

void Step5Model::sync_from_previous(bool reset_defaults) {
  // Held values and codes are settled first and the fields are drawn from them afterwards, so a
  // reset shows at once. With reset_defaults false, as recalculate() calls it, the engineer's
  // inputs stay, except that a construction no longer on offer is still corrected at the end.
  DesignState& s = state();
  const int diameter = screw_diameter_in();
  const JointData* joint = find_joint(s.step4.joint_code);
  const std::optional<option::ComponentSeries> recommended = recommended_series();

  const std::string name = step1_.material_name();
  screen_.material.set_text(name.empty() ? "—" : name);
  screen_.diameter.set_text(diameter != 0 ? host_.diameter_display(diameter) : "—");
  const std::string joint_text = option_display(s.language, s.step4.joint_code);
  screen_.joint.set_text(joint_text.empty() ? "—" : joint_text);
  // Missing Step 4 results show the same text as a failed torque check.
  const bool torque_passes = s.step4_results && s.step4_results->passes;
  screen_.torque_result.set_text(tr(torque_passes ? "torque_pass" : "torque_fail"));
  screen_.recommended_series.set_text(recommended ? option_display(s.language, *recommended)
                                                  : tr("unknown"));

  // The screw construction has no default here. It is corrected against the table row of the new
  // series when render_combo_values() runs below.
  if (reset_defaults) {
    // Without a recommendation the series chosen so far stays.
    if (recommended) s.step5.component_series_code = *recommended;
    s.step5.deflection_mode_code = option::DeflectionMode::standard;
    s.step5.internal_unsupported_span_m = 0.0;
    s.step5.internal_screw_weight_kg = 0.0;
    // Held in pascals whatever the display units: it shows as 200 GPa, or as about 29.0 in 10⁶
    // psi.
    s.step5.internal_elastic_modulus_pa = 2.0e11;
    s.step5.internal_lower_temp_c = 20.0;
    s.step5.internal_upper_temp_c = 20.0;
    s.step5.internal_expansion_allowance_m = 0.0;
    s.step5.screw_material_code = option::ExpansionMaterial::carbon;
    s.step5.trough_material_code = option::ExpansionMaterial::carbon;
    s.step5.fixed_end_code = option::FixedEnd::drive;
    s.step5.enclosure_code = recommended_enclosure_code(s.step1.special_codes);
    s.step5.seal_code = recommended_seal_code(s.step1.abrasion_code);
    // The boxes are bound to the step's inputs, so clearing them through the fields clears the
    // stored flags as well. Writing only the flags would leave the boxes ticked.
    for (CheckField* check : screen_.wear_provision_checks()) check->set_checked(false);
    screen_.wear_review_check.set_checked(false);
    screen_.review_check.set_checked(false);
  }

  screen_.component_shaft.set_text(shaft_display(joint != nullptr ? joint->shaft : 0.0));
  {
    // Callers may already hold the flag; it must stay raised for them afterwards.
    struct KeepLoading {
      bool& flag;
      bool before;
      // Puts back the value found on entry, not a plain false, and does so on every way out of the
      // block, an exception included.
      ~KeepLoading() { flag = before; }
    } keep{s.loading, s.loading};
    // on_numeric_changed() returns at once while this is set. Otherwise redrawing a number could
    // count as an edit and clear the completion, in the middle of a recalculation.
    s.loading = true;
    update_numeric_displays();
  }
  render_combo_values();
}

// ---- units ----

void Step5Model::capture_displays_to_internal() {
  // Text that is no number comes back as the field's last value instead of reading as
  // the lower bound, so a typing slip never wipes an entry.
  for (SpinField* spin : screen_.spins()) {
    // The text is copied before the revert, which replaces it, so that the report can quote what
    // was typed.
    const std::string typed = spin->text();
    if (spin->revert_unreadable()) host_.report_rejected_number(typed);
  }
  DesignState& s = state();
  // Any unit system other than "imperial" is handled as metric. The fields must still show numbers
  // in this system, so typed values have to be captured before the unit system is switched.
  const bool imperial = s.unit_system == "imperial";
  // A field still showing the held value keeps it exactly (see SpinField::shows); what the
  // engineer typed is converted as the field shows it.
  const auto capture = [](const SpinField& spin, double& held, double shown_now, auto to_stored) {
    // Converting back a rounded display would shift the stored value. If 1 m were shown as 3.28
    // ft, reading it back would store 0.99974 m. A held value therefore changes only when the
    // field shows something else.
    if (!spin.shows(shown_now)) held = to_stored(spin.get_value());
  };
  // Each shown_now expression must equal the conversion in update_numeric_displays(), and each
  // to_stored must be its inverse. If they drift apart, untouched fields are taken for edits and
  // rewritten.
  if (imperial) {
    capture(screen_.span_spin, s.step5.internal_unsupported_span_m,
            s.step5.internal_unsupported_span_m / M_PER_FT, [](double v) { return v * M_PER_FT; });
    capture(screen_.weight_spin, s.step5.internal_screw_weight_kg,
            s.step5.internal_screw_weight_kg / KG_PER_LB, [](double v) { return v * KG_PER_LB; });
    capture(screen_.modulus_spin, s.step5.internal_elastic_modulus_pa,
            s.step5.internal_elastic_modulus_pa / PA_PER_PSI / 1e6,
            [](double v) { return v * 1e6 * PA_PER_PSI; });
    // For example 68 °F gives (68 - 32) * 5 / 9 = 20 °C.
    const auto celsius = [](double f) { return (f - 32.0) * 5.0 / 9.0; };
    capture(screen_.lower_temp_spin, s.step5.internal_lower_temp_c,
            s.step5.internal_lower_temp_c * 9.0 / 5.0 + 32.0, celsius);
    capture(screen_.upper_temp_spin, s.step5.internal_upper_temp_c,
            s.step5.internal_upper_temp_c * 9.0 / 5.0 + 32.0, celsius);
    // An entry of 0.25 in is stored as 0.00635 m.
    capture(screen_.allowance_spin, s.step5.internal_expansion_allowance_m,
            s.step5.internal_expansion_allowance_m / 0.0254, [](double v) { return v * 0.0254; });
  } else {
    const auto same = [](double v) { return v; };
    capture(screen_.span_spin, s.step5.internal_unsupported_span_m,
            s.step5.internal_unsupported_span_m, same);
    capture(screen_.weight_spin, s.step5.internal_screw_weight_kg, s.step5.internal_screw_weight_kg,
            same);
    capture(screen_.modulus_spin, s.step5.internal_elastic_modulus_pa,
            s.step5.internal_elastic_modulus_pa / 1e9, [](double v) { return v * 1e9; });
    capture(screen_.lower_temp_spin, s.step5.internal_lower_temp_c, s.step5.internal_lower_temp_c,
            same);
    capture(screen_.upper_temp_spin, s.step5.internal_upper_temp_c, s.step5.internal_upper_temp_c,
            same);
    // An entry of 6 mm is stored as 0.006 m.
    capture(screen_.allowance_spin, s.step5.internal_expansion_allowance_m,
            s.step5.internal_expansion_allowance_m * 1000.0, [](double v) { return v / 1000.0; });
  }
}

// Reads the held values and never changes them, so switching units back and forth does not alter
// the design. It does not raise the loading flag itself: sync_from_previous() and apply() do that
// before calling.
void Step5Model::update_numeric_displays() {
  const DesignState& s = state();
  const bool imperial = s.unit_system == "imperial";
  // For example 20 °C is shown as 68 °F.
  const auto temperature = [imperial](double c) { return imperial ? c * 9.0 / 5.0 + 32.0 : c; };
  screen_.span_spin.set_value(imperial ? s.step5.internal_unsupported_span_m / M_PER_FT
                                       : s.step5.internal_unsupported_span_m);
  screen_.weight_spin.set_value(imperial ? s.step5.internal_screw_weight_kg / KG_PER_LB
                                         : s.step5.internal_screw_weight_kg);
  screen_.modulus_spin.set_value(imperial ? s.step5.internal_elastic_modulus_pa / PA_PER_PSI / 1e6
                                          : s.step5.internal_elastic_modulus_pa / 1e9);
  screen_.lower_temp_spin.set_value(temperature(s.step5.internal_lower_temp_c));
  screen_.upper_temp_spin.set_value(temperature(s.step5.internal_upper_temp_c));
  screen_.allowance_spin.set_value(imperial ? s.step5.internal_expansion_allowance_m / 0.0254
                                            : s.step5.internal_expansion_allowance_m * 1000.0);
  screen_.span_unit.set_text(imperial ? "ft" : "m");
  screen_.weight_unit.set_text(imperial ? "lb" : "kg");
  screen_.modulus_unit.set_text(imperial ? "10⁶ psi" : "GPa");
  screen_.temperature_unit.set_text(imperial ? "°F" : "°C");
  screen_.allowance_unit.set_text(imperial ? "in" : "mm");
}

// ---- coded lists ----

void Step5Model::render_combo_values() {
  const DesignState& s = state();
  host_.configure_combo(screen_.series_combo, s.step5.component_series_code);
  host_.configure_combo(screen_.deflection_mode_combo, s.step5.deflection_mode_code);
  host_.configure_combo(screen_.screw_material_combo, s.step5.screw_material_code);
  host_.configure_combo(screen_.trough_material_combo, s.step5.trough_material_code);
  host_.configure_combo(screen_.fixed_end_combo, s.step5.fixed_end_code);
  host_.configure_combo(screen_.enclosure_combo, s.step5.enclosure_code);
  host_.configure_combo(screen_.seal_combo, s.step5.seal_code);
  // Reads the series and may replace the stored construction, so the series must already be
  // settled in the state.
  render_screw_construction_options();
  update_control_states();
}

// Besides filling the list this can change the design: a stored construction that the current
// diameter, shaft and series do not offer is replaced. Call it after any of those three changes
// and before the construction is used.
void Step5Model::render_screw_construction_options() {
  DesignState& s = state();
  offered_constructions_ = offered_screw_constructions(component_table_entry().entry);
  s.step5.screw_construction_code = corrected_screw_construction(
      s.step5.screw_construction_code, s.step5.component_series_code, offered_constructions_);
  ComboField::Entries texts;
  for (const option::ScrewConstruction construction : offered_constructions_)
    texts.push_back(option_display(s.language, construction));
  screen_.construction_combo.set_entries(std::move(texts));
  screen_.construction_combo.set_text(option_display(s.language, s.step5.screw_construction_code));
}

// Locking a field does not clear its number, so the entries are there again when the mode returns
// to calculate.
void Step5Model::update_control_states() {
  const bool calculate = state().step5.deflection_mode_code == option::DeflectionMode::calculate;
  screen_.span_spin.set_enabled(calculate);
  screen_.weight_spin.set_enabled(calculate);
  screen_.modulus_spin.set_enabled(calculate);
}

}  // namespace orvan
