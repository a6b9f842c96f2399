#pragma once

// Capacity correction factors, the inclination efficiency and the per-diameter table
// reads of Step 2. Pure functions: everything they need comes in as arguments.

#include <optional>
#include <string_view>

#include "core/i18n/options.h"
#include "core/steps/step2/step2_tables.h"

namespace orvan {

// CF1 for a pitch; custom pitch uses 1 / pitch_ratio (P/D), absent when the ratio is not
// positive.
std::optional<double> pitch_cf1(option::Pitch pitch, double pitch_ratio);

// CF2 for a flight at a trough loading in percent: linear between the tabulated loadings,
// clamped at the ends. Absent for cut-and-folded flight below 30 % (not rated; shown as
// "N.R.") and for a loading that is not a number.
std::optional<double> flight_cf2(option::Flight flight, double loading_percent);

// CF3 = 1 + 0.08 per reverse paddle per pitch.
double paddle_cf3(int paddle_count);

// One inclination-efficiency curve at an angle in degrees, in [0, 1].
double curve_value(const InclineCurve& curve, double angle_deg);
// By key (`full`, `half_u`, `half_tubular`); absent for an unknown key.
std::optional<double> curve_value(std::string_view curve_key, double angle_deg);

// η for the pitch and housing at an angle above horizontal. 1.0 on the level for every
// pitch; absent on an incline for long or custom pitch (no model for them).
std::optional<double> inclination_efficiency(option::Pitch pitch, option::Housing housing,
                                             double angle_deg);

// ft³/h at 1 rpm at the actual trough loading: the class's table value scaled by
// loading / nominal loading. 0.0 for a diameter not in the table.
double effective_capacity_1rpm(option::SpeedClass speed_class, int diameter_in,
                               double trough_loading_percent);

// The Step 1 lump data the lump check reads.
struct LumpInputs {
  bool contains_lumps = false;
  option::LumpBehavior lump_behavior_code = option::LumpBehavior::not_applicable;
  std::optional<option::LumpClass> lump_class_code;
  std::optional<double> particle_mm;  // largest particle, absent when not numeric
};

struct LumpCheck {
  std::optional<double> maximum_lump_in;  // absent: no allowance applies or none known
  bool lump_ok = false;
};

LumpCheck lump_check(const LumpInputs& lumps, int diameter_in);

// Equivalent design capacity Qeq = Q0 × f × CF1 × CF2 × CF3 / η in the unit of Q0; 0.0
// when the duty or the design factor is not positive, a factor is absent or zero, or η
// is absent or not positive.
double equivalent_design_capacity(double base_volume, double design_factor,
                                  std::optional<double> cf1, std::optional<double> cf2, double cf3,
                                  std::optional<double> eta);

}  // namespace orvan
