// Step 4 checks, the review gate, and Step 4 in the workflow: going on to Step 5, changes
// after completion, and the locks of the earlier steps.

#include <gtest/gtest.h>

#include <functional>

#include "step4_support.h"

namespace orvan::test {
namespace {

// Drives the Step 4 screen of a real application object through its handlers and checks the
// checklist, the review tick and the locks around Step 5. Google Test makes a new fixture for each
// test, so SetUp writes the sand reference first and then builds an app on it. The tests call
// handlers and read back the state, the screen fields and the recorded prompts. Members are
// destroyed in reverse order, so the app goes first, while the prompts and folders it was built
// from still exist.
class Step4ValidationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({sand()});
    app = f.make_app(&prompts);
  }
  // Dereferences app, so it is usable once SetUp has run. It hands out a reference, so later reads
  // see the screen as it is then.
  Step4Screen& screen() { return app->step4.view_fields(); }
  // Collects the texts as the user would read them, in the order of validation_rows. The tests
  // compare the list by position, so moving a row changes their expected vectors.
  std::vector<std::string> statuses() {
    std::vector<std::string> out;
    for (const ValidationRow& row : screen().validation_rows)
      out.push_back(shown(*app, row.status));
    return out;
  }
  // Types without confirming, then calls the change handler itself, which has to pick up the
  // pending text.
  void set_bolts(const char* typed) {
    type_unconfirmed(screen().bolt_count_spin, typed);
    app->step4.on_numeric_changed();
  }

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

const std::string OK = "✓ Complete";
const std::string REQUIRED = "● Required";

TEST_F(Step4ValidationTest, RowsStartAsDashesAndTheGateIsClosed) {
  // Before Step 4 is entered (start-up already calculated it once, with nothing imported).
  Folders fresh;
  // A second app with its own folders, because the bare state must not depend on anything done to
  // the fixture's app.
  fresh.write_reference({sand()});
  ScrewConveyorApp bare(fresh.options(), &prompts);
  ASSERT_EQ(bare.step4.view_fields().validation_rows.size(), 8u);
  EXPECT_FALSE(bare.step4.view_fields().review_check.enabled());
  EXPECT_FALSE(bare.step4.view_fields().next_button.enabled());
  EXPECT_EQ(bare.step4.view_fields().review_check.tone(), Tone::error);
}

TEST_F(Step4ValidationTest, ChecklistFollowsTheResult) {
  enter_step4(*app);
  // The last place is the review itself. It stays required until the tick, while the seven before
  // it come from the calculation and the earlier steps.
  EXPECT_EQ(statuses(), (std::vector<std::string>{OK, OK, OK, OK, OK, OK, OK, REQUIRED}));
  EXPECT_TRUE(screen().review_check.enabled());
  EXPECT_FALSE(screen().next_button.enabled());
  EXPECT_EQ(screen().review_check.tone(), Tone::error);
  // A required row is toned as a warning, whereas the unticked review box above is toned as an
  // error. The two must not be merged.
  for (const ValidationRow& row : screen().validation_rows)
    EXPECT_EQ(tone_of(row.status.status()),
              shown(*app, row.status) == OK ? Tone::success : Tone::warning)
        << row.key;

  // The handler is called directly, as if the user had ticked the box. It has to update the box,
  // the last row and the Next button together.
  app->step4.on_review_toggled(true);
  EXPECT_EQ(statuses(), std::vector<std::string>(8, OK));
  EXPECT_TRUE(screen().next_button.enabled());
  EXPECT_EQ(screen().review_check.tone(), Tone::text);
  EXPECT_TRUE(app->step4.validate());
}

TEST_F(Step4ValidationTest, StepThreeNotCompletedKeepsTheGateClosedEvenWhenPassing) {
  enter_step4(*app);
  // Written straight into the state, so nothing reacts until recalculate() runs. The torque result
  // still passes, which shows that the gate looks at the rows and not just at the result.
  app->state().step3_completed = false;
  app->step4.recalculate();
  EXPECT_TRUE(app->state().step4_results->passes);
  EXPECT_EQ(statuses(), (std::vector<std::string>{REQUIRED, OK, OK, OK, OK, OK, OK, REQUIRED}));
  EXPECT_FALSE(screen().review_check.enabled());
  app->step4.on_review_toggled(true);  // a tick on a disabled box does not survive
  EXPECT_FALSE(screen().review_check.checked());
  EXPECT_FALSE(screen().next_button.enabled());
}

TEST_F(Step4ValidationTest, AFailingTorqueClearsATickedReview) {
  enter_step4(*app);
  app->step4.on_review_toggled(true);
  ASSERT_TRUE(screen().next_button.enabled());
  set_bolts("1");  // one A307 bolt on the 525 N·m duty
  EXPECT_FALSE(screen().review_check.checked());
  EXPECT_FALSE(screen().review_check.enabled());
  // Looked up by key rather than by position, so this check does not depend on the row order.
  EXPECT_EQ(step4_row(*app, "check_pass4"), REQUIRED);
  EXPECT_EQ(step4_row(*app, "check_bolts4"), OK);  // the ratings exist, they are too small
  EXPECT_FALSE(screen().next_button.enabled());
  // Going on is refused with the warning, and nothing moves.
  app->go_to_step5();
  // Counts from the start of the test, so it also proves that failing the torque raised no prompt
  // of its own.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, "Step 4 — Torque Verification");
  EXPECT_EQ(prompts.messages[0].text, "Complete the required Step 4 fields before continuing.");
  EXPECT_FALSE(app->state().step4_completed);
  // Tabs are indexed from zero: index 4 is Step 5 and index 3 is Step 4.
  EXPECT_FALSE(app->step_tabs[4].enabled());
}

TEST_F(Step4ValidationTest, EveryInputClearsTheReview) {
  enter_step4(*app, {.diameter_in = 16});
  using Input = std::function<void()>;
  // The joint and grade entries select the value already held, so even choosing the same option
  // again clears the review. The sections entry just sets the spin field and calls no handler, so
  // the field's own change notice must reach Step 4.
  const std::vector<std::pair<const char*, Input>> inputs = {
      {"joint", [&] { app->step4.on_joint_selected(app->state().step4.joint_code); }},
      {"grade", [&] { app->step4.on_bolt_grade_selected(app->state().step4.bolt_grade_code); }},
      {"key", [&] { app->step4.on_removable_key_selected(option::YesNo::no); }},
      {"shaft", [&] { app->step4.on_shaft_material_selected(option::ShaftMaterial::c1018); }},
      {"bolts", [&] { set_bolts("2"); }},
      {"sections", [&] { screen().section_count_spin.set_value(5); }},
  };
  for (const auto& [name, input] : inputs) {
    // Ticked again in each round because the previous input cleared it. The inputs add up, so each
    // one must leave a passing design or the assertion below stops the test.
    app->step4.on_review_toggled(true);
    ASSERT_TRUE(screen().next_button.enabled()) << name;
    input();
    EXPECT_FALSE(screen().review_check.checked()) << name;
    EXPECT_TRUE(screen().review_check.enabled()) << name;
    EXPECT_FALSE(screen().next_button.enabled()) << name;
  }
  EXPECT_EQ(app->state().step4.section_count, 5);
}

TEST_F(Step4ValidationTest, GoingOnCompletesStep4AndOpensStep5) {
  enter_step4(*app);
  app->step4.on_review_toggled(true);
  app->go_to_step5();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(app->state().step4_completed);
  EXPECT_TRUE(app->step_tabs[4].enabled());
  EXPECT_EQ(app->step_tabs[3].caption(), "✓ Step 4 — Torque Verification");
  EXPECT_EQ(app->selected_tab(), 4);
  EXPECT_EQ(app->status.text(), "Step 4 complete. Step 5 is now available.");
  // What Step 5 reads.
  ASSERT_TRUE(app->state().step4_results.has_value());
  EXPECT_TRUE(app->state().step4_results->passes);
  // The 2.0 in shaft belongs to the j2 joint checked below. Step 5 relies on the two agreeing.
  EXPECT_DOUBLE_EQ(app->state().step4_results->shaft_diameter_in, 2.0);
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j2);
}

TEST_F(Step4ValidationTest, AChangeAfterCompletionLocksStep5) {
  enter_step4(*app);
  app->step4.on_review_toggled(true);
  app->go_to_step5();
  // An empty result and a ticked box are planted here, so that finding them cleared below proves
  // the lock did it.
  app->state().step5_results = Step5Results{};
  app->step5.view_fields().review_check.set_checked(true);

  // The c1045 shaft is rated at 9500 in·lb, about 1073 N·m, which the last check of this test
  // expects in N·m.
  app->step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
  EXPECT_FALSE(app->state().step4_completed);
  EXPECT_FALSE(app->step_tabs[4].enabled());
  EXPECT_EQ(app->step_tabs[3].caption(), "Step 4 — Torque Verification");
  EXPECT_FALSE(app->state().step5_results.has_value());
  EXPECT_FALSE(app->step5.view_fields().review_check.checked());
  EXPECT_EQ(app->status.text(), "Step 4 changed. Step 5 requires recalculation.");
  EXPECT_EQ(app->status.tone(), Tone::warning);
  // Its own result is recalculated at once, with the new shaft.
  EXPECT_DOUBLE_EQ(app->state().step4_results->shaft_nm, 9500 * NM_PER_IN_LB);
}

TEST_F(Step4ValidationTest, RecalculatingTakesAnUnconfirmedCountAsAChange) {
  enter_step4(*app);
  app->step4.on_review_toggled(true);
  app->go_to_step5();
  ASSERT_TRUE(app->state().step4_completed);

  // Nothing typed: the button recalculates and Step 5 stays open.
  app->step4.on_recalculate_requested();
  EXPECT_TRUE(app->state().step4_completed);
  EXPECT_TRUE(app->step_tabs[4].enabled());
  // Text that is not a number is dropped and the field returns to its held 2, so it does not count
  // as a change.
  type_unconfirmed(screen().bolt_count_spin, "oops");
  app->step4.on_recalculate_requested();
  EXPECT_TRUE(app->state().step4_completed);
  EXPECT_EQ(screen().bolt_count_spin.text(), "2");

  // One bolt typed and never confirmed would fail the completed step: it reopens it.
  type_unconfirmed(screen().bolt_count_spin, "1");
  app->step4.on_recalculate_requested();
  EXPECT_FALSE(app->state().step4_completed);
  EXPECT_FALSE(app->step_tabs[4].enabled());
  EXPECT_EQ(app->status.text(), "Step 4 changed. Step 5 requires recalculation.");
  EXPECT_FALSE(app->state().step4_results->passes);
  EXPECT_FALSE(screen().next_button.enabled());
}

TEST_F(Step4ValidationTest, AStep1ChangeEmptiesTheResultAndKeepsTheScreenTexts) {
  enter_step4(*app);
  // A copy, taken before the change, so the comparison below is with the old text.
  const std::string result = screen().result.text();
  // Step 1 drops the Step 4 result and locks the tab but does not rewrite the result text. With no
  // result, validate() is false and the torque row reads as required.
  app->step1.on_special_review_changed(false);
  EXPECT_FALSE(app->state().step4_results.has_value());
  EXPECT_FALSE(app->step_tabs[3].enabled());
  EXPECT_EQ(screen().result.text(), result);
  EXPECT_FALSE(app->step4.validate());
  EXPECT_EQ(step4_row(*app, "check_torque4"), REQUIRED);
}

TEST_F(Step4ValidationTest, ProgramWritesDoNotCountAsChanges) {
  enter_step4(*app);
  app->step4.on_review_toggled(true);
  app->step4.sync_from_previous(/*reset_joint=*/true);  // writes both spin fields
  EXPECT_TRUE(screen().review_check.checked());
  EXPECT_FALSE(app->state().loading);  // and lowers the flag again
  {
    // Raises the loading flag for this block. Without it, set_value() would be taken as a user's
    // entry and clear the review, as the section count does in EveryInputClearsTheReview.
    LoadingScope loading(app->state().loading);
    screen().bolt_count_spin.set_value(1);
  }
  EXPECT_TRUE(screen().review_check.checked());
}

}  // namespace
}  // namespace orvan::test
