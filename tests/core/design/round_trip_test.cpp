// Save a design, open it in a fresh program and in one already holding another design:
// the same inputs, the same screens and a byte-identical report.

#include "design_support.h"

namespace orvan::test {
namespace {

struct RoundTripCase {
  const char* name;
  DesignPlan plan;
  int stop_step;  // design_stop_step after opening
};

class RoundTrip : public DesignTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, SavedAndReopenedDesignIsTheSame) {
  const RoundTripCase& c = GetParam();
  // Another design first, then a fresh start in the same program: the reset must leave
  // nothing of it behind.
  drive(
      {.language = "pt", .units = "imperial", .material = "Sand", .capacity = 3.0, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  const DesignDocument other_design = capture_design(*app);
  replay_design(*app, DesignDocument{});
  drive(c.plan);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(design_stop_step(*app), c.stop_step);
  const std::string report = app->build_report_text();
  const std::string screens = screens_of(*app);
  const DesignDocument saved = capture_design(*app);

  const std::filesystem::path path = f.working() / "design.json";
  prompts.save_paths.push_back(path.string());
  ASSERT_TRUE(save_design(*app));
  ASSERT_EQ(prompts.count("error"), 0u);
  EXPECT_EQ(app->status.text(), app->tr("design_saved", "path", path.string()));
  // What is written is exactly what the reader gives back.
  const DesignReadResult read = read_design_file(path);
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(read))
      << std::get<DesignError>(read).text("en");
  EXPECT_EQ(std::get<DesignDocument>(read), saved);

  // A fresh program, and this very program after a fresh start with another design.
  RecordingPrompts other_prompts;
  std::unique_ptr<ScrewConveyorApp> fresh = f.make_app(&other_prompts);
  for (ScrewConveyorApp* target : {fresh.get(), app.get()}) {
    if (target == app.get()) replay_design(*app, other_design);
    RecordingPrompts& p = target == app.get() ? prompts : other_prompts;
    p.open_paths.push_back(path.string());
    ASSERT_TRUE(open_design(*target));
    EXPECT_EQ(p.count("error") + p.count("warning"), 0u);
    EXPECT_EQ(capture_design(*target), saved);
    EXPECT_EQ(target->build_report_text(), report);
    EXPECT_EQ(screens_of(*target), screens);
    EXPECT_EQ(design_stop_step(*target), c.stop_step);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RoundTrip,
    ::testing::Values(
        RoundTripCase{"MetricEnglishComplete", {.last_step = 6}, 6},
        RoundTripCase{"MetricEnglishManualChoices", {.manual_choices = true, .last_step = 6}, 6},
        RoundTripCase{"ImperialPortugueseManualChoices",
                      {.language = "pt",
                       .units = "imperial",
                       .capacity = 30.0,
                       .length = 33.0,
                       .manual_choices = true,
                       .last_step = 6},
                      6},
        RoundTripCase{"ImperialPortugueseUpToStep5",
                      {.language = "pt", .units = "imperial", .capacity = 30.0, .length = 33.0},
                      5},
        RoundTripCase{"MetricPortugueseManualChoices",
                      {.language = "pt", .manual_choices = true, .last_step = 6},
                      6},
        RoundTripCase{"ImperialEnglishUpToStep4",
                      {.units = "imperial", .capacity = 30.0, .length = 33.0, .last_step = 4},
                      4},
        RoundTripCase{"ImperialEnglishStopsAtStep2",
                      {.units = "imperial", .capacity = 30.0, .length = 33.0, .last_step = 2},
                      2},
        RoundTripCase{"MetricPortugueseStopsAtStep3",
                      {.language = "pt", .manual_choices = true, .last_step = 3},
                      3},
        // Step 3 open, its review not ticked: the design stops there.
        RoundTripCase{"StopsAtStep3", {.manual_choices = true, .last_step = 3}, 3},
        RoundTripCase{"StopsAtStep2", {.material = "Sand", .last_step = 2}, 2},
        // A table material picked and nothing else: the data status still names the table.
        RoundTripCase{"StopsAtStep1", {.material = "Sand", .last_step = 1}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening a design whose Step 2 no longer validates stops there, on Step 2's tab, with the
// later steps kept out of the design, and without a message box.
TEST_F(DesignTest, OpeningStopsAtTheFirstStepThatDoesNotValidate) {
  drive({.last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  DesignDocument doc = capture_design(*app);
  doc.step2->internal_required_mass_kg_h = 0.0;  // no duty: Step 2 requires one
  doc.step2->internal_required_volume_m3_h = 0.0;
  RecordingPrompts p;
  auto other = f.make_app(&p);
  replay_design(*other, doc);
  EXPECT_EQ(design_stop_step(*other), 2);
  EXPECT_EQ(other->selected_tab(), 1);
  EXPECT_FALSE(other->step_tabs[2].enabled());
  EXPECT_EQ(p.count("warning"), 0u);
  EXPECT_FALSE(capture_design(*other).step3.has_value());
}

// A document's numbers are used as written, whether or not the wear review was ticked: a
// temperature finer than the field shows is not rounded away.
TEST_F(DesignTest, NumbersFinerThanTheFieldsAreUsedAsWritten) {
  drive({.last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  DesignDocument doc = capture_design(*app);
  ASSERT_TRUE(doc.step5 && doc.step5->wear_review);
  doc.step5->internal_lower_temp_c = 20.0;
  doc.step5->internal_upper_temp_c = 20.04;  // the field shows one decimal
  doc.step5->internal_expansion_allowance_m = 0.0;
  for (const bool wear_review : {true, false}) {
    doc.step5->wear_review = wear_review;
    replay_design(*app, doc);
    ASSERT_TRUE(app->state().step5_results);
    EXPECT_GT(app->state().step5_results->screw_expansion_m, 0.0) << wear_review;
    EXPECT_EQ(app->state().step5.internal_upper_temp_c, 20.04) << wear_review;
    EXPECT_EQ(design_stop_step(*app), 5) << wear_review;
  }
}

// A manual material: not in any table, its values as typed.
TEST_F(DesignTest, ManualMaterialComesBackAsTyped) {
  app->step1.view_fields().material_combo.set_text("Plant residue 7");
  app->step1.load_selected_material();
  app->step1.on_material_code_changed("PR-7");
  app->step1.view_fields().density_min_spin.set_value(400);
  app->step1.view_fields().density_max_spin.set_value(520);
  app->step1.view_fields().density_design_spin.set_value(470);
  app->step1.on_flow_selected(option::Flow::class_iii);
  app->step1.apply_special_dialog({"K", "•"});
  const DesignDocument saved = capture_design(*app);
  EXPECT_FALSE(saved.step1.from_table);
  EXPECT_EQ(saved.step1.material_code, "PR-7");
  auto other = f.make_app(&prompts);
  replay_design(*other, saved);
  EXPECT_EQ(capture_design(*other), saved);
  EXPECT_EQ(other->build_report_text(), app->build_report_text());
}

}  // namespace
}  // namespace orvan::test
