/*
 * Drives a real ScrewConveyorApp through its five steps and checks which tabs, check marks, review
 * boxes, results and status texts survive each action. The fixture starts an app on a reference
 * table with two materials, and the prompts object records the warnings the app raises. Most tests
 * first complete Step 1 through its own handlers, then force Steps 2 to 5 into a completed state
 * by writing the shared state directly. That order matters, because the forcing helper leaves Step
 * 1 alone. A change handler, lock or reset follows, and the test compares what was cleared with
 * what was kept.
 */
#include <gtest/gtest.h>

#include "model_test_support.h"

namespace orvan::test {
namespace {

// The app is declared last and so destroyed first, while the folders it was started on and the
// prompts object it was given a pointer to still exist.
class GatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two materials are needed so that a test can switch from a completed Sand to a different
    // listed record.
    f.write_reference({sand(), {.name = "Clay", .particle_mm = "3"}});
    app = f.make_app(&prompts);
  }
  // Loading must come before the review tick, and the tick before the move: without it go_to_step2
  // refuses with a warning and Step 1 stays incomplete. On success Step 2 is the selected tab, so
  // tests that need Step 1 in front call go_back(0) afterwards.
  void complete_step1() {
    app->step1.view_fields().material_combo.set_text("Sand");
    app->step1.load_selected_material();
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
  }
  // Later steps have no calculation yet; force their completed state as their screens
  // will once they exist.
  void pretend_all_completed() {
    // Steps count from 1 and tabs from 0, so Step 5 is step_tabs[4]. Step 1 is skipped, which is
    // why complete_step1 has to run first.
    for (int step = 2; step <= 5; ++step) {
      app->state().completed(step) = true;
      app->step_tabs[static_cast<std::size_t>(step - 1)].set_enabled(true);
      review_check(step).set_checked(true);
    }
    // Default-constructed results are enough here, since the tests look at whether a result is
    // present and not at its numbers.
    app->state().step4_results = TorqueResult{};
    app->state().step5_results = Step5Results{};
    // The flags were written behind the app's back, so the captions must be rebuilt before
    // any_check_mark or a caption check can see them.
    app->refresh_tab_captions();
  }
  // Meant for steps 2 to 5. Other numbers, 1 included, fall into the default and return the Step 5
  // box, so loops that start at 1 must guard the call.
  CheckField& review_check(int step) {
    switch (step) {
      case 2:
        return app->step2.view_fields().review_check;
      case 3:
        return app->step3.view_fields().review_check;
      case 4:
        return app->step4.view_fields().review_check;
      default:
        return app->step5.view_fields().review_check;
    }
  }
  bool any_check_mark() const {
    // rfind with start position 0 can match only at the very beginning, which makes it a prefix
    // test.
    for (const auto& tab : app->step_tabs)
      if (tab.caption().rfind("✓ ", 0) == 0) return true;
    return false;
  }

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

TEST_F(GatingTest, CompletingStep1OpensStep2) {
  complete_step1();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(app->state().step1_completed);
  EXPECT_EQ(app->step_tabs[0].caption(), "✓ Step 1 — Bulk Material Characteristics");
  EXPECT_TRUE(app->step_tabs[1].enabled());
  EXPECT_FALSE(app->step_tabs[2].enabled());
  // Tab index 1 is Step 2: completing the step also moves the user forward.
  EXPECT_EQ(app->selected_tab(), 1);
  EXPECT_EQ(app->status.text(), "Step 1 complete. Step 2 is now available.");
  EXPECT_EQ(app->status.tone(), Tone::success);
  // Back to Step 1 keeps the check mark and the open Step 2.
  app->go_back(0);
  EXPECT_EQ(app->selected_tab(), 0);
  EXPECT_TRUE(app->step_tabs[1].enabled());
  EXPECT_TRUE(app->state().step1_completed);
}

TEST_F(GatingTest, InvalidStep1ShowsTheWarningAndChangesNothing) {
  app->step1.view_fields().material_combo.set_text("Sand");
  app->step1.load_selected_material();  // review not ticked
  // Taken just before the refused move, to show that the refusal speaks through the prompt and
  // leaves the status line as it was.
  const std::string status = app->status.text();
  app->go_to_step2();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].kind, "warning");
  EXPECT_EQ(prompts.messages[0].title, "Step 1 — Bulk Material Characteristics");
  EXPECT_EQ(prompts.messages[0].text, "Complete the required Step 1 fields before continuing.");
  EXPECT_FALSE(app->state().step1_completed);
  EXPECT_FALSE(app->step_tabs[1].enabled());
  EXPECT_EQ(app->step_tabs[0].caption(), "Step 1 — Bulk Material Characteristics");
  EXPECT_EQ(app->selected_tab(), 0);
  EXPECT_EQ(app->status.text(), status);
}

TEST_F(GatingTest, ChangingStep1AfterCompletionLocksEverythingLater) {
  complete_step1();
  pretend_all_completed();
  // Without this check the later "no check mark" expectation could pass merely because none had
  // been set.
  ASSERT_TRUE(any_check_mark());

  // set_value runs the field's change command, so this takes the same route as a user's edit.
  app->step1.view_fields().mf_selected_spin.set_value(1.9);  // a committed change

  EXPECT_FALSE(any_check_mark());
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_FALSE(app->state().completed(step));
    // Step 1 is left out here because its tab stays open and review_check has no case for it.
    if (step >= 2) {
      EXPECT_FALSE(app->step_tabs[static_cast<std::size_t>(step - 1)].enabled());
      EXPECT_FALSE(review_check(step).checked());
    }
  }
  EXPECT_FALSE(app->state().step4_results.has_value());
  EXPECT_FALSE(app->state().step5_results.has_value());
  EXPECT_EQ(app->status.text(), "Step 1 changed. Later steps require recalculation.");
  EXPECT_EQ(app->status.tone(), Tone::warning);
  // Step 2 was selected until now; locking its tab sends the user back to Step 1.
  EXPECT_EQ(app->selected_tab(), 0);
}

TEST_F(GatingTest, UntickingTheReviewAfterMovingOnLocksAgain) {
  complete_step1();
  app->go_back(0);
  // Withdrawing the review counts as a Step 1 change, with the same lock and message as an edited
  // value.
  app->step1.on_special_review_changed(false);
  EXPECT_FALSE(app->state().step1_completed);
  EXPECT_FALSE(app->step_tabs[1].enabled());
  EXPECT_EQ(app->step_tabs[0].caption(), "Step 1 — Bulk Material Characteristics");
  EXPECT_EQ(app->status.text(), "Step 1 changed. Later steps require recalculation.");
}

TEST_F(GatingTest, LoadingAMaterialLocksWithItsOwnMessage) {
  complete_step1();
  app->step1.view_fields().material_combo.set_text("Clay");
  app->step1.load_selected_material();
  EXPECT_FALSE(app->state().step1_completed);
  EXPECT_FALSE(app->step_tabs[1].enabled());
  // The load also locks Step 2, but its own message is the one left standing, not "Step 1
  // changed".
  EXPECT_EQ(app->status.text(), "Material loaded: Clay");
  // With nothing completed, a load shows only its own message.
  app->step1.view_fields().material_combo.set_text("Sand");
  app->step1.load_selected_material();
  EXPECT_EQ(app->status.text(), "Material loaded: Sand");
}

TEST_F(GatingTest, ChangeBeforeCompletionShowsNoChangeMessage) {
  app->step1.view_fields().material_combo.set_text("Sand");
  app->step1.load_selected_material();
  app->step1.view_fields().mf_selected_spin.set_value(1.9);
  // With no later step opened there is nothing to recalculate, so the load message stays.
  EXPECT_EQ(app->status.text(), "Material loaded: Sand");
}

TEST_F(GatingTest, LocksOfLaterStepsClearExactlyTheirPart) {
  // Locking after step n clears the completion of n itself and of the later steps. With n = 3,
  // Steps 1 and 2 keep their marks, tabs 2 and 3 stay open, tabs 4 and 5 close, and both results
  // go. With n = 4 the Step 4 results stay although its mark is dropped.
  struct Case {
    int changed;
    bool step4_results_kept;
  } cases[] = {
      {2, false},
      {3, false},
      {4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changed);
    // The rounds share one app, so both helpers run again to restore what the previous round
    // cleared.
    complete_step1();
    pretend_all_completed();
    app->lock_steps_after(c.changed);
    for (int step = 1; step <= 5; ++step) {
      SCOPED_TRACE(step);
      // Strictly less for completion, but "up to and including" for the tab and the review box
      // below: the changed step loses its mark yet must remain open for editing.
      const bool kept = step < c.changed;
      EXPECT_EQ(app->state().completed(step), kept);
      EXPECT_EQ(app->step_tabs[static_cast<std::size_t>(step - 1)].caption().rfind("✓ ", 0) == 0,
                kept);
      if (step >= 2) {
        EXPECT_EQ(app->step_tabs[static_cast<std::size_t>(step - 1)].enabled(), step <= c.changed);
        // The changed step's own review box stays; its change handling unticks it.
        EXPECT_EQ(review_check(step).checked(), step <= c.changed);
      }
    }
    EXPECT_EQ(app->state().step4_results.has_value(), c.step4_results_kept);
    EXPECT_FALSE(app->state().step5_results.has_value());
  }
}

TEST_F(GatingTest, LaterStepChangeHandling) {
  complete_step1();
  pretend_all_completed();
  // Unlike a bare lock_steps_after(3), the change handler also unticks Step 3's own review box.
  app->mark_step3_dirty();
  EXPECT_TRUE(app->state().step2_completed);
  EXPECT_FALSE(app->state().step3_completed);
  EXPECT_FALSE(app->step3.view_fields().review_check.checked());
  EXPECT_FALSE(app->step_tabs[3].enabled());
  EXPECT_EQ(app->status.text(), "Step 3 changed. Later steps require recalculation.");

  // A Step 5 change after finishing only drops the Step 5 check mark, silently.
  pretend_all_completed();
  // A marker text no handler would write, so finding it again shows the status was not touched.
  app->set_status("before");
  app->mark_step5_dirty();
  EXPECT_FALSE(app->state().step5.completed);
  EXPECT_EQ(app->step_tabs[4].caption(), "Step 5 — Component Selection");
  EXPECT_EQ(app->step_tabs[3].caption(), "✓ Step 4 — Torque Verification");
  EXPECT_EQ(app->status.text(), "before");

  // An open (not completed) Step 4 is enough for a Step 3 change to lock it.
  pretend_all_completed();
  // Writing the flags directly leaves the tabs open, so Step 4 can still be entered although it is
  // not completed.
  app->state().step3_completed = false;
  app->state().step4_completed = false;
  app->mark_step3_dirty();
  EXPECT_FALSE(app->step_tabs[3].enabled());
  EXPECT_FALSE(app->step_tabs[4].enabled());
}

TEST_F(GatingTest, ChangeHandlersReturnWhileLoading) {
  complete_step1();
  pretend_all_completed();
  // While this flag is set the change handlers must do nothing; otherwise filling fields from a
  // program action would clear completed steps.
  app->state().loading = true;
  app->mark_step1_dirty();
  app->mark_step2_dirty();
  app->mark_step5_dirty();
  app->state().loading = false;
  EXPECT_TRUE(app->state().step1_completed);
  // step5.completed is the flag that completed(5) set in the helper.
  EXPECT_TRUE(app->state().step5.completed);
  EXPECT_TRUE(app->step2.view_fields().review_check.checked());
}

TEST_F(GatingTest, ResetAfterCompletionLocksWithTheReadyMessage) {
  complete_step1();
  app->go_back(0);
  app->step1.reset(/*clear_material=*/true);
  EXPECT_FALSE(app->state().step1_completed);
  EXPECT_FALSE(app->step_tabs[1].enabled());
  EXPECT_EQ(app->step_tabs[0].caption(), "Step 1 — Bulk Material Characteristics");
  // The reset ends on the ready text in a neutral tone, in place of the "Step 1 changed" warning,
  // even though it locks Step 2.
  EXPECT_EQ(app->status.text(), app->tr("ready"));
  EXPECT_EQ(app->status.tone(), Tone::neutral);
  EXPECT_FALSE(app->step1.view_fields().next_button.enabled());
}

TEST_F(GatingTest, StartingAManualMaterialKeepsTheResetStatus) {
  complete_step1();
  app->go_back(0);
  // This name is in neither table row, so loading it starts a manual entry and no "Material
  // loaded" message appears.
  app->step1.view_fields().material_combo.set_text("Crushed glass");
  app->step1.load_selected_material();
  EXPECT_FALSE(app->step_tabs[1].enabled());
  EXPECT_EQ(app->status.text(), app->tr("ready"));
  EXPECT_EQ(app->status.tone(), Tone::neutral);
}

TEST_F(GatingTest, FinishingWhileStep5IsInvalidWarns) {
  // Called on a fresh app, where no Step 5 field has been filled in.
  app->complete_step5();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, "Step 5 — Component Selection");
  EXPECT_EQ(prompts.messages[0].text, "Complete the required Step 5 fields before finalizing.");
  EXPECT_FALSE(app->state().step5.completed);
}

TEST_F(GatingTest, DisabledTabsCannotBeSelected) {
  app->select_tab(3);
  EXPECT_EQ(app->selected_tab(), 0);
  complete_step1();
  app->select_tab(2);
  // The refused selection keeps the current tab; it does not fall back to the first one.
  EXPECT_EQ(app->selected_tab(), 1);
}

}  // namespace
}  // namespace orvan::test
