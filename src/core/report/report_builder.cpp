/*
 * Turns the design state, its stored results and the step screens into a ReportDocument made of
 * sections, optional charts and a closing text. Each section function fills one Rows object from
 * top to bottom, so the order of its calls is the order of the printed rows, and hands the section
 * over with take(). Figures are formatted here from the state, or taken as finished texts from a
 * step's screen. build_document decides which sections appear from the completion flags, and both
 * public functions go through it, so the text report and the full document share the same rows.
 */
#include "core/report/report_builder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/units.h"
#include "core/explorer/explorer_table.h"
#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"
#include "core/materials/text.h"
#include "core/state/design_state.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step2/step2_notes.h"
#include "core/steps/step3/model/step3_model.h"
#include "core/steps/step4/model/step4_model.h"
#include "core/steps/step5/model/step5_model.h"

namespace orvan {

namespace {

// The rows of one section, with the interface language's texts at hand.
class Rows {
 public:
  // The sources are held by reference and must outlive this object; the language is copied.
  Rows(const ReportSources& s, std::string_view title_key, int step)
      : s_(s), language_(s.state.language) {
    section_.title_key = title_key;
    section_.step = step;
  }

  // The false says that the value is not a "metric / imperial" pair, which is what separates this
  // from both(). The row is filled by position, so a change to the order of its fields affects
  // each of these helpers.
  void value(std::string_view key, std::string value) {
    section_.rows.push_back({ReportRowKind::value, key, std::move(value), false, {}});
  }
  // A value the text report gives in fixed English or one unit, and the PDF as
  // `pdf_both`: "metric / imperial" in the interface language's words.
  void value_for_pdf(std::string_view key, std::string value, std::string pdf_both) {
    section_.rows.push_back(
        {ReportRowKind::value, key, std::move(value), true, std::move(pdf_both)});
  }
  // A value from a two-unit formatter: "metric / imperial".
  void both(std::string_view key, std::string value) {
    // The last field stays empty because the value itself already holds both units and needs no
    // separate PDF wording.
    section_.rows.push_back({ReportRowKind::value, key, std::move(value), true, {}});
  }
  // A fixed sentence of the report, by its key.
  void fixed_note(std::string_view key) {
    section_.rows.push_back({ReportRowKind::note, key, {}, false, {}});
  }
  // A sentence already in the interface language.
  void note(std::string text) {
    // Here the key is empty and the text is filled, the reverse of fixed_note(), which leaves the
    // sentence to be looked up from its key.
    section_.rows.push_back({ReportRowKind::note, {}, std::move(text), false, {}});
  }
  void list_heading(std::string_view key) {
    section_.rows.push_back({ReportRowKind::list_heading, key, {}, false, {}});
  }
  void item(std::string text) {
    section_.rows.push_back({ReportRowKind::list_item, {}, std::move(text), false, {}});
  }
  void spacer() { section_.rows.push_back({ReportRowKind::spacer, {}, {}, false, {}}); }

  std::string text(std::string_view key) const { return tr(language_, key); }
  std::string yes_no(bool yes) const { return text(yes ? "yes" : "no"); }
  // The option's text, or "—" when none is chosen.
  template <OptionEnum E>
  std::string option(std::optional<E> value) const {
    return value ? option_display(language_, *value) : std::string("—");
  }
  template <OptionEnum E>
  std::string option(E value) const {
    // A plain E cannot deduce std::optional<E>, so codes that always have a value land in this
    // overload and need no dash.
    return option_display(language_, value);
  }
  // The option's code, or "—" when none is chosen.
  template <OptionEnum E>
  static std::string code_or_dash(std::optional<E> value) {
    // Gives the code itself, which does not change with the interface language, where option()
    // gives the translated text.
    return value ? std::string(to_code(*value)) : std::string("—");
  }
  // Trimming only decides whether the text counts as empty. The text is returned as it came, so "
  // A " keeps its blanks while "  " becomes the dash.
  static std::string or_dash(std::string_view value) {
    return trim_text(value).empty() ? "—" : std::string(value);
  }

  // Moves the section out, so this has to be the last call on the object: rows added afterwards
  // would not reach the returned section.
  ReportSection take() { return std::move(section_); }
  const ReportSources& sources() const { return s_; }
  const std::string& language() const { return language_; }

 private:
  const ReportSources& s_;
  std::string language_;
  ReportSection section_;
};

// Adds the sign without scaling, so the value must already be in percent: 12.5 with two decimals
// reads 12.50%, and a fraction such as 0.125 would read 0.13% or 0.12%.
std::string percent(double value, int decimals) { return fixed(value, decimals) + "%"; }

// Mixes three sources: typed inputs and codes from the state, derived texts from the Step 1
// screen, and the particle size from the model's own two-unit formatter. It has no test for
// results, because Step 1 is in every report.
ReportSection step1_section(const ReportSources& s) {
  Rows out(s, "step1", 1);
  const DesignState& st = s.state;
  const Step1Screen& f = s.step1.screen();
  const DesignStep1& in = st.step1;
  // Trimmed before the call because or_dash() returns its argument with any surrounding blanks
  // still on it.
  out.value("report_material", Rows::or_dash(trim_text(f.material_combo.text())));
  out.value("report_material_code", Rows::or_dash(f.material_code.text()));
  out.value("report_reference_particle", Rows::or_dash(f.reference_particle.text()));
  out.both("report_max_particle", s.step1.format_particle_both_units());
  out.value("report_contains_lumps", out.yes_no(in.contains_lumps));
  out.value("report_lump_behaviour", out.option(st.step1.lump_behavior_code));
  out.value("report_lump_class", out.option(st.step1.lump_class_code));
  out.value("report_clearance_ratio", f.lump_ratio.text());
  out.both("report_density_min", format_density_both_units(st.step1.internal_density_min_kg_m3));
  out.both("report_density_max", format_density_both_units(st.step1.internal_density_max_kg_m3));
  out.both("report_density_design",
           format_density_both_units(st.step1.internal_density_design_kg_m3));
  out.value("report_density_source", out.option(st.step1.density_source_code));
  out.value("report_flowability", out.option(st.step1.flow_code));
  out.value("report_angle_repose",
            fixed(in.angle_repose_deg, step1_input::angle_repose.metric.decimals) + "°");
  out.value("report_abrasiveness", out.option(st.step1.abrasion_code));
  out.value("report_corrosiveness", out.option(st.step1.corrosion_code));
  // The slash here joins a code and a percentage, not two units, so the row goes in through
  // value(). With no code chosen the percentage still appears, after the dash.
  out.value("report_trough_loading",
            Rows::code_or_dash(st.step1.trough_code) + " / " +
                percent(in.trough_percent, step1_input::trough_percent.metric.decimals));
  out.value("report_mf_recommended", Rows::or_dash(f.mf_recommended.text()));
  out.value("report_mf_selected", fixed(in.material_factor, 3));
  out.value("report_mf_source", out.option(st.step1.mf_source_code));
  // A std::set of UTF-8 strings is in code-point order: letters first, the bullet last.
  std::string codes;
  // The separator goes in front of each code but the first, so "M" and "N" become "M, N" with
  // nothing to strip at the end.
  for (const auto& code : st.step1.special_codes) codes += (codes.empty() ? "" : ", ") + code;
  out.value("report_special_codes", codes.empty() ? "—" : codes);
  out.value("report_component_series", f.component_series.text());
  out.value("report_vertical", f.vertical_suitability.text());
  out.value("report_consultation", f.consult_manufacturer.text());
  out.value("report_data_status", f.data_status.text());
  out.spacer();
  out.list_heading("report_special_explanations");
  // Walks the same set as the joined row above, so the explanations follow in the same order as
  // the codes.
  for (const auto& code : st.step1.special_codes) {
    const SpecialCharacteristic sc = special_characteristic(out.language(), code);
    out.item(code + " — " + sc.title + ": " + sc.description);
  }
  return out.take();
}

// Prints the inputs and capacities, then the figures of the selected candidate, then the notes
// that depend on the inclination, and last the review answers. The notes are worked out here from
// the angle, pitch, housing and Step 1 codes, so a changed limit has to be changed in these
// conditions too.
ReportSection step2_section(const ReportSources& s) {
  Rows out(s, "step2", 2);
  const DesignState& st = s.state;
  const Step2Screen& f = s.step2.screen();
  const DesignStep2& in = st.step2;
  // Needed for the diameter and pipe rows alone: they are shown in the chosen unit system, so they
  // use value(), while the two-unit rows use both().
  const UnitSystem units = unit_system_from_code(st.unit_system);
  out.value("report_application_type", out.option(st.step2.conveyor_type_code));
  out.value("report_capacity_basis", out.option(st.step2.capacity_basis_code));
  out.both("report_required_mass", mass_display(st.step2.internal_required_mass_kg_h));
  out.both("report_base_volume", volume_display(st.step2.internal_required_volume_m3_h));
  out.value("report_design_factor",
            fixed(in.design_factor, step2_input::design_factor.metric.decimals));
  out.both("report_length", length_display(st.step2.internal_conveyor_length_m));
  const double angle = in.inclination_deg;
  out.value("report_inclination", fixed(angle, step2_input::inclination.metric.decimals) + "°");
  // The state holds millimetres and the inches are derived on the spot: 12.7 mm / 25.4 gives
  // 0.5000 in.
  out.both("report_tip_clearance",
           fixed(st.step2.internal_tip_clearance_mm, step2_input::tip_clearance.metric.decimals) +
               " mm / " + fixed(st.step2.internal_tip_clearance_mm / 25.4, 4) + " in");
  out.both("report_vertical_lift", f.vertical_lift.text());
  out.value("report_housing", out.option(st.step2.housing_code));
  out.value("report_pitch", out.option(st.step2.pitch_code));
  out.value("report_pitch_ratio", fixed(in.pitch_ratio, 4));
  out.value("report_cf1", f.pitch_factor.text());
  out.value("report_flight", out.option(st.step2.flight_code));
  out.value("report_cf2", f.cf2.text());
  out.value("report_paddles", std::to_string(st.step2.paddle_count));
  out.value("report_cf3", f.cf3.text());
  out.value("report_speed_class", Rows::code_or_dash(st.step2.speed_class_code));
  out.value("report_inclination_eff", f.inclination_eff.text());
  out.both("report_equivalent_capacity", f.adjusted_capacity.text());
  // These rows read the candidate's own figures, so they exist only when one is selected.
  // Otherwise a single note takes the place of the whole block, and the sections's later notes
  // still follow.
  if (const auto& c = st.selected_candidate) {
    out.value("report_diameter", diameter_display(c->diameter_in, units));
    out.value("report_pipe_od", pipe_display(c->pipe_od_in, units));
    const std::string per = " " + out.text("report_per") + " rpm";
    // The candidate stores cubic feet, so the metric figure is a division: 35.315 ft³/h comes out
    // as about 1.000 m³/h. The text report keeps the fixed English wording, while the PDF text
    // gets the translated word for "per" after both units.
    out.value_for_pdf("report_capacity_1rpm", fixed(c->capacity_1rpm_ft3_h, 3) + " ft³/h per rpm",
                      fixed(c->capacity_1rpm_ft3_h / FT3_PER_M3, 3) + " m³/h" + per + " / " +
                          fixed(c->capacity_1rpm_ft3_h, 3) + " ft³/h" + per);
    out.value("report_required_rpm", fixed(c->required_rpm, 3) + " rpm");
    out.value("report_horizontal_rpm", f.horizontal_reference_rpm.text());
    out.value("report_rpm_increase", f.inclination_rpm_increase.text());
    out.value("report_operating_rpm",
              fixed(in.operating_rpm, step2_input::operating_rpm.metric.decimals) + " rpm");
    out.value("report_max_rpm", fixed(c->allowable_max_rpm, 1) + " rpm");
    out.value("report_lump_clearance", out.text(c->lump_ok ? "passed" : "failed"));
    out.value("report_step2_reviewed", out.yes_no(in.review));
  } else {
    out.note(out.text("no_candidate"));
  }
  // Inclination notes.
  if (st.step2.pitch_code == option::Pitch::short_pitch && angle > 0) {
    // One of two notes on how the incline was treated, chosen by pitch: short pitch gets the
    // interpolation note and every other pitch the fit note. A horizontal conveyor, with angle 0,
    // gets neither.
    out.note(out.text("incline_interpolation_note"));
  } else if (angle > 0) {
    out.note(out.text("incline_fit_note"));
  }
  // The bands include their upper end, so exactly 15 degrees gets the first note, 15.5 the second,
  // exactly 25 still the second, and anything above 25 the third. At most one of them is printed.
  if (angle > 0 && angle <= 15) {
    out.note(out.text("incline_0_15_note"));
  } else if (angle > 15 && angle <= 25) {
    out.note(out.text("incline_15_25_warning"));
  } else if (angle > 25) {
    out.note(out.text("incline_25_45_warning"));
  }
  // From here on the tests are independent and add to the band note. At 20 degrees, a U housing
  // with standard pitch prints the fit note, the 15 to 25 warning and both of the warnings below.
  if (angle > 15 && st.step2.housing_code == option::Housing::u)
    out.note(out.text("u_trough_warning"));
  if (angle > 15 && st.step2.pitch_code == option::Pitch::standard)
    out.note(out.text("standard_pitch_incline_warning"));
  // Unlike the two tests above, this one applies from any positive angle, and it depends on the
  // special codes chosen in Step 1.
  if (angle > 0 && material_has_buildup_risk(st.step1.special_codes))
    out.note(out.text("buildup_incline_warning"));
  // The four review answers are printed at any angle, so a horizontal conveyor shows them as well.
  out.value("report_close_clearance", out.yes_no(in.incline_close_review));
  out.value("report_hanger_review", out.yes_no(in.incline_hanger_review));
  out.value("report_buildup_review", out.yes_no(in.incline_buildup_review));
  out.value("report_manufacturer_ack", out.yes_no(in.incline_manufacturer_review));
  out.fixed_note("report_ref_step2");
  out.note(out.text("bearing_pending"));
  return out.take();
}

ReportSection step3_section(const ReportSources& s) {
  Rows out(s, "step3", 3);
  const DesignState& st = s.state;
  // The rest of the function dereferences the results, so without them the section ends here, with
  // its title and a lone dash. The return must stay ahead of the reference taken below.
  if (!st.step3_results) {
    out.note("—");
    return out.take();
  }
  const PowerResult& r = *st.step3_results;
  const int diameter = st.design_diameter_in();
  constexpr std::array<int, 10> TABLE_DIAMETERS = {4, 6, 9, 10, 12, 14, 16, 18, 20, 24};
  // Only the label of the factor depends on this list, not its value: 12 prints r.fd under the
  // table key, 30 prints it under the regression key. The list has to match the sizes whose factor
  // is read from the table.
  const bool tabled =
      std::find(TABLE_DIAMETERS.begin(), TABLE_DIAMETERS.end(), diameter) != TABLE_DIAMETERS.end();
  out.both("report_actual_volume", volume_display(r.q_design_m3_h));
  out.both("report_power_density", format_density_both_units(r.density_kg_m3));
  out.value("report_hanger_bearing", out.option(st.step3.bearing_code));
  out.value("report_fb", fixed(r.fb, 4));
  out.value(tabled ? "report_fd_table" : "report_fd_regression", fixed(r.fd, 4));
  out.value("report_ff", fixed(r.ff, 4));
  out.value("report_fm", fixed(r.fm, 4));
  out.value("report_fp", fixed(r.fp, 4));
  out.value("report_fi", fixed(r.fi, 6));
  out.value("report_efficiency_mode", out.option(st.step3.efficiency_mode_code));
  // The list of mechanisms is printed in this mode alone; in another mode the efficiency row below
  // stands by itself, even if the state still holds mechanisms. In this mode an empty list means
  // direct drive and is said in a note, so no heading is left without items.
  if (st.step3.efficiency_mode_code == option::EfficiencyMode::mechanisms) {
    if (st.step3.drive_mechanisms.empty()) {
      out.note(out.text("direct_drive_note"));
    } else {
      out.list_heading("report_drive_mechanisms");
      for (const option::Drive drive : st.step3.drive_mechanisms) out.item(out.option(drive));
    }
  }
  out.value("report_efficiency", fixed(r.efficiency, 6));
  out.both("report_pf", power_display(r.pf_kw));
  out.both("report_pm", power_display(r.pm_kw));
  out.both("report_pmi", power_display(r.pm_incline_kw));
  out.both("report_ps", power_display(r.subtotal_kw));
  out.value("report_fo", fixed(r.overload, 6));
  out.both("report_overload_power", power_display(r.overload_power_kw));
  out.both("report_required_power", power_display(r.required_kw));
  out.value("report_motor_mode", out.option(st.step3.motor_mode_code));
  out.both("report_motor_power", power_display(r.selected_motor_kw));
  // The margin goes in as it is stored, already in percent, like the utilization and torque margin
  // of Step 4.
  out.value("report_motor_margin", percent(r.motor_margin, 2));
  out.value("report_step3_reviewed", out.yes_no(st.step3.review));
  // Both sizes are outside the table list above, so this note always comes with the regression
  // label.
  if (diameter == 30 || diameter == 36) out.note(out.text("fd_regression_note"));
  out.fixed_note("report_ref_step3");
  return out.take();
}

// The torque figures come from the Step 4 results, but the first rows reach back: motor power to
// the Step 3 results and speed to the Step 2 model.
ReportSection step4_section(const ReportSources& s) {
  Rows out(s, "step4", 4);
  const DesignState& st = s.state;
  if (!st.step4_results) {
    out.note("—");
    return out.take();
  }
  const TorqueResult& r = *st.step4_results;
  // The two sets of results are separate optionals, so having Step 4 results does not prove that
  // Step 3 has any. Zero power is printed when they are absent.
  out.both("report_motor_power",
           power_display(st.step3_results ? st.step3_results->selected_motor_kw : 0.0));
  out.value("report_operating_speed", fixed(s.step2.operating_speed_rpm(), 3) + " rpm");
  out.both("report_motor_torque", torque_display(r.required_torque_nm));
  out.value("report_joint", out.option(st.step4.joint_code));
  out.value("report_bolt_grade", out.option(st.step4.bolt_grade_code));
  out.value("report_bolt_count", std::to_string(st.step4.bolt_count));
  out.value("report_removable_key", out.option(st.step4.removable_key_code));
  out.value("report_shaft_material", out.option(st.step4.shaft_material_code));
  out.both("report_t1", torque_display(r.t1_nm));
  out.both("report_t2", torque_display(r.t2_nm));
  out.both("report_t3", torque_display(r.t3_nm));
  out.both("report_coupling_shaft", torque_display(r.shaft_nm));
  out.both("report_allowable_torque", torque_display(r.allowable_nm));
  // The result names the limiting part by a catalogue key, translated here. An empty key is
  // replaced by the dash before any lookup.
  out.value("report_limiting", r.limiting_key.empty() ? "—" : out.text(r.limiting_key));
  out.value("report_utilization", percent(r.utilization, 2));
  out.value("report_torque_margin", percent(r.margin, 2));
  out.value("report_result", out.text(r.passes ? "torque_pass" : "torque_fail"));
  out.value("report_step4_reviewed", out.yes_no(st.step4.review));
  out.note(out.text("section_assumption"));
  out.fixed_note("report_ref_step4");
  return out.take();
}

// Combines the component choices, shaft deflection, thermal expansion and wear provisions. Texts
// such as the deflection and the expansions come finished from the Step 5 screen, and the span,
// weight, temperatures and allowance are formatted from the state's internal values.
ReportSection step5_section(const ReportSources& s) {
  Rows out(s, "step5", 5);
  const DesignState& st = s.state;
  const Step5Screen& f = s.step5.screen();
  const DesignStep5& in = st.step5;
  if (!st.step5_results) {
    out.note("—");
    return out.take();
  }
  out.value("report_recommended_series", f.recommended_series.text());
  out.value("report_selected_series", out.option(st.step5.component_series_code));
  out.value("report_component_row", f.component_table_row.text());
  out.value("report_construction", out.option(st.step5.screw_construction_code));
  out.value("report_screw_number", f.screw_number.text());
  out.value("report_cover", f.cover_thickness.text());
  out.value("report_trough_thickness", f.trough_thickness.text());
  out.value("report_deflection_mode", out.option(st.step5.deflection_mode_code));
  out.both("report_span", length_display(st.step5.internal_unsupported_span_m));
  out.both("report_screw_weight",
           fixed(st.step5.internal_screw_weight_kg, step5_input::screw_weight.metric.decimals) +
               " kg / " + fixed(st.step5.internal_screw_weight_kg / KG_PER_LB, 3) + " lb");
  // The pipe's inertia belongs to the Step 4 results, not to those tested above, hence its own
  // check and the zero when they are absent.
  const double inertia_in4 = st.step4_results ? st.step4_results->pipe_inertia_in4 : 0.0;
  // Inertia is a length to the fourth power, so the inch factor is too: 2.54 four times over is
  // about 41.623, and 10 in⁴ becomes 416.231 cm⁴.
  constexpr double CM4_PER_IN4 = 2.54 * 2.54 * 2.54 * 2.54;
  out.value_for_pdf(
      "report_pipe_inertia", fixed(inertia_in4, 4) + " in^4",
      fixed(inertia_in4 * CM4_PER_IN4, 3) + " cm⁴ / " + fixed(inertia_in4, 4) + " in⁴");
  out.both("report_deflection", f.deflection.text());
  out.value("report_deflection_assessment", f.deflection_result.text());
  // The text report's range is fixed English and Celsius; the PDF's reads in the interface
  // language, in both scales.
  const std::string to = " " + out.text("report_range_to") + " ";
  // Converts a temperature reading, so the offset of 32 is included; a temperature difference must
  // not go through it.
  const auto fahrenheit = [](double c) { return fixed(c * 9.0 / 5.0 + 32.0, 2); };
  // Limits of -10 and 40 give "-10.00 to 40.00 °C" in the text report. With an English "to", the
  // PDF reads "-10.00 to 40.00 °C / 14.00 to 104.00 °F".
  out.value_for_pdf("report_temperature_range",
                    fixed(st.step5.internal_lower_temp_c, 2) + " to " +
                        fixed(st.step5.internal_upper_temp_c, 2) + " °C",
                    fixed(st.step5.internal_lower_temp_c, 2) + to +
                        fixed(st.step5.internal_upper_temp_c, 2) + " °C / " +
                        fahrenheit(st.step5.internal_lower_temp_c) + to +
                        fahrenheit(st.step5.internal_upper_temp_c) + " °F");
  out.value("report_screw_material", out.option(st.step5.screw_material_code));
  out.value("report_trough_material", out.option(st.step5.trough_material_code));
  out.both("report_screw_expansion", f.screw_expansion.text());
  out.both("report_trough_expansion", f.trough_expansion.text());
  out.both("report_differential", f.differential_expansion.text());
  out.both("report_required_allowance", f.required_allowance.text());
  out.both("report_available_allowance",
           length_small_display(st.step5.internal_expansion_allowance_m));
  out.value("report_fixed_end", out.option(st.step5.fixed_end_code));
  out.value("report_wear", f.wear_recommendation.text());
  // Ties each tick box to its catalogue key, and the array order is the printed order. A new
  // provision needs only another pair here and a text for its key.
  const std::pair<bool, const char*> provisions[] = {{in.hardfacing, "hardfacing"},
                                                     {in.liner, "replaceable_liner"},
                                                     {in.wide_clearance, "wide_clearance"},
                                                     {in.rider_bars, "rider_bars"}};
  std::string ticked;
  // With the liner and rider bars ticked, their two texts are joined by one comma. With nothing
  // ticked the string stays empty and the row shows a dash.
  for (const auto& [provided, key] : provisions)
    if (provided) ticked += (ticked.empty() ? "" : ", ") + out.text(key);
  out.value("report_wear_provisions", ticked.empty() ? "—" : ticked);
  out.value("report_enclosure", out.option(st.step5.enclosure_code));
  out.value("report_seal", out.option(st.step5.seal_code));
  out.value("report_wear_review", out.yes_no(in.wear_review));
  out.value("report_step5_reviewed", out.yes_no(in.review));
  out.note(out.text("maintenance_wear_note"));
  out.note(out.text("expansion_note"));
  out.fixed_note("report_ref_step5");
  return out.take();
}

// "Alternatives considered": the best feasible alternatives, the chosen design marked.
ReportSection alternatives_section(const ReportSources& s) {
  Rows out(s, "report_alternatives", 6);
  out.fixed_note("report_alternatives_note");
  const UnitSystem u = unit_system_from_code(s.state.unit_system);
  // Dereferences the alternatives pointer without a test of its own, so the caller must have
  // checked it, as build_document does. The 5 is the number of rows asked for.
  const std::vector<const ExplorerRow*> best = best_feasible_rows(*s.alternatives, 5);
  if (best.empty()) out.note(out.text("explorer_none_feasible"));
  for (const ExplorerRow* row : best) {
    // Both helpers fix the language, unit system and row, so the text below names only columns.
    // cell() gives the bare value and labelled() puts the column's heading in front.
    auto cell = [&](ExplorerColumn c) { return explorer_cell(out.language(), u, *row, c); };
    auto labelled = [&](ExplorerColumn c) {
      return explorer_heading(out.language(), u, c) + ": " + cell(c);
    };
    // Builds one line per design: the labelled diameter, then pitch, flight, loading and housing
    // as bare values, then the labelled speed, power, motor, torque margin and series. Semicolons
    // separate the groups and commas the values inside one.
    std::string item =
        explorer_heading(out.language(), u, ExplorerColumn::diameter) + ": " +
        cell(ExplorerColumn::diameter) + "; " + cell(ExplorerColumn::pitch) + ", " +
        cell(ExplorerColumn::flight) + ", " + cell(ExplorerColumn::loading) + ", " +
        cell(ExplorerColumn::housing) + "; " + labelled(ExplorerColumn::operating_rpm) + "; " +
        labelled(ExplorerColumn::required_power) + "; " + labelled(ExplorerColumn::motor) + "; " +
        labelled(ExplorerColumn::torque_margin) + "; " + labelled(ExplorerColumn::series);
    // The mark can appear only on a row in this short list; a chosen design that is not among the
    // returned rows gets no line of its own.
    if (row->current) item += " * (" + out.text("report_alternatives_chosen") + ")";
    out.item(std::move(item));
  }
  return out.take();
}

// A later step's section once the workflow has reached that step, in both reports. A
// locked step may still hold results of inputs that have changed since (a lock keeps the
// Step 2 and Step 3 results, and every step is calculated once at start-up): a report
// never prints those.
ReportDocument build_document(const ReportSources& s, bool with_charts) {
  const DesignState& st = s.state;
  ReportDocument doc;
  doc.language = st.language;
  doc.unit_system = st.unit_system;
  doc.project = st.project;
  doc.sections.push_back(step1_section(s));
  // The reached test comes first, so a locked step's builder is not even called. The chart is made
  // after its section, and an empty optional adds nothing, so the charts can be fewer than the
  // sections.
  auto add = [&](bool reached, ReportSection (*build)(const ReportSources&),
                 std::optional<ReportChart> (*chart)(const DesignState&)) {
    if (!reached) return;
    doc.sections.push_back(build(s));
    if (!with_charts) return;
    if (std::optional<ReportChart> c = chart(st)) doc.charts.charts.push_back(std::move(*c));
  };
  // Each section depends on the step before it being completed, not on its own. With Steps 1 and 2
  // completed and Step 3 still open, the report holds sections 1, 2 and 3.
  add(st.step1_completed, step2_section, step2_chart);
  // Step 3 has no chart, so a lambda returning an empty optional fills the parameter. It must
  // capture nothing, or it would not convert to the function pointer.
  add(st.step2_completed, step3_section,
      [](const DesignState&) { return std::optional<ReportChart>(); });
  add(st.step3_completed, step4_section, step4_chart);
  add(st.step4_completed, step5_section, step5_chart);
  // Both tests are needed: the flag is the user's choice in the state, and the pointer may be null
  // even when the flag is set.
  if (st.include_alternatives && s.alternatives != nullptr)
    doc.sections.push_back(alternatives_section(s));
  doc.basis = tr(st.language, "source_body");
  return doc;
}

}  // namespace

ReportDocument build_report_document(const ReportSources& sources) {
  return build_document(sources, /*with_charts=*/true);
}

// Uses the same rows and the same completion tests as the document with charts, then renders them
// as one string.
std::string build_report_text(const ReportSources& sources) {
  // The text report has no charts: their figures would be built for nothing.
  return report_text(build_document(sources, /*with_charts=*/false));
}

}  // namespace orvan
