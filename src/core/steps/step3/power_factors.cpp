/*
 * Turns Step 3's inputs into power factors, mostly by lookup in the constexpr tables of
 * power_tables.h. Fitted formulas cover what those tables do not: Fd at 30 and 36 in, the incline
 * factor and the overload factor. power_loading_percent picks the loading column, and
 * flight_power_factor then matches that column by exact equality. The functions share no state and
 * need no call order; a value the tables lack comes back as an empty optional, not as zero.
 */
#include "core/steps/step3/power_factors.h"

#include <cmath>
#include <cstddef>

#include "core/steps/step2/step2_tables.h"
#include "core/steps/step3/power_tables.h"

namespace orvan {

namespace {

// Nominal loading of the four CEMA loading categories, which the trough categories of
// Step 1 and the speed classes of Step 2 share.
double category_loading(option::SpeedClass category) {
  switch (category) {
    case option::SpeedClass::c15:
      return 15.0;
    case option::SpeedClass::c30A:
    case option::SpeedClass::c30B:
      return 30.0;
    case option::SpeedClass::c45:
      return 45.0;
  }
  return 0.0;
}

}  // namespace

// The Step 1 category wins, then the Step 2 speed class; the percentage decides only when neither
// yields a class.
double power_loading_percent(const PowerLoadingInput& in) {
  if (in.trough_code) {
    if (const auto category = speed_class_of(*in.trough_code)) return category_loading(*category);
  }
  if (in.speed_class_code) return category_loading(*in.speed_class_code);
  // Nearest of 15, 30, 45; a tie keeps the smaller one.
  double best = 15.0;
  double best_gap = std::fabs(in.trough_percent - 15.0);
  // 22.5 lies 7.5 from both 15 and 30 and stays at 15; 95 ends at 45.
  for (double column : {30.0, 45.0}) {
    const double gap = std::fabs(in.trough_percent - column);
    if (gap < best_gap) {
      best = column;
      best_gap = gap;
    }
  }
  return best;
}

std::vector<option::Flight> applicable_power_flights(double loading_percent) {
  std::vector<option::Flight> flights{option::Flight::standard, option::Flight::cut};
  // These two exclusions mirror the empty cells of POWER_FLIGHT_FACTORS (cut_folded at 15, ribbon
  // at 95) and must change with them.
  if (std::fabs(loading_percent - 15.0) > 1e-09) flights.push_back(option::Flight::cut_folded);
  if (std::fabs(loading_percent - 95.0) > 1e-09) flights.push_back(option::Flight::ribbon);
  return flights;
}

DiameterFactorResult screw_diameter_factor(int diameter_in) {
  for (const auto& row : CEMA_FD) {
    if (row.diameter_in == diameter_in) return {row.fd, FD_SOURCE_TABLE, false};
  }
  for (int d : FD_REGRESSION_DIAMETERS_IN) {
    if (d == diameter_in) {
      // 30 in gives about 372, 36 in about 537.
      return {FD_REGRESSION_A * std::pow(static_cast<double>(d), FD_REGRESSION_B),
              FD_SOURCE_REGRESSION, true};
    }
  }
  return {std::nullopt, {}, false};
}

double bearing_factor(option::Bearing bearing) {
  // The enum value is the index; the static_assert in power_tables.h keeps both orders matched.
  return BEARING_FB[static_cast<std::size_t>(bearing)].fb;
}

std::optional<double> flight_power_factor(option::Flight flight, double loading_percent) {
  for (const auto& row : POWER_FLIGHT_FACTORS) {
    if (row.flight != flight) continue;
    for (std::size_t i = 0; i < POWER_LOADING_COLUMNS.size(); ++i) {
      if (POWER_LOADING_COLUMNS[i] == loading_percent) return row.ff[i];
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<double> paddle_power_factor(int paddle_count) {
  // Tested before the cast, which would turn a negative count into a huge index.
  if (paddle_count < 0 || paddle_count >= static_cast<int>(POWER_PADDLE_FACTORS.size())) {
    return std::nullopt;
  }
  return POWER_PADDLE_FACTORS[static_cast<std::size_t>(paddle_count)];
}

std::optional<double> incline_power_factor(double angle_deg) {
  // Written so that NaN also falls outside the fitted range.
  if (!(angle_deg >= 0.0 && angle_deg <= 45.0)) return std::nullopt;
  // At 0 degrees the fit gives a - b = 1.0014, so a level screw is set to exactly 1.
  if (std::fabs(angle_deg) < 1e-12) return 1.0;
  const auto& k = INCLINE_POWER_COEFFICIENTS;
  return k.a - k.b * std::exp(-k.c * std::pow(angle_deg, k.d));
}

double overload_factor(double subtotal_kw) {
  // Also catches NaN, and keeps log10 away from zero and negative values.
  if (!(subtotal_kw > 0.0)) return 0.0;
  if (subtotal_kw >= OVERLOAD_LIMIT_KW) return 1.0;
  // 2 kW gives 1.83 - 1.41 * 0.301, about 1.41.
  return OVERLOAD_INTERCEPT - OVERLOAD_SLOPE * std::log10(subtotal_kw);
}

}  // namespace orvan
