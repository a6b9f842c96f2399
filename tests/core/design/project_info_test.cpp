// Project information: kept in the design document as an optional block, replayed as it
// stands, and read by no step.

#include "design_support.h"

namespace orvan::test {
namespace {

ProjectInfo silo_feed() {
  return {"Silo 2 feed — packing line",
          "SC-101",
          "Example Cement Co.",
          "A. Engineer",
          "2026-12-15",
          "B",
          "Feeds the packers.\nCheck the platform at axis 7."};
}

TEST_F(DesignTest, ProjectInformationSurvivesSaveAndOpen) {
  drive({.last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  const std::string report = app->build_report_text();
  app->set_project_info(silo_feed());
  EXPECT_EQ(app->status.text(), app->tr("project_updated"));
  // Nothing the steps show depends on it.
  EXPECT_EQ(app->build_report_text(), report);
  EXPECT_EQ(design_stop_step(*app), 6);

  const std::string json = design_to_json(capture_design(*app));
  EXPECT_NE(json.find("\"project\": {"), std::string::npos);
  const DesignReadResult read = design_from_json(json);
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(read))
      << std::get<DesignError>(read).text("en");
  EXPECT_EQ(std::get<DesignDocument>(read).project, silo_feed());

  RecordingPrompts other_prompts;
  std::unique_ptr<ScrewConveyorApp> other = f.make_app(&other_prompts);
  replay_design(*other, std::get<DesignDocument>(read));
  EXPECT_EQ(other->state().project, silo_feed());
  EXPECT_EQ(design_stop_step(*other), 6);
  EXPECT_EQ(other->build_report_text(), report);
}

TEST_F(DesignTest, ADocumentWithoutProjectBlockOpensWithNoneAndWritesNone) {
  drive({.last_step = 3});
  ASSERT_FALSE(HasFatalFailure());
  const std::string older = design_to_json(capture_design(*app));
  EXPECT_EQ(older.find("\"project\""), std::string::npos);  // nothing filled in, no block
  // Opening it replaces the project of the design open before.
  app->set_project_info(silo_feed());
  const DesignReadResult read = design_from_json(older);
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(read));
  replay_design(*app, std::get<DesignDocument>(read));
  EXPECT_TRUE(app->state().project.empty());
  EXPECT_EQ(design_to_json(capture_design(*app)), older);
}

}  // namespace
}  // namespace orvan::test
