/*
 * Checks the display texts for pipe inertia and deflection, including the dash shown where there
 * is no value. The last test passes a computed deflection from assess_deflection on to
 * deflection_text, so the two are checked together.
 */
#include "core/steps/step5/step5_texts.h"

#include <gtest/gtest.h>

#include "core/steps/step5/engineering_checks.h"

namespace orvan {
namespace {

TEST(Step5Texts, PipeInertia) {
  EXPECT_EQ(pipe_inertia_text(3.02), "3.0200 in⁴");
  EXPECT_EQ(pipe_inertia_text(0.19), "0.1900 in⁴");
  EXPECT_EQ(pipe_inertia_text(0.0), "—");
}

TEST(Step5Texts, DeflectionField) {
  struct Case {
    bool calculated;
    double delta_in;
    const char* text;
  };
  // The flag decides before the value: 0.5 in that was not calculated still shows a dash, while a
  // calculated zero shows "0". Otherwise millimetres come first, 0.25 × 25.4 = 6.350.
  const Case cases[] = {
      {false, 0.0, "—"},
      {false, 0.5, "—"},
      {true, 0.0, "0"},
      {true, 0.25, "6.350 mm / 0.2500 in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(deflection_text(c.calculated, c.delta_in), c.text);
  }
}

TEST(Step5Texts, DeflectionWorkedExample) {
  const DeflectionResult r = assess_deflection({true, 4.0, 500.0, 2.0e11, 3.02});
  EXPECT_EQ(deflection_text(true, r.deflection_in), "16.253 mm / 0.6399 in");
}

}  // namespace
}  // namespace orvan
