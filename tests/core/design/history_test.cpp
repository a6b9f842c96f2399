// Undo and redo of committed changes, the modified mark, and what happens to a modified
// design before it is replaced.

#include <functional>
#include <sstream>

#include "core/design/design_history.h"
#include "design_support.h"

namespace orvan::test {
namespace {

struct Point {
  DesignDocument doc;
  std::string report;
  std::string screens;
};

class HistoryTest : public DesignTest {
 protected:
  Point point() { return {capture_design(*app), app->build_report_text(), screens_of(*app)}; }
  void expect_at(const Point& p, const std::string& where) {
    EXPECT_EQ(capture_design(*app), p.doc) << where;
    EXPECT_EQ(first_difference(app->build_report_text(), p.report), "") << where;
  }
  // The first line where two reports differ, both ways, or nothing when they are equal.
  static std::string first_difference(const std::string& got, const std::string& want) {
    std::istringstream a(got), b(want);
    std::string la, lb;
    while (true) {
      const bool more_a = static_cast<bool>(std::getline(a, la));
      const bool more_b = static_cast<bool>(std::getline(b, lb));
      if (!more_a && !more_b) return {};
      if (more_a != more_b || la != lb) return "got \"" + la + "\", want \"" + lb + "\"";
    }
  }
};

// Edits in every step, as the handlers receive them, each recorded as the desktop program
// records it after the event; then everything undone and redone, the design and the
// report compared at each point.
TEST_F(HistoryTest, UndoesAndRedoesEveryCommittedChangeAcrossTheSteps) {
  DesignHistory history(*app);
  ScrewConveyorApp& a = *app;
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"material loaded",
       [&] {
         a.step1.view_fields().material_combo.set_text("Cement, Portland");
         a.step1.load_selected_material();
       }},
      {"material factor", [&] { a.step1.view_fields().mf_selected_spin.set_value(2.1); }},
      {"Step 1 reviewed", [&] { a.step1.on_special_review_changed(true); }},
      {"to Step 2", [&] { a.go_to_step2(); }},
      {"capacity", [&] { a.step2.view_fields().required_capacity_spin.set_value(30.0); }},
      {"length", [&] { a.step2.view_fields().conveyor_length_spin.set_value(12.0); }},
      {"Step 2 reviewed", [&] { a.step2.on_review_toggled(true); }},
      {"to Step 3", [&] { a.go_to_step3(); }},
      {"bearing", [&] { a.step3.on_bearing_selected(option::Bearing::bronze); }},
      {"Step 3 reviewed", [&] { a.step3.on_review_toggled(true); }},
      {"to Step 4", [&] { a.go_to_step4(); }},
      {"bolt grade", [&] { a.step4.on_bolt_grade_selected(option::BoltGrade::a325); }},
      {"material reset", [&] { a.step1.reset(/*clear_material=*/true); }},
  };
  std::vector<Point> points{point()};
  for (const auto& [what, edit] : edits) {
    edit();
    EXPECT_TRUE(history.record()) << what;
    EXPECT_FALSE(history.record()) << what << ": nothing changed since";
    points.push_back(point());
  }
  ASSERT_FALSE(history.can_redo());
  for (std::size_t i = points.size() - 1; i-- > 0;) {
    ASSERT_TRUE(history.undo()) << edits[i].first;
    expect_at(points[i], std::string("undone: ") + edits[i].first);
    // The replay is the recorded design: recording now keeps nothing new.
    EXPECT_FALSE(history.record()) << edits[i].first;
  }
  EXPECT_FALSE(history.can_undo());
  EXPECT_FALSE(history.undo());
  EXPECT_FALSE(history.modified());
  for (std::size_t i = 1; i < points.size(); ++i) {
    ASSERT_TRUE(history.redo()) << edits[i - 1].first;
    expect_at(points[i], std::string("redone: ") + edits[i - 1].first);
  }
  EXPECT_FALSE(history.redo());
  // Undone once more, a new edit drops what could have been redone.
  ASSERT_TRUE(history.undo());
  a.step1.view_fields().material_combo.set_text("Sand, Dry");
  a.step1.load_selected_material();
  EXPECT_TRUE(history.record());
  EXPECT_FALSE(history.can_redo());
}

TEST_F(HistoryTest, UndoKeepsTheLanguageAndTheTabInView) {
  DesignHistory history(*app);
  drive({.last_step = 3});
  history.record();
  app->step3.on_bearing_selected(option::Bearing::bronze);
  history.record();
  app->select_tab(1);
  app->set_language("pt");
  EXPECT_FALSE(history.record()) << "a language switch is not a change to the design";
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(app->state().language, "pt");
  EXPECT_EQ(app->step3.view_fields().summary.text().find("Step"), std::string::npos);
  EXPECT_EQ(app->selected_tab(), 1);
  EXPECT_EQ(app->state().step3.bearing_code, DesignStep3{}.bearing_code);
}

// The oldest changes give way once the history is full.
TEST_F(HistoryTest, KeepsTheLatestChangesUpToItsLimit) {
  DesignHistory history(*app);
  drive({.last_step = 2});
  history.record();
  for (std::size_t i = 0; i < DesignHistory::LIMIT + 5; ++i) {
    app->step2.view_fields().conveyor_length_spin.set_value(5.0 + 0.01 * static_cast<double>(i));
    ASSERT_TRUE(history.record());
  }
  std::size_t undone = 0;
  while (history.undo()) ++undone;
  EXPECT_EQ(undone, DesignHistory::LIMIT - 1);
  // The start, the driven design and the first five changes are gone: the oldest entry
  // left is the sixth length change.
  EXPECT_NEAR(app->state().step2.internal_conveyor_length_m, 5.05, 1e-9);
}

TEST_F(HistoryTest, ModifiedMeansDifferentFromTheDocumentLastSavedOrOpened) {
  DesignHistory history(*app);
  EXPECT_FALSE(history.modified());
  EXPECT_FALSE(history.file());
  drive({.last_step = 2});
  history.record();
  EXPECT_TRUE(history.modified());
  const std::filesystem::path path = f.root / "a.json";
  prompts.save_paths.push_back(path.string());
  ASSERT_TRUE(save_design(*app, history, /*ask=*/false));
  EXPECT_FALSE(history.modified());
  EXPECT_EQ(history.file(), path);
  // Changed and changed back is the saved design again.
  app->step2.view_fields().conveyor_length_spin.set_value(11.0);
  history.record();
  EXPECT_TRUE(history.modified());
  history.undo();
  EXPECT_FALSE(history.modified());
  // Saving again goes to the design's own file without asking.
  app->step2.view_fields().conveyor_length_spin.set_value(13.0);
  prompts.last_save_request.reset();
  ASSERT_TRUE(save_design(*app, history, /*ask=*/false));
  EXPECT_FALSE(prompts.last_save_request);
  EXPECT_FALSE(history.modified());
  EXPECT_NE(read_text(path).find("13"), std::string::npos);
  // A language switch changes what would be written.
  app->set_language("pt");
  history.record();
  EXPECT_TRUE(history.modified());
}

// Save / Discard / Cancel before a modified design is replaced by another.
TEST_F(HistoryTest, OpeningOverAModifiedDesignSettlesItFirst) {
  const std::filesystem::path other = f.root / "other.json";
  {
    drive({.last_step = 2});
    ASSERT_TRUE(save_design_to(*app, other));
  }
  struct Case {
    const char* name;
    std::optional<SaveChoice> choice;  // none: the design was not modified
    bool save_dialog_answers;
    bool opened;
  };
  const Case cases[] = {
      {"not modified", std::nullopt, false, true},
      {"cancel", SaveChoice::cancel, false, false},
      {"discard", SaveChoice::discard, false, true},
      {"save", SaveChoice::save, true, true},
      {"save, dialog cancelled", SaveChoice::save, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app = f.make_app(&prompts);
    prompts = RecordingPrompts{};
    DesignHistory history(*app);
    if (c.choice) {
      drive({.material = "Sand, Dry", .last_step = 1});
      history.record();
      prompts.choices.push_back(*c.choice);
    }
    const std::filesystem::path saved = f.root / (std::string(c.name) + ".json");
    if (c.save_dialog_answers) prompts.save_paths.push_back(saved.string());
    const DesignDocument before = capture_design(*app);
    EXPECT_EQ(open_design_file(*app, history, other), c.opened);
    EXPECT_EQ(prompts.count("save_choice"), c.choice ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(app->step1.material_name(), "Cement, Portland");
      EXPECT_EQ(history.file(), other);
      EXPECT_FALSE(history.modified());
      EXPECT_FALSE(history.can_undo());
    } else {
      EXPECT_EQ(capture_design(*app), before);
      EXPECT_TRUE(history.modified());
    }
    EXPECT_EQ(std::filesystem::exists(saved), c.save_dialog_answers);
  }
}

}  // namespace
}  // namespace orvan::test
