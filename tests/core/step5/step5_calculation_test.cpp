/*
 * Feeds hand-built Step5Input values to calculate_step5 and compares the returned Step5Results
 * with fixed figures and texts. One helper builds a complete design that two tests share; the
 * other tests start from a default Step5Input and set only the fields they look at. Results are
 * read directly as well as through to_entries() and to_map(), whose values come back through
 * step5_flag, step5_text and step5_real. The tests share no state, so they can run in any order.
 */
#include "core/steps/step5/step5_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvan {
namespace {

using option::ComponentSeries;
using option::ScrewConstruction;

// A 12-in screw on the 2-7/16 in joint, series D sectional, hot abrasive duty.
Step5Input design_12in_series_d() {
  Step5Input in;
  // Lower case on purpose: the series letter is still found, as WholeDesign expects series d to be
  // recommended from "3d".
  in.component_bearing_series = "3d";
  in.special_codes = {"F", "H"};
  in.abrasion_code = option::Abrasion::class_iii;
  in.diameter_in = 12;
  in.conveyor_length_m = 20.0;
  in.shaft_diameter_in = 2.4375;
  in.pipe_inertia_in4 = 3.02;
  in.component_series_code = ComponentSeries::d;
  in.screw_construction_code = ScrewConstruction::sectional;
  in.deflection_mode_code = option::DeflectionMode::calculate;
  in.unsupported_span_m = 4.0;
  in.screw_weight_kg = 500.0;
  in.lower_temp_c = 20.0;
  in.upper_temp_c = 120.0;
  // Just above the 0.035640 m that WholeDesign expects to be required, so the expansion check
  // passes by about 4 mm. Lowering it below that figure would turn expansion_ok around.
  in.expansion_allowance_m = 0.040;
  in.trough_material_code = option::ExpansionMaterial::stainless;
  return in;
}

TEST(Step5Calculation, WholeDesign) {
  const Step5Results r = calculate_step5(design_12in_series_d());
  EXPECT_EQ(r.recommended_series, ComponentSeries::d);
  EXPECT_EQ(r.recommended_enclosure, option::Enclosure::iiie);
  EXPECT_EQ(r.recommended_seal, option::Seal::waste);
  EXPECT_TRUE(r.component_available);
  EXPECT_EQ(r.screw_construction_code, ScrewConstruction::sectional);
  EXPECT_EQ(r.screw_number, "12S524*");
  EXPECT_EQ(r.trough, "1/4 in");
  EXPECT_EQ(r.cover, "14 Ga.");
  // ASSERT, not EXPECT: the next check dereferences the optional, so the test has to stop here
  // when it is empty.
  ASSERT_TRUE(r.configuration_text.has_value());
  EXPECT_EQ(*r.configuration_text, "D=12 in; shaft=2.4375 in; Series D");
  EXPECT_TRUE(r.series_ok);
  EXPECT_TRUE(r.deflection_calculated);
  // Uniform load on a simple span, 5WL³/(384EI): W = 500 kg × 9.80665 = 4903 N, L = 4 m, E =
  // 2.0e11 Pa and I = 3.02 in⁴ = 1.257e-6 m⁴ give 0.016253 m, or 0.6399 in. The tolerance is half
  // a unit of the fourth decimal.
  EXPECT_NEAR(r.deflection_in, 0.6399, 5e-5);
  EXPECT_FALSE(r.deflection_ok);
  EXPECT_EQ(r.deflection_assessment_key, "deflection_refer");
  // Length 20 m times a rise of 100 °C is 2000 m·°C, so the screw's 0.023400 m corresponds to
  // 11.7e-6 per °C and the stainless trough's 0.035640 m to 17.82e-6.
  EXPECT_NEAR(r.screw_expansion_m, 0.023400, 5e-7);
  EXPECT_NEAR(r.trough_expansion_m, 0.035640, 5e-7);
  EXPECT_NEAR(r.differential_m, 0.012240, 5e-7);
  // The requirement equals the trough's full expansion, not the 0.012240 m difference between
  // trough and screw.
  EXPECT_NEAR(r.required_allowance_m, 0.035640, 5e-7);
  EXPECT_TRUE(r.expansion_ok);
  EXPECT_EQ(r.wear_recommendation_key, "wear_extreme");
  EXPECT_FALSE(r.fixed_end_warning);
}

// Pins names and order of the exported entries, so renaming, adding or moving a key in
// to_entries() has to be matched here.
TEST(Step5Calculation, ResultsMapHasTheNamedKeysInOrder) {
  const Step5Results r = calculate_step5(design_12in_series_d());
  const std::vector<std::string> keys = {"component_available",
                                         "series_ok",
                                         "screw_number",
                                         "cover",
                                         "trough",
                                         "deflection_in",
                                         "deflection_ok",
                                         "screw_expansion_m",
                                         "trough_expansion_m",
                                         "differential_m",
                                         "required_allowance_m",
                                         "expansion_ok",
                                         "recommended_enclosure"};
  const auto entries = r.to_entries();
  // Stops on a size mismatch, because the loop below indexes entries by the positions of keys.
  ASSERT_EQ(entries.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(entries[i].first, keys[i]);

  const Step5ResultMap m = r.to_map();
  // Equal sizes also show that no entry was lost on the way into the map, as a repeated key would
  // be.
  ASSERT_EQ(m.size(), keys.size());
  EXPECT_TRUE(step5_flag(m, "component_available"));
  EXPECT_FALSE(step5_flag(m, "deflection_ok"));
  EXPECT_EQ(step5_text(m, "screw_number"), "12S524*");
  EXPECT_EQ(step5_text(m, "recommended_enclosure"), "IIIE");
  EXPECT_NEAR(step5_real(m, "deflection_in"), 0.6399, 5e-5);
  EXPECT_NEAR(step5_real(m, "required_allowance_m"), 0.035640, 5e-7);
  // Missing keys and wrong types read as false / 0 / absent.
  EXPECT_FALSE(step5_flag(m, "passes"));
  // The key exists but holds text, so reading it as a flag gives false instead of failing.
  EXPECT_FALSE(step5_flag(m, "screw_number"));
  EXPECT_EQ(step5_real(m, "cover"), 0.0);
  EXPECT_FALSE(step5_text(m, "series_ok").has_value());
  EXPECT_FALSE(step5_flag({}, "series_ok"));
}

// Each row sets only size, shaft, series, construction and bearing series; everything else keeps
// its default. An unavailable combination gives dashes for the texts and no configuration text,
// and leaves the requested construction as it was.
TEST(Step5Calculation, ComponentCases) {
  const ScrewConstruction helicoid = ScrewConstruction::helicoid,
                          sectional = ScrewConstruction::sectional;
  struct Case {
    const char* name;
    int d;
    double shaft;
    ComponentSeries series;
    ScrewConstruction construction;
    const char* bearing_series;
    bool available;
    // What the calculation settles on, which can differ from the request: the 18 in row asks for
    // helicoid and gets sectional.
    ScrewConstruction effective_construction;
    const char* screw_number;
    const char* cover;
    const char* trough;
    // False only when the chosen series ranks below the recommended one: A against "2B" fails, B
    // and C pass. With no letter to compare, as in "1" or an empty string, it is true.
    bool series_ok;
  };
  const Case cases[] = {
      {"12 in helicoid B", 12, 2.4375, ComponentSeries::b, helicoid, "2B", true, helicoid,
       "12H512*", "14 Ga.", "3/16 in", true},
      {"18 in forces sectional", 18, 3.0, ComponentSeries::a, helicoid, "", true, sectional,
       "18S612", "12 Ga.", "10 Ga.", true},
      {"series A below recommended B", 12, 2.0, ComponentSeries::a, helicoid, "2B", true, helicoid,
       "12H408*", "14 Ga.", "12 Ga.", false},
      {"series C above recommended B", 12, 2.0, ComponentSeries::c, sectional, "2B", true,
       sectional, "12S416*", "14 Ga.", "3/16 in", true},
      {"hand-chosen j2 on 6 in", 6, 2.0, ComponentSeries::a, helicoid, "1", false, helicoid, "—",
       "—", "—", true},
      {"nothing selected", 0, 0.0, ComponentSeries::d, sectional, "", false, sectional, "—", "—",
       "—", true},
  };
  for (const Case& c : cases) {
    // Puts the row's name into any failure message, since all rows share the same assertion lines.
    SCOPED_TRACE(c.name);
    Step5Input in;
    in.diameter_in = c.d;
    in.shaft_diameter_in = c.shaft;
    in.component_series_code = c.series;
    in.screw_construction_code = c.construction;
    in.component_bearing_series = c.bearing_series;
    const Step5Results r = calculate_step5(in);
    EXPECT_EQ(r.component_available, c.available);
    EXPECT_EQ(r.configuration_text.has_value(), c.available);
    EXPECT_EQ(r.screw_construction_code, c.effective_construction);
    EXPECT_EQ(r.screw_number, c.screw_number);
    EXPECT_EQ(r.cover, c.cover);
    EXPECT_EQ(r.trough, c.trough);
    EXPECT_EQ(r.series_ok, c.series_ok);
  }
}

TEST(Step5Calculation, DefaultsPassEveryNumericCheck) {
  // Start-up values: standard deflection mode, equal temperatures, no allowance.
  const Step5Results r = calculate_step5(Step5Input{});
  // Without a calculation the deflection reads 0 and counts as acceptable, and a note key takes
  // the place of an assessment.
  EXPECT_FALSE(r.deflection_calculated);
  EXPECT_TRUE(r.deflection_ok);
  EXPECT_EQ(r.deflection_in, 0.0);
  EXPECT_EQ(r.deflection_assessment_key, "standard_deflection_note");
  // Equal temperatures give no expansion, so a required allowance of 0 is met by an allowance of
  // 0.
  EXPECT_TRUE(r.expansion_ok);
  EXPECT_EQ(r.required_allowance_m, 0.0);
  EXPECT_EQ(r.recommended_enclosure, option::Enclosure::ie);
  EXPECT_EQ(r.recommended_seal, option::Seal::lip);
  EXPECT_EQ(r.wear_recommendation_key, "wear_mild");
  // No bearing series means no recommendation, and a missing recommendation must not fail
  // series_ok.
  EXPECT_FALSE(r.recommended_series.has_value());
  EXPECT_TRUE(r.series_ok);
}

TEST(Step5Calculation, NotesFollowFixedEndAndProvisions) {
  Step5Input in;
  in.fixed_end_code = option::FixedEnd::opposite;
  in.wear_provisions.rider_bars = true;
  in.wear_provisions.hardfacing = true;
  const Step5Results r = calculate_step5(in);
  EXPECT_TRUE(r.fixed_end_warning);
  // The keys come in the calculation's own order: rider_bars is set first above, yet hardfacing is
  // listed first.
  EXPECT_EQ(r.wear_provision_keys, (std::vector<std::string>{"hardfacing", "rider_bars"}));
}

}  // namespace
}  // namespace orvan
