// The README's example design document is this fixture, byte for byte: it must stay a
// complete design that opens and completes. ORVAN_WRITE_DESIGN_FIXTURES=1 writes it anew.

#include <cstdlib>

#include "design_support.h"

namespace orvan::test {
namespace {

TEST_F(DesignTest, ReadmeExampleIsACompleteDesign) {
  const std::filesystem::path path = DESIGN_DATA / "example_design.json";
  if (std::getenv("ORVAN_WRITE_DESIGN_FIXTURES")) {
    drive({.last_step = 6});
    ASSERT_FALSE(HasFatalFailure());
    app->set_project_info({"Silo 2 feed to the packing line", "SC-101", "Example Cement Co.",
                           "A. Engineer", "2026-12-15", "A",
                           "Preliminary sizing for the budget quotation."});
    write_bytes(path, design_to_json(capture_design(*app)));
  }
  const std::string text = read_text(path);
  const DesignReadResult read = design_from_json(text);
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(read))
      << std::get<DesignError>(read).text("en");
  EXPECT_EQ(design_to_json(std::get<DesignDocument>(read)), text);
  replay_design(*app, std::get<DesignDocument>(read));
  EXPECT_EQ(design_stop_step(*app), 6);
  EXPECT_EQ(app->state().project.item, "SC-101");
  const std::string readme = read_text(std::filesystem::path(ORVAN_SOURCE_DIR) / "README.md");
  EXPECT_NE(readme.find("```json\n" + text + "```"), std::string::npos)
      << "README.md must show " << path << " as it is";
}

}  // namespace
}  // namespace orvan::test
