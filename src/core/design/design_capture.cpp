// Capture: the model's inputs into a design document.

#include "core/design/design_session.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

DesignStep1 capture_step1(ScrewConveyorApp& app) {
  const DesignState& st = app.state();
  Step1Screen& sc = app.step1.screen;
  DesignStep1 s;
  s.material_name = app.step1.material_name();
  // The custom entry and the program's "no code" note are the program's words, not the
  // engineer's: they are written again on opening, in the document's language.
  if (s.material_name == app.tr("custom_option")) s.material_name.clear();
  s.material_code = std::string(trim_text(sc.material_code.text()));
  if (s.material_code == app.tr("material_code_unavailable")) s.material_code.clear();
  s.from_table = st.current_record.has_value();
  s.modified = st.user_modified;
  s.particle_mm = st.internal_particle_mm;
  s.particle_mode = to_code(st.particle_mode_code);
  s.contains_lumps = sc.contains_lumps_check.checked();
  s.lump_behavior = to_code(st.lump_behavior_code);
  s.lump_class = to_code(st.lump_class_code);
  s.density_min_kg_m3 = st.internal_density_min_kg_m3;
  s.density_max_kg_m3 = st.internal_density_max_kg_m3;
  s.density_design_kg_m3 = st.internal_density_design_kg_m3;
  s.density_source = to_code(st.density_source_code);
  s.flow = to_code(st.flow_code);
  s.angle_repose_deg = sc.angle_repose_spin.get_value();
  s.abrasion = to_code(st.abrasion_code);
  s.corrosion = to_code(st.corrosion_code);
  s.trough = to_code(st.trough_code);
  s.trough_percent = sc.trough_percent_spin.get_value();
  s.mf_source = to_code(st.mf_source_code);
  s.material_factor = sc.mf_selected_spin.get_value();
  s.special_codes.assign(st.special_codes.begin(), st.special_codes.end());
  s.special_review = sc.special_review_check.checked();
  return s;
}

DesignStep2 capture_step2(const ScrewConveyorApp& app) {
  const DesignState& st = app.state();
  const Step2Screen& sc = app.step2.screen;
  DesignStep2 s;
  s.conveyor_type = to_code(st.conveyor_type_code);
  s.capacity_basis = to_code(st.capacity_basis_code);
  s.required_mass_kg_h = st.internal_required_mass_kg_h;
  s.required_volume_m3_h = st.internal_required_volume_m3_h;
  s.design_factor = sc.design_factor_spin.get_value();
  s.length_m = st.internal_conveyor_length_m;
  s.inclination_deg = sc.inclination_spin.get_value();
  s.tip_clearance_mm = st.internal_tip_clearance_mm;
  s.housing = to_code(st.housing_code);
  s.pitch = to_code(st.pitch_code);
  s.pitch_ratio = sc.pitch_ratio_spin.get_value();
  s.flight = to_code(st.flight_code);
  s.paddles = st.paddle_count;
  s.speed_class = to_code(st.speed_class_code);
  s.user_rpm_limit = sc.user_rpm_limit_spin.get_value();
  s.selection_mode = to_code(st.selection_mode_code);
  s.diameter_in = st.selected_diameter_in;
  s.operating_rpm = sc.operating_rpm_spin.get_value();
  s.incline_close_review = sc.incline_close_review.checked();
  s.incline_hanger_review = sc.incline_hanger_review.checked();
  s.incline_buildup_review = sc.incline_buildup_review.checked();
  s.incline_manufacturer_review = sc.incline_manufacturer_review.checked();
  s.review = sc.review_check.checked();
  return s;
}

DesignStep3 capture_step3(const ScrewConveyorApp& app) {
  const DesignState& st = app.state();
  const Step3Screen& sc = app.step3.screen;
  DesignStep3 s;
  s.power_density_kg_m3 = st.internal_power_density_kg_m3;
  s.bearing = to_code(st.bearing_code);
  s.efficiency_mode = to_code(st.efficiency_mode_code);
  s.manual_efficiency = sc.manual_efficiency_spin.get_value();
  s.drive_mechanism = to_code(st.drive_mechanism_code);
  for (const option::Drive drive : st.drive_mechanisms)
    s.drive_mechanisms.emplace_back(to_code(drive));
  s.motor_mode = to_code(st.motor_mode_code);
  s.motor_kw = st.internal_selected_motor_kw;
  s.review = sc.review_check.checked();
  return s;
}

DesignStep4 capture_step4(const ScrewConveyorApp& app) {
  const DesignState& st = app.state();
  DesignStep4 s;
  s.joint = to_code(st.joint_code);
  s.bolt_grade = to_code(st.bolt_grade_code);
  s.bolt_count = st.bolt_count;
  s.removable_key = to_code(st.removable_key_code);
  s.shaft_material = to_code(st.shaft_material_code);
  s.section_count = st.section_count;
  s.review = app.step4.screen.review_check.checked();
  return s;
}

DesignStep5 capture_step5(const ScrewConveyorApp& app) {
  const DesignState& st = app.state();
  const Step5Screen& sc = app.step5.screen;
  DesignStep5 s;
  s.component_series = to_code(st.component_series_code);
  s.screw_construction = to_code(st.screw_construction_code);
  s.deflection_mode = to_code(st.deflection_mode_code);
  s.span_m = st.internal_unsupported_span_m;
  s.screw_weight_kg = st.internal_screw_weight_kg;
  s.elastic_modulus_pa = st.internal_elastic_modulus_pa;
  s.lower_temp_c = st.internal_lower_temp_c;
  s.upper_temp_c = st.internal_upper_temp_c;
  s.screw_material = to_code(st.screw_material_code);
  s.trough_material = to_code(st.trough_material_code);
  s.fixed_end = to_code(st.fixed_end_code);
  s.expansion_allowance_m = st.internal_expansion_allowance_m;
  s.hardfacing = sc.hardfacing_check.checked();
  s.liner = sc.liner_check.checked();
  s.wide_clearance = sc.wide_clearance_check.checked();
  s.rider_bars = sc.rider_bars_check.checked();
  s.wear_review = sc.wear_review_check.checked();
  s.enclosure = to_code(st.enclosure_code);
  s.seal = to_code(st.seal_code);
  s.review = sc.review_check.checked();
  s.completed = st.step5_completed;
  return s;
}

}  // namespace

DesignDocument capture_design(ScrewConveyorApp& app) {
  app.step1.capture_displays_to_internal();
  DesignDocument d;
  d.language = app.state().language;
  d.unit_system = app.state().unit_system;
  d.project = app.state().project;
  d.step1 = capture_step1(app);
  // A later step belongs to the design once its tab is open.
  if (app.step_tabs[1].enabled()) d.step2 = capture_step2(app);
  if (app.step_tabs[2].enabled()) d.step3 = capture_step3(app);
  if (app.step_tabs[3].enabled()) d.step4 = capture_step4(app);
  if (app.step_tabs[4].enabled()) d.step5 = capture_step5(app);
  return d;
}

int design_stop_step(const ScrewConveyorApp& app) {
  for (int step = 1; step <= 5; ++step)
    if (!app.state().completed(step)) return step;
  return 6;
}

}  // namespace orvan
