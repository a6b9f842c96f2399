// Step 5 review gate and completion: the two reviews, "Complete Preliminary Design", and
// what clears the completion again.

#include "step5_support.h"

namespace orvan::test {
namespace {

// Walks Step 5 through its two reviews to completion and checks what takes the completion away.
// The wear review opens the final review, the final review opens the finish button, and
// complete_step5() marks the design completed. A user's change runs that chain backwards: it
// clears the completion, the tick on the tab and the final review. Writes made under the loading
// flag and recalculations with nothing typed leave it standing.
TEST_F(Step5Test, CompletingTheDesignAndChangingItAfterwards) {
  enter_step5();
  ASSERT_TRUE(review_all());
  EXPECT_EQ(row("check_review5"), COMPLETE);
  EXPECT_EQ(screen().review_check.tone(), Tone::text);
  EXPECT_EQ(screen().wear_review_check.tone(), Tone::text);
  app->complete_step5();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(state().step5.completed);
  EXPECT_EQ(app->step_tabs[4].caption(), "✓ Step 5 — Component Selection");
  EXPECT_EQ(app->status.text(), "Five-step preliminary design completed.");
  EXPECT_EQ(app->status.tone(), Tone::success);

  // Any Step 5 change clears the completion and the final review.
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"provision", [&] { app->step5.on_hardfacing_toggled(true); }},
      {"number", [&] { enter(screen().allowance_spin, 5.0); }},
      {"enclosure", [&] { app->step5.on_enclosure_selected(option::Enclosure::iiie); }},
      {"series", [&] { pick_series(option::ComponentSeries::c); }},
  };
  // Each round reviews and completes again, since the change before it cleared both. The changes
  // add up, so each must leave a valid design; series C passes because it lies above the
  // recommended B.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(review_all());
    app->complete_step5();
    ASSERT_TRUE(state().step5.completed);
    c.apply();
    EXPECT_FALSE(state().step5.completed);
    EXPECT_EQ(app->step_tabs[4].caption(), "Step 5 — Component Selection");
    EXPECT_FALSE(screen().review_check.checked());
    EXPECT_FALSE(screen().finish_button.enabled());
    EXPECT_EQ(row("check_review5"), REQUIRED);
    // An unticked review goes back to the error tone, even though the remaining items still pass.
    EXPECT_EQ(screen().review_check.tone(), Tone::error);
  }
}

TEST_F(Step5Test, UntickingTheFinalReviewWithdrawsTheCompletion) {
  enter_step5();
  ASSERT_TRUE(review_all());
  app->step5.on_review_toggled(false);  // before completion: only the gate moves
  EXPECT_FALSE(screen().finish_button.enabled());
  // The box stays enabled because the other items still pass, so the user can tick it again at
  // once.
  EXPECT_TRUE(screen().review_check.enabled());
  app->step5.on_review_toggled(true);
  app->complete_step5();
  ASSERT_TRUE(state().step5.completed);
  app->step5.on_review_toggled(false);
  EXPECT_FALSE(state().step5.completed);
  EXPECT_EQ(app->step_tabs[4].caption(), "Step 5 — Component Selection");
  EXPECT_FALSE(screen().finish_button.enabled());
  // Withdrawing the final review does not undo the wear review, which comes before it.
  EXPECT_TRUE(screen().wear_review_check.checked());
}

TEST_F(Step5Test, WearReviewTogglesClearTheFinalReviewEachTime) {
  enter_step5();
  ASSERT_TRUE(review_all());
  app->step5.on_wear_review_toggled(false);
  EXPECT_FALSE(screen().review_check.checked());
  EXPECT_FALSE(screen().review_check.enabled());
  EXPECT_EQ(screen().wear_review_check.tone(), Tone::error);
  EXPECT_EQ(row("check_wear5"), REQUIRED);
  app->step5.on_wear_review_toggled(true);
  // Ticking the wear review opens the box again but never restores the earlier tick, as that tick
  // was given before the wear review changed.
  EXPECT_FALSE(screen().review_check.checked());  // must be ticked again
  EXPECT_TRUE(screen().review_check.enabled());
  EXPECT_FALSE(screen().finish_button.enabled());
  app->step5.on_review_toggled(true);
  EXPECT_TRUE(screen().finish_button.enabled());
}

TEST_F(Step5Test, CompletingAnInvalidStep5WarnsAndChangesNothing) {
  enter_step5();
  pick_mode(option::DeflectionMode::calculate);  // no weight: deflection not assessed
  // The wear review is ticked so that the unassessed deflection is the item holding the step back.
  app->step5.on_wear_review_toggled(true);
  // Called directly, past the disabled finish button, so the method has to make the check itself.
  app->complete_step5();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].kind, "warning");
  EXPECT_EQ(prompts.messages[0].title, "Step 5 — Component Selection");
  EXPECT_EQ(prompts.messages[0].text, "Complete the required Step 5 fields before finalizing.");
  EXPECT_FALSE(state().step5.completed);
  EXPECT_EQ(app->step_tabs[4].caption(), "Step 5 — Component Selection");
}

TEST_F(Step5Test, LockedByStep4AndEnteredAgainStartsFromDefaults) {
  enter_step5();
  pick_series(option::ComponentSeries::d);
  app->step5.on_liner_toggled(true);
  ASSERT_TRUE(review_all());
  app->complete_step5();
  ASSERT_TRUE(state().step5.completed);

  // Dropping Step 4 removes the Step 5 result along with the completion and disables the tab.
  app->mark_step4_dirty();
  EXPECT_FALSE(state().step5.completed);
  EXPECT_FALSE(state().step5_results.has_value());
  EXPECT_FALSE(app->step_tabs[4].enabled());
  EXPECT_FALSE(screen().review_check.checked());

  set_earlier_steps({});
  // Synchronise first, then recalculate: the first call writes the defaults, and the second builds
  // results from them. Capture is off because the fields hold nothing typed by the user.
  app->step5.sync_from_previous(true);
  app->step5.recalculate(false);
  // The recommended series replaces the D chosen on the earlier visit.
  EXPECT_EQ(state().step5.component_series_code, option::ComponentSeries::b);
  EXPECT_FALSE(screen().liner_check.checked());
  EXPECT_FALSE(screen().wear_review_check.checked());
  EXPECT_EQ(row("check_wear5"), REQUIRED);
  EXPECT_TRUE(state().step5_results.has_value());
}

TEST_F(Step5Test, RecalculateButtonTreatsTypedNumbersAsAChange) {
  enter_step5();
  ASSERT_TRUE(review_all());
  app->complete_step5();
  // Nothing typed: the results are rebuilt, the completion stays.
  app->step5.on_recalculate_requested();
  EXPECT_TRUE(state().step5.completed);
  EXPECT_TRUE(screen().finish_button.enabled());
  // A number typed but never confirmed is read, and the design is no longer completed.
  screen().upper_temp_spin.set_text_from_user("120", 3);
  app->step5.on_recalculate_requested();
  EXPECT_EQ(state().step5.internal_upper_temp_c, 120.0);
  // The rise from 20 °C to 120 °C gives the new growth, so the typed number was read before the
  // calculation ran.
  EXPECT_EQ(screen().screw_expansion.text(), "23.400 mm / 0.9213 in");
  EXPECT_FALSE(state().step5.completed);
  EXPECT_EQ(app->step_tabs[4].caption(), "Step 5 — Component Selection");
  EXPECT_FALSE(screen().review_check.checked());
}

TEST_F(Step5Test, ChangesWhileLoadingAreNotUserChanges) {
  enter_step5();
  ASSERT_TRUE(review_all());
  app->complete_step5();
  {
    LoadingScope loading(state().loading);
    // The field changes as it would under a user's hand; the raised flag alone keeps the
    // completion.
    enter(screen().span_spin, 3.0);
  }
  EXPECT_TRUE(state().step5.completed);
  EXPECT_TRUE(screen().review_check.checked());
  // A refresh of the fields from the state (Step 3's request) also leaves them so, and a
  // synchronisation inside a caller's loading scope leaves the flag raised for it.
  state().step5.internal_unsupported_span_m = 1.5;
  {
    LoadingScope loading(state().loading);
    // Copies from the state to the fields, so the 1.5 m written above appears without any capture.
    app->step5.update_numeric_displays();
    EXPECT_EQ(screen().span_spin.text(), "1.500");
    app->step5.sync_from_previous(false);
    // The synchronisation must put the flag back as it found it. Simply lowering it would make the
    // caller's remaining writes count as user changes.
    EXPECT_TRUE(state().loading);
  }
  EXPECT_TRUE(state().step5.completed);
}

}  // namespace
}  // namespace orvan::test
