/*
 * Checks which advisory notes Step 2 attaches to a set of inputs, in what order, and with which
 * overall tone. Each case starts from default inputs, changes a few fields and compares the full
 * list of keys, so a missing, extra or misplaced note fails. The other tests check that the full
 * calculation passes the notes on and which material codes count as a buildup risk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/steps/step2/step2_calculation.h"
#include "core/steps/step2/step2_notes.h"

namespace orvan {
namespace {

using Keys = std::vector<std::string>;

// The angle picks the band, and an upper bound belongs to the lower band: 15 is still in 0 to 15,
// and 25 in 15 to 25. The tone is error above 25 degrees and warning above 15. Long pitch on an
// incline and feeder duty raise it to warning by themselves.
TEST(Step2Notes, RulesOrderAndTone) {
  struct Case {
    const char* name;
    std::function<void(Step2Inputs&)> setup;
    Keys keys;
    Tone tone;
  } cases[] = {
      {"level, fresh start", [](Step2Inputs&) {}, {"bearing_pending"}, Tone::neutral},
      {"30 degrees, U-trough, standard pitch, nothing reviewed",
       [](Step2Inputs& in) { in.design.inclination_deg = 30.0; },
       {"incline_25_45_warning", "u_trough_warning", "standard_pitch_incline_warning",
        "close_clearance_required_warning", "hanger_review_required_warning",
        "manufacturer_required_warning", "incline_fit_note", "bearing_pending"},
       Tone::error},
      {"30 degrees, tubular half pitch, all reviewed",
       [](Step2Inputs& in) {
         in.design.inclination_deg = 30.0;
         in.design.housing_code = option::Housing::tubular;
         in.design.pitch_code = option::Pitch::half_pitch;
         in.design.internal_tip_clearance_mm = 5.0;
         // The reviews remove the requests for review, but not the band warning or the error tone,
         // which depend on the angle alone.
         in.design.incline_close_review = in.design.incline_hanger_review = true;
         in.design.incline_buildup_review = in.design.incline_manufacturer_review = true;
       },
       {"incline_25_45_warning", "incline_fit_note", "bearing_pending"},
       Tone::error},
      {"20 degrees, tubular half pitch, hanger not reviewed",
       [](Step2Inputs& in) {
         in.design.inclination_deg = 20.0;
         in.design.housing_code = option::Housing::tubular;
         in.design.pitch_code = option::Pitch::half_pitch;
         in.design.internal_tip_clearance_mm = 2.0;
         // The manufacturer review is left unset as well, yet no note asks for it: that request
         // belongs to the band above 25 degrees.
         in.design.incline_close_review = true;
       },
       {"incline_15_25_warning", "hanger_review_required_warning", "incline_fit_note",
        "bearing_pending"},
       Tone::warning},
      {"exactly 25 degrees stays in the advisory band",
       [](Step2Inputs& in) {
         in.design.inclination_deg = 25.0;
         in.design.housing_code = option::Housing::tubular;
         // Short pitch gets the interpolation note in place of the fit note, because its
         // efficiency is averaged from two curves.
         in.design.pitch_code = option::Pitch::short_pitch;
         in.design.internal_tip_clearance_mm = 2.0;
         in.design.incline_close_review = in.design.incline_hanger_review = true;
       },
       {"incline_15_25_warning", "incline_interpolation_note", "bearing_pending"},
       Tone::warning},
      {"exactly 15 degrees, U-trough standard pitch",
       [](Step2Inputs& in) {
         // At 15 degrees the U-trough, the standard pitch and the missing hanger review raise no
         // warnings.
         in.design.inclination_deg = 15.0;
         in.design.internal_tip_clearance_mm = 2.0;
         in.design.incline_close_review = true;
       },
       {"incline_0_15_note", "incline_fit_note", "bearing_pending"},
       Tone::neutral},
      {"10 degrees short pitch, sticky material",
       [](Step2Inputs& in) {
         in.design.inclination_deg = 10.0;
         in.design.pitch_code = option::Pitch::short_pitch;
         in.design.internal_tip_clearance_mm = 3.0;
         in.design.incline_close_review = true;
         in.design.incline_buildup_review = true;  // the warning stays while the risk exists
         in.step1.special_codes = {"I", "X"};
       },
       {"incline_0_15_note", "buildup_incline_warning", "incline_interpolation_note",
        "bearing_pending"},
       Tone::neutral},
      {"close clearance ticked but no clearance entered",
       [](Step2Inputs& in) {
         in.design.inclination_deg = 5.0;
         // The tick alone does not settle the close clearance. Without a clearance value the
         // warning stays.
         in.design.incline_close_review = true;
       },
       {"incline_0_15_note", "close_clearance_required_warning", "incline_fit_note",
        "bearing_pending"},
       Tone::neutral},
      {"long pitch on 5 degrees",
       [](Step2Inputs& in) {
         in.design.inclination_deg = 5.0;
         // Long pitch has no efficiency curve, so its own warning replaces the fit note.
         in.design.pitch_code = option::Pitch::long_pitch;
       },
       {"incline_0_15_note", "close_clearance_required_warning", "long_pitch_incline_warning",
        "bearing_pending"},
       Tone::warning},
      {"custom pitch level",
       [](Step2Inputs& in) { in.design.pitch_code = option::Pitch::custom; },
       {"bearing_pending"},
       Tone::neutral},
      {"feeder",
       [](Step2Inputs& in) { in.design.conveyor_type_code = option::ConveyorType::feeder; },
       {"feeder_scope_warning", "bearing_pending"},
       Tone::warning},
      {"custom loading with buildup risk on the level",
       [](Step2Inputs& in) {
         in.step1.trough_code = option::Trough::custom;
         // P is a risk code, but buildup is only reported on an incline, so the level conveyor
         // gets no such warning.
         in.step1.special_codes = {"P"};
       },
       {"custom_loading_note", "bearing_pending"},
       Tone::neutral},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step2Inputs in;
    c.setup(in);
    const Step2Notes n = step2_notes(in);
    EXPECT_EQ(n.keys, c.keys);
    EXPECT_EQ(n.tone, c.tone);
  }
}

// Long pitch on an incline cannot be sized, and the notes must still reach the result, since they
// explain why.
TEST(Step2Notes, CalculationCarriesTheNotes) {
  Step2Inputs in;
  in.design.pitch_code = option::Pitch::long_pitch;
  in.design.inclination_deg = 5.0;
  const Step2Result r = calculate_step2(in);
  EXPECT_EQ(r.notes.tone, Tone::warning);
  EXPECT_NE(std::find(r.notes.keys.begin(), r.notes.keys.end(), "long_pitch_incline_warning"),
            r.notes.keys.end());
}

// One risk code anywhere in the list is enough. B is no risk itself, so putting it first shows
// that the search goes past the first entry. Codes are case-sensitive.
TEST(Step2Notes, BuildupRiskCodes) {
  for (const char* code : {"A", "I", "N", "O", "P"}) {
    EXPECT_TRUE(material_has_buildup_risk({"B", code})) << code;
  }
  for (const char* code : {"B", "K", "X", "a", "i"}) {
    EXPECT_FALSE(material_has_buildup_risk({code})) << code;
  }
  EXPECT_FALSE(material_has_buildup_risk({}));
}

}  // namespace
}  // namespace orvan
