#include "core/steps/step2/step2_factors.h"

#include <algorithm>
#include <cmath>

#include "core/base/units.h"

namespace orvan {

namespace {

constexpr double LUMP_TOLERANCE_IN = 1e-09;
constexpr double CURVE_DENOMINATOR_EPS = 1e-12;

double clamp_unit(double x) { return std::clamp(x, 0.0, 1.0); }

}  // namespace

std::optional<double> pitch_cf1(option::Pitch pitch, double pitch_ratio) {
  if (pitch == option::Pitch::custom) {
    // A ratio that is not a positive finite number has no pitch to correct for.
    if (pitch_ratio > 0.0 && std::isfinite(pitch_ratio)) return 1.0 / pitch_ratio;
    return std::nullopt;
  }
  for (const auto& entry : PITCH_CF1) {
    if (entry.pitch == pitch) return entry.cf1;
  }
  return std::nullopt;
}

std::optional<double> flight_cf2(option::Flight flight, double loading_percent) {
  const FlightCf2Entry* entry = nullptr;
  for (const auto& e : FLIGHT_CF2) {
    if (e.flight == flight) entry = &e;
  }
  if (entry == nullptr) return std::nullopt;
  if (flight == option::Flight::standard) return 1.0;
  // A loading that is not a number lies in no interval of the table.
  if (std::isnan(loading_percent)) return std::nullopt;
  // CEMA does not rate cut-and-folded flight below 30 % loading.
  if (flight == option::Flight::cut_folded && loading_percent < 30.0) return std::nullopt;

  const auto table = entry->table();
  if (loading_percent <= table.front().loading_percent) return table.front().factor;
  if (loading_percent >= table.back().loading_percent) return table.back().factor;
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    const auto& p0 = table[i];
    const auto& p1 = table[i + 1];
    if (p0.loading_percent <= loading_percent && loading_percent <= p1.loading_percent) {
      return p0.factor + (p1.factor - p0.factor) * (loading_percent - p0.loading_percent) /
                             (p1.loading_percent - p0.loading_percent);
    }
  }
  return std::nullopt;
}

double paddle_cf3(int paddle_count) { return 1.0 + 0.08 * paddle_count; }

double curve_value(const InclineCurve& curve, double angle_deg) {
  if (angle_deg < curve.threshold_deg) return 1.0;
  const double den = 1.0 + curve.c * angle_deg + curve.d * angle_deg * angle_deg;
  if (std::abs(den) < CURVE_DENOMINATOR_EPS) return 0.0;
  const double value = (curve.a + curve.b * angle_deg) / den;
  // An angle that is not a finite number conveys nothing.
  if (std::isnan(value)) return 0.0;
  return clamp_unit(value);
}

std::optional<double> curve_value(std::string_view curve_key, double angle_deg) {
  const InclineCurve* curve = find_incline_curve(curve_key);
  if (curve == nullptr) return std::nullopt;
  return curve_value(*curve, angle_deg);
}

std::optional<double> inclination_efficiency(option::Pitch pitch, option::Housing housing,
                                             double angle_deg) {
  if (std::isnan(angle_deg)) return std::nullopt;
  if (angle_deg <= 0.0) return 1.0;
  const auto half = [&] {
    const InclineCurve& curve =
        housing == option::Housing::u ? INCLINE_CURVES[1] : INCLINE_CURVES[2];
    return curve_value(curve, angle_deg);
  };
  switch (pitch) {
    case option::Pitch::standard:
      return curve_value(INCLINE_CURVES[0], angle_deg);
    case option::Pitch::half_pitch:
      return half();
    case option::Pitch::short_pitch:
      // 2/3 pitch: Orvan linear interpolation between the full- and half-pitch curves.
      return clamp_unit(0.5 * (curve_value(INCLINE_CURVES[0], angle_deg) + half()));
    case option::Pitch::long_pitch:
    case option::Pitch::custom:
      // No fitted model exists for long or custom pitch on an incline.
      return std::nullopt;
  }
  return std::nullopt;
}

double effective_capacity_1rpm(option::SpeedClass speed_class, int diameter_in,
                               double trough_loading_percent) {
  const auto c1 = lookup_speed_class_table(CEMA_CAPACITY_1RPM_FT3_H, speed_class, diameter_in);
  if (!c1) return 0.0;
  // A custom loading scales the capacity linearly; the class's speed limits still apply.
  return *c1 * trough_loading_percent / CEMA_NOMINAL_LOADING[speed_class];
}

LumpCheck lump_check(const LumpInputs& lumps, int diameter_in) {
  if (!lumps.contains_lumps || lumps.lump_behavior_code == option::LumpBehavior::easily_broken) {
    return {std::nullopt, true};
  }
  const auto allowed =
      lumps.lump_class_code ? cema_max_lump_in(diameter_in, *lumps.lump_class_code) : std::nullopt;
  // Declared lumps without a class or a size cannot be cleared. A negative size is
  // treated like a missing one.
  if (!allowed || !lumps.particle_mm || !(*lumps.particle_mm > 0.0)) {
    return {std::nullopt, false};
  }
  const double actual_in = *lumps.particle_mm / MM_PER_IN;
  // The tolerance absorbs the mm -> in conversion error (38.1 mm against 1.5 in).
  return {allowed, actual_in <= *allowed + LUMP_TOLERANCE_IN};
}

double equivalent_design_capacity(double base_volume, double design_factor,
                                  std::optional<double> cf1, std::optional<double> cf2, double cf3,
                                  std::optional<double> eta) {
  if (!(base_volume > 0.0) || !(design_factor > 0.0)) return 0.0;
  if (!cf1 || *cf1 == 0.0 || !cf2 || *cf2 == 0.0 || cf3 == 0.0) return 0.0;
  if (!eta || !(*eta > 0.0)) return 0.0;
  const double q = base_volume * design_factor * *cf1 * *cf2 * cf3 / *eta;
  // An overflowing duty cannot be sized; treat it like a missing one.
  return std::isfinite(q) ? q : 0.0;
}

}  // namespace orvan
