#include "core/report/report_builder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/app_constants.h"
#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"
#include "core/materials/text.h"
#include "core/state/design_state.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step3/model/step3_model.h"
#include "core/steps/step4/model/step4_model.h"
#include "core/steps/step5/model/step5_model.h"

namespace orvan {

namespace {

const std::string RULE(72, '=');

// Lines of one report in the interface language of its sources.
class Lines {
 public:
  explicit Lines(const ReportSources& s) : s_(s), language_(s.state.language) {}

  void add(std::string line) { lines_.push_back(std::move(line)); }
  void add(std::string_view label, std::string_view value) {
    lines_.push_back(std::string(label) + std::string(value));
  }
  void heading(std::string_view key) {
    add("");
    add(text(key));
    add(RULE);
  }

  std::string text(std::string_view key) const { return tr(language_, key); }
  std::string yes_no(bool yes) const { return text(yes ? "yes" : "no"); }
  // The option text of `code`, or "—" when the list has no such code.
  std::string option(OptionList list, std::string_view code) const {
    const std::string shown = _option_display(language_, list, code);
    return shown.empty() ? "—" : shown;
  }
  static std::string or_dash(std::string_view value) {
    return trim_text(value).empty() ? "—" : std::string(value);
  }

  std::vector<std::string> take() { return std::move(lines_); }
  const ReportSources& sources() const { return s_; }
  const std::string& language() const { return language_; }

 private:
  const ReportSources& s_;
  std::string language_;
  std::vector<std::string> lines_;
};

std::string percent(double value, int decimals) { return fixed(value, decimals) + "%"; }

void add_step1(Lines& out) {
  const DesignState& st = out.sources().state;
  const Step1Screen& f = out.sources().step1.screen;
  out.add("Material: ", Lines::or_dash(trim_text(f.material_combo.text())));
  out.add("Material code: ", Lines::or_dash(f.material_code.text()));
  out.add("Reference particle entry: ", Lines::or_dash(f.reference_particle.text()));
  out.add("Maximum particle size: ", out.sources().step1.format_particle_both_units());
  out.add("Contains lumps: ", out.yes_no(f.contains_lumps_check.checked()));
  out.add("Lump behaviour: ", out.option(LUMP_BEHAVIOR_OPTIONS, st.lump_behavior_code));
  out.add("Lump class: ", out.option(LUMP_CLASS_OPTIONS, st.lump_class_code));
  out.add("Clearance ratio R: ", f.lump_ratio.text());
  out.add("Minimum density: ", format_density_both_units(st.internal_density_min_kg_m3));
  out.add("Maximum density: ", format_density_both_units(st.internal_density_max_kg_m3));
  out.add("Design density: ", format_density_both_units(st.internal_density_design_kg_m3));
  out.add("Density source: ", out.option(DENSITY_SOURCE_OPTIONS, st.density_source_code));
  out.add("Flowability: ", out.option(FLOW_OPTIONS, st.flow_code));
  out.add("Angle of repose: ", fixed(f.angle_repose_spin.get_value(), 1) + "°");
  out.add("Abrasiveness: ", out.option(ABRASION_OPTIONS, st.abrasion_code));
  out.add("Corrosiveness: ", out.option(CORROSION_OPTIONS, st.corrosion_code));
  out.add("Trough loading: ", (st.trough_code.empty() ? std::string("—") : st.trough_code) + " / " +
                                  percent(f.trough_percent_spin.get_value(), 1));
  out.add("Recommended MF: ", Lines::or_dash(f.mf_recommended.text()));
  out.add("Selected MF: ", fixed(f.mf_selected_spin.get_value(), 3));
  out.add("MF source: ", out.option(MF_SOURCE_OPTIONS, st.mf_source_code));
  // A std::set of UTF-8 strings is in code-point order: letters first, the bullet last.
  std::string codes;
  for (const auto& code : st.special_codes) codes += (codes.empty() ? "" : ", ") + code;
  out.add("Special codes: ", codes.empty() ? "—" : codes);
  out.add("Component/Bearing series: ", f.component_series.text());
  out.add("Vertical indicator: ", f.vertical_suitability.text());
  out.add("Manufacturer consultation: ", f.consult_manufacturer.text());
  out.add("Data status: ", f.data_status.text());
  out.add("");
  out.add("Special-characteristic explanations:");
  for (const auto& code : st.special_codes) {
    const SpecialCharacteristic sc = special_characteristic(out.language(), code);
    out.add("- " + code + " — " + sc.title + ": " + sc.description);
  }
}

void add_closing(Lines& out) {
  out.add("");
  out.add("Calculation basis:");
  out.add(out.text("source_body"));
  out.add("");
  out.add(
      "Preliminary engineering aid only. Verify the final design with a qualified engineer or "
      "conveyor manufacturer.");
}

}  // namespace

std::vector<std::string> build_step2_report_lines(const ReportSources& s) {
  Lines out(s);
  const DesignState& st = s.state;
  const Step2Screen& f = s.step2.screen;
  const UnitSystem units = unit_system_from_code(st.unit_system);
  out.heading("step2");
  out.add("Application type: ", out.option(CONVEYOR_TYPE_OPTIONS, st.conveyor_type_code));
  out.add("Capacity basis: ", out.option(CAPACITY_BASIS_OPTIONS, st.capacity_basis_code));
  out.add("Required mass capacity: ", mass_display(st.internal_required_mass_kg_h));
  out.add("Base volumetric capacity: ", volume_display(st.internal_required_volume_m3_h));
  out.add("Design / surge factor: ", fixed(f.design_factor_spin.get_value(), 3));
  out.add("Conveyor length: ", length_display(st.internal_conveyor_length_m));
  const double angle = f.inclination_spin.get_value();
  out.add("Inclination: ", fixed(angle, 2) + "°");
  out.add("Flight-tip-to-trough clearance: ", fixed(st.internal_tip_clearance_mm, 2) + " mm / " +
                                                  fixed(st.internal_tip_clearance_mm / 25.4, 4) +
                                                  " in");
  out.add("Vertical lift: ", f.vertical_lift.text());
  out.add("Housing: ", out.option(HOUSING_OPTIONS, st.housing_code));
  out.add("Pitch: ", out.option(PITCH_OPTIONS, st.pitch_code));
  out.add("Pitch ratio P/D: ", fixed(f.pitch_ratio_spin.get_value(), 4));
  out.add("CF1: ", f.pitch_factor.text());
  out.add("Flight: ", out.option(FLIGHT_OPTIONS, st.flight_code));
  out.add("CF2: ", f.cf2.text());
  out.add("Reverse paddles per pitch: ", std::to_string(st.paddle_count));
  out.add("CF3: ", f.cf3.text());
  out.add("CEMA speed class: ", st.speed_class_code.empty() ? "—" : st.speed_class_code);
  out.add("Inclination efficiency η: ", f.inclination_eff.text());
  out.add("Equivalent design capacity: ", f.adjusted_capacity.text());
  if (const auto& c = st.selected_candidate) {
    out.add("Selected diameter: ", diameter_display(c->diameter_in, units));
    out.add("Reference centre-pipe OD: ", pipe_display(c->pipe_od_in, units));
    out.add("Capacity at 1 rpm: ", fixed(c->capacity_1rpm_ft3_h, 3) + " ft³/h per rpm");
    out.add("Calculated required speed: ", fixed(c->required_rpm, 3) + " rpm");
    out.add("Horizontal reference speed: ", f.horizontal_reference_rpm.text());
    out.add("Speed increase due to inclination: ", f.inclination_rpm_increase.text());
    out.add("Selected operating speed: ", fixed(f.operating_rpm_spin.get_value(), 1) + " rpm");
    out.add("Allowable maximum speed: ", fixed(c->allowable_max_rpm, 1) + " rpm");
    out.add("Lump clearance: ", out.text(c->lump_ok ? "passed" : "failed"));
    out.add("Step 2 reviewed: ", out.yes_no(f.review_check.checked()));
  } else {
    out.add(out.text("no_candidate"));
  }
  // Inclination notes.
  if (st.pitch_code == "short" && angle > 0) {
    out.add(out.text("incline_interpolation_note"));
  } else if (angle > 0) {
    out.add(out.text("incline_fit_note"));
  }
  if (angle > 0 && angle <= 15) {
    out.add(out.text("incline_0_15_note"));
  } else if (angle > 15 && angle <= 25) {
    out.add(out.text("incline_15_25_warning"));
  } else if (angle > 25) {
    out.add(out.text("incline_25_45_warning"));
  }
  if (angle > 15 && st.housing_code == "u") out.add(out.text("u_trough_warning"));
  if (angle > 15 && st.pitch_code == "standard")
    out.add(out.text("standard_pitch_incline_warning"));
  const bool buildup =
      std::any_of(st.special_codes.begin(), st.special_codes.end(), [](const std::string& code) {
        return code == "A" || code == "I" || code == "N" || code == "O" || code == "P";
      });
  if (angle > 0 && buildup) out.add(out.text("buildup_incline_warning"));
  out.add("Close-clearance confirmation: ", out.yes_no(f.incline_close_review.checked()));
  out.add("Hanger elimination / deflection review: ",
          out.yes_no(f.incline_hanger_review.checked()));
  out.add("Material buildup review: ", out.yes_no(f.incline_buildup_review.checked()));
  out.add("Manufacturer / engineer verification acknowledged: ",
          out.yes_no(f.incline_manufacturer_review.checked()));
  out.add("Reference: CEMA Chapter 7 inclined screw-conveyor recommendations.");
  out.add(out.text("bearing_pending"));
  return out.take();
}

std::vector<std::string> build_step3_report_lines(const ReportSources& s) {
  Lines out(s);
  const DesignState& st = s.state;
  out.heading("step3");
  if (!st.step3_results) {
    out.add("—");
    return out.take();
  }
  const PowerResult& r = *st.step3_results;
  const int diameter = st.design_diameter_in();
  constexpr std::array<int, 10> TABLE_DIAMETERS = {4, 6, 9, 10, 12, 14, 16, 18, 20, 24};
  const bool tabled =
      std::find(TABLE_DIAMETERS.begin(), TABLE_DIAMETERS.end(), diameter) != TABLE_DIAMETERS.end();
  out.add("Actual design volumetric capacity: ", volume_display(r.q_design_m3_h));
  out.add("Power-calculation density: ", format_density_both_units(r.density_kg_m3));
  out.add("Hanger bearing: ", out.option(BEARING_OPTIONS, st.bearing_code));
  out.add("Fb (CEMA Table 3-1): ", fixed(r.fb, 4));
  out.add(std::string("Fd (") +
              (tabled ? "CEMA Table 3-2" : "Orvan regression from CEMA Table 3-2") + "): ",
          fixed(r.fd, 4));
  out.add("Ff (CEMA Table 3-3): ", fixed(r.ff, 4));
  out.add("Fm: ", fixed(r.fm, 4));
  out.add("Fp (CEMA Table 3-4): ", fixed(r.fp, 4));
  out.add("Fi (Orvan fitted KWS correlation): ", fixed(r.fi, 6));
  out.add("Efficiency mode: ", out.option(EFFICIENCY_MODE_OPTIONS, st.efficiency_mode_code));
  if (st.efficiency_mode_code == "mechanisms") {
    if (st.drive_mechanisms.empty()) {
      out.add(out.text("direct_drive_note"));
    } else {
      out.add("Drive mechanisms (CEMA Table 8-1):");
      for (const auto& code : st.drive_mechanisms)
        out.add("- " + drive_mechanism_row_text(out.language(), code));
    }
  }
  out.add("Combined drive efficiency e: ", fixed(r.efficiency, 6));
  out.add("Empty-conveyor friction power Pf: ", power_display(r.pf_kw));
  out.add("Horizontal material power Pm: ", power_display(r.pm_kw));
  out.add("Inclination-adjusted material power Pm,i: ", power_display(r.pm_incline_kw));
  out.add("Power subtotal Ps: ", power_display(r.subtotal_kw));
  out.add("Overload factor Fo (CEMA Figure 3.1): ", fixed(r.overload, 6));
  out.add("Power after overload correction: ", power_display(r.overload_power_kw));
  out.add("Required motor-input power: ", power_display(r.required_kw));
  out.add("Motor selection mode: ", out.option(MOTOR_MODE_OPTIONS, st.motor_mode_code));
  out.add("Selected motor power: ", power_display(r.selected_motor_kw));
  out.add("Motor power margin: ", percent(r.motor_margin, 2));
  out.add("Step 3 reviewed: ", out.yes_no(s.step3.screen.review_check.checked()));
  if (diameter == 30 || diameter == 36) out.add(out.text("fd_regression_note"));
  out.add(
      "Orvan combined calculation: CEMA horizontal power method plus Orvan fitted KWS "
      "incline-power correlation.");
  return out.take();
}

std::vector<std::string> build_step4_report_lines(const ReportSources& s) {
  Lines out(s);
  const DesignState& st = s.state;
  out.heading("step4");
  if (!st.step4_results) {
    out.add("—");
    return out.take();
  }
  const TorqueResult& r = *st.step4_results;
  out.add("Selected motor power: ",
          power_display(st.step3_results ? st.step3_results->selected_motor_kw : 0.0));
  out.add("Operating speed: ", fixed(s.step2.screen.operating_rpm_spin.get_value(), 3) + " rpm");
  out.add("Full motor torque: ", torque_display(r.required_torque_nm));
  out.add("Standard joint: ", out.option(JOINT_OPTIONS, st.joint_code));
  out.add("Bolt grade: ", out.option(BOLT_GRADE_OPTIONS, st.bolt_grade_code));
  out.add("Number of bolts: ", std::to_string(st.bolt_count));
  out.add("Removable key: ", out.option(YES_NO_OPTIONS, st.removable_key_code));
  out.add("Coupling-shaft material: ", out.option(SHAFT_MATERIAL_OPTIONS, st.shaft_material_code));
  out.add("T1 — bolts in shear: ", torque_display(r.t1_nm));
  out.add("T2 — bolts/pipe in bearing: ", torque_display(r.t2_nm));
  out.add("T3 — pipe: ", torque_display(r.t3_nm));
  out.add("Coupling shaft: ", torque_display(r.shaft_nm));
  out.add("Governing allowable torque: ", torque_display(r.allowable_nm));
  out.add("Limiting component: ", r.limiting_key.empty() ? "—" : out.text(r.limiting_key));
  out.add("Torque utilization: ", percent(r.utilization, 2));
  out.add("Torque margin: ", percent(r.margin, 2));
  out.add("Result: ", out.text(r.passes ? "torque_pass" : "torque_fail"));
  out.add("Step 4 reviewed: ", out.yes_no(s.step4.screen.review_check.checked()));
  out.add(out.text("section_assumption"));
  out.add("References: CEMA Table 3-5 and Appendix Tables A-2, A-6, A-7 and A-8.");
  return out.take();
}

std::vector<std::string> build_step5_report_lines(const ReportSources& s) {
  Lines out(s);
  const DesignState& st = s.state;
  const Step5Screen& f = s.step5.screen;
  out.heading("step5");
  if (!st.step5_results) {
    out.add("—");
    return out.take();
  }
  out.add("Recommended component series: ", f.recommended_series.text());
  out.add("Selected component series: ",
          out.option(COMPONENT_SERIES_OPTIONS, st.component_series_code));
  out.add("Component-table row: ", f.component_table_row.text());
  out.add("Screw construction: ",
          out.option(SCREW_CONSTRUCTION_OPTIONS, st.screw_construction_code));
  out.add("Recommended screw number: ", f.screw_number.text());
  out.add("Cover thickness: ", f.cover_thickness.text());
  out.add("Minimum trough thickness: ", f.trough_thickness.text());
  out.add("Deflection mode: ", out.option(DEFLECTION_MODE_OPTIONS, st.deflection_mode_code));
  out.add("Unsupported span: ", length_display(st.internal_unsupported_span_m));
  out.add("User-supplied screw weight: ", fixed(st.internal_screw_weight_kg, 3) + " kg / " +
                                              fixed(st.internal_screw_weight_kg / KG_PER_LB, 3) +
                                              " lb");
  out.add("Pipe moment of inertia: ",
          fixed(st.step4_results ? st.step4_results->pipe_inertia_in4 : 0.0, 4) + " in^4");
  out.add("Calculated deflection: ", f.deflection.text());
  out.add("Deflection assessment: ", f.deflection_result.text());
  out.add("Temperature range: ",
          fixed(st.internal_lower_temp_c, 2) + " to " + fixed(st.internal_upper_temp_c, 2) + " °C");
  out.add("Screw material: ", out.option(EXPANSION_MATERIAL_OPTIONS, st.screw_material_code));
  out.add("Trough material: ", out.option(EXPANSION_MATERIAL_OPTIONS, st.trough_material_code));
  out.add("Screw expansion: ", f.screw_expansion.text());
  out.add("Trough expansion: ", f.trough_expansion.text());
  out.add("Differential expansion: ", f.differential_expansion.text());
  out.add("Required movement allowance: ", f.required_allowance.text());
  out.add("Available movement allowance: ",
          length_small_display(st.internal_expansion_allowance_m));
  out.add("Fixed end: ", out.option(FIXED_END_OPTIONS, st.fixed_end_code));
  out.add("Wear recommendation: ", f.wear_recommendation.text());
  const std::pair<const CheckField*, const char*> provisions[] = {
      {&f.hardfacing_check, "hardfacing"},
      {&f.liner_check, "replaceable_liner"},
      {&f.wide_clearance_check, "wide_clearance"},
      {&f.rider_bars_check, "rider_bars"}};
  std::string ticked;
  for (const auto& [check, key] : provisions)
    if (check->checked()) ticked += (ticked.empty() ? "" : ", ") + out.text(key);
  out.add("Selected wear provisions: ", ticked.empty() ? "—" : ticked);
  out.add("CEMA enclosure class: ", out.option(ENCLOSURE_OPTIONS, st.enclosure_code));
  out.add("Shaft seal: ", out.option(SEAL_OPTIONS, st.seal_code));
  out.add("Wear review completed: ", out.yes_no(f.wear_review_check.checked()));
  out.add("Step 5 reviewed: ", out.yes_no(f.review_check.checked()));
  out.add(out.text("maintenance_wear_note"));
  out.add(out.text("expansion_note"));
  out.add(
      "References: supplied KWS Component Series Table; CEMA Chapter 3 deflection guidance; "
      "CEMA Chapter 5 and Table 5-2.");
  return out.take();
}

std::string build_report_text(const ReportSources& s) {
  Lines out(s);
  const DesignState& st = s.state;
  out.add("ORVAN SCREW CONVEYOR CALCULATION");
  out.add(std::string("Application version: v") + APP_VERSION);
  out.add(out.text("step1"));
  out.add(RULE);
  add_step1(out);
  std::vector<std::string> lines = out.take();
  auto append = [&lines](std::vector<std::string> section) {
    lines.insert(lines.end(), std::make_move_iterator(section.begin()),
                 std::make_move_iterator(section.end()));
  };
  if (st.step1_completed || st.selected_candidate) append(build_step2_report_lines(s));
  if (st.step2_completed || st.step3_results) append(build_step3_report_lines(s));
  if (st.step3_completed || st.step4_results) append(build_step4_report_lines(s));
  if (st.step4_completed || st.step5_results) append(build_step5_report_lines(s));
  Lines closing(s);
  add_closing(closing);
  append(closing.take());
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace orvan
