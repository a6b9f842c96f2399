#pragma once

// Drive-train efficiency (CEMA 350 Table 8-1) and the standard motor series.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/units.h"
#include "core/i18n/options.h"

namespace orvan {

// The CEMA Table 8-1 efficiency of one mechanism.
double drive_mechanism_efficiency(option::Drive drive);

// Product of the efficiencies of the added mechanisms; an empty list is a direct-coupled
// drive (1.0).
double mechanisms_efficiency(std::span<const option::Drive> drive_mechanisms);

// Combined efficiency e for the efficiency mode (manual takes the manual value as it is,
// the mechanisms mode multiplies the mechanisms). No range test: callers use e only when
// 0 < e <= 1.
double drive_efficiency(option::EfficiencyMode efficiency_mode_code,
                        std::span<const option::Drive> drive_mechanisms, double manual_efficiency);

// Row highlighted after one press of the drive list's down (direction > 0) or up arrow:
// from the highlighted row, or from the first (down) or last (up) row when none is, one step
// on, kept inside the list. Absent for an empty list.
std::optional<std::size_t> navigate_drive_index(std::optional<std::size_t> highlighted,
                                                std::size_t row_count, int direction);

// Smallest standard rating covering the required power, in kW: IEC kW in metric, NEMA hp
// (converted back to kW) in imperial. 0.0 when the power is not positive or the series ends.
double next_standard_motor_kw(double required_kw, UnitSystem units);

// The active series in its display unit (kW metric, hp imperial).
std::span<const double> standard_motor_display_values(UnitSystem units);

struct MotorStep {
  double field_value;  // target rating in the field's unit (kW or hp)
  double motor_kw;     // the same rating in kW
};

// One press of up (direction > 0) or down (direction <= 0) from the field value, in the
// field's unit, through the active standard series.
MotorStep step_standard_motor(double field_value, int direction, UnitSystem units);

}  // namespace orvan
