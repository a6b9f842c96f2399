// What the screen shows is what is saved, reported and kept: typed values that were never
// confirmed, choices put back by a forward button, manual materials and option lists of an
// opened document.

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "design_support.h"

namespace orvan::test {
namespace {

// One numeric field of one step, found again in any program.
struct SpinRef {
  const char* name;
  std::function<SpinField&(ScrewConveyorApp&)> get;
};

std::vector<SpinRef> every_spin() {
  std::vector<SpinRef> out;
  const auto add = [&out](const char* step, std::size_t count, auto spins) {
    for (std::size_t i = 0; i < count; ++i)
      out.push_back({step, [spins, i](ScrewConveyorApp& a) -> SpinField& { return *spins(a)[i]; }});
  };
  add("step1", 7, [](ScrewConveyorApp& a) { return a.step1.view_fields().spins(); });
  add("step2", 8, [](ScrewConveyorApp& a) { return a.step2.view_fields().spins(); });
  add("step3", 3, [](ScrewConveyorApp& a) { return a.step3.view_fields().spins(); });
  add("step4", 2, [](ScrewConveyorApp& a) { return a.step4.view_fields().spins(); });
  add("step5", 6, [](ScrewConveyorApp& a) { return a.step5.view_fields().spins(); });
  return out;
}

// A value the field accepts and does not show now.
std::string other_text(const SpinField& field) {
  const double lo = std::min(field.from(), field.to());
  const double hi = std::max(field.from(), field.to());
  const double now = field.get_value();
  double v = std::clamp(now * 1.1 + 1.0, lo, hi);
  if (field.format_value(v) == field.text()) v = std::clamp(now * 0.9 - 1.0, lo, hi);
  if (field.format_value(v) == field.text()) v = (lo + hi) / 2;
  return field.format_value(v);
}

struct Action {
  const char* name;
  // What the action leaves behind that must not depend on whether Return was pressed.
  std::function<std::string(ScrewConveyorApp&, RecordingPrompts&, const Folders&)> run;
};

std::vector<Action> actions() {
  return {
      {"save design",
       [](ScrewConveyorApp& a, RecordingPrompts& p, const Folders& f) {
         const auto path = f.working() / "saved.json";
         p.save_paths.push_back(path.string());
         save_design(a);
         return read_text(path);
       }},
      {"export report",
       [](ScrewConveyorApp& a, RecordingPrompts& p, const Folders& f) {
         const auto path = f.working() / "report.txt";
         p.save_paths.push_back(path.string());
         a.export_report();
         return read_text(path);
       }},
      {"language switch",
       [](ScrewConveyorApp& a, RecordingPrompts&, const Folders&) {
         a.set_language("pt");
         return design_to_json(capture_design(a)) + a.build_report_text();
       }},
      {"unit switch",
       [](ScrewConveyorApp& a, RecordingPrompts&, const Folders&) {
         a.header.unit_combo.set_text(a.tr("imperial"));
         a.on_unit_changed();
         return design_to_json(capture_design(a)) + a.build_report_text();
       }},
      {"forward button",
       [](ScrewConveyorApp& a, RecordingPrompts&, const Folders&) {
         // The forward button of the step the typed field is on (the last for Step 5).
         a.go_to_step5();
         a.complete_step5();
         return design_to_json(capture_design(a)) + a.build_report_text();
       }},
  };
}

class ScreenIsKeptTest : public DesignTest {
 protected:
  DesignPlan completed() const {
    DesignPlan plan;
    plan.manual_choices = true;
    plan.last_step = 6;
    return plan;
  }
  // A new program driven through `plan`: nothing typed before carries over.
  void fresh(const DesignPlan& plan) {
    app = f.make_app(&prompts);
    drive(plan);
  }

  // Steps 3 to 5 completed with choices of the engineer's own in each.
  void complete_with_own_choices() {
    DesignPlan plan;
    plan.last_step = 3;
    fresh(plan);
    ScrewConveyorApp& a = *app;
    a.step3.view_fields().power_density_spin.set_value(1234.5);
    a.step3.on_review_toggled(true);
    a.go_to_step4();
    ASSERT_TRUE(a.state().step3_completed);
    a.step4.on_bolt_grade_selected(option::BoltGrade::a325);
    a.step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
    a.step4.on_review_toggled(true);
    a.go_to_step5();
    ASSERT_TRUE(a.state().step4_completed);
    a.step5.on_hardfacing_toggled(true);
    a.step5.on_rider_bars_toggled(true);
    a.step5.view_fields().upper_temp_spin.set_value(65.0);
    a.step5.view_fields().allowance_spin.set_value(12.5);
    a.step5.on_wear_review_toggled(true);
    a.step5.on_review_toggled(true);
    a.complete_step5();
    ASSERT_TRUE(a.state().step5.completed);
  }

  // Step 1's material factor a little higher, then forward again as far as Step 5.
  static void change_step1_and_walk_on(ScrewConveyorApp& a) {
    a.step1.view_fields().mf_selected_spin.set_value(
        a.step1.view_fields().mf_selected_spin.get_value() + 0.1);
    EXPECT_FALSE(a.state().step5.completed);
    a.step1.on_special_review_changed(true);
    a.go_to_step2();
    a.step2.on_review_toggled(true);
    a.go_to_step3();
    a.step3.on_review_toggled(true);
    a.go_to_step4();
    a.step4.on_review_toggled(true);
    a.go_to_step5();
    ASSERT_TRUE(a.step_tabs[4].enabled()) << a.step4.view_fields().summary.text();
  }
};

// Typed and not confirmed, then saved, exported, switched or walked on: the same as if
// Return had been pressed first, for every numeric field the completed design lets the
// engineer edit.
TEST_F(ScreenIsKeptTest, TypedValueIsConfirmedBeforeEveryAction) {
  std::set<std::string> steps;
  for (const SpinRef& ref : every_spin()) {
    fresh(completed());
    SpinField& probe = ref.get(*app);
    if (!probe.enabled()) continue;
    const std::string typed = other_text(probe);
    steps.insert(ref.name);
    for (const Action& action : actions()) {
      SCOPED_TRACE(std::string(ref.name) + " " + typed + " then " + action.name);
      // With Return.
      fresh(completed());
      SpinField& confirmed = ref.get(*app);
      confirmed.set_text_from_user(typed, typed.size());
      confirmed.validate_and_call();
      const std::string expected = action.run(*app, prompts, f);
      // Without.
      fresh(completed());
      SpinField& field = ref.get(*app);
      field.set_text_from_user(typed, typed.size());
      const std::string got = action.run(*app, prompts, f);
      EXPECT_FALSE(field.has_unconfirmed_text());
      EXPECT_EQ(got, expected);
    }
  }
  // Every step has fields the completed design leaves open.
  EXPECT_EQ(steps, (std::set<std::string>{"step1", "step2", "step3", "step4", "step5"}));
}

// The case the engineer met: 25 t/h typed over 20, Save design without Return.
TEST_F(ScreenIsKeptTest, TypedCapacityIsSaved) {
  fresh(completed());
  SpinField& capacity = app->step2.view_fields().required_capacity_spin;
  capacity.set_text_from_user("25", 2);
  const auto path = f.working() / "design.json";
  prompts.save_paths.push_back(path.string());
  ASSERT_TRUE(save_design(*app));
  const auto read = design_from_json(read_text(path));
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(read));
  EXPECT_DOUBLE_EQ(std::get<DesignDocument>(read).step2->internal_required_mass_kg_h, 25000.0);
  // The change reopened Step 2 as Return would have: the later tabs no longer show ✓.
  EXPECT_FALSE(app->state().step2_completed);
  EXPECT_FALSE(app->step_tabs[2].enabled());
}

// Text that is no number is refused at the action as at Return: the last value comes back
// with the usual message, and the action goes on with it.
TEST_F(ScreenIsKeptTest, UnreadableTypedTextComesBackBeforeTheAction) {
  fresh(completed());
  const DesignDocument before = capture_design(*app);
  SpinField& density = app->step3.view_fields().power_density_spin;
  const double before_density = app->state().step3.internal_power_density_kg_m3;
  density.set_text_from_user("12x", 3);
  app->header.unit_combo.set_text(app->tr("imperial"));
  app->on_unit_changed();
  EXPECT_NE(app->status.text().find("12x"), std::string::npos) << app->status.text();
  EXPECT_TRUE(app->state().step5.completed);  // nothing was changed
  EXPECT_EQ(capture_design(*app).step3, before.step3);
  // The language switch does the same.
  density.set_text_from_user("7y", 2);
  app->set_language("pt");
  EXPECT_EQ(density.text(), density.format_value(before_density / KG_M3_PER_LB_FT3));
  EXPECT_TRUE(app->state().step5.completed);
}

// A switch keeps what was typed, the unit switch converting it.
TEST_F(ScreenIsKeptTest, SwitchesKeepTypedPowerDensity) {
  fresh(completed());
  SpinField& density = app->step3.view_fields().power_density_spin;
  density.set_text_from_user("1234.5", 6);
  app->set_language("pt");
  EXPECT_EQ(density.text(), "1234.5");
  EXPECT_DOUBLE_EQ(app->state().step3.internal_power_density_kg_m3, 1234.5);
  app->header.unit_combo.set_text(app->tr("imperial"));
  app->on_unit_changed();
  EXPECT_EQ(density.text(), density.format_value(1234.5 / KG_M3_PER_LB_FT3));
}

// Walking forward again after Step 1 changed puts Steps 3 to 5 back to their
// recommendations; each step names what it put back, until the engineer changes it.
TEST_F(ScreenIsKeptTest, ResetChoicesAreNamed) {
  complete_with_own_choices();
  for (const TextField* notice :
       {&app->step2.view_fields().reset_notice, &app->step3.view_fields().reset_notice,
        &app->step4.view_fields().reset_notice, &app->step5.view_fields().reset_notice})
    EXPECT_EQ(notice->text(), "");  // the first walk put nothing back

  change_step1_and_walk_on(*app);
  EXPECT_FALSE(app->state().step5.completed);
  EXPECT_EQ(app->step2.view_fields().reset_notice.text(), "");
  EXPECT_EQ(app->step3.view_fields().reset_notice.text(),
            "An earlier step changed; put back to the recommendation: "
            "Power-calculation bulk density.");
  EXPECT_EQ(app->step4.view_fields().reset_notice.text(),
            "An earlier step changed; put back to the recommendation: Coupling-bolt grade; "
            "Coupling-shaft material.");
  EXPECT_EQ(app->step5.view_fields().reset_notice.text(),
            "An earlier step changed; put back to the recommendation: Upper operating "
            "temperature; Available movement allowance; Weld-on hardfacing; Rider bars.");
  EXPECT_EQ(app->step4.view_fields().reset_notice.tone(), Tone::warning);

  // In the other language with its own words.
  app->set_language("pt");
  EXPECT_EQ(app->step4.view_fields().reset_notice.text().rfind("Uma etapa anterior mudou", 0), 0u)
      << app->step4.view_fields().reset_notice.text();
  app->set_language("en");

  // Changing the step again ends its notice; the others stay.
  app->step4.on_bolt_grade_selected(option::BoltGrade::a325);
  EXPECT_EQ(app->step4.view_fields().reset_notice.text(), "");
  EXPECT_NE(app->step3.view_fields().reset_notice.text(), "");

  // Walking on once more with the recommendations untouched names nothing.
  change_step1_and_walk_on(*app);
  EXPECT_EQ(app->step3.view_fields().reset_notice.text(), "");
  EXPECT_EQ(app->step5.view_fields().reset_notice.text(), "");
}

// Opened from a document, the steps do not know what was recommended before: a reset that
// changes a value names it all the same.
TEST_F(ScreenIsKeptTest, ResetAfterOpeningADesignIsNamed) {
  complete_with_own_choices();
  const DesignDocument doc = capture_design(*app);
  auto other = f.make_app(&prompts);
  replay_design(*other, doc);
  ASSERT_TRUE(other->state().step5.completed);
  change_step1_and_walk_on(*other);
  EXPECT_NE(other->step4.view_fields().reset_notice.text().find("Coupling-bolt grade"),
            std::string::npos)
      << other->step4.view_fields().reset_notice.text();
}

// A manual material stays manual when a custom material of the same name was saved after
// the design.
TEST_F(ScreenIsKeptTest, ManualMaterialStaysManual) {
  fresh(completed());
  DesignDocument doc = capture_design(*app);
  doc.step1.from_table = false;
  doc.step1.manual_entry = true;
  doc.step1.code_note = true;
  doc.step1.user_modified = true;
  doc.step1.material_name = "Site powder";
  replay_design(*app, doc);
  const std::string report = app->build_report_text();
  ASSERT_EQ(app->find_material("Site powder"), nullptr);

  app->save_custom_material();
  ASSERT_NE(app->find_material("Site powder"), nullptr);
  replay_design(*app, doc);
  EXPECT_EQ(app->build_report_text(), report);
  EXPECT_EQ(capture_design(*app), doc);
}

// A document that leaves the speed class empty is opened as the same document with the
// class Step 1 gives it: the option lists are drawn after Step 1 has arrived.
TEST_F(ScreenIsKeptTest, EmptySpeedClassOpensLikeTheSynchronisedOne) {
  fresh(completed());
  DesignDocument doc = capture_design(*app);
  doc.step1.trough_code = option::Trough::custom;
  doc.step1.trough_percent = 20.0;
  doc.step2->flight_code = option::Flight::cut_folded;
  DesignDocument with_class = doc;
  doc.step2->speed_class_code = std::nullopt;
  with_class.step2->speed_class_code = option::SpeedClass::c30B;

  replay_design(*app, with_class);
  const std::string expected = screens_of(*app) + app->build_report_text();
  EXPECT_EQ(app->state().step2.flight_code, option::Flight::cut_folded);
  replay_design(*app, doc);
  EXPECT_EQ(app->state().step2.flight_code, option::Flight::cut_folded);
  EXPECT_EQ(screens_of(*app) + app->build_report_text(), expected);
}

// An option the opened design cannot keep is named: member, what was asked, what is used.
TEST_F(ScreenIsKeptTest, ReplacedOptionsAreNamed) {
  fresh(completed());
  const DesignDocument saved = capture_design(*app);
  EXPECT_TRUE(replaced_options(saved, saved).empty());

  DesignDocument used = saved;
  used.step2->flight_code = option::Flight::standard;
  DesignDocument written = saved;
  written.step2->flight_code = option::Flight::cut_folded;
  written.step2->speed_class_code = std::nullopt;  // asks for nothing
  const std::vector<ReplacedOption> replaced = replaced_options(written, used);
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0].member, "step2.flight");
  EXPECT_EQ(replaced[0].written, "cut_folded");
  EXPECT_EQ(replaced[0].used, "standard");
  EXPECT_EQ(replaced_options_text("en", replaced),
            "Not offered for this design and replaced: " +
                option_display("en", FLIGHT_OPTIONS, "cut_folded") + " → " +
                option_display("en", FLIGHT_OPTIONS, "standard") + ".");
}

// Opening such a document in the program says so in the status bar.
TEST_F(ScreenIsKeptTest, OpeningSaysWhatWasReplaced) {
  fresh(completed());
  DesignDocument doc = capture_design(*app);
  // Cut-and-folded flights are not rated at a 15 % loading.
  doc.step1.trough_code = option::Trough::c15;
  doc.step1.trough_percent = 15.0;
  doc.step2->speed_class_code = option::SpeedClass::c15;
  doc.step2->flight_code = option::Flight::cut_folded;
  const auto path = f.working() / "hand_written.json";
  write_bytes(path, design_to_json(doc));
  prompts.open_paths.push_back(path.string());
  ASSERT_TRUE(open_design(*app));
  EXPECT_EQ(app->state().step2.flight_code, option::Flight::standard);
  EXPECT_NE(app->status.text().find(option_display("en", FLIGHT_OPTIONS, "cut_folded")),
            std::string::npos)
      << app->status.text();
  EXPECT_EQ(app->status.tone(), Tone::warning);
}

}  // namespace
}  // namespace orvan::test
