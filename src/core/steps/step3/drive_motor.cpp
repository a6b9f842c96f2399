/*
 * Works out the drive-train efficiency, moves the highlight in the drive list and picks standard
 * motor ratings. Efficiencies multiply along the chain of mechanisms unless a manual value
 * replaces them. Motor ratings are compared in the unit of their own series, hp or kW, and
 * converted to kW only on return.
 */
#include "core/steps/step3/drive_motor.h"

#include "core/steps/step3/power_tables.h"

namespace orvan {

// The drive list carries each mechanism's CEMA Table 8-1 efficiency.
double drive_mechanism_efficiency(option::Drive drive) {
  // The enum value is the index, so DRIVE_OPTIONS must keep the order of option::Drive.
  return DRIVE_OPTIONS[static_cast<std::size_t>(drive)].efficiency;
}

double mechanisms_efficiency(std::span<const option::Drive> drive_mechanisms) {
  double e = 1.0;
  for (const option::Drive drive : drive_mechanisms) e *= drive_mechanism_efficiency(drive);
  return e;
}

double drive_efficiency(option::EfficiencyMode efficiency_mode_code,
                        std::span<const option::Drive> drive_mechanisms, double manual_efficiency) {
  if (efficiency_mode_code == option::EfficiencyMode::manual) return manual_efficiency;
  return mechanisms_efficiency(drive_mechanisms);
}

std::optional<std::size_t> navigate_drive_index(std::optional<std::size_t> highlighted,
                                                std::size_t row_count, int direction) {
  if (row_count == 0) return std::nullopt;
  const std::size_t last = row_count - 1;
  // With five rows and no highlight, down gives index 1 and up gives index 3.
  std::size_t current = highlighted ? *highlighted : (direction > 0 ? 0 : last);
  // Pulls in a highlight left over from a longer list.
  if (current > last) current = last;
  if (direction > 0) return current < last ? current + 1 : last;
  return current > 0 ? current - 1 : 0;
}

double next_standard_motor_kw(double required_kw, UnitSystem units) {
  if (required_kw <= 0.0) return 0.0;
  if (units == UnitSystem::imperial) {
    const double required_hp = required_kw * KW_TO_HP;
    for (double hp : NEMA_MOTOR_HP) {
      // The small allowance keeps conversion noise from pushing an exact match up to the next
      // rating.
      if (hp + 1e-12 >= required_hp) return hp * HP_TO_KW;
    }
    return 0.0;
  }
  for (double kw : IEC_MOTOR_KW) {
    if (kw + 1e-12 >= required_kw) return kw;
  }
  return 0.0;
}

std::span<const double> standard_motor_display_values(UnitSystem units) {
  if (units == UnitSystem::imperial) return NEMA_MOTOR_HP;
  return IEC_MOTOR_KW;
}

MotorStep step_standard_motor(double field_value, int direction, UnitSystem units) {
  const auto series = standard_motor_display_values(units);
  double target = 0.0;
  if (direction > 0) {
    // Stays at the largest rating when none lies above the field value.
    target = series.back();
    for (double r : series) {
      // A value within the tolerance counts as already on that rating, so the press moves on to
      // the next one.
      if (r > field_value + 1e-09) {
        target = r;
        break;
      }
    }
  } else {
    target = series.front();
    for (auto it = series.rbegin(); it != series.rend(); ++it) {
      if (*it < field_value - 1e-09) {
        target = *it;
        break;
      }
    }
  }
  const double kw = units == UnitSystem::imperial ? target * HP_TO_KW : target;
  return {target, kw};
}

}  // namespace orvan
