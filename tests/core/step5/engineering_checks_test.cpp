/*
 * Checks the deflection, thermal expansion and wear assessments of a conveyor. Deflection and
 * expansion take SI inputs, apart from the pipe inertia in in^4, and return numbers together with
 * a verdict. Unusable input yields zeros with a negative verdict, so a zero is meaningful only
 * when read with acceptable. The deflection tests cover both the full assessment and the imperial
 * formula beneath it, which returns an empty optional when it has no answer. The wear tests map
 * abrasiveness and ticked provisions to text keys.
 */
#include "core/steps/step5/engineering_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/base/units.h"

namespace orvan {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
// NaN makes every ordered comparison false, so a guard that merely rejects values <= 0 would let
// it through.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Deflection, WorkedExample3InPipe) {
  // 500 kg over a 4 m span, E = 200 GPa, I = 3.02 in^4.
  const DeflectionResult r = assess_deflection({true, 4.0, 500.0, 2.0e11, 3.02});
  EXPECT_NEAR(r.deflection_in, 0.6399, 5e-5);
  EXPECT_NEAR(r.deflection_in * 25.4, 16.253, 5e-4);
  EXPECT_FALSE(r.acceptable);
  EXPECT_EQ(r.assessment_key, "deflection_refer");
}

TEST(Deflection, Cases) {
  struct Case {
    const char* name;
    DeflectionInput in;
    double delta_in;
    bool ok;
    const char* key;
  };
  // The limit itself is still acceptable: 5 * 384 * 10^3 / (384 * 20000 * 1) = 0.25 in, while an
  // inertia of 0.9999 gives about 0.250025 in and is referred. Missing or invalid values also
  // report 0 in, but must be referred, not accepted as a perfectly stiff pipe.
  const Case cases[] = {
      // Standard mode ignores the (disabled) inputs.
      {"standard", {false, 4.0, 500.0, 2.0e11, 3.02}, 0.0, true, "standard_deflection_note"},
      {"standard, no inputs",
       {false, 0.0, 0.0, 2.0e11, 0.0},
       0.0,
       true,
       "standard_deflection_note"},
      {"weight 0", {true, 4.0, 0.0, 2.0e11, 3.02}, 0.0, false, "deflection_refer"},
      {"span 0", {true, 0.0, 500.0, 2.0e11, 3.02}, 0.0, false, "deflection_refer"},
      {"no pipe inertia", {true, 4.0, 500.0, 2.0e11, 0.0}, 0.0, false, "deflection_refer"},
      {"negative modulus", {true, 4.0, 500.0, -2.0e11, 3.02}, 0.0, false, "deflection_refer"},
      // W = 384 lbf, L = 10 in, E = 20000 psi, I = 1 in^4: exactly 0.25 in.
      {"at the limit",
       {true, 10 * 0.0254, 384 * KG_PER_LB, 20000 * PA_PER_PSI, 1.0},
       0.25,
       true,
       "deflection_ok"},
      {"just above",
       {true, 10 * 0.0254, 384 * KG_PER_LB, 20000 * PA_PER_PSI, 0.9999},
       0.25 / 0.9999,
       false,
       "deflection_refer"},
      // The worked example scaled by W/5 and L^3/64.
      {"short span", {true, 1.0, 100.0, 2.0e11, 3.02}, 0.00199965, true, "deflection_ok"},
      // Non-finite inputs count as missing rather than as a zero, "acceptable" deflection.
      {"infinite modulus", {true, 4.0, 500.0, INF, 3.02}, 0.0, false, "deflection_refer"},
      {"NaN weight", {true, 4.0, NaN, 2.0e11, 3.02}, 0.0, false, "deflection_refer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DeflectionResult r = assess_deflection(c.in);
    EXPECT_NEAR(r.deflection_in, c.delta_in, 1e-8);
    EXPECT_EQ(r.acceptable, c.ok);
    EXPECT_EQ(r.assessment_key, c.key);
  }
}

// Comparing the optional with a number also requires that it holds one, so an empty result fails
// these checks. In the last check this separates a true 0.0 from no answer.
TEST(Deflection, ImperialFormula) {
  EXPECT_EQ(midspan_deflection_in(384, 10, 20000, 1), 0.25);
  EXPECT_EQ(midspan_deflection_in(384, 20, 20000, 1), 2.0);  // grows with L^3
  EXPECT_FALSE(midspan_deflection_in(384, 10, 20000, 0).has_value());
  // Overflow to infinity is not a deflection.
  EXPECT_FALSE(midspan_deflection_in(1e300, 1e300, 1e-300, 1e-300).has_value());
  // Underflow to 0 with usable inputs is a (negligible) deflection, not a missing input.
  EXPECT_EQ(midspan_deflection_in(1e-300, 1e-10, 1e300, 1e300), 0.0);
}

// The zero here comes from underflow with positive, finite inputs. The assessment must therefore
// test the inputs and not take a zero deflection as a sign that something is missing.
TEST(Deflection, TinyButUsableInputsAreAcceptable) {
  const DeflectionResult r = assess_deflection({true, 1e-12, 1e-300, 2.0e11, 3.02});
  EXPECT_EQ(r.deflection_in, 0.0);
  EXPECT_TRUE(r.acceptable);
  EXPECT_EQ(r.assessment_key, "deflection_ok");
}

TEST(Expansion, WorkedExampleCarbonScrewStainlessTrough) {
  // 20 m conveyor heated from 20 °C to 120 °C.
  ExpansionInput in{20.0,
                    20.0,
                    120.0,
                    0.0,
                    option::ExpansionMaterial::carbon,
                    option::ExpansionMaterial::stainless};
  ExpansionResult r = assess_expansion(in);
  EXPECT_NEAR(r.screw_expansion_m * 1000, 23.400, 5e-4);
  EXPECT_NEAR(r.trough_expansion_m * 1000, 35.640, 5e-4);
  EXPECT_NEAR(r.differential_m * 1000, 12.240, 5e-4);
  EXPECT_NEAR(r.required_allowance_m * 1000, 35.640, 5e-4);
  EXPECT_FALSE(r.acceptable);

  in.available_allowance_m = 0.036;
  EXPECT_TRUE(assess_expansion(in).acceptable);
}

TEST(Expansion, Cases) {
  struct Case {
    const char* name;
    ExpansionInput in;
    double screw_mm;
    double trough_mm;
    double differential_mm;
    double required_mm;
    bool ok;
  };
  // Zeros occur with both verdicts. Equal temperatures or zero length are valid and need no
  // allowance, so they pass even with none. Reversed temperatures, NaN or an infinite length are
  // invalid and fail although 1 m is available. For aluminum, 2.304e-5 * 10 m * 100 °C gives 23.04
  // mm on both parts, and the allowance is still needed when the difference is 0.
  const Case cases[] = {
      {"equal temperatures, no allowance",
       {20.0, 20.0, 20.0, 0.0, option::ExpansionMaterial::carbon,
        option::ExpansionMaterial::stainless},
       0,
       0,
       0,
       0,
       true},
      {"upper below lower",
       {20.0, 50.0, 20.0, 1.0, option::ExpansionMaterial::carbon,
        option::ExpansionMaterial::stainless},
       0,
       0,
       0,
       0,
       false},
      {"same material",
       {10.0, 0.0, 100.0, 0.1, option::ExpansionMaterial::aluminum,
        option::ExpansionMaterial::aluminum},
       23.04,
       23.04,
       0,
       23.04,
       true},
      {"zero length",
       {0.0, 0.0, 500.0, 0.0, option::ExpansionMaterial::carbon,
        option::ExpansionMaterial::stainless},
       0,
       0,
       0,
       0,
       true},
      {"NaN upper temperature",
       {20.0, 20.0, NaN, 1.0, option::ExpansionMaterial::carbon, option::ExpansionMaterial::carbon},
       0,
       0,
       0,
       0,
       false},
      {"infinite length",
       {INF, 20.0, 120.0, 1.0, option::ExpansionMaterial::carbon,
        option::ExpansionMaterial::carbon},
       0,
       0,
       0,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ExpansionResult r = assess_expansion(c.in);
    EXPECT_NEAR(r.screw_expansion_m * 1000, c.screw_mm, 1e-9);
    EXPECT_NEAR(r.trough_expansion_m * 1000, c.trough_mm, 1e-9);
    EXPECT_NEAR(r.differential_m * 1000, c.differential_mm, 1e-9);
    EXPECT_NEAR(r.required_allowance_m * 1000, c.required_mm, 1e-9);
    EXPECT_EQ(r.acceptable, c.ok);
  }
}

TEST(Expansion, AllowanceToleranceIsOneNanometre) {
  ExpansionInput in{20.0,
                    20.0,
                    120.0,
                    0.0,
                    option::ExpansionMaterial::carbon,
                    option::ExpansionMaterial::stainless};
  // The allowance does not affect the expansion, so this value stays valid while the loop varies
  // the allowance around it. Being short by 0.5 nm passes and by 2 nm fails.
  const double required = assess_expansion(in).required_allowance_m;
  const std::pair<double, bool> cases[] = {
      {0.0, true}, {-0.5e-9, true}, {-2e-9, false}, {1e-3, true}};
  for (const auto& [offset, ok] : cases) {
    SCOPED_TRACE(offset);
    in.available_allowance_m = required + offset;
    EXPECT_EQ(assess_expansion(in).acceptable, ok);
  }
}

// The base coefficients are per degree Fahrenheit. One Celsius degree spans 1.8 Fahrenheit
// degrees, so carbon becomes 6.5e-6 * 1.8 = 1.17e-5 per °C.
TEST(Expansion, CoefficientsPerDegreeCelsius) {
  EXPECT_DOUBLE_EQ(linear_expansion_per_c(option::ExpansionMaterial::carbon), 6.5e-06 * 1.8);
  EXPECT_DOUBLE_EQ(linear_expansion_per_c(option::ExpansionMaterial::stainless), 9.9e-06 * 1.8);
  EXPECT_DOUBLE_EQ(linear_expansion_per_c(option::ExpansionMaterial::aluminum), 1.28e-05 * 1.8);
}

// With no abrasiveness known, the mild recommendation applies, as for class I.
TEST(Wear, RecommendationKeyFromAbrasiveness) {
  const std::pair<std::optional<option::Abrasion>, const char*> cases[] = {
      {option::Abrasion::class_iii, "wear_extreme"},
      {option::Abrasion::class_ii, "wear_moderate"},
      {option::Abrasion::class_i, "wear_mild"},
      {std::nullopt, "wear_mild"}};
  for (const auto& [abrasion, key] : cases) {
    SCOPED_TRACE(to_code(abrasion));
    EXPECT_EQ(wear_recommendation_key(abrasion), key);
  }
}

// The keys follow a fixed order, whatever order the flags were set in, so the resulting text stays
// stable. With no flag set the list is empty.
TEST(Wear, ProvisionKeysInTableOrder) {
  using V = std::vector<std::string>;
  WearProvisions p;
  EXPECT_EQ(selected_wear_provision_keys(p), V{});
  p.rider_bars = true;  // ticked first
  p.hardfacing = true;
  // The parentheses around the braced list are required: the preprocessor would otherwise split it
  // at the comma into extra macro arguments.
  EXPECT_EQ(selected_wear_provision_keys(p), (V{"hardfacing", "rider_bars"}));
  p = {true, true, true, true};
  EXPECT_EQ(selected_wear_provision_keys(p),
            (V{"hardfacing", "replaceable_liner", "wide_clearance", "rider_bars"}));
}

}  // namespace
}  // namespace orvan
