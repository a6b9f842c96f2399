// Replay: a design document through the step models, in step order.

#include "core/design/design_session.h"
#include "core/i18n/options.h"
#include "core/state/loading_scope.h"

namespace orvan {

namespace {

// The inputs of Steps 2 to 5 are written with the loading flag raised, as the program
// writes any field, and then the step recalculates once, as after a user's change.

void write_step2(ScrewConveyorApp& app, const DesignStep2& s) {
  DesignState& st = app.state();
  Step2Screen& sc = app.step2.screen;
  LoadingScope loading(st.loading);
  assign_from_code(st.conveyor_type_code, s.conveyor_type);
  assign_from_code(st.capacity_basis_code, s.capacity_basis);
  st.internal_required_mass_kg_h = s.required_mass_kg_h;
  st.internal_required_volume_m3_h = s.required_volume_m3_h;
  st.internal_conveyor_length_m = s.length_m;
  st.internal_tip_clearance_mm = s.tip_clearance_mm;
  assign_from_code(st.housing_code, s.housing);
  assign_from_code(st.pitch_code, s.pitch);
  assign_from_code(st.flight_code, s.flight);
  st.paddle_count = s.paddles;
  st.speed_class_code = from_code<option::SpeedClass>(s.speed_class);
  assign_from_code(st.selection_mode_code, s.selection_mode);
  st.selected_diameter_in = s.diameter_in;
  sc.design_factor_spin.set_value(s.design_factor);
  sc.inclination_spin.set_value(s.inclination_deg);
  sc.pitch_ratio_spin.set_value(s.pitch_ratio);
  sc.user_rpm_limit_spin.set_value(s.user_rpm_limit);
  sc.operating_rpm_spin.set_value(s.operating_rpm);
  sc.incline_close_review.set_checked(s.incline_close_review);
  sc.incline_hanger_review.set_checked(s.incline_hanger_review);
  sc.incline_buildup_review.set_checked(s.incline_buildup_review);
  sc.incline_manufacturer_review.set_checked(s.incline_manufacturer_review);
  sc.review_check.set_checked(s.review);
  app.step2.update_numeric_displays();
  // The lists as the screen shows them once Step 1 has arrived: the speed class follows the
  // trough loading first, and the flights on offer follow both. Rendered before that, a
  // flight offered at the synchronised class could be dropped for the standard one.
  app.step2.sync_from_step1();
  app.step2.render_combo_values();
}

void write_step3(ScrewConveyorApp& app, const DesignStep3& s) {
  DesignState& st = app.state();
  LoadingScope loading(st.loading);
  st.internal_power_density_kg_m3 = s.power_density_kg_m3;
  assign_from_code(st.bearing_code, s.bearing);
  assign_from_code(st.efficiency_mode_code, s.efficiency_mode);
  assign_from_code(st.drive_mechanism_code, s.drive_mechanism);
  st.drive_mechanisms.clear();
  for (const std::string& code : s.drive_mechanisms)
    if (const auto drive = from_code<option::Drive>(code)) st.drive_mechanisms.push_back(*drive);
  assign_from_code(st.motor_mode_code, s.motor_mode);
  st.internal_selected_motor_kw = s.motor_kw;
  app.step3.screen.manual_efficiency_spin.set_value(s.manual_efficiency);
  app.step3.screen.review_check.set_checked(s.review);
  app.step3.update_numeric_displays();
  app.step3.render_combo_values();
}

void write_step4(ScrewConveyorApp& app, const DesignStep4& s) {
  DesignState& st = app.state();
  LoadingScope loading(st.loading);
  assign_from_code(st.joint_code, s.joint);
  assign_from_code(st.bolt_grade_code, s.bolt_grade);
  st.bolt_count = s.bolt_count;
  assign_from_code(st.removable_key_code, s.removable_key);
  assign_from_code(st.shaft_material_code, s.shaft_material);
  st.section_count = s.section_count;
  app.step4.screen.bolt_count_spin.set_value(s.bolt_count);
  app.step4.screen.section_count_spin.set_value(s.section_count);
  app.step4.screen.review_check.set_checked(s.review);
  app.step4.render_combo_values();
}

void write_step5(ScrewConveyorApp& app, const DesignStep5& s) {
  DesignState& st = app.state();
  Step5Screen& sc = app.step5.screen;
  LoadingScope loading(st.loading);
  assign_from_code(st.component_series_code, s.component_series);
  assign_from_code(st.screw_construction_code, s.screw_construction);
  assign_from_code(st.deflection_mode_code, s.deflection_mode);
  st.internal_unsupported_span_m = s.span_m;
  st.internal_screw_weight_kg = s.screw_weight_kg;
  st.internal_elastic_modulus_pa = s.elastic_modulus_pa;
  st.internal_lower_temp_c = s.lower_temp_c;
  st.internal_upper_temp_c = s.upper_temp_c;
  assign_from_code(st.screw_material_code, s.screw_material);
  assign_from_code(st.trough_material_code, s.trough_material);
  assign_from_code(st.fixed_end_code, s.fixed_end);
  st.internal_expansion_allowance_m = s.expansion_allowance_m;
  assign_from_code(st.enclosure_code, s.enclosure);
  assign_from_code(st.seal_code, s.seal);
  st.step5_completed = false;
  sc.hardfacing_check.set_checked(s.hardfacing);
  sc.liner_check.set_checked(s.liner);
  sc.wide_clearance_check.set_checked(s.wide_clearance);
  sc.rider_bars_check.set_checked(s.rider_bars);
  sc.wear_review_check.set_checked(s.wear_review);
  sc.review_check.set_checked(s.review);
  app.step5.update_numeric_displays();
  app.step5.render_combo_values();
}

// The start-up state of the design's inputs, without building a new application.
void reset_design(ScrewConveyorApp& app) {
  app.step1.reset(/*clear_material=*/true);  // also locks Steps 2 to 5
  write_step2(app, DesignStep2{});
  write_step3(app, DesignStep3{});
  write_step4(app, DesignStep4{});
  write_step5(app, DesignStep5{});
}

// Step 1's handlers run with the loading flag raised, so that none of them validates or
// marks the material as modified on its own; the step is validated once at the end, with
// the document's modified flag in place, as the engineer last saw it.
bool replay_step1(ScrewConveyorApp& app, const DesignStep1& s) {
  Step1Model& m = app.step1;
  DesignState& st = app.state();
  // The material first, as the engineer picks it: a table record when this machine's
  // tables hold it, otherwise a manual material of that name. A material that was entered
  // by hand stays so, even when a table has since gained one of the same name.
  const bool from_table = s.from_table && app.find_material(s.material_name) != nullptr;
  if (from_table) {
    m.screen.material_combo.set_text(s.material_name);
    m.load_selected_material_unchecked();
  } else if (!s.material_name.empty()) {
    m.load_manual_material_unchecked(s.material_name);
  } else if (s.modified) {
    m.screen.material_combo.set_text(app.tr("custom_option"));
    m.load_selected_material_unchecked();
  }
  {
    LoadingScope loading(st.loading);
    m.on_contains_lumps_changed(s.contains_lumps);
    st.internal_particle_mm = s.particle_mm;
    assign_from_code(st.particle_mode_code, s.particle_mode);
    assign_from_code(st.lump_behavior_code, s.lump_behavior);
    st.lump_class_code = from_code<option::LumpClass>(s.lump_class);
    st.internal_density_min_kg_m3 = s.density_min_kg_m3;
    st.internal_density_max_kg_m3 = s.density_max_kg_m3;
    st.internal_density_design_kg_m3 = s.density_design_kg_m3;
    assign_from_code(st.density_source_code, s.density_source);
    st.flow_code = from_code<option::Flow>(s.flow);
    st.abrasion_code = from_code<option::Abrasion>(s.abrasion);
    st.corrosion_code = from_code<option::Corrosion>(s.corrosion);
    st.trough_code = from_code<option::Trough>(s.trough);
    assign_from_code(st.mf_source_code, s.mf_source);
    st.special_codes = {s.special_codes.begin(), s.special_codes.end()};
    if (!s.material_code.empty()) m.screen.material_code.set_text(s.material_code);
    m.screen.angle_repose_spin.set_value(s.angle_repose_deg);
    m.screen.trough_percent_spin.set_value(s.trough_percent);
    m.screen.mf_selected_spin.set_value(s.material_factor);
    m.update_numeric_displays();
    m.render_combo_values();  // with the lump ratio of the class
    m.refresh_special_tags();
    m.on_special_review_changed(s.special_review);
  }
  st.user_modified = s.modified;
  m.refresh_recommendations();
  return m.validate();
}

bool replay_step2(ScrewConveyorApp& app, const DesignStep2& s) {
  write_step2(app, s);
  // The review boxes were set with the inputs; the run enables what applies, and its
  // checks untick a review whose step does not pass.
  app.step2.recalculate(/*reset_operating_speed=*/false, /*capture=*/false);
  return app.step2.validate();
}

bool replay_step3(ScrewConveyorApp& app, const DesignStep3& s) {
  write_step3(app, s);
  app.step3.recalculate(/*capture=*/false, /*keep_motor=*/false);
  return app.step3.validate();
}

bool replay_step4(ScrewConveyorApp& app, const DesignStep4& s) {
  write_step4(app, s);
  app.step4.recalculate();
  return app.step4.validate();
}

void replay_step5(ScrewConveyorApp& app, const DesignStep5& s) {
  write_step5(app, s);
  // As in the earlier steps, the review boxes were set with the inputs: the run checks them.
  app.step5.recalculate(/*capture=*/false);
  if (s.completed && app.step5.validate()) app.complete_step5();
}

}  // namespace

void start_design(ScrewConveyorApp& app, const std::string& language,
                  const std::string& unit_system) {
  reset_design(app);
  // The unit system first, then the language: the language switch re-renders and
  // recalculates every step, which the unit switch would otherwise do once more.
  app.header.unit_combo.set_text(app.tr(unit_system));
  app.switch_unit_system();
  app.set_language(language);
}

void FreshStarts::start(ScrewConveyorApp& app, const std::string& language,
                        const std::string& unit_system) {
  const auto key = std::make_pair(language, unit_system);
  if (const auto it = kept_.find(key); it != kept_.end()) {
    app.restore_session(it->second);
    return;
  }
  start_design(app, language, unit_system);
  kept_.emplace(key, app.save_session());
}

void replay_design_steps(ScrewConveyorApp& app, const DesignDocument& doc) {
  app.state().project = doc.project;  // read by no step: set as it stands
  // Forward only as far as the document went and each step validates; a step that does
  // not validate stays selected with its rows showing why. Each step opened is
  // recalculated once, after its inputs are written.
  if (!replay_step1(app, doc.step1) || !doc.step2) return;
  app.open_next_step(1);
  if (!replay_step2(app, *doc.step2) || !doc.step3) return;
  app.open_next_step(2);
  if (!replay_step3(app, *doc.step3) || !doc.step4) return;
  app.open_next_step(3);
  if (!replay_step4(app, *doc.step4) || !doc.step5) return;
  app.open_next_step(4);
  replay_step5(app, *doc.step5);
}

void replay_design(ScrewConveyorApp& app, const DesignDocument& doc) {
  start_design(app, doc.language, doc.unit_system);
  replay_design_steps(app, doc);
}

}  // namespace orvan
