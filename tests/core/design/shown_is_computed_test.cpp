// A result shown is a result computed: a unit switch there and back changes nothing, every
// value a field accepts is saved and reopens as it was, and a review is no edit.

#include <fmt/format.h>

#include <functional>

#include "design_support.h"

namespace orvan::test {
namespace {

// One numeric field of one step, found again in any program.
struct FieldRef {
  std::string name;
  std::function<SpinField&(ScrewConveyorApp&)> get;
};

std::vector<FieldRef> numeric_fields() {
  std::vector<FieldRef> out;
  const auto add = [&out](int step, std::size_t count, auto spins) {
    for (std::size_t i = 0; i < count; ++i)
      out.push_back({fmt::format("step{} field {}", step, i),
                     [spins, i](ScrewConveyorApp& a) -> SpinField& { return *spins(a)[i]; }});
  };
  add(1, 7, [](ScrewConveyorApp& a) { return a.step1.view_fields().spins(); });
  add(2, 8, [](ScrewConveyorApp& a) { return a.step2.view_fields().spins(); });
  add(3, 3, [](ScrewConveyorApp& a) { return a.step3.view_fields().spins(); });
  add(4, 2, [](ScrewConveyorApp& a) { return a.step4.view_fields().spins(); });
  add(5, 6, [](ScrewConveyorApp& a) { return a.step5.view_fields().spins(); });
  return out;
}

void switch_units(ScrewConveyorApp& a, const char* units) {
  a.header.unit_combo.set_text(a.tr(units));
  a.on_unit_changed();
}

class ShownIsComputedTest : public DesignTest {
 protected:
  void fresh(const char* units) {
    app = f.make_app(&prompts);
    DesignPlan plan;
    plan.units = units;
    plan.manual_choices = true;
    plan.last_step = 6;
    drive(plan);
  }
  // The saved document and the report: what an engineer keeps of a design.
  std::string kept() {
    return design_to_json(capture_design(*app)) + "\n" + app->build_report_text();
  }
  // The design reopened in a new program: its report.
  std::string reopened_report(const std::string& json) {
    const DesignReadResult read = design_from_json(json);
    if (const DesignError* e = std::get_if<DesignError>(&read)) return "refused: " + e->name;
    RecordingPrompts other_prompts;
    auto other = f.make_app(&other_prompts);
    replay_design(*other, std::get<DesignDocument>(read));
    return other->build_report_text();
  }
};

// Every numeric input the completed design lets the engineer edit, with a value typed in
// either system: metric → imperial → metric (and the other way) keeps the saved document
// and the report byte for byte.
TEST_F(ShownIsComputedTest, UnitRoundTripChangesNothing) {
  const std::pair<const char*, const char*> directions[] = {{"metric", "imperial"},
                                                            {"imperial", "metric"}};
  for (const auto& [home, other] : directions) {
    for (const FieldRef& ref : numeric_fields()) {
      fresh(home);
      SpinField& field = ref.get(*app);
      if (!field.enabled()) continue;
      // A value with more digits than the other system shows, within both ranges.
      const double v = field.get_value() * 0.937 + field.get_step_size(0) * 0.37;
      field.set_text_from_user(field.format_value(v), 0);
      field.validate_and_call();
      SCOPED_TRACE(fmt::format("{} from {}: {}", ref.name, home, field.text()));
      const std::string before = kept();
      switch_units(*app, other);
      switch_units(*app, home);
      EXPECT_EQ(kept(), before);
    }
  }
}

// Each numeric input at both ends of its field's range, in both unit systems: set, saved,
// reopened, the same report.
TEST_F(ShownIsComputedTest, EveryValueAFieldAcceptsIsSavedAndReopens) {
  for (const char* units : {"metric", "imperial"}) {
    for (const FieldRef& ref : numeric_fields()) {
      for (const bool at_max : {false, true}) {
        fresh(units);
        SpinField& field = ref.get(*app);
        if (!field.enabled()) continue;
        field.set_value(at_max ? field.to() : field.from());
        SCOPED_TRACE(fmt::format("{} in {} at {}", ref.name, units, field.text()));
        const std::string json = design_to_json(capture_design(*app));
        EXPECT_EQ(reopened_report(json), app->build_report_text());
      }
    }
  }
}

// A document saved at the imperial density maximum (625 lb/ft³ = 10,011.5 kg/m³) opens.
TEST_F(ShownIsComputedTest, ImperialDensityMaximumReopens) {
  fresh("imperial");
  app->step1.view_fields().density_design_spin.set_value(625.0);
  const std::string json = design_to_json(capture_design(*app));
  EXPECT_NE(json.find("10011.5"), std::string::npos);
  EXPECT_EQ(reopened_report(json), app->build_report_text());
}

// Ticking the special-characteristics review is the engineer's act, not a change of the
// material: a table material stays "Reference database values" and the document unmodified.
TEST_F(ShownIsComputedTest, ReviewDoesNotModifyTheMaterial) {
  app->step1.view_fields().material_combo.set_text("Cement, Portland");
  app->step1.load_selected_material();
  app->step1.on_special_review_changed(true);
  EXPECT_EQ(app->step1.screen().data_status.text(), app->tr("database_value"));
  EXPECT_FALSE(capture_design(*app).step1.user_modified);
  EXPECT_NE(app->build_report_text().find("Data status: Reference database values"),
            std::string::npos);
  // An edit still does.
  app->step1.on_flow_selected(option::Flow::class_iii);
  EXPECT_EQ(app->step1.screen().data_status.text(), app->tr("user_modified"));
}

// Withdrawing the review of a completed step locks the steps after it, so that the saved
// design and the screen agree on how far the design went.
TEST_F(ShownIsComputedTest, WithdrawnReviewLocksLaterSteps) {
  fresh("metric");
  app->step2.on_review_toggled(false);
  EXPECT_FALSE(app->state().step2_completed);
  EXPECT_FALSE(app->reached(3));
  EXPECT_EQ(app->status.text(), app->tr("step2_changed"));
  const DesignDocument doc = capture_design(*app);
  EXPECT_FALSE(doc.step3.has_value());
  EXPECT_EQ(app->build_report_text().find(app->tr("step3")), std::string::npos);
}

// A forward button pressed again on a design whose next step has choices of its own: that
// step goes back to its recommendations, so the steps after it lock.
TEST_F(ShownIsComputedTest, ForwardPressedAgainLocksWhatMoved) {
  fresh("metric");
  ASSERT_TRUE(app->state().step5.completed);
  app->go_to_step4();  // Step 4's bolts and shaft go back to their recommendations
  EXPECT_FALSE(app->state().step4_completed);
  EXPECT_FALSE(app->reached(5));
  EXPECT_FALSE(app->state().step5.completed);
  // Nothing moves when nothing was chosen by hand: pressed again, all stays completed.
  app = f.make_app(&prompts);
  drive({.last_step = 6});
  ASSERT_TRUE(app->state().step5.completed);
  app->go_to_step4();
  EXPECT_TRUE(app->state().step4_completed);
  EXPECT_TRUE(app->state().step5.completed);
}

}  // namespace
}  // namespace orvan::test
