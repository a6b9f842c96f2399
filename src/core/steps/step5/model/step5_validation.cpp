// Step 5 calculation as the screen shows it: the engine's results written into the
// fields, the construction notes, the eight checks with the review gate, and the summary.

#include "core/base/units.h"
#include "core/steps/step5/model/step5_model.h"
#include "core/steps/step5/step5_calculation.h"
#include "core/steps/step5/step5_texts.h"

namespace orvan {

// The capture must come before the synchronisation, which redraws the numeric fields from the held
// values and would overwrite a number typed but not yet stored. Pass false when the held values
// are already the right ones.
void Step5Model::recalculate(bool capture) {
  if (capture) capture_displays_to_internal();
  sync_from_previous(/*reset_defaults=*/false);

  DesignState& s = state();
  Step5Input in;
  in.component_bearing_series = s.current_record ? s.current_record->component_bearing_series : "";
  in.special_codes = s.step1.special_codes;
  in.abrasion_code = s.step1.abrasion_code;
  // Diameter and shaft come from the same helpers that component_table_entry() uses, so the
  // calculation and the construction list look up the same table row.
  in.diameter_in = screw_diameter_in();
  in.conveyor_length_m = s.step2.internal_conveyor_length_m;
  in.shaft_diameter_in = coupling_shaft_in();
  // Without Step 4 results the inertia is 0.0, and the calculation still runs with it.
  in.pipe_inertia_in4 = s.step4_results ? s.step4_results->pipe_inertia_in4 : 0.0;
  in.component_series_code = s.step5.component_series_code;
  in.screw_construction_code = s.step5.screw_construction_code;
  in.deflection_mode_code = s.step5.deflection_mode_code;
  in.unsupported_span_m = s.step5.internal_unsupported_span_m;
  in.screw_weight_kg = s.step5.internal_screw_weight_kg;
  in.elastic_modulus_pa = s.step5.internal_elastic_modulus_pa;
  in.lower_temp_c = s.step5.internal_lower_temp_c;
  in.upper_temp_c = s.step5.internal_upper_temp_c;
  in.expansion_allowance_m = s.step5.internal_expansion_allowance_m;
  in.screw_material_code = s.step5.screw_material_code;
  in.trough_material_code = s.step5.trough_material_code;
  in.fixed_end_code = s.step5.fixed_end_code;
  // The order is hardfacing, liner, wide clearance, rider bars. All four are plain flags, so a
  // swapped pair would compile and name the wrong provisions in the notes.
  in.wear_provisions = {state().step5.hardfacing, state().step5.liner,
                        state().step5.wide_clearance, state().step5.rider_bars};

  Step5Results r = calculate_step5(in);
  // Keeps the stored code equal to the construction whose screw number the results carry.
  s.step5.screw_construction_code = r.screw_construction_code;
  write_result_displays(r);
  update_construction_notes(r);
  // The results are moved away here, so both displays that read r have to come first. validate()
  // reads the stored copy and has to come after.
  s.step5_results = std::move(r);
  render_screw_construction_options();
  update_control_states();
  // The summary is put together from the texts of the result fields, so it needs
  // write_result_displays() to have run.
  update_summary();
  validate();
}

// Every result field is rewritten on each run, also when the table has no matching row, so no text
// from an earlier selection stays behind.
void Step5Model::write_result_displays(const Step5Results& r) {
  const DesignState& s = state();
  screen_.component_table_row.set_text(r.configuration_text ? *r.configuration_text
                                                            : tr("component_unavailable"));
  screen_.cover_thickness.set_text(r.cover);
  screen_.trough_thickness.set_text(r.trough);
  screen_.screw_number.set_text(r.screw_number);
  screen_.pipe_inertia.set_text(pipe_inertia_text(r.pipe_inertia_in4));
  screen_.deflection.set_text(deflection_text(r.deflection_calculated, r.deflection_in));
  screen_.deflection_result.set_text(tr(r.deflection_assessment_key));
  screen_.screw_expansion.set_text(length_small_display(r.screw_expansion_m));
  screen_.trough_expansion.set_text(length_small_display(r.trough_expansion_m));
  screen_.differential_expansion.set_text(length_small_display(r.differential_m));
  screen_.required_allowance.set_text(length_small_display(r.required_allowance_m));
  screen_.wear_recommendation.set_text(tr(r.wear_recommendation_key));
  screen_.recommended_enclosure.set_text(option_display(s.language, r.recommended_enclosure));
}

void Step5Model::update_construction_notes(const Step5Results& r) {
  std::string notes = tr("maintenance_wear_note");
  notes += "\n" + tr("expansion_note");
  // The heading appears only when a provision is selected. The names are joined with commas, so
  // two of them read "first, second".
  if (!r.wear_provision_keys.empty()) {
    std::string provisions;
    for (const std::string& key : r.wear_provision_keys)
      provisions += (provisions.empty() ? "" : ", ") + tr(key);
    notes += "\n" + tr("wear_provisions_selected") + ": " + provisions;
  }
  // Only a note: the fixed end takes no part in the checks of validate().
  if (r.fixed_end_warning) notes += "\n⚠ " + tr("fixed_end_differs");
  screen_.construction_notes.set_text(std::move(notes));
}

void Step5Model::update_summary() {
  const DesignState& s = state();
  std::string out = "Series ";
  out += to_code(s.step5.component_series_code);
  out += ": " + screen_.screw_number.text();
  out += "\n" + tr("calculated_deflection") + ": " + screen_.deflection.text();
  out += "\n" + tr("required_expansion_allowance") + ": " + screen_.required_allowance.text();
  out += "\n" + tr("enclosure_class") + ": " + option_display(s.language, s.step5.enclosure_code);
  out += "\n" + screen_.wear_recommendation.text();
  screen_.summary.set_text(std::move(out));
}

// Judges the stored results without calculating, so on_review_toggled() can call it alone. After a
// changed input, recalculate() has to run first, or the checks describe the old values.
bool Step5Model::validate() {
  const DesignState& s = state();
  // Before the first calculation there are no results, and the component, series, deflection and
  // expansion checks all fail.
  const Step5Results* r = s.step5_results ? &*s.step5_results : nullptr;

  // Passing torque results are not enough: Step 4 must also be marked completed.
  const bool upstream = s.step4_completed && s.step4_results && s.step4_results->passes;
  // A matching table row can still lack the chosen screw construction, so both conditions are
  // needed.
  const bool component = r != nullptr && r->component_available && r->screw_offered;
  const bool series = r != nullptr && r->series_ok;
  const bool deflection = r != nullptr && r->deflection_ok;
  const bool expansion = r != nullptr && r->expansion_ok;
  const bool wear = state().step5.wear_review;
  // Both always hold one of their options; the row stays for the report's list of checks.
  const bool enclosure = true;

  // Review gate: the final review is only available once everything else passes.
  const bool others =
      upstream && component && series && deflection && expansion && wear && enclosure;
  // The gate gets the seven other checks without the review itself. Its answer decides the last
  // row, the finish button and the return value.
  const bool review = apply_review_gate(screen_.review_check, others);
  screen_.wear_review_check.set_tone(wear ? Tone::text : Tone::error);

  auto& rows = screen_.validation_rows;
  host_.set_validation_status(rows, "check_upstream5", upstream);
  host_.set_validation_status(rows, "check_component5", component);
  host_.set_validation_status(rows, "check_series5", series);
  host_.set_validation_status(rows, "check_deflection5", deflection);
  host_.set_validation_status(rows, "check_expansion5", expansion);
  host_.set_validation_status(rows, "check_wear5", wear);
  host_.set_validation_status(rows, "check_enclosure5", enclosure);
  host_.set_validation_status(rows, "check_review5", review);

  screen_.finish_button.set_enabled(review);
  return review;
}

}  // namespace orvan
