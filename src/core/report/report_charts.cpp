/*
 * Copies results out of the design state into bars with a value, a limit and a verdict. Each of
 * the three builders first checks that its own step has results and returns nothing otherwise, so
 * one step can be charted without the others. Torques and lengths pass through paired helpers, one
 * for the number and one for its text, which keeps a bar and its printed figure in the same unit.
 * Verdicts come from the results or from a comparison in N·m, not from converted or rounded
 * figures. The state is only read.
 */
#include "core/report/report_charts.h"

#include <cmath>

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/state/design_state.h"
#include "core/steps/step5/engineering_checks.h"

namespace orvan {

namespace {

bool imperial(const DesignState& st) {
  return unit_system_from_code(st.unit_system) == UnitSystem::imperial;
}

std::string rpm_text(double rpm) { return fixed(rpm, 1) + " rpm"; }

// Torque in the design's unit: N·m, or in·lbf as the CEMA tables give it.
double torque_value(const DesignState& st, double n_m) {
  return imperial(st) ? n_m / NM_PER_IN_LB : n_m;
}
std::string torque_text(const DesignState& st, double n_m) {
  return imperial(st) ? thousands(n_m / NM_PER_IN_LB) + " in·lbf" : fixed(n_m, 1) + " N·m";
}

// Small lengths: mm, or in.
double small_length_value(const DesignState& st, double m) {
  // Lengths arrive in metres: 0.00635 m becomes 6.35 for a metric design and 0.25 for an imperial
  // one.
  return imperial(st) ? m / 0.0254 : m * 1000.0;
}
std::string small_length_text(const DesignState& st, double m) {
  return imperial(st) ? fixed(m / 0.0254, 4) + " in" : fixed(m * 1000.0, 3) + " mm";
}

// A negative number brings its own minus sign, so only the plus is added: 50 gives "+50.0%" and
// -20 gives "-20.0%".
std::string signed_percent(double value) { return (value >= 0 ? "+" : "") + fixed(value, 1) + "%"; }

}  // namespace

std::optional<ReportChart> step2_chart(const DesignState& st) {
  if (st.step2_candidates.empty()) return std::nullopt;
  const std::string& lang = st.language;
  ReportChart chart;
  chart.step = 2;
  chart.title_key = "report_chart_speed";
  chart.value_key = "report_chart_required_speed";
  chart.limit_key = "report_chart_allowable_speed";
  chart.marked_key = "report_chart_selected";
  chart.unit = "rpm";
  // 0 stands for no selected candidate, and then no row is marked. A diameter chosen by hand does
  // not count here, because only `selected_candidate` is consulted.
  const int selected = st.selected_candidate ? st.selected_candidate->diameter_in : 0;
  for (const CandidateResult& c : st.step2_candidates) {
    ChartBar bar;
    bar.label = diameter_display(c.diameter_in, unit_system_from_code(st.unit_system));
    // An infinite or NaN speed cannot be drawn, so the value becomes 0.0 and the text a dash. The
    // limit is filled in all the same.
    bar.available = std::isfinite(c.required_rpm);
    bar.value = bar.available ? c.required_rpm : 0.0;
    bar.limit = c.allowable_max_rpm;
    bar.value_text = bar.available ? rpm_text(c.required_rpm) : "—";
    bar.limit_text = rpm_text(c.allowable_max_rpm);
    bar.passes = c.passes;
    bar.marked = c.diameter_in == selected;
    // A row has one note and the first match wins: a selected row says so even if it fails, and a
    // row that fails on both speed and lumps names only the speed.
    if (bar.marked) {
      bar.note = tr(lang, "report_chart_selected");
    } else if (!c.speed_ok) {
      bar.note = tr(lang, "report_chart_too_fast");
    } else if (!c.lump_ok) {
      bar.note = tr(lang, "report_chart_lumps");
    }
    chart.bars.push_back(std::move(bar));
  }
  return chart;
}

std::optional<ReportChart> step4_chart(const DesignState& st) {
  if (!st.step4_results) return std::nullopt;
  const TorqueResult& r = *st.step4_results;
  ReportChart chart;
  chart.step = 4;
  chart.title_key = "report_chart_torque";
  chart.value_key = "report_chart_allowable_torque";
  chart.limit_key = "report_chart_motor_torque";
  chart.marked_key = "report_chart_limiting";
  chart.unit = imperial(st) ? "in·lbf" : "N·m";
  // Each row ties a label to its rating and to the key the torque calculation uses to name that
  // component as the limiting one. If a key here stops matching `r.limiting_key`, its row silently
  // loses the mark.
  const struct {
    const char* label_key;
    const char* limiting_key;
    double n_m;
  } components[] = {{"report_t1", "lim_bolt_shear", r.t1_nm},
                    {"report_t2", "lim_bolt_bearing", r.t2_nm},
                    {"report_t3", "lim_pipe", r.t3_nm},
                    {"report_coupling_shaft", "lim_shaft", r.shaft_nm}};
  for (const auto& c : components) {
    ChartBar bar;
    bar.label = tr(st.language, c.label_key);
    bar.value = torque_value(st, c.n_m);
    bar.limit = torque_value(st, r.required_torque_nm);
    bar.value_text = torque_text(st, c.n_m);
    bar.limit_text = torque_text(st, r.required_torque_nm);
    // Compared in N·m before any conversion, so the unit system cannot change the verdict. Equal
    // torques pass with a margin of +0.0%; against a motor torque of 100, a rating of 150 gives
    // +50.0% and one of 80 fails with -20.0%. Without a positive motor torque the note stays
    // empty, which avoids dividing by zero.
    bar.passes = c.n_m >= r.required_torque_nm;
    bar.marked = r.limiting_key == c.limiting_key;
    // The margin as Step 4 states it: how far the rating exceeds the motor torque.
    if (r.required_torque_nm > 0)
      bar.note = tr(st.language, "report_chart_margin",
                    {{"name", signed_percent((c.n_m / r.required_torque_nm - 1.0) * 100.0)}});
    chart.bars.push_back(std::move(bar));
  }
  return chart;
}

std::optional<ReportChart> step5_chart(const DesignState& st) {
  if (!st.step5_results) return std::nullopt;
  const Step5Results& r = *st.step5_results;
  ReportChart chart;
  chart.step = 5;
  chart.title_key = "report_chart_checks";
  chart.value_key = "report_chart_calculated";
  chart.limit_key = "report_chart_limit";
  // The two rows measure different things against different limits, so neither may set the scale
  // of the other. The axis unit stays empty, as each text carries its own.
  chart.shared_scale = false;

  ChartBar deflection;
  deflection.label = tr(st.language, "report_chart_deflection");
  const double limit_m = DEFLECTION_REFERRAL_LIMIT_IN * 0.0254;
  deflection.limit = small_length_value(st, limit_m);
  deflection.limit_text = small_length_text(st, limit_m);
  deflection.available = r.deflection_calculated;
  if (r.deflection_calculated) {
    // Step 5 gives the deflection in inches, but the helpers take metres: 0.1 in becomes 0.00254
    // m, shown as "2.540 mm" or "0.1000 in".
    const double m = r.deflection_in * 0.0254;
    deflection.value = small_length_value(st, m);
    deflection.value_text = small_length_text(st, m);
    deflection.passes = r.deflection_ok;
  } else {
    deflection.value_text = "—";
    // A check that was not calculated must not look failed; `available` and the note tell it apart
    // from a real pass.
    deflection.passes = true;
    deflection.note = tr(st.language, "report_chart_not_calculated");
  }
  chart.bars.push_back(std::move(deflection));

  ChartBar expansion;
  expansion.label = tr(st.language, "report_chart_expansion");
  expansion.value = small_length_value(st, r.required_allowance_m);
  // The limit is the allowance entered in Step 5, while the verdict below is the one stored with
  // the results.
  expansion.limit = small_length_value(st, st.step5.internal_expansion_allowance_m);
  expansion.value_text = small_length_text(st, r.required_allowance_m);
  expansion.limit_text = small_length_text(st, st.step5.internal_expansion_allowance_m);
  expansion.passes = r.expansion_ok;
  chart.bars.push_back(std::move(expansion));
  return chart;
}

}  // namespace orvan
