#pragma once

// Step 5 engineering checks: midspan deflection of an unsupported span (CEMA Chapter 3),
// thermal growth of screw and trough (CEMA Chapter 5) and the wear recommendation.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/options.h"

namespace orvan {

struct ExpansionCoefficient {
  option::ExpansionMaterial material;
  double per_f;  // in/in/°F
};

// CEMA linear expansion coefficients, per °F.
inline constexpr std::array<ExpansionCoefficient, 3> LINEAR_EXPANSION_PER_F{{
    {option::ExpansionMaterial::carbon, 6.5e-06},
    {option::ExpansionMaterial::stainless, 9.9e-06},
    {option::ExpansionMaterial::aluminum, 1.28e-05},
}};

// Above this midspan deflection CEMA refers the design to the manufacturer.
inline constexpr double DEFLECTION_REFERRAL_LIMIT_IN = 0.25;
// The available allowance may fall short of the requirement by this much and still pass.
inline constexpr double EXPANSION_ALLOWANCE_TOLERANCE_M = 1e-09;

// Per-°C coefficient of a material.
double linear_expansion_per_c(option::ExpansionMaterial material);

// ---- deflection ----

struct DeflectionInput {
  bool calculate = false;  // deflection mode "calculate"; "standard" otherwise
  double span_m = 0.0;
  double screw_weight_kg = 0.0;
  double elastic_modulus_pa = 2.0e11;
  double pipe_inertia_in4 = 0.0;
};

struct DeflectionResult {
  double deflection_in = 0.0;  // 0 in standard mode or with a missing input
  bool acceptable = false;
  // One of "standard_deflection_note", "deflection_ok", "deflection_refer".
  std::string assessment_key;
};

// 5 W L³ / (384 E I), uniformly loaded simply supported span, in inch-pound units;
// absent unless all four inputs are positive and finite (and the result is finite).
std::optional<double> midspan_deflection_in(double weight_lbf, double span_in, double modulus_psi,
                                            double inertia_in4);

DeflectionResult assess_deflection(const DeflectionInput& in);

// ---- thermal expansion ----

struct ExpansionInput {
  double conveyor_length_m = 0.0;  // the whole length, not the unsupported span
  double lower_temp_c = 20.0;
  double upper_temp_c = 20.0;
  double available_allowance_m = 0.0;
  option::ExpansionMaterial screw_material_code = option::ExpansionMaterial::carbon;
  option::ExpansionMaterial trough_material_code = option::ExpansionMaterial::carbon;
};

struct ExpansionResult {
  double screw_expansion_m = 0.0;
  double trough_expansion_m = 0.0;
  double differential_m = 0.0;
  double required_allowance_m = 0.0;
  bool acceptable = false;
};

ExpansionResult assess_expansion(const ExpansionInput& in);

// ---- wear ----

// Abrasiveness III -> "wear_extreme", II -> "wear_moderate", anything else (none included)
// -> "wear_mild".
std::string wear_recommendation_key(std::optional<option::Abrasion> abrasion_code);

struct WearProvisions {
  bool hardfacing = false;
  bool replaceable_liner = false;
  bool wide_clearance = false;
  bool rider_bars = false;
};

// Catalogue keys of the ticked provisions in the fixed order hardfacing, replaceable_liner,
// wide_clearance, rider_bars (never the order of ticking).
std::vector<std::string> selected_wear_provision_keys(const WearProvisions& p);

}  // namespace orvan
