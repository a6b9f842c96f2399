/*
 * Sizes the conveyor by trying the standard diameters in turn. For each one the shared equivalent
 * capacity becomes a required speed, which is tested together with the lump size. One candidate is
 * then selected from that list, the operating speed is settled from it, and the margins are
 * derived from both. The functions keep no state, so the caller hands each result on to the next.
 */
#include "core/steps/step2/step2_sizing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/units.h"

namespace orvan {

namespace {

// Absorbs floating-point noise when the rounded-up speed lands on the limit. It is far smaller
// than the 0.1 rpm step, so it cannot admit a speed one step too high.
constexpr double SPEED_TOLERANCE_RPM = 1e-09;

}  // namespace

double capacity_1rpm_m3_h(const CandidateResult& c) { return c.capacity_1rpm_ft3_h / FT3_PER_M3; }

// Scaling by ten makes ceil work on tenths: 46.51 becomes 465.1, then 466, then 46.6.
double round_up_to_tenth_rpm(double rpm) { return std::ceil(rpm * 10.0) / 10.0; }

std::optional<CandidateResult> evaluate_candidate(const CandidateConditions& conditions,
                                                  int diameter_in) {
  const option::SpeedClass speed_class = conditions.speed_class_code;
  const PipeOptionsRow* pipes = cema_pipe_options(diameter_in);
  if (pipes == nullptr) return std::nullopt;
  const auto table_max = lookup_speed_class_table(CEMA_MAX_RPM, speed_class, diameter_in);
  if (!table_max) return std::nullopt;

  CandidateResult c;
  c.diameter_in = diameter_in;
  c.pipe_od_in = pipes->reference().pipe_od_in;
  c.radial_clearance_in = pipes->reference().radial_clearance_in;
  c.capacity_1rpm_ft3_h =
      effective_capacity_1rpm(speed_class, diameter_in, conditions.trough_loading_percent);
  // Infinity marks a diameter without capacity. It survives the rounding and exceeds the finite
  // limit below, so the candidate fails on speed and no division by zero takes place. With 600
  // ft³/h wanted and 12.9 ft³/h per rpm the result is 46.51 rpm.
  c.required_rpm = c.capacity_1rpm_ft3_h > 0.0
                       ? conditions.equivalent_capacity_ft3_h / c.capacity_1rpm_ft3_h
                       : std::numeric_limits<double>::infinity();
  c.recommended_rpm = round_up_to_tenth_rpm(c.required_rpm);
  c.table_max_rpm = *table_max;
  // A user limit can only lower the table maximum: against a table value of 50, a limit of 45
  // gives 45 and a limit of 80 leaves 50.
  c.allowable_max_rpm = conditions.user_rpm_limit > 0.0
                            ? std::min(c.table_max_rpm, conditions.user_rpm_limit)
                            : c.table_max_rpm;
  const LumpCheck lumps = lump_check(conditions.lumps, diameter_in);
  c.maximum_lump_in = lumps.maximum_lump_in;
  c.lump_ok = lumps.lump_ok;
  // The verdict uses the rounded-up speed the operator would actually set.
  c.speed_ok = c.recommended_rpm <= c.allowable_max_rpm + SPEED_TOLERANCE_RPM;
  c.passes = c.lump_ok && c.speed_ok;
  return c;
}

std::vector<CandidateResult> evaluate_candidates(const CandidateConditions& conditions) {
  std::vector<CandidateResult> out;
  // The negated test also turns away NaN, which a plain <= 0.0 would let through.
  if (!(conditions.equivalent_capacity_ft3_h > 0.0)) return out;
  out.reserve(STANDARD_DIAMETERS_IN.size());
  for (const int d : STANDARD_DIAMETERS_IN) {
    if (auto c = evaluate_candidate(conditions, d)) out.push_back(*c);
  }
  return out;
}

Step2Selection select_candidate(const std::vector<CandidateResult>& candidates,
                                option::SelectionMode selection_mode_code,
                                int selected_diameter_in) {
  Step2Selection sel;
  switch (selection_mode_code) {
    case option::SelectionMode::automatic: {
      // The first passing entry is the smallest one only because evaluate_candidates keeps the
      // diameters ascending.
      const auto it = std::find_if(candidates.begin(), candidates.end(),
                                   [](const CandidateResult& c) { return c.passes; });
      if (it != candidates.end()) {
        sel.selected_diameter_in = it->diameter_in;
        sel.selected_candidate = *it;
      }
      break;
    }
    case option::SelectionMode::manual: {
      // The user's diameter stands whether it passes or not.
      sel.selected_diameter_in = selected_diameter_in;
      const auto it = std::find_if(
          candidates.begin(), candidates.end(),
          [&](const CandidateResult& c) { return c.diameter_in == selected_diameter_in; });
      if (it != candidates.end()) sel.selected_candidate = *it;
      break;
    }
  }
  return sel;
}

double operating_rpm_after_selection(const std::optional<CandidateResult>& selected,
                                     bool reset_operating_speed, double current_operating_rpm) {
  if (selected) {
    // A kept speed is returned as it stands, without comparison to the new candidate's limit, so
    // the margins computed from it can be negative.
    if (reset_operating_speed || current_operating_rpm <= 0.0) return selected->recommended_rpm;
    return current_operating_rpm;
  }
  return reset_operating_speed ? 0.0 : current_operating_rpm;
}

SelectedStep2Results selected_step2_results(const CandidateResult& candidate, double operating_rpm,
                                            std::optional<double> eta) {
  // A required speed is infinite only when a diameter has no capacity per rpm; its
  // percentages would come out as NaN or infinity and read 0 instead.
  const auto finite_or_zero = [](double x) { return std::isfinite(x) ? x : 0.0; };
  SelectedStep2Results r;
  const double n_req = candidate.required_rpm;
  const double n_max = candidate.allowable_max_rpm;
  r.required_rpm = n_req;
  r.allowable_max_rpm = n_max;
  r.operating_rpm = operating_rpm;
  // Running at 50 rpm with 40 required gives a margin of 25 %.
  r.capacity_margin_pct = n_req > 0.0 ? finite_or_zero((operating_rpm / n_req - 1.0) * 100.0) : 0.0;
  r.speed_margin_pct = n_max > 0.0 ? finite_or_zero((n_max - operating_rpm) / n_max * 100.0) : 0.0;
  // The increase works out as 1 / η - 1: 40 rpm at η = 0.8 gives 32 rpm on the level and an
  // increase of 25 %.
  const double eta_used = (eta && *eta != 0.0) ? *eta : 1.0;
  r.horizontal_reference_rpm = n_req * eta_used;
  r.inclination_rpm_increase_pct =
      r.horizontal_reference_rpm > 0.0
          ? finite_or_zero((n_req / r.horizontal_reference_rpm - 1.0) * 100.0)
          : 0.0;
  return r;
}

}  // namespace orvan
