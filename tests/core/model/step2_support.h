#pragma once

// A model app brought to Step 2 with the worked-example material: the "Sand" record
// with its design density set to 800 kg/m³ and trough class 30A (30 %).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model_test_support.h"

namespace orvan::test {

class Step2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({sand()});
    app = f.make_app(&prompts);
  }

  Step2Model& step2() { return app->step2; }
  Step2Screen& s2() { return app->step2.view_fields(); }
  DesignState& st() { return app->state(); }

  // Completes Step 1 with Sand; `density` and `trough` change the record's values.
  void complete_step1(double density = 800.0, option::Trough trough = option::Trough::c30A) {
    app->step1.view_fields().material_combo.set_text("Sand");
    app->step1.load_selected_material();
    app->step1.view_fields().density_design_spin.set_value(density);
    app->step1.on_trough_selected(trough);
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
    ASSERT_TRUE(app->step_tabs[1].enabled());
  }
  // The metric worked example: 10 t/h, 10 m, factor 1.0, on the level.
  void enter_duty(double t_h = 10.0, double length_m = 10.0) {
    s2().required_capacity_spin.set_value(t_h);
    s2().conveyor_length_spin.set_value(length_m);
  }
  void choose_units(const std::string& key) {
    app->header.unit_combo.set_text(app->tr(key));
    app->on_unit_changed();
  }
  std::string status(const std::string& key) {
    const StatusField* t = s2().validation_status(key);
    return t ? shown(*app, *t) : "(no row " + key + ")";
  }
  std::optional<Tone> tone(const std::string& key) {
    const StatusField* t = s2().validation_status(key);
    return t ? std::optional<Tone>(tone_of(t->status())) : std::nullopt;
  }
  // Table row of a diameter, nullptr when it is not listed.
  const ListRow* row_of(int diameter_in) {
    const auto& c = st().step2_candidates;
    for (std::size_t i = 0; i < c.size(); ++i)
      if (c[i].diameter_in == diameter_in) return &s2().candidates.rows().at(i);
    return nullptr;
  }
  std::size_t index_of(int diameter_in) {
    const auto& c = st().step2_candidates;
    for (std::size_t i = 0; i < c.size(); ++i)
      if (c[i].diameter_in == diameter_in) return i;
    return c.size();
  }
  std::string complete_text() { return "✓ " + app->tr("complete"); }
  std::string required_text() { return "● " + app->tr("required"); }
  std::string recommended_text() { return "● " + app->tr("recommended"); }

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

}  // namespace orvan::test
