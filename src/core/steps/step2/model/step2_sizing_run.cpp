// Step 2 sizing run: gathers the inputs, runs the engine, stores its results in the
// state record and shows them: read-only values, notes, candidate table, the figures of
// the selected design and the summary.

#include <fmt/format.h>

#include <cmath>

#include "core/base/units.h"
#include "core/state/loading_scope.h"
#include "core/steps/step2/model/step2_model.h"

namespace orvan {

namespace {

// An absent value and an infinite or NaN one both come out as the dash, so neither reaches a field
// as a number. A caller may give another mark, as cf2 does with "N.R.".
std::string fixed_or_dash(std::optional<double> v, int decimals, const char* dash = "—") {
  return v && std::isfinite(*v) ? fixed(*v, decimals) : dash;
}

// The unit goes with a number only: a speed that is not finite gives a bare dash.
std::string rpm_text(double rpm, int decimals) {
  return std::isfinite(rpm) ? fixed(rpm, decimals) + " rpm" : "—";
}

}  // namespace

// Works on a copy of the stored design, so recalculate() can still see the operating speed as it
// stood before the run. Trough loading and the presence of lumps are asked of step1_; the other
// Step 1 values come straight from the record.
Step2Inputs Step2Model::gather_inputs(bool reset_operating_speed) const {
  const DesignState& s = state();
  Step2Inputs in;
  in.design = s.step2;
  in.reset_operating_speed = reset_operating_speed;
  in.step1.density_design_kg_m3 = s.step1.internal_density_design_kg_m3;
  in.step1.trough_code = s.step1.trough_code;
  in.step1.trough_loading_percent = step1_.trough_loading_percent();
  in.step1.lumps.contains_lumps = step1_.contains_lumps();
  in.step1.lumps.lump_behavior_code = s.step1.lump_behavior_code;
  in.step1.lumps.lump_class_code = s.step1.lump_class_code;
  in.step1.lumps.particle_mm = s.step1.internal_particle_mm;
  in.step1.special_codes = s.step1.special_codes;
  return in;
}

// The order matters. Field contents go into the record first, unless capture is false, then Step
// 1's values are taken over, and only then are the inputs gathered; gathering earlier would size
// from stale values. The results are stored before validate() runs, because it reads the candidate
// and the duty from the record and not from result_.
void Step2Model::recalculate(bool reset_operating_speed, bool capture) {
  if (capture) capture_displays_to_internal();
  sync_from_step1();

  const Step2Inputs in = gather_inputs(reset_operating_speed);
  result_ = calculate_step2(in);

  DesignState& s = state();
  s.step2.speed_class_code = result_.speed_class_code;
  // Both halves of the duty go back, the derived one too: 50000 kg/h entered at 800 kg/m³ also
  // stores 62.5 m³/h.
  s.step2.internal_required_mass_kg_h = result_.duty.mass_kg_h;
  s.step2.internal_required_volume_m3_h = result_.duty.volume_m3_h;
  s.step2_candidates = result_.candidates;
  s.selected_candidate = result_.selected_candidate;
  s.step2.selected_diameter_in = result_.selected_diameter_in;

  show_calculation_displays();
  update_incline_review_controls();
  fill_candidate_table();
  {
    // The scope covers just these field writes and ends before the selected figures are worked
    // out. A diameter of 0 means no selection and leaves the combo text empty. The speed field is
    // written only on a reset, or when there is a candidate and the run began without a positive
    // speed; otherwise it keeps what it holds.
    LoadingScope loading(s.loading);
    screen_.diameter_combo.set_text(
        s.step2.selected_diameter_in != 0 ? host_.diameter_display(s.step2.selected_diameter_in) : "");
    screen_.pipe_od.set_text(result_.selected_candidate
                                 ? host_.pipe_display(result_.selected_candidate->pipe_od_in)
                                 : "—");
    // The engine's speed rule; the field then holds (and clamps) what the run decided.
    if (reset_operating_speed || (result_.selected_candidate && in.design.operating_rpm <= 0))
      screen_.operating_rpm_spin.set_value(result_.operating_rpm);
  }
  // Has to follow the speed write above, since it takes the operating speed back from the model
  // and not from the engine's result.
  update_selected_results();
  validate();
}

// Has to run before update_summary(), which copies the adjusted capacity and efficiency texts set
// here instead of formatting them again.
void Step2Model::show_calculation_displays() {
  const Step2Result& r = result_;
  screen_.calculated_volume.set_text(volume_display(r.base_volume_m3_h));
  screen_.calculated_mass.set_text(mass_display(r.duty.mass_kg_h));
  screen_.vertical_lift.set_text(length_display(r.vertical_lift_m));
  screen_.pitch_factor.set_text(fixed_or_dash(r.cf1, 4));
  screen_.cf2.set_text(fixed_or_dash(r.cf2, 4, "N.R."));
  screen_.cf3.set_text(fixed(r.cf3, 4));
  screen_.inclination_eff.set_text(fixed_or_dash(r.eta, 5));
  screen_.adjusted_capacity.set_text(volume_display(r.equivalent_capacity_m3_h));

  std::string notes;
  for (const std::string& key : r.notes.keys) {
    if (!notes.empty()) notes += "\n\n";
    notes += tr(key);
  }
  screen_.notes.set(notes, r.notes.tone);
}

void Step2Model::fill_candidate_table() {
  const bool imperial = state().unit_system == "imperial";
  std::vector<ListRow> rows;
  rows.reserve(result_.candidates.size());
  std::optional<std::size_t> highlighted;
  for (const CandidateResult& c : result_.candidates) {
    ListRow row;
    if (imperial) {
      row.cells = {std::to_string(c.diameter_in), general(c.pipe_od_in),
                   fixed(c.capacity_1rpm_ft3_h, 2)};
    } else {
      // The record stays in inches and only the cell text is converted: a 12 in screw shows as 305
      // mm (304.8 rounded).
      row.cells = {fixed(c.diameter_in * MM_PER_IN, 0), fixed(c.pipe_od_in * MM_PER_IN, 0),
                   fixed(capacity_1rpm_m3_h(c), 3)};
    }
    row.cells.push_back(std::isfinite(c.required_rpm) ? fixed(c.required_rpm, 1) : "—");
    row.cells.push_back(fixed(c.allowable_max_rpm, 1));
    if (!c.maximum_lump_in)
      row.cells.push_back("—");
    else
      row.cells.push_back(imperial ? general(*c.maximum_lump_in)
                                   : fixed(*c.maximum_lump_in * MM_PER_IN, 1));
    row.cells.push_back(tr(c.passes ? "passed" : "failed"));
    row.tone = c.passes ? Tone::success : Tone::error;
    // The selection is a separate copy of a candidate, so it is matched by diameter. Taken before
    // the push_back, rows.size() is the index this row is about to get.
    if (result_.selected_candidate && c.diameter_in == result_.selected_candidate->diameter_in)
      highlighted = rows.size();
    rows.push_back(std::move(row));
  }
  screen_.candidates.set_rows(std::move(rows));
  screen_.candidates.set_highlighted(highlighted);
}

// Replaces the engine's figures for the selection with ones for the speed now in force. For
// example, a recommended 12000 rpm is held as 10000, the top of the field's range, and the margins
// are then worked out for 10000. Without a candidate the old figures are dropped, so none outlive
// their selection.
void Step2Model::update_selected_results() {
  // The figures follow the speed the operating-speed field holds: a recommended speed
  // above the field's range shows clamped, and the margins must agree with what is shown.
  if (result_.selected_candidate) {
    result_.operating_rpm = operating_speed_rpm();
    result_.selected_results =
        selected_step2_results(*result_.selected_candidate, result_.operating_rpm, result_.eta);
  } else {
    result_.selected_results.reset();
  }

  if (!result_.selected_results) {
    for (TextField* t : {&screen_.calculated_rpm, &screen_.horizontal_reference_rpm,
                         &screen_.inclination_rpm_increase, &screen_.max_rpm,
                         &screen_.capacity_margin, &screen_.speed_margin, &screen_.lump_allowance})
      t->set_text("—");
    screen_.lump_status.set_text(tr("no_candidate"));
    update_summary();
    return;
  }
  const SelectedStep2Results& r = *result_.selected_results;
  // Reading the candidate without a check is sound here: the branch above leaves selected_results
  // empty whenever there is no candidate.
  const CandidateResult& c = *result_.selected_candidate;
  screen_.calculated_rpm.set_text(rpm_text(r.required_rpm, 2));
  screen_.horizontal_reference_rpm.set_text(rpm_text(r.horizontal_reference_rpm, 2));
  screen_.inclination_rpm_increase.set_text(fixed(r.inclination_rpm_increase_pct, 1) + "%");
  screen_.max_rpm.set_text(rpm_text(r.allowable_max_rpm, 1));
  screen_.capacity_margin.set_text(fixed(r.capacity_margin_pct, 1) + "%");
  screen_.speed_margin.set_text(fixed(r.speed_margin_pct, 1) + "%");
  if (!c.maximum_lump_in) {
    screen_.lump_allowance.set_text(tr("not_required"));
  } else {
    const double lump = *c.maximum_lump_in;
    // The active unit system comes first: 1.5 in reads "1.5 in / 38.1 mm" in imperial and the
    // other way round in metric.
    screen_.lump_allowance.set_text(
        state().unit_system == "imperial"
            ? fmt::format("{} in / {} mm", general(lump), fixed(lump * MM_PER_IN, 1))
            : fmt::format("{} mm / {} in", fixed(lump * MM_PER_IN, 1), general(lump)));
  }
  screen_.lump_status.set_text(tr(c.lump_ok ? "passed" : "failed"));
  update_summary();
}

// Relies on selected_results being present only together with a candidate, so one test covers both
// reads below.
void Step2Model::update_summary() {
  if (!result_.selected_results) {
    screen_.summary.set_text(tr("no_candidate"));
    return;
  }
  const SelectedStep2Results& r = *result_.selected_results;
  const CandidateResult& c = *result_.selected_candidate;
  std::string out = "D = " + host_.diameter_display(c.diameter_in);
  out += "\nPipe OD = " + host_.pipe_display(c.pipe_od_in);
  out += "\nQeq = " + screen_.adjusted_capacity.text();
  out += "\nNcalc = " + rpm_text(r.required_rpm, 2);
  out += "\nNhorizontal = " + rpm_text(r.horizontal_reference_rpm, 2);
  out += "\nIncline speed increase = " + fixed(r.inclination_rpm_increase_pct, 1) + "%";
  out += "\nNoper = " + rpm_text(r.operating_rpm, 1);
  out += "\nNmax = " + rpm_text(r.allowable_max_rpm, 1);
  out += "\nη = " + screen_.inclination_eff.text();
  screen_.summary.set_text(out);
}

}  // namespace orvan
