// The exported report, whole: each design below is driven through the model as a user
// would and its report compared byte for byte with a file in data/, where a reviewer can
// read it. Run with ORVAN_WRITE_REPORT_FIXTURES=1 to write the files anew after a
// deliberate change, then read the difference before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "../model/model_test_support.h"
#include "core/state/loading_scope.h"

namespace orvan::test {
namespace {

const std::filesystem::path DATA =
    std::filesystem::path(ORVAN_SOURCE_DIR) / "tests/core/report/data";

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// A material with special codes, so that the explanations appear.
Mat cement() {
  return {"Cement, Portland",
          "-100M",
          "<0.15",
          "94",
          "94",
          "1505.7",
          "1505.7",
          "30B",
          "1.4",
          "B2",
          "II",
          "I",
          "II",
          "A, M, V"};
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({sand(), cement()});
    app = f.make_app(&prompts);
  }

  void complete_step1(const char* material = "Sand") {
    app->step1.view_fields().material_combo.set_text(material);
    app->step1.load_selected_material();
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
    ASSERT_TRUE(app->state().step1_completed);
  }
  // 10 t/h over 10 m, level, automatic selection.
  void complete_step2(double t_h = 10.0, double length_m = 10.0) {
    app->step2.view_fields().required_capacity_spin.set_value(t_h);
    app->step2.view_fields().conveyor_length_spin.set_value(length_m);
    app->step2.on_review_toggled(true);
    app->go_to_step3();
    ASSERT_TRUE(app->state().step2_completed) << app->step2.view_fields().summary.text();
  }
  void complete_step3() {
    app->step3.on_review_toggled(true);
    app->go_to_step4();
    ASSERT_TRUE(app->state().step3_completed) << app->step3.view_fields().summary.text();
  }
  void complete_step4() {
    // The engineer's usual remedy for a weak coupling shaft: the stronger steel.
    app->step4.on_review_toggled(true);
    app->go_to_step5();
    ASSERT_TRUE(app->state().step4_completed) << app->step4.view_fields().summary.text();
  }
  void complete_step5() {
    app->step5.on_wear_review_toggled(true);
    app->step5.on_review_toggled(true);
    app->complete_step5();
    std::string rows;
    for (const auto& row : app->step5.view_fields().validation_rows)
      rows += row.key + " " + shown(*app, row.status) + "\n";
    ASSERT_TRUE(app->state().step5.completed) << app->step5.view_fields().summary.text() << rows;
  }
  // A design every step accepts as entered: Portland cement, 20 t/h over 10 m, level.
  void complete_all(const char* material = "Cement, Portland", double t_h = 20.0) {
    complete_step1(material);
    complete_step2(t_h);
    complete_step3();
    complete_step4();
    complete_step5();
  }
  void choose_units(const char* key) {
    app->header.unit_combo.set_text(app->tr(key));
    app->on_unit_changed();
  }

  // Compares the report with data/`name`, or writes it there when asked to.
  void expect_report(const std::string& name) {
    const std::string actual = app->build_report_text();
    const std::filesystem::path expected_path = DATA / name;
    if (std::getenv("ORVAN_WRITE_REPORT_FIXTURES")) {
      std::ofstream(expected_path, std::ios::binary) << actual;
      return;
    }
    ASSERT_TRUE(std::filesystem::exists(expected_path)) << expected_path;
    EXPECT_EQ(actual, read_text(expected_path)) << "report differs from " << expected_path;
  }

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

TEST_F(ReportTest, FreshStart) { expect_report("fresh_start.txt"); }

TEST_F(ReportTest, CompletedMetricDesignInEnglish) {
  complete_all();
  expect_report("completed_metric_en.txt");
}

TEST_F(ReportTest, SameDesignInPortugueseKeepsEnglishLabels) {
  complete_all();
  app->set_language("pt");
  expect_report("completed_metric_pt.txt");
}

TEST_F(ReportTest, CompletedImperialDesign) {
  choose_units("imperial");
  complete_all("Sand", 10.0);
  expect_report("completed_imperial_en.txt");
}

TEST_F(ReportTest, DesignCompletedToStep3Only) {
  complete_step1();
  complete_step2();
  complete_step3();
  expect_report("completed_to_step3.txt");
}

TEST_F(ReportTest, FormatRules) {
  complete_all();
  const std::string text = app->build_report_text();
  EXPECT_NE(text.back(), '\n');  // no line break after the last line
  std::istringstream lines(text);
  std::string line;
  int rules = 0;
  while (std::getline(lines, line)) {
    if (line.find_first_not_of('=') == std::string::npos && !line.empty()) {
      EXPECT_EQ(line.size(), 72u);
      ++rules;
    }
  }
  EXPECT_EQ(rules, 5);  // Step 1 to Step 5 headings
  // Codes sorted by character, the bullet-free set here: A, M, V, and explained in order.
  EXPECT_NE(text.find("Special codes: A, M, V\n"), std::string::npos);
  const auto a = text.find("\n- A — "), m = text.find("\n- M — "), v = text.find("\n- V — ");
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(a, m);
  EXPECT_LT(m, v);
}

// A locked step is not printed: its results were worked out from the inputs of before.
TEST_F(ReportTest, AStep2ChangeDropsTheLaterSectionsUntilRecalculated) {
  complete_all();
  app->step2.view_fields().required_capacity_spin.set_value(12.0);  // locks Steps 3 to 5
  const std::string text = app->build_report_text();
  EXPECT_NE(text.find(app->tr("step2")), std::string::npos);
  EXPECT_EQ(text.find(app->tr("step3")), std::string::npos);
  EXPECT_EQ(text.find(app->tr("step4")), std::string::npos);
  EXPECT_EQ(text.find(app->tr("step5")), std::string::npos);
}

// ---- export ----

class ExportTest : public ReportTest {
 protected:
  std::filesystem::path out() const { return f.root / "out"; }
};

TEST_F(ExportTest, WritesTheReportAndSaysWhere) {
  std::filesystem::create_directories(out());
  prompts.save_paths.push_back((out() / "line_7.txt").string());
  app->export_report();
  EXPECT_EQ(read_text(out() / "line_7.txt"), app->build_report_text());
  EXPECT_EQ(app->status.text(), "Report saved: " + (out() / "line_7.txt").string());
  EXPECT_EQ(app->status.tone(), Tone::success);
  // Nothing but the report is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out()), {}), 1);
}

TEST_F(ExportTest, CancelDoesNothing) {
  const std::string before = app->status.text();
  app->export_report();  // no path queued: the dialog is cancelled
  EXPECT_EQ(app->status.text(), before);
  EXPECT_EQ(prompts.count("error"), 0u);
}

TEST_F(ExportTest, AFailureKeepsTheOldFileAndTheStatus) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
  };
  const Case cases[] = {
      // The folder cannot be written to: its parent is a plain file, which holds also
      // for a test run as root.
      {"unwritable folder",
       [](const std::filesystem::path& dir) {
         write_bytes(dir / "not_a_folder", "x");
         return dir / "not_a_folder" / "report.txt";
       }},
      // The chosen name is a folder.
      {"target is a folder",
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directories(dir / "report.txt");
         write_bytes(dir / "report.txt" / "keep.txt", "old");
         return dir / "report.txt";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path dir = out() / c.name;
    std::filesystem::create_directories(dir);
    const std::filesystem::path target = c.prepare(dir);
    app->set_status("before", Tone::neutral);
    prompts.messages.clear();
    prompts.save_paths.push_back(target.string());
    app->export_report();
    ASSERT_EQ(prompts.count("error"), 1u);
    EXPECT_EQ(prompts.messages.back().title, "Export report");
    EXPECT_FALSE(prompts.messages.back().text.empty());
    EXPECT_EQ(app->status.text(), "before");
    if (std::filesystem::is_directory(target)) {
      EXPECT_EQ(read_text(target / "keep.txt"), "old");
    }
  }
  // No temporary file is left anywhere.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out()))
    EXPECT_EQ(entry.path().filename().string().rfind(".report", 0), std::string::npos)
        << entry.path();
}

TEST_F(ExportTest, ReplacesAnExistingReportWhole) {
  std::filesystem::create_directories(out());
  write_bytes(out() / "r.txt", std::string(100000, 'x'));
  prompts.save_paths.push_back((out() / "r.txt").string());
  app->export_report();
  EXPECT_EQ(read_text(out() / "r.txt"), app->build_report_text());
}

}  // namespace
}  // namespace orvan::test
