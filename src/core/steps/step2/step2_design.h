#pragma once

// Step 2's inputs: every input of the size-and-speed step, as the running model holds them
// and as a design document stores them (SI values; options by their codes once written
// out), and the description of each numeric input.

#include <array>
#include <optional>
#include <string>

#include "core/base/input_number.h"
#include "core/i18n/options.h"

namespace orvan {

namespace step2_input {
// One capacity field shows either basis: the same bounds, stored per basis.
inline constexpr InputNumber required_mass{"required_mass_kg_h", UnitKind::mass_flow, 0, 1.0e8, 2};
inline constexpr InputNumber required_volume{"required_volume_m3_h", UnitKind::volume_flow, 0,
                                             1.0e8, 2};
inline constexpr InputNumber design_factor{"design_factor", UnitKind::none, 0.01, 10.0, 3};
inline constexpr InputNumber length{"length_m", UnitKind::length, 0, 10000, 2};
inline constexpr InputNumber inclination{"inclination_deg", UnitKind::angle, 0, 45, 2};
inline constexpr InputNumber tip_clearance{"tip_clearance_mm", UnitKind::clearance, 0, 1000, 2};
inline constexpr InputNumber pitch_ratio{"pitch_ratio", UnitKind::none, 0.1, 3.0, 3};
inline constexpr InputNumber paddles{"paddles", UnitKind::count, 0, 4, 0};
inline constexpr InputNumber user_rpm_limit{"user_rpm_limit", UnitKind::speed, 0, 10000, 1};
// Any whole number a document may name; only the standard diameters are taken.
inline constexpr InputNumber diameter{"diameter_in", UnitKind::count, 0, 1000, 0};
inline constexpr InputNumber operating_rpm{"operating_rpm", UnitKind::speed, 0, 10000, 1};
}  // namespace step2_input

inline constexpr std::array STEP2_NUMBERS{
    &step2_input::required_mass, &step2_input::required_volume, &step2_input::design_factor,
    &step2_input::length,        &step2_input::inclination,     &step2_input::tip_clearance,
    &step2_input::pitch_ratio,   &step2_input::paddles,         &step2_input::user_rpm_limit,
    &step2_input::diameter,      &step2_input::operating_rpm};

struct DesignStep2 {
  option::ConveyorType conveyor_type_code = option::ConveyorType::shafted;
  option::CapacityBasis capacity_basis_code = option::CapacityBasis::mass;
  double internal_required_mass_kg_h = 0.0;
  double internal_required_volume_m3_h = 0.0;
  double design_factor = 1.0;
  double internal_conveyor_length_m = 0.0;
  double inclination_deg = 0.0;
  double internal_tip_clearance_mm = 0.0;
  option::Housing housing_code = option::Housing::u;
  option::Pitch pitch_code = option::Pitch::standard;
  double pitch_ratio = 1.0;
  option::Flight flight_code = option::Flight::standard;
  int paddle_count = 0;
  // Unset until Step 2 first takes over Step 1's trough category.
  std::optional<option::SpeedClass> speed_class_code;
  double user_rpm_limit = 0.0;  // 0: none
  option::SelectionMode selection_mode_code = option::SelectionMode::automatic;
  int selected_diameter_in = 0;  // the diameter chosen by hand
  double operating_rpm = 0.0;
  bool incline_close_review = false;
  bool incline_hanger_review = false;
  bool incline_buildup_review = false;
  bool incline_manufacturer_review = false;
  bool review = false;
  bool operator==(const DesignStep2&) const = default;
};

}  // namespace orvan
