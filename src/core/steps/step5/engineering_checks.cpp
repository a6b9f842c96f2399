/*
 * Evaluates screw deflection, thermal growth and wear for Step 5, each independently of the
 * others. The two numeric checks take metric inputs and return the figures with a verdict, and
 * input they cannot use produces a failed verdict instead of an error. The wear functions return
 * text keys, not display text.
 */
#include "core/steps/step5/engineering_checks.h"

#include <algorithm>
#include <cmath>

#include "core/base/units.h"

namespace orvan {

namespace {

constexpr double METRES_PER_INCH = 0.0254;
constexpr double DEG_F_PER_DEG_C = 1.8;

bool positive_finite(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

double linear_expansion_per_c(option::ExpansionMaterial material) {
  for (const auto& c : LINEAR_EXPANSION_PER_F) {
    // One degree Celsius spans 1.8 degrees Fahrenheit, so the growth per degree is larger: carbon
    // goes from 6.5e-06 to 1.17e-05.
    if (c.material == material) return c.per_f * DEG_F_PER_DEG_C;
  }
  return 0.0;
}

std::optional<double> midspan_deflection_in(double weight_lbf, double span_in, double modulus_psi,
                                            double inertia_in4) {
  // A non-finite input would give 0 or NaN and read as "acceptable"; treat it as missing.
  if (!positive_finite(weight_lbf) || !positive_finite(span_in) || !positive_finite(modulus_psi) ||
      !positive_finite(inertia_in4)) {
    return std::nullopt;
  }
  // With 1000 lbf over 240 in, a modulus of 29e6 psi and an inertia of 10 in4, this gives about
  // 0.62 in, which is above the referral limit.
  const double delta =
      5.0 * weight_lbf * span_in * span_in * span_in / (384.0 * modulus_psi * inertia_in4);
  // Finite inputs can still overflow in the products, so the result needs its own test.
  if (!std::isfinite(delta)) return std::nullopt;
  return delta;
}

DeflectionResult assess_deflection(const DeflectionInput& in) {
  DeflectionResult r;
  if (!in.calculate) {
    // Standard-length sections need no separate deflection calculation.
    r.acceptable = true;
    r.assessment_key = "standard_deflection_note";
    return r;
  }
  // The formula works in inch-pound units, so the metric inputs are converted first; the pipe
  // inertia already arrives in in4.
  const double w_lbf = in.screw_weight_kg / KG_PER_LB;
  const double l_in = in.span_m / METRES_PER_INCH;
  const double e_psi = in.elastic_modulus_pa / PA_PER_PSI;
  const auto delta = midspan_deflection_in(w_lbf, l_in, e_psi, in.pipe_inertia_in4);
  r.deflection_in = delta.value_or(0.0);
  // A missing result is shown as 0 but must not pass as a small deflection, hence the has_value
  // test; it is referred like an excessive one.
  r.acceptable = delta.has_value() && *delta <= DEFLECTION_REFERRAL_LIMIT_IN;
  r.assessment_key = r.acceptable ? "deflection_ok" : "deflection_refer";
  return r;
}

ExpansionResult assess_expansion(const ExpansionInput& in) {
  ExpansionResult r;
  // NaN would otherwise leak into every growth figure; such inputs are unusable.
  if (!std::isfinite(in.conveyor_length_m) || !std::isfinite(in.lower_temp_c) ||
      !std::isfinite(in.upper_temp_c) || !std::isfinite(in.available_allowance_m)) {
    return r;
  }
  // Reversed temperatures are held to zero growth so no negative expansion appears. The verdict
  // below tests their order again, since zero growth alone would pass.
  const double delta_t = std::max(0.0, in.upper_temp_c - in.lower_temp_c);
  const double length_dt = in.conveyor_length_m * delta_t;
  // For 30 m warmed by 50 °C, carbon grows 0.01755 m and stainless 0.02673 m.
  r.screw_expansion_m = length_dt * linear_expansion_per_c(in.screw_material_code);
  r.trough_expansion_m = length_dt * linear_expansion_per_c(in.trough_material_code);
  r.differential_m = std::abs(r.screw_expansion_m - r.trough_expansion_m);
  // The allowance must cover the larger of the two growths; the differential is reported but does
  // not enter the verdict.
  r.required_allowance_m = std::max(r.screw_expansion_m, r.trough_expansion_m);
  r.acceptable =
      in.upper_temp_c >= in.lower_temp_c &&
      in.available_allowance_m + EXPANSION_ALLOWANCE_TOLERANCE_M >= r.required_allowance_m;
  return r;
}

std::string wear_recommendation_key(std::optional<option::Abrasion> abrasion_code) {
  if (!abrasion_code) return "wear_mild";
  switch (*abrasion_code) {
    case option::Abrasion::class_iii:
      return "wear_extreme";
    case option::Abrasion::class_ii:
      return "wear_moderate";
    case option::Abrasion::class_i:
      return "wear_mild";
  }
  // Covers values outside the enumerators with the same key as a missing class.
  return "wear_mild";
}

std::vector<std::string> selected_wear_provision_keys(const WearProvisions& p) {
  std::vector<std::string> keys;
  if (p.hardfacing) keys.emplace_back("hardfacing");
  if (p.replaceable_liner) keys.emplace_back("replaceable_liner");
  if (p.wide_clearance) keys.emplace_back("wide_clearance");
  if (p.rider_bars) keys.emplace_back("rider_bars");
  return keys;
}

}  // namespace orvan
