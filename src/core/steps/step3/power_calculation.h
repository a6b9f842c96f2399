#pragma once

// The power step: CEMA 350 horizontal power method (Chapter 3) with the Orvan/KWS incline
// factor on material power, overload correction, drive efficiency and motor selection.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/units.h"
#include "core/i18n/options.h"
#include "core/steps/step3/power_factors.h"

namespace orvan {

// Everything the power calculation reads, as the model holds it after capturing the fields.
struct PowerInput {
  // Step 2 duty and geometry.
  double required_volume_m3_h = 0.0;  // internal_required_volume_m3_h (before design factor)
  double design_factor = 1.0;
  double conveyor_length_m = 0.0;
  double operating_rpm = 0.0;
  int diameter_in = 0;  // selected candidate's diameter, else selected_diameter_in
  option::Flight flight_code = option::Flight::standard;
  int paddle_count = 0;
  double inclination_deg = 0.0;
  PowerLoadingInput loading;  // selects the Ff column
  // Step 1 material.
  double material_factor = 0.0;  // selected Fm
  // Step 3 selections.
  double power_density_kg_m3 = 0.0;
  option::Bearing bearing_code = option::Bearing::none;
  option::EfficiencyMode efficiency_mode_code = option::EfficiencyMode::mechanisms;
  std::vector<option::Drive> drive_mechanisms;
  double manual_efficiency = 1.0;
  option::MotorMode motor_mode_code = option::MotorMode::automatic;
  double selected_motor_kw = 0.0;  // internal_selected_motor_kw before this calculation
  bool preserve_motor = false;     // keep a positive automatic motor (language / unit change)
  UnitSystem units = UnitSystem::metric;
};

// The factors as found, absent where a table has no value (the results map holds 0 there).
struct PowerFactors {
  std::optional<double> fb;
  std::optional<double> fd;
  std::optional<double> ff;
  std::optional<double> fp;
  std::optional<double> fi;
  double fm = 0.0;
  double efficiency = 0.0;
  double power_loading_percent = 0.0;
  std::string_view fd_source;  // FD_SOURCE_TABLE, FD_SOURCE_REGRESSION or empty
  bool fd_regression = false;  // 30 or 36 in: shown with " (regression)"

  bool operator==(const PowerFactors&) const = default;
};

// Note keys of the power step (the two fixed note lines are not keyed).
inline constexpr std::string_view NOTE_DIRECT_DRIVE = "direct_drive_note";
inline constexpr std::string_view NOTE_FD_REGRESSION = "fd_regression_note";
inline constexpr std::string_view NOTE_NO_STANDARD_MOTOR = "no_standard_motor";

inline constexpr std::size_t STEP3_RESULT_COUNT = 18;

// Names of the step3_results entries, in table order.
inline constexpr std::array<std::string_view, STEP3_RESULT_COUNT> STEP3_RESULT_KEYS{
    "q_design_m3_h",
    "density_kg_m3",
    "fb",
    "fd",
    "ff",
    "fm",
    "fp",
    "fi",
    "efficiency",
    "pf_kw",
    "pm_kw",
    "pm_incline_kw",
    "subtotal_kw",
    "overload",
    "overload_power_kw",
    "required_kw",
    "selected_motor_kw",
    "motor_margin"};

struct PowerResult {
  double q_design_m3_h = 0.0;
  double density_kg_m3 = 0.0;
  double fb = 0.0;
  double fd = 0.0;
  double ff = 0.0;
  double fm = 0.0;
  double fp = 0.0;
  double fi = 0.0;
  double efficiency = 0.0;
  double pf_kw = 0.0;
  double pm_kw = 0.0;
  double pm_incline_kw = 0.0;
  double subtotal_kw = 0.0;
  double overload = 0.0;
  double overload_power_kw = 0.0;
  double required_kw = 0.0;
  double selected_motor_kw = 0.0;  // the model stores this back as internal_selected_motor_kw
  double motor_margin = 0.0;

  PowerFactors factors;
  std::vector<std::string_view> note_keys;  // in note-box order

  // step3_results: the 18 named values, in table order.
  std::array<std::pair<std::string_view, double>, STEP3_RESULT_COUNT> to_entries() const;
  std::map<std::string, double> to_map() const;

  bool operator==(const PowerResult&) const = default;
};

PowerResult calculate_power(const PowerInput& in);

}  // namespace orvan
