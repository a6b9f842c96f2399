// Each numeric input is described once: the field shows those bounds in each unit system,
// and a design document keeps every value its field allows and refuses one beyond it.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "design_support.h"

namespace orvan::test {
namespace {

using Json = nlohmann::ordered_json;

// Holds the numeric inputs to their described bounds from two sides, the design document and the
// form's fields. The document tests drive the form to a finished design, capture it as JSON,
// change members in a copy and read that back, so the answer turns on the changed members. The
// field test switches the unit system and compares each listed spin field with what its input says
// it should show. The pairs the first test walks come from the STEP lists, so an input added to
// one is covered at once.
struct DescribedNumber {
  // Names the step's object in the document, and starts the name a range error gives.
  const char* step;
  // Compared by address with inputs such as &step2_input::diameter, so it must point at the input
  // itself, not at a copy.
  const InputNumber* input;
};

std::vector<DescribedNumber> every_described_number() {
  std::vector<DescribedNumber> out;
  for (const InputNumber* n : STEP1_NUMBERS) out.push_back({"step1", n});
  for (const InputNumber* n : STEP2_NUMBERS) out.push_back({"step2", n});
  for (const InputNumber* n : STEP3_NUMBERS) out.push_back({"step3", n});
  for (const InputNumber* n : STEP4_NUMBERS) out.push_back({"step4", n});
  for (const InputNumber* n : STEP5_NUMBERS) out.push_back({"step5", n});
  return out;
}

TEST_F(DesignTest, DocumentKeepsEveryValueItsFieldAllowsAndNoOther) {
  drive({.manual_choices = true, .last_step = 6});
  // A fatal failure inside drive only returns from drive; without this line the test would go on
  // with an unfinished design.
  ASSERT_FALSE(HasFatalFailure());
  const Json complete = Json::parse(design_to_json(capture_design(*app)));
  for (const auto& [step, input] : every_described_number()) {
    SCOPED_TRACE(fmt::format("{}.{}", step, input->member));
    const std::string member(input->member);
    const bool whole = input->unit == UnitKind::count;
    // The document is const, and operator[] on a const object is undefined for a missing member.
    ASSERT_TRUE(complete[step].contains(member));
    for (const double bound : {input->stored_min(), input->stored_max()}) {
      // A diameter must also be a standard one; 0 stands for none chosen.
      if (input == &step2_input::diameter && bound != 0) continue;
      Json j = complete;
      // A count must be written without a point: as a double, 1 would be dumped as 1.0, which the
      // reader refuses for its type before its range matters.
      if (whole)
        j[step][member] = static_cast<int>(bound);
      else
        j[step][member] = bound;
      const DesignReadResult read = design_from_json(j.dump());
      ASSERT_TRUE(std::holds_alternative<DesignDocument>(read)) << std::get<DesignError>(read).name;
      // Compares after writing the document again, so a bound that was taken but rounded or
      // clamped on the way would show.
      EXPECT_EQ(Json::parse(design_to_json(std::get<DesignDocument>(read)))[step][member],
                j[step][member]);
    }
    // The design's capacity basis is the mass: its volume is worked out from the mass and
    // the density, and any flow is taken (see the test below).
    if (input == &step2_input::required_volume) continue;
    // The diameter is tried here too: the loop above passed over its nonzero bounds only.
    const double span = input->stored_max() - input->stored_min();
    for (const double beyond :
         {input->stored_min() - span / 1000, input->stored_max() + span / 1000}) {
      Json j = complete;
      // The cast drops the fraction, so one is added or taken off first. For a range of 1 to 3,
      // 3.002 alone would become 3, still allowed; with the step it becomes 4, and 0.998 becomes
      // 0.
      if (whole)
        j[step][member] = static_cast<int>(beyond + (beyond > input->stored_max() ? 1 : -1));
      else
        j[step][member] = beyond;
      const DesignReadResult read = design_from_json(j.dump());
      ASSERT_TRUE(std::holds_alternative<DesignError>(read));
      EXPECT_EQ(std::get<DesignError>(read).key, "design_error_range");
      EXPECT_TRUE(
          std::get<DesignError>(read).name.starts_with(std::string(step) + "." + member + " = "));
    }
  }
}

// The capacity that is not the basis follows from the other and the density: a mass at
// its field's maximum of a light material gives a volume far beyond the volume field's.
TEST_F(DesignTest, WorkedOutCapacityIsTakenAtAnySize) {
  drive({.manual_choices = true, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  Json j = Json::parse(design_to_json(capture_design(*app)));
  // The two readings that follow mean something only while the mass is the basis.
  ASSERT_EQ(j["step2"]["capacity_basis"], "mass");
  j["step2"]["required_volume_m3_h"] = 2.2e8;
  EXPECT_TRUE(std::holds_alternative<DesignDocument>(design_from_json(j.dump())));
  // A worked-out volume has no upper limit here, yet a negative one is still refused.
  j["step2"]["required_volume_m3_h"] = -1.0;
  EXPECT_TRUE(std::holds_alternative<DesignError>(design_from_json(j.dump())));
  j["step2"]["capacity_basis"] = "volume";
  // The 2.2e8 taken above is refused once the volume is the basis.
  j["step2"]["required_volume_m3_h"] = 2.2e8;
  EXPECT_TRUE(std::holds_alternative<DesignError>(design_from_json(j.dump())));
}

TEST_F(DesignTest, FieldsShowTheirDescribedBoundsInEachUnitSystem) {
  for (const char* units : {"imperial", "metric"}) {
    SCOPED_TRACE(units);
    // The combo is set by its translated text, and on_unit_changed runs before any field is
    // compared.
    app->header.unit_combo.set_text(app->tr(units));
    app->on_unit_changed();
    const bool imperial = std::string_view(units) == "imperial";
    // Paired by hand, so a new field needs its own row. The capacity field stands twice and passes
    // only if mass and volume show the same bounds.
    const std::pair<const SpinField*, const InputNumber*> fields[] = {
        {&app->step1.view_fields().particle_spin, &step1_input::particle_mm},
        {&app->step1.view_fields().density_min_spin, &step1_input::density_min},
        {&app->step1.view_fields().density_max_spin, &step1_input::density_max},
        {&app->step1.view_fields().density_design_spin, &step1_input::density_design},
        {&app->step1.view_fields().angle_repose_spin, &step1_input::angle_repose},
        {&app->step1.view_fields().trough_percent_spin, &step1_input::trough_percent},
        {&app->step1.view_fields().mf_selected_spin, &step1_input::material_factor},
        {&app->step2.view_fields().required_capacity_spin, &step2_input::required_mass},
        {&app->step2.view_fields().required_capacity_spin, &step2_input::required_volume},
        {&app->step2.view_fields().design_factor_spin, &step2_input::design_factor},
        {&app->step2.view_fields().conveyor_length_spin, &step2_input::length},
        {&app->step2.view_fields().inclination_spin, &step2_input::inclination},
        {&app->step2.view_fields().tip_clearance_spin, &step2_input::tip_clearance},
        {&app->step2.view_fields().pitch_ratio_spin, &step2_input::pitch_ratio},
        {&app->step2.view_fields().user_rpm_limit_spin, &step2_input::user_rpm_limit},
        {&app->step2.view_fields().operating_rpm_spin, &step2_input::operating_rpm},
        {&app->step3.view_fields().power_density_spin, &step3_input::power_density},
        {&app->step3.view_fields().manual_efficiency_spin, &step3_input::manual_efficiency},
        {&app->step3.view_fields().motor_power_spin, &step3_input::motor},
        {&app->step4.view_fields().bolt_count_spin, &step4_input::bolt_count},
        {&app->step4.view_fields().section_count_spin, &step4_input::section_count},
        {&app->step5.view_fields().span_spin, &step5_input::span},
        {&app->step5.view_fields().weight_spin, &step5_input::screw_weight},
        {&app->step5.view_fields().modulus_spin, &step5_input::elastic_modulus},
        {&app->step5.view_fields().lower_temp_spin, &step5_input::lower_temp},
        {&app->step5.view_fields().upper_temp_spin, &step5_input::upper_temp},
        {&app->step5.view_fields().allowance_spin, &step5_input::expansion_allowance},
    };
    for (const auto& [spin, input] : fields) {
      SCOPED_TRACE(std::string(input->member));
      const NumberBounds& shown = input->shown(imperial);
      EXPECT_EQ(spin->from(), shown.min);
      EXPECT_EQ(spin->to(), shown.max);
      EXPECT_EQ(spin->decimals(), shown.decimals);
    }
  }
}

}  // namespace
}  // namespace orvan::test
