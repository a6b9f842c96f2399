#pragma once

// Power factors of the horizontal power method: power loading, Fb, Fd, Ff, Fp, Fi and the
// overload factor Fo. Each lookup returns nothing when the table has no value.

#include <optional>
#include <string_view>
#include <vector>

#include "core/i18n/options.h"

namespace orvan {

// What the model knows about the trough loading when it needs the power loading.
struct PowerLoadingInput {
  // Step 1 trough category and Step 2 speed class; none before they are chosen.
  std::optional<option::Trough> trough_code;
  std::optional<option::SpeedClass> speed_class_code;
  double trough_percent = 30.0;  // Step 1 trough-loading percentage (30.0 before that screen)
};

// 15, 30 or 45: the Table 3-3 column used for Ff.
double power_loading_percent(const PowerLoadingInput& in);

// Flights rated at the given power loading, in the order of the flight list.
std::vector<option::Flight> applicable_power_flights(double loading_percent);

// Source of an Fd value, kept as the text the report and notes print.
inline constexpr std::string_view FD_SOURCE_TABLE = "CEMA Table 3-2";
inline constexpr std::string_view FD_SOURCE_REGRESSION = "Orvan regression from CEMA Table 3-2";

struct DiameterFactorResult {
  std::optional<double> fd;
  std::string_view source;  // FD_SOURCE_TABLE, FD_SOURCE_REGRESSION, or empty when absent
  bool regression = false;
};

DiameterFactorResult screw_diameter_factor(int diameter_in);
double bearing_factor(option::Bearing bearing);
std::optional<double> flight_power_factor(option::Flight flight, double loading_percent);
std::optional<double> paddle_power_factor(int paddle_count);
std::optional<double> incline_power_factor(double angle_deg);

// Fo for the power subtotal Ps in kW; 0 when Ps is not positive.
double overload_factor(double subtotal_kw);

}  // namespace orvan
