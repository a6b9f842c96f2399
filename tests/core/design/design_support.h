#pragma once

// Designs driven through the model as a user drives them, for the design-document tests.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../model/model_test_support.h"
#include "core/design/design_file.h"
#include "core/design/design_json.h"
#include "core/design/design_session.h"
#include "core/i18n/options.h"

namespace orvan::test {

inline const std::filesystem::path DESIGN_DATA =
    std::filesystem::path(ORVAN_SOURCE_DIR) / "tests/core/design/data";

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Portland cement: special codes, so the explanations appear in the report.
inline Mat cement() {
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

// How far a test design goes, and which manual choices it makes on the way.
struct DesignPlan {
  const char* language = "en";
  const char* units = "metric";
  const char* material = "Cement, Portland";
  double capacity = 20.0;       // in the capacity unit shown
  double length = 10.0;         // m or ft
  bool manual_choices = false;  // manual diameter, speed, motor, drives, bolts, wear boxes
  int last_step = 5;            // the step whose review is ticked last (1: none; 6: completed)
};

class DesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({sand(), cement()});
    app = f.make_app(&prompts);
  }

  // Drives `plan` through the handlers, the forward buttons included.
  void drive(const DesignPlan& plan) {
    ScrewConveyorApp& a = *app;
    a.set_language(plan.language);
    a.header.unit_combo.set_text(a.tr(plan.units));
    a.on_unit_changed();
    a.step1.view_fields().material_combo.set_text(plan.material);
    a.step1.load_selected_material();
    if (plan.last_step == 1) return;
    a.step1.on_special_review_changed(true);
    a.go_to_step2();
    ASSERT_TRUE(a.state().step1_completed);

    a.step2.view_fields().required_capacity_spin.set_value(plan.capacity);
    a.step2.view_fields().conveyor_length_spin.set_value(plan.length);
    if (plan.manual_choices) {
      // The smallest passing diameter picked in the table by hand, run a little faster
      // (half way to its allowed maximum).
      const auto& c = a.state().step2_candidates;
      std::size_t row = 0;
      while (row < c.size() && !c[row].passes) ++row;
      a.step2.use_candidate_from_tree(row);
      const double rpm = a.step2.operating_speed_rpm();
      a.step2.view_fields().operating_rpm_spin.set_value(rpm +
                                                         (c.at(row).allowable_max_rpm - rpm) / 2);
    }
    if (plan.last_step == 2) return;
    a.step2.on_review_toggled(true);
    a.go_to_step3();
    ASSERT_TRUE(a.state().step2_completed) << a.step2.view_fields().summary.text();

    if (plan.manual_choices) {
      for (const char* drive : {"helical_double", "chain_oil"}) {
        a.step3.on_drive_mechanism_selected(*from_code<option::Drive>(drive));
        a.step3.add_drive_mechanism();
      }
      a.step3.on_bearing_selected(option::Bearing::bronze);
      a.step3.on_motor_mode_selected(option::MotorMode::manual);
      // A rating up in metric; the imperial design's coupling has no room for one.
      if (a.state().unit_system == "metric") a.step3.step_standard_motor(+1);
    }
    if (plan.last_step == 3) return;
    a.step3.on_review_toggled(true);
    a.go_to_step4();
    ASSERT_TRUE(a.state().step3_completed) << a.step3.view_fields().summary.text();

    if (plan.manual_choices) {
      a.step4.on_bolt_grade_selected(option::BoltGrade::a325);
      a.step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
    }
    if (plan.last_step == 4) return;
    a.step4.on_review_toggled(true);
    a.go_to_step5();
    ASSERT_TRUE(a.state().step4_completed) << a.step4.view_fields().summary.text();

    if (plan.manual_choices) {
      a.step5.on_hardfacing_toggled(true);
      a.step5.on_rider_bars_toggled(true);
      const bool metric = a.state().unit_system == "metric";
      a.step5.view_fields().upper_temp_spin.set_value(metric ? 65.0 : 150.0);
      a.step5.view_fields().allowance_spin.set_value(metric ? 12.5 : 0.5);
      a.step5.on_seal_selected(option::Seal::felt);
    }
    a.step5.on_wear_review_toggled(true);
    a.step5.on_review_toggled(true);
    if (plan.last_step < 6) return;
    a.complete_step5();
    std::string rows;
    for (const ValidationRow& r : a.step5.view_fields().validation_rows)
      rows += r.key + " " + shown(a, r.status) + "\n";
    ASSERT_TRUE(a.state().step5.completed) << rows;
  }

  // Everything a screen shows that a design decides, step by step.
  static std::string screens_of(ScrewConveyorApp& a) {
    std::string out = "tab " + std::to_string(a.selected_tab()) + "\n";
    for (const TabField& t : a.step_tabs)
      out += t.caption() + (t.enabled() ? " open\n" : " locked\n");
    auto rows = [&out, &a](const char* step, const std::vector<ValidationRow>& rows) {
      for (const ValidationRow& r : rows)
        out += std::string(step) + " " + r.key + " " + shown(a, r.status) + "\n";
    };
    rows("1", a.step1.view_fields().validation_rows);
    rows("2", a.step2.view_fields().validation_rows);
    rows("3", a.step3.view_fields().validation_rows);
    rows("4", a.step4.view_fields().validation_rows);
    rows("5", a.step5.view_fields().validation_rows);
    for (const TextField* t :
         {&a.step1.view_fields().summary, &a.step2.view_fields().summary,
          &a.step3.view_fields().summary, &a.step4.view_fields().summary,
          &a.step5.view_fields().summary, &a.step3.view_fields().required_power,
          &a.step4.view_fields().utilization, &a.step5.view_fields().deflection})
      out += t->text() + "\n";
    for (const SpinField* s : a.step2.view_fields().spins()) out += s->text() + " ";
    out += a.step2.view_fields().diameter_combo.text() + " " +
           a.step3.view_fields().motor_power_spin.text() + "\n";
    for (const ListRow& r : a.step2.view_fields().candidates.rows())
      out += r.cells.at(0) + (r.tone == Tone::success ? "pass " : "fail ");
    for (const ListRow& r : a.step3.view_fields().drive_list.rows()) out += r.cells.at(0) + " ";
    return out;
  }

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

}  // namespace orvan::test
