#pragma once

// A numeric input described once: its design-document member, what it measures, and the
// bounds and decimals its field shows in each unit system. The screen's field, the design
// document's reader and writer and the report all take it from here.

#include <cstdint>
#include <string_view>

#include "core/base/units.h"

namespace orvan {

// What a number measures, and so the unit it is shown and stored in.
enum class UnitKind : std::uint8_t {
  none,         // a ratio or factor
  count,        // a whole number
  angle,        // degrees
  percent,      // percent
  speed,        // rpm
  particle,     // shown mm | in, stored mm
  density,      // shown kg/m³ | lb/ft³, stored kg/m³
  mass_flow,    // shown t/h | short ton/h, stored kg/h
  volume_flow,  // shown m³/h | ft³/h, stored m³/h
  length,       // shown m | ft, stored m
  clearance,    // shown mm | in, stored mm
  power,        // shown kW | hp, stored kW
  mass,         // shown kg | lb, stored kg
  modulus,      // shown GPa | Mpsi, stored Pa
  temperature,  // shown °C | °F, stored °C
  allowance,    // shown mm | in, stored m
};

// The stored (SI) value of one metric unit as the field shows it.
constexpr double stored_per_metric_unit(UnitKind unit) {
  switch (unit) {
    case UnitKind::mass_flow:
      return 1000.0;  // t/h → kg/h
    case UnitKind::modulus:
      return 1.0e9;  // GPa → Pa
    case UnitKind::allowance:
      return 0.001;  // mm → m
    default:
      return 1.0;
  }
}

// The stored (SI) value of `shown`, a value as the field shows it with metric units; the
// same arithmetic as the steps' captures.
constexpr double stored_from_metric(UnitKind unit, double shown) {
  return unit == UnitKind::allowance ? shown / 1000.0 : shown * stored_per_metric_unit(unit);
}

// The stored (SI) value of `shown`, a value as the field shows it with imperial units; the
// same arithmetic as the steps' captures, so that a field's imperial bound is stored as
// exactly the value its capture gives.
constexpr double stored_from_imperial(UnitKind unit, double shown) {
  switch (unit) {
    case UnitKind::particle:
    case UnitKind::clearance:
      return shown * MM_PER_IN;
    case UnitKind::density:
      return shown * KG_M3_PER_LB_FT3;
    case UnitKind::mass_flow:
      return shown * KG_PER_SHORT_TON;
    case UnitKind::volume_flow:
      return shown * (1.0 / FT3_PER_M3);
    case UnitKind::length:
      return shown * M_PER_FT;
    case UnitKind::power:
      return shown * HP_TO_KW;
    case UnitKind::mass:
      return shown * KG_PER_LB;
    case UnitKind::modulus:
      return shown * 1e6 * PA_PER_PSI;
    case UnitKind::temperature:
      return (shown - 32.0) * 5.0 / 9.0;
    case UnitKind::allowance:
      return shown * 0.0254;
    default:
      return shown;
  }
}

struct NumberBounds {
  double min;
  double max;
  int decimals;
};

struct InputNumber {
  // Bounds that are the same numbers in both unit systems.
  constexpr InputNumber(std::string_view member_name, UnitKind kind, double min, double max,
                        int decimals)
      : member(member_name), unit(kind), metric{min, max, decimals}, imperial{min, max, decimals} {}
  constexpr InputNumber(std::string_view member_name, UnitKind kind, NumberBounds metric_bounds,
                        NumberBounds imperial_bounds)
      : member(member_name), unit(kind), metric(metric_bounds), imperial(imperial_bounds) {}

  std::string_view member;  // its name in a design document
  UnitKind unit;
  NumberBounds metric;    // as the field shows it with metric units
  NumberBounds imperial;  // as the field shows it with imperial units

  constexpr const NumberBounds& shown(bool imperial_units) const {
    return imperial_units ? imperial : metric;
  }
  // A design document holds the SI value, within the field's bounds in either unit system
  // (625 lb/ft³ is 10,011.5 kg/m³, beyond the metric field's 10,000): whatever a field
  // accepts is saved and opens again.
  constexpr double stored_min() const {
    const double m = stored_from_metric(unit, metric.min);
    const double i = stored_from_imperial(unit, imperial.min);
    return m < i ? m : i;
  }
  constexpr double stored_max() const {
    const double m = stored_from_metric(unit, metric.max);
    const double i = stored_from_imperial(unit, imperial.max);
    return m > i ? m : i;
  }
};

}  // namespace orvan
