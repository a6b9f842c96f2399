// "Export PDF…" in the model: the save dialog, the layout's bytes written atomically, and
// every failure an error box with nothing left behind.

#include <gtest/gtest.h>

#include <functional>

#include "../model/model_test_support.h"
#include "core/report/report_renderer.h"

namespace orvan::test {
namespace {

// Stands in for the PDF layout: the document's language and units as bytes.
class FakeRenderer : public ReportRenderer {
 public:
  bool fail = false;
  mutable int calls = 0;
  RenderedReport render(const ReportDocument& doc) const override {
    ++calls;
    if (fail) return {false, {}, "no fonts"};
    return {true, "%PDF " + doc.language + " " + doc.unit_system, {}};
  }
};

class PdfExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({sand()});
    app = f.make_app(&prompts);
    std::filesystem::create_directories(out());
  }
  std::filesystem::path out() const { return f.root / "out"; }
  // Every file left under out(), temporary ones included.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(out()))
      if (e.is_regular_file()) names.push_back(e.path().filename().string());
    return names;
  }

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
  FakeRenderer renderer;
};

TEST_F(PdfExportTest, WritesTheLayoutsBytesAndSaysWhere) {
  prompts.save_paths.push_back((out() / "silo feed").string());  // no extension typed
  app->export_pdf(renderer);
  ASSERT_TRUE(prompts.last_save_request.has_value());
  EXPECT_EQ(prompts.last_save_request->default_extension, ".pdf");
  EXPECT_EQ(prompts.last_save_request->proposed_name,
            "Orvan_Screw_Conveyor_Calculation_Report.pdf");
  const std::filesystem::path written = out() / "silo feed.pdf";
  std::ifstream in(written, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "%PDF en metric");
  EXPECT_EQ(app->status.text(), "Report saved: " + written.string());
  EXPECT_EQ(prompts.count("error"), 0u);
  EXPECT_EQ(files(), std::vector<std::string>{"silo feed.pdf"});
}

TEST_F(PdfExportTest, CancelDoesNothing) {
  const std::string before = app->status.text();
  app->export_pdf(renderer);
  EXPECT_EQ(renderer.calls, 0);
  EXPECT_EQ(app->status.text(), before);
  EXPECT_TRUE(files().empty());
}

TEST_F(PdfExportTest, AFailureShowsAnErrorAndLeavesNoFile) {
  struct Case {
    const char* name;
    bool render_fails;
    std::function<std::filesystem::path(const std::filesystem::path&)> target;
  };
  const Case cases[] = {
      {"layout fails", true, [](const std::filesystem::path& dir) { return dir / "r.pdf"; }},
      // The folder is a plain file: unwritable, also for a test run as root.
      {"folder is a file", false,
       [](const std::filesystem::path& dir) {
         write_bytes(dir / "not_a_folder", "x");
         return dir / "not_a_folder" / "r.pdf";
       }},
      {"target is a folder", false,
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directories(dir / "r.pdf");
         return dir / "r.pdf";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path dir = out() / c.name;
    std::filesystem::create_directories(dir);
    const std::filesystem::path target = c.target(dir);
    renderer.fail = c.render_fails;
    app->set_status("before", Tone::neutral);
    prompts.messages.clear();
    prompts.save_paths.push_back(target.string());
    app->export_pdf(renderer);
    ASSERT_EQ(prompts.count("error"), 1u);
    EXPECT_EQ(prompts.messages.back().title, "Export PDF…");
    if (c.render_fails) {
      EXPECT_EQ(prompts.messages.back().text, "The PDF could not be produced: no fonts");
    }
    EXPECT_EQ(app->status.text(), "before");
    EXPECT_FALSE(std::filesystem::is_regular_file(target));
  }
  // Only the file the test itself made is there: no report, no temporary file.
  EXPECT_EQ(files(), std::vector<std::string>{"not_a_folder"});
}

}  // namespace
}  // namespace orvan::test
