// Step 2's P/D field shows the chosen pitch's ratio and is editable only for a custom pitch,
// whether the pitch was picked or opened from a document; a custom ratio is the engineer's.

#include "design_support.h"

namespace orvan::test {
namespace {

struct PitchCase {
  option::Pitch pitch;
  const char* shown;  // the P/D field's text
  bool enabled;
  const char* cf1;  // the pitch factor's text
};

// A custom pitch shows what the engineer typed: 0.8 here.
constexpr double TYPED_RATIO = 0.8;
constexpr PitchCase PITCH_CASES[] = {
    {option::Pitch::standard, "1.000", false, "1.0000"},
    {option::Pitch::short_pitch, "0.667", false, "1.5000"},
    {option::Pitch::half_pitch, "0.500", false, "2.0000"},
    {option::Pitch::long_pitch, "1.500", false, "0.6700"},
    {option::Pitch::custom, "0.800", true, "1.2500"},
};

class PitchRatioTest : public DesignTest {
 protected:
  const Step2Screen& s2(ScrewConveyorApp& a) { return a.step2.screen(); }
  void expect_shown(ScrewConveyorApp& a, const PitchCase& c) {
    EXPECT_EQ(s2(a).pitch_ratio_spin.text(), c.shown);
    EXPECT_EQ(s2(a).pitch_ratio_spin.enabled(), c.enabled);
    EXPECT_EQ(s2(a).pitch_factor.text(), c.cf1);
  }
};

TEST_F(PitchRatioTest, EachPitchShowsItsRatioPickedSavedAndOpened) {
  for (const char* units : {"metric", "imperial"}) {
    for (const PitchCase& c : PITCH_CASES) {
      SCOPED_TRACE(std::string(units) + " " + std::string(to_code(c.pitch)));
      replay_design(*app, DesignDocument{});
      drive({.units = units, .capacity = 20.0, .length = 10.0, .last_step = 2});
      ASSERT_FALSE(HasFatalFailure());
      app->step2.on_pitch_selected(c.pitch);
      if (c.pitch == option::Pitch::custom)
        app->step2.view_fields().pitch_ratio_spin.set_value(TYPED_RATIO);
      expect_shown(*app, c);
      const DesignDocument saved = capture_design(*app);
      // The document keeps the P/D the field shows.
      EXPECT_EQ(fixed(saved.step2->pitch_ratio, 3), c.shown);

      // Saved and opened again: the same field, the same document, the same report.
      RecordingPrompts other_prompts;
      std::unique_ptr<ScrewConveyorApp> fresh = f.make_app(&other_prompts);
      replay_design(*fresh, std::get<DesignDocument>(design_from_json(design_to_json(saved))));
      expect_shown(*fresh, c);
      EXPECT_EQ(capture_design(*fresh), saved);
      EXPECT_EQ(fresh->build_report_text(), app->build_report_text());

      // A document that gives a standard pitch the ratio 1 (as an explorer's alternative
      // keeps its design's) still shows the pitch's own; a custom one shows the document's.
      DesignDocument plain = saved;
      plain.step2->pitch_ratio = c.pitch == option::Pitch::custom ? TYPED_RATIO : 1.0;
      replay_design(*fresh, plain);
      expect_shown(*fresh, c);
    }
  }
}

// Custom, then a standard pitch, then custom again: the typed ratio comes back, and the
// calculation uses it as before.
TEST_F(PitchRatioTest, CustomRatioComesBackAfterAStandardPitch) {
  drive({.last_step = 2});
  ASSERT_FALSE(HasFatalFailure());
  Step2Model& step2 = app->step2;
  // The first custom pitch starts from the ratio shown until then.
  step2.on_pitch_selected(option::Pitch::long_pitch);
  step2.on_pitch_selected(option::Pitch::custom);
  EXPECT_EQ(s2(*app).pitch_ratio_spin.text(), "1.500");
  step2.view_fields().pitch_ratio_spin.set_value(TYPED_RATIO);
  for (const option::Pitch other : {option::Pitch::half_pitch, option::Pitch::standard}) {
    step2.on_pitch_selected(other);
    EXPECT_FALSE(s2(*app).pitch_ratio_spin.enabled());
    step2.on_pitch_selected(option::Pitch::custom);
    expect_shown(*app, PITCH_CASES[4]);
    EXPECT_EQ(app->state().step2.pitch_ratio, TYPED_RATIO);
    EXPECT_EQ(*app->step2.result().cf1, 1.0 / TYPED_RATIO);
  }
  // Undone to the standard pitch and forward again: the session holds the typed ratio too.
  step2.on_pitch_selected(option::Pitch::short_pitch);
  const SavedSession standard = app->save_session();
  step2.on_pitch_selected(option::Pitch::custom);
  app->restore_session(standard);
  step2.on_pitch_selected(option::Pitch::custom);
  EXPECT_EQ(s2(*app).pitch_ratio_spin.text(), "0.800");
  // A design opened afresh has no typed ratio of an earlier one.
  step2.on_pitch_selected(option::Pitch::short_pitch);
  replay_design(*app, capture_design(*app));
  step2.on_pitch_selected(option::Pitch::custom);
  EXPECT_EQ(s2(*app).pitch_ratio_spin.text(), "0.667");
}

}  // namespace
}  // namespace orvan::test
