/*
 * Drives an application through sequences of user actions, written down or drawn at random, and
 * checks after the actions it carries out that the design can be saved and reopened without loss.
 * Tables tie control names to fields and handlers; `perform` looks names up in them and
 * `random_action` draws from them. The constructor captures a set of start designs, and `open`
 * replays one at the beginning of a run, so that a sequence can be repeated from the same state. A
 * second application, the checker, reopens the saved design and must give the same report and the
 * same file. `shrink` repeats shortened runs of a failing sequence to make it easier to read.
 */
#include "action_driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/design/design_json.h"
#include "core/i18n/options.h"
#include "core/steps/step2/step2_tables.h"

namespace orvan::test {

namespace {

// ---- the controls of the five steps, by the names the action lines use ----

struct SpinControl {
  // The key an action line uses as its target, such as "step2.inclination_spin". Written sequences
  // refer to it, so renaming a control makes their lines impossible to perform.
  const char* name;
  int step;
  // Takes the application as an argument, so the table holds no pointer into a particular one. The
  // reference is mutable because numbers are typed into the field itself, whereas combo and check
  // boxes are changed through handlers.
  SpinField& (*field)(ScrewConveyorApp&);
};

// ORVAN_SPIN(2, inclination_spin) yields the name "step2.inclination_spin", the step 2 and a
// function returning a.step2.view_fields().inclination_spin. The lambda must stay without
// captures, or it no longer converts to a plain function pointer.
#define ORVAN_SPIN(step_number, member)                                                   \
  SpinControl {                                                                           \
    "step" #step_number "." #member, step_number, [](ScrewConveyorApp& a) -> SpinField& { \
      return a.step##step_number.view_fields().member;                                    \
    }                                                                                     \
  }

// Built once, at the first call. `random_action` draws by position, so adding or moving an entry
// changes what a given seed produces; written action lines go by name and are not affected.
const std::vector<SpinControl>& spin_controls() {
  static const std::vector<SpinControl> controls = {
      ORVAN_SPIN(1, particle_spin),          ORVAN_SPIN(1, density_min_spin),
      ORVAN_SPIN(1, density_max_spin),       ORVAN_SPIN(1, density_design_spin),
      ORVAN_SPIN(1, angle_repose_spin),      ORVAN_SPIN(1, trough_percent_spin),
      ORVAN_SPIN(1, mf_selected_spin),       ORVAN_SPIN(2, required_capacity_spin),
      ORVAN_SPIN(2, design_factor_spin),     ORVAN_SPIN(2, conveyor_length_spin),
      ORVAN_SPIN(2, inclination_spin),       ORVAN_SPIN(2, tip_clearance_spin),
      ORVAN_SPIN(2, pitch_ratio_spin),       ORVAN_SPIN(2, user_rpm_limit_spin),
      ORVAN_SPIN(2, operating_rpm_spin),     ORVAN_SPIN(3, power_density_spin),
      ORVAN_SPIN(3, manual_efficiency_spin), ORVAN_SPIN(3, motor_power_spin),
      ORVAN_SPIN(4, bolt_count_spin),        ORVAN_SPIN(4, section_count_spin),
      ORVAN_SPIN(5, span_spin),              ORVAN_SPIN(5, weight_spin),
      ORVAN_SPIN(5, modulus_spin),           ORVAN_SPIN(5, lower_temp_spin),
      ORVAN_SPIN(5, upper_temp_spin),        ORVAN_SPIN(5, allowance_spin),
  };
  return controls;
}

// A combo box: its field, and what picking a row of it does (as the window binds it).
struct ComboControl {
  const char* name;
  int step;
  const ComboField& (*field)(ScrewConveyorApp&);
  // Gets the row and not its text, so an action line means the same in both languages.
  void (*pick)(ScrewConveyorApp&, std::size_t row);
};

// Turns the row into the option at that position and hands it to the handler; a row without an
// option does nothing.
template <OptionEnum E>
void pick_option(std::size_t row, ScrewConveyorApp& a, void (*handler)(ScrewConveyorApp&, E)) {
  if (const std::optional<E> picked = option_at<E>(row)) handler(a, *picked);
}

// The inner lambda has its own parameter `b` because it may not capture `a` and still convert to
// the handler's function pointer. The enum is named explicitly for the same reason: the compiler
// could not deduce E from a lambda.
#define ORVAN_OPTION_COMBO(step_number, member, Enum, handler)                              \
  ComboControl {                                                                            \
    "step" #step_number "." #member, step_number,                                           \
        [](ScrewConveyorApp& a) -> const ComboField& {                                      \
          return a.step##step_number.screen().member;                                       \
        },                                                                                  \
        [](ScrewConveyorApp& a, std::size_t row) {                                          \
          pick_option<option::Enum>(row, a, [](ScrewConveyorApp& b, option::Enum value) {   \
            b.step##step_number.handler(value);                                             \
          });                                                                               \
        }                                                                                   \
  }

const std::vector<ComboControl>& combo_controls() {
  // The entries written out by hand are those whose rows are not simply the options of an enum:
  // two lists offered by their step, a plain number and the standard diameters.
  static const std::vector<ComboControl> controls = {
      ORVAN_OPTION_COMBO(1, particle_mode_combo, ParticleMode, on_particle_mode_selected),
      ORVAN_OPTION_COMBO(1, lump_behavior_combo, LumpBehavior, on_lump_behavior_selected),
      ORVAN_OPTION_COMBO(1, lump_class_combo, LumpClass, on_lump_class_selected),
      ORVAN_OPTION_COMBO(1, density_source_combo, DensitySource, on_density_source_selected),
      ORVAN_OPTION_COMBO(1, flow_combo, Flow, on_flow_selected),
      ORVAN_OPTION_COMBO(1, abrasion_combo, Abrasion, on_abrasion_selected),
      ORVAN_OPTION_COMBO(1, corrosion_combo, Corrosion, on_corrosion_selected),
      ORVAN_OPTION_COMBO(1, trough_combo, Trough, on_trough_selected),
      ORVAN_OPTION_COMBO(1, mf_source_combo, MfSource, on_mf_source_selected),
      ORVAN_OPTION_COMBO(2, conveyor_type_combo, ConveyorType, on_conveyor_type_selected),
      ORVAN_OPTION_COMBO(2, capacity_basis_combo, CapacityBasis, on_capacity_basis_selected),
      ORVAN_OPTION_COMBO(2, housing_combo, Housing, on_housing_selected),
      ORVAN_OPTION_COMBO(2, pitch_combo, Pitch, on_pitch_selected),
      {"step2.flight_combo", 2,
       [](ScrewConveyorApp& a) -> const ComboField& { return a.step2.screen().flight_combo; },
       [](ScrewConveyorApp& a, std::size_t row) {
         // The row is looked up in the list offered at the moment of the pick, not in the whole
         // enum, and ignored when it lies past the end.
         const std::vector<option::Flight>& offered = a.step2.offered_flights();
         if (row < offered.size()) a.step2.on_flight_selected(offered[row]);
       }},
      {"step2.paddles_combo", 2,
       [](ScrewConveyorApp& a) -> const ComboField& { return a.step2.screen().paddles_combo; },
       [](ScrewConveyorApp& a, std::size_t row) {
         // The row number itself is the value passed on: row 2 selects 2.
         a.step2.on_paddles_selected(static_cast<int>(row));
       }},
      ORVAN_OPTION_COMBO(2, speed_class_combo, SpeedClass, on_speed_class_selected),
      ORVAN_OPTION_COMBO(2, selection_mode_combo, SelectionMode, on_selection_mode_selected),
      {"step2.diameter_combo", 2,
       [](ScrewConveyorApp& a) -> const ComboField& { return a.step2.screen().diameter_combo; },
       [](ScrewConveyorApp& a, std::size_t row) {
         // The bound is checked before indexing, so a row beyond the table of standard diameters
         // is ignored.
         if (row < STANDARD_DIAMETERS_IN.size())
           a.step2.on_diameter_selected(STANDARD_DIAMETERS_IN[row]);
       }},
      ORVAN_OPTION_COMBO(3, bearing_combo, Bearing, on_bearing_selected),
      ORVAN_OPTION_COMBO(3, efficiency_mode_combo, EfficiencyMode, on_efficiency_mode_selected),
      ORVAN_OPTION_COMBO(3, drive_combo, Drive, on_drive_mechanism_selected),
      ORVAN_OPTION_COMBO(3, motor_mode_combo, MotorMode, on_motor_mode_selected),
      ORVAN_OPTION_COMBO(4, joint_combo, Joint, on_joint_selected),
      ORVAN_OPTION_COMBO(4, bolt_grade_combo, BoltGrade, on_bolt_grade_selected),
      ORVAN_OPTION_COMBO(4, removable_key_combo, YesNo, on_removable_key_selected),
      ORVAN_OPTION_COMBO(4, shaft_material_combo, ShaftMaterial, on_shaft_material_selected),
      ORVAN_OPTION_COMBO(5, series_combo, ComponentSeries, on_component_series_selected),
      {"step5.construction_combo", 5,
       [](ScrewConveyorApp& a) -> const ComboField& { return a.step5.screen().construction_combo; },
       [](ScrewConveyorApp& a, std::size_t row) {
         // As with the flights, the position counts within the constructions offered now, so the
         // same row can stand for another construction later.
         const std::vector<option::ScrewConstruction>& offered = a.step5.offered_constructions();
         if (row < offered.size()) a.step5.on_screw_construction_selected(offered[row]);
       }},
      ORVAN_OPTION_COMBO(5, deflection_mode_combo, DeflectionMode, on_deflection_mode_selected),
      ORVAN_OPTION_COMBO(5, screw_material_combo, ExpansionMaterial, on_screw_material_selected),
      ORVAN_OPTION_COMBO(5, trough_material_combo, ExpansionMaterial,
                         on_trough_material_selected),
      ORVAN_OPTION_COMBO(5, fixed_end_combo, FixedEnd, on_fixed_end_selected),
      ORVAN_OPTION_COMBO(5, enclosure_combo, Enclosure, on_enclosure_selected),
      ORVAN_OPTION_COMBO(5, seal_combo, Seal, on_seal_selected),
  };
  return controls;
}

// A check box: its field and its handler, which gets the new state.
struct CheckControl {
  const char* name;
  int step;
  const CheckField& (*field)(ScrewConveyorApp&);
  void (*toggle)(ScrewConveyorApp&, bool checked);
};

// `call` is pasted into the lambda as text and has to use the name `checked` for the new state.
// Its inner commas do no harm, because they stand within the parentheses of the call.
#define ORVAN_CHECK(step_number, member, call)                                          \
  CheckControl {                                                                        \
    "step" #step_number "." #member, step_number,                                       \
        [](ScrewConveyorApp& a) -> const CheckField& {                                  \
          return a.step##step_number.screen().member;                                   \
        },                                                                              \
        [](ScrewConveyorApp& a, bool checked) { a.step##step_number.call; }             \
  }

const std::vector<CheckControl>& check_controls() {
  // The four incline boxes share one handler and are told apart by the InclineReview value. Steps
  // 2 to 5 each have a `review_check`, which the step prefix keeps apart.
  static const std::vector<CheckControl> controls = {
      ORVAN_CHECK(1, contains_lumps_check, on_contains_lumps_changed(checked)),
      ORVAN_CHECK(1, special_review_check, on_special_review_changed(checked)),
      ORVAN_CHECK(2, incline_close_review,
                  on_incline_review_toggled(InclineReview::close_clearance, checked)),
      ORVAN_CHECK(2, incline_hanger_review,
                  on_incline_review_toggled(InclineReview::hanger, checked)),
      ORVAN_CHECK(2, incline_buildup_review,
                  on_incline_review_toggled(InclineReview::buildup, checked)),
      ORVAN_CHECK(2, incline_manufacturer_review,
                  on_incline_review_toggled(InclineReview::manufacturer, checked)),
      ORVAN_CHECK(2, review_check, on_review_toggled(checked)),
      ORVAN_CHECK(3, review_check, on_review_toggled(checked)),
      ORVAN_CHECK(4, review_check, on_review_toggled(checked)),
      ORVAN_CHECK(5, hardfacing_check, on_hardfacing_toggled(checked)),
      ORVAN_CHECK(5, liner_check, on_liner_toggled(checked)),
      ORVAN_CHECK(5, wide_clearance_check, on_wide_clearance_toggled(checked)),
      ORVAN_CHECK(5, rider_bars_check, on_rider_bars_toggled(checked)),
      ORVAN_CHECK(5, wear_review_check, on_wear_review_toggled(checked)),
      ORVAN_CHECK(5, review_check, on_review_toggled(checked)),
  };
  return controls;
}

// A push button: its field when the model keeps its enabled state (none: always enabled
// while its tab is open) and what a click does.
struct ButtonControl {
  const char* name;
  int step;
  const ButtonField* (*field)(ScrewConveyorApp&);
  void (*press)(ScrewConveyorApp&);
};

const std::vector<ButtonControl>& button_controls() {
  // The forward buttons and the recalculations go to the application, the drive list buttons to
  // step 3. The recalculate buttons of steps 4 and 5 return a null field, so for them an open tab
  // is the whole condition.
  static const std::vector<ButtonControl> controls = {
      {"step1.next", 1, [](ScrewConveyorApp& a) { return &a.step1.screen().next_button; },
       [](ScrewConveyorApp& a) { a.go_to_step2(); }},
      {"step2.recalculate", 2,
       [](ScrewConveyorApp& a) { return &a.step2.screen().recalculate_button; },
       [](ScrewConveyorApp& a) { a.on_recalculate_requested(2); }},
      {"step2.next", 2, [](ScrewConveyorApp& a) { return &a.step2.screen().next_button; },
       [](ScrewConveyorApp& a) { a.go_to_step3(); }},
      {"step3.add_mechanism", 3,
       [](ScrewConveyorApp& a) { return &a.step3.screen().add_mechanism_button; },
       [](ScrewConveyorApp& a) { a.step3.add_drive_mechanism(); }},
      {"step3.drive_up", 3, [](ScrewConveyorApp& a) { return &a.step3.screen().drive_up_button; },
       [](ScrewConveyorApp& a) { a.step3.navigate_drive_list(-1); }},
      {"step3.drive_down", 3,
       [](ScrewConveyorApp& a) { return &a.step3.screen().drive_down_button; },
       [](ScrewConveyorApp& a) { a.step3.navigate_drive_list(+1); }},
      {"step3.clear_mechanisms", 3,
       [](ScrewConveyorApp& a) { return &a.step3.screen().clear_mechanisms_button; },
       [](ScrewConveyorApp& a) { a.step3.clear_drive_mechanisms(); }},
      {"step3.next", 3, [](ScrewConveyorApp& a) { return &a.step3.screen().next_button; },
       [](ScrewConveyorApp& a) { a.go_to_step4(); }},
      {"step4.recalculate", 4, [](ScrewConveyorApp&) -> const ButtonField* { return nullptr; },
       [](ScrewConveyorApp& a) { a.on_recalculate_requested(4); }},
      {"step4.next", 4, [](ScrewConveyorApp& a) { return &a.step4.screen().next_button; },
       [](ScrewConveyorApp& a) { a.go_to_step5(); }},
      {"step5.recalculate", 5, [](ScrewConveyorApp&) -> const ButtonField* { return nullptr; },
       [](ScrewConveyorApp& a) { a.on_recalculate_requested(5); }},
      {"step5.finish", 5, [](ScrewConveyorApp& a) { return &a.step5.screen().finish_button; },
       [](ScrewConveyorApp& a) { a.complete_step5(); }},
  };
  return controls;
}

// Compares the characters, not the pointers, and returns null for an unknown name, which `perform`
// answers with false.
template <class Control>
const Control* find_control(const std::vector<Control>& controls, std::string_view name) {
  for (const Control& c : controls)
    if (name == c.name) return &c;
  return nullptr;
}

// Accepts one to six digits and nothing else, so "", "-1" and "1000000" give no index, while "007"
// gives 7. The length limit also keeps std::stoul from overflowing and throwing.
std::optional<std::size_t> read_index(const std::string& text) {
  if (text.empty() || text.size() > 6 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return static_cast<std::size_t>(std::stoul(text));
}

// ---- the start designs ----

struct StartPlan {
  const char* language;
  const char* units;
  const char* material;
  double capacity;  // in the capacity unit shown
  double length;    // m or ft
  // Adds settings made by hand in steps 2 to 5: design factor, drive, bearing, motor, bolts,
  // shaft, hardfacing and temperature.
  bool manual_choices;
  int last_step;  // the step whose review is ticked last (1: none; 6: completed)
};

// A plan goes as far as the design lets it: a step that does not complete ends it there.
bool require(bool condition) { return condition; }

// Drives `plan` through the handlers, as a user would, forward buttons included.
void drive(ScrewConveyorApp& a, const StartPlan& plan) {
  // The language comes first because `tr` must give the unit text in the language now active. The
  // units follow before any number is set, since capacity and length are given in the unit shown.
  a.set_language(plan.language);
  a.header.unit_combo.set_text(a.tr(plan.units));
  a.on_unit_changed();
  a.step1.view_fields().material_combo.set_text(plan.material);
  a.step1.load_selected_material();
  // Such a design keeps its loaded material with step 1 still open.
  if (plan.last_step == 1) return;
  // The lump class is picked only while its combo box is enabled, because a user could not pick it
  // otherwise.
  if (a.step1.screen().lump_class_combo.enabled()) a.step1.on_lump_class_selected(option::LumpClass::class1);
  a.step1.on_special_review_changed(true);
  a.go_to_step2();
  // Whether the forward button succeeded is read from the state. If it did not, the design stays
  // as it is and is captured in that condition.
  if (!require(a.state().step1_completed)) return;

  a.step2.view_fields().required_capacity_spin.set_value(plan.capacity);
  a.step2.view_fields().conveyor_length_spin.set_value(plan.length);
  if (plan.manual_choices) a.step2.view_fields().design_factor_spin.set_value(1.2);
  // Ending here leaves the inputs of step 2 filled in and its review unticked; the exits in steps
  // 3 and 4 work in the same way. This gives start designs that stop in the middle of a step.
  if (plan.last_step == 2) return;
  a.step2.on_review_toggled(true);
  a.go_to_step3();
  if (!require(a.state().step2_completed)) return;

  if (plan.manual_choices) {
    a.step3.on_drive_mechanism_selected(option::Drive::helical_double);
    a.step3.add_drive_mechanism();
    a.step3.on_bearing_selected(option::Bearing::bronze);
    a.step3.on_motor_mode_selected(option::MotorMode::manual);
    // The move to the next standard rating is made in metric only; imperial plans keep the power
    // that manual mode starts with.
    if (a.state().unit_system == "metric") a.step3.step_standard_motor(+1);
  }
  if (plan.last_step == 3) return;
  a.step3.on_review_toggled(true);
  a.go_to_step4();
  if (!require(a.state().step3_completed)) return;

  if (plan.manual_choices) {
    a.step4.on_bolt_grade_selected(option::BoltGrade::a325);
    a.step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
  }
  if (plan.last_step == 4) return;
  a.step4.on_review_toggled(true);
  a.go_to_step5();
  if (!require(a.state().step4_completed)) return;

  if (plan.manual_choices) {
    a.step5.on_hardfacing_toggled(true);
    const bool metric = a.state().unit_system == "metric";
    // The value is given in the unit shown. 150 °F is about 65.6 °C, so both systems get nearly
    // the same temperature.
    a.step5.view_fields().upper_temp_spin.set_value(metric ? 65.0 : 150.0);
  }
  a.step5.on_wear_review_toggled(true);
  a.step5.on_review_toggled(true);
  // Plan 5 ends with both reviews of the last step ticked but the design not finished; plan 6 also
  // completes it.
  if (plan.last_step < 6) return;
  a.complete_step5();
}

}  // namespace

// ---- action lines ----

std::string UserAction::line() const {
  // Empty parts are left out together with their blank: a pick becomes "pick step1.flow_combo 2",
  // a unit switch "units metric" and an undo just "undo". `parse` takes these forms apart again.
  std::string out = verb;
  if (!target.empty()) out += " " + target;
  if (!argument.empty()) out += " " + argument;
  return out;
}

// Trailing blanks and carriage returns are dropped first, so files with Windows line ends read the
// same. Empty lines and lines starting with # give no action. The verb is not checked here; an
// unknown one is refused by `perform`.
std::optional<UserAction> UserAction::parse(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return std::nullopt;
  UserAction a;
  const std::size_t first = line.find(' ');
  // Without a blank, `first` is npos and substr takes the whole line, so "undo" is read as a verb
  // alone.
  a.verb = std::string(line.substr(0, first));
  if (first == std::string_view::npos) return a;
  std::string_view rest = line.substr(first + 1);
  // Verbs whose whole rest is their argument (a material name may hold blanks).
  static const std::set<std::string> whole_rest = {"material", "rename", "code", "project",
                                                   "special", "language", "units"};
  // "material Cement, Portland" has to keep "Cement, Portland" together. Split like the other
  // verbs, it would give the target "Cement," and the argument "Portland". A new verb whose
  // argument may hold blanks and which has no target belongs in this set.
  if (whole_rest.count(a.verb) != 0) {
    a.argument = std::string(rest);
    return a;
  }
  // The target ends at the next blank and the remainder, blanks included, is the argument.
  const std::size_t second = rest.find(' ');
  a.target = std::string(rest.substr(0, second));
  if (second != std::string_view::npos) a.argument = std::string(rest.substr(second + 1));
  return a;
}

// Writes the form that `parse` reads: the start design on the first line, then one action a line.
std::string ActionSequence::text() const {
  std::string out = "start " + start + "\n";
  for (const UserAction& a : actions) out += a.line() + "\n";
  return out;
}

std::optional<ActionSequence> ActionSequence::parse(std::string_view text) {
  ActionSequence s;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    // The first start line with a name names the design. A later one is read as an action with the
    // verb "start", which `perform` refuses.
    if (line.rfind("start ", 0) == 0 && s.start.empty()) {
      s.start = line.substr(6);
      while (!s.start.empty() && (s.start.back() == '\r' || s.start.back() == ' '))
        s.start.pop_back();
      continue;
    }
    if (std::optional<UserAction> a = UserAction::parse(line)) s.actions.push_back(*a);
  }
  // Without a start design the actions have no defined state to begin from, so the text is
  // rejected as a whole.
  if (s.start.empty()) return std::nullopt;
  return s;
}

// ---- the driver ----

ActionDriver::ActionDriver() {
  // The program's own material table is copied in before the first application is made, because
  // the plans below load their materials from it by name.
  write_bytes(folders_.program() / "Bulk_Material_Table.csv",
              read_bytes(std::filesystem::path(ORVAN_SOURCE_DIR) / "resources" /
                              "Bulk_Material_Table.csv"));
  // `app_` is the application being driven, and the history is bound to it. The checker has
  // prompts of its own, so its messages do not mix with those of the driven application.
  app_ = folders_.make_app(&prompts_);
  history_ = std::make_unique<DesignHistory>(*app_);
  checker_ = folders_.make_app(&checker_prompts_);

  // A fresh program, and designs stopping at each step in both languages and systems.
  start_names_.push_back("fresh");
  // `start_names_` and `starts_` run in parallel: the same index gives a name and its design, so
  // an entry must be added to both.
  starts_.push_back(capture_design(*app_));
  const StartPlan plans[] = {
      {"en", "metric", "Cement, Portland", 20.0, 10.0, false, 6},
      {"pt", "imperial", "Sand Dry Silica", 30.0, 40.0, true, 6},
      {"en", "imperial", "Lime Pebble", 25.0, 30.0, false, 5},
      {"pt", "metric", "Cement, Portland", 40.0, 12.0, true, 4},
      {"en", "metric", "Sand Dry Silica", 15.0, 8.0, true, 3},
      {"pt", "imperial", "Cement, Clinker", 20.0, 25.0, false, 2},
      {"en", "metric", "Acetylenogen (Calcium Carbide)", 10.0, 6.0, false, 1},
      {"en", "imperial", "Cement, Portland", 60.0, 50.0, true, 6},
  };
  for (const StartPlan& plan : plans) {
    // A separate application for the plan, so that nothing carries over from the one before; it is
    // dropped once its design is captured.
    auto a = folders_.make_app(&prompts_);
    drive(*a, plan);
    // Uses the step the design really stopped at, not the one planned. The last number is the
    // count of names so far, which keeps the names distinct: the first plan gets 1, because
    // "fresh" is already in the list. Inserting a plan renames the ones after it, and written
    // sequences refer to these names.
    start_names_.push_back(fmt::format("{}-{}-step{}-{}", plan.language, plan.units,
                                       design_stop_step(*a), start_names_.size()));
    starts_.push_back(capture_design(*a));
  }
}

ActionDriver::~ActionDriver() = default;

// An unknown name throws, and the message lists the names there are, so that a mistyped sequence
// is easy to correct.
void ActionDriver::open(const std::string& start) {
  const auto it = std::find(start_names_.begin(), start_names_.end(), start);
  if (it == start_names_.end()) {
    std::string names;
    for (const std::string& n : start_names_) names += " " + n;
    throw std::runtime_error("no start design " + start + "; there are" + names);
  }
  const DesignDocument& doc = starts_[static_cast<std::size_t>(it - start_names_.begin())];
  // The history starts after the replay, so it begins with the opened design and not with the end
  // of the previous run. The messages are cleared last, which drops those raised while opening.
  replay_design(*app_, doc);
  history_->start();
  prompts_.messages.clear();
}

namespace {

// Step 1 can be used from the beginning; a later step counts as open once the application has
// reached it.
bool tab_open(const ScrewConveyorApp& a, int step) { return step <= 1 || a.reached(step); }

}  // namespace

// Returns false when a user could not do the action now: unknown name, closed tab, disabled
// control or row out of range. These cases return before the handler is called and before the
// history records. Shortened sequences depend on this, since removing one action may make a later
// one impossible.
bool ActionDriver::perform(const UserAction& action) {
  ScrewConveyorApp& a = *app_;
  const std::string& verb = action.verb;
  bool done = true;
  if (verb == "type" || verb == "up" || verb == "down") {
    const SpinControl* c = find_control(spin_controls(), action.target);
    if (c == nullptr || !tab_open(a, c->step)) return false;
    SpinField& field = c->field(a);
    if (!field.enabled()) return false;
    if (verb == "type") {
      // Putting text in leaves it unconfirmed; `validate_and_call` then confirms it as a finished
      // entry. The text goes in as written, so "abc" or a number out of range reaches the field's
      // own validation.
      field.set_text_from_user(action.argument, action.argument.size());
      field.validate_and_call();
    } else {
      const int direction = verb == "up" ? +1 : -1;
      // The motor field is recognised by its address, because it shares the table with the other
      // number fields. The cursor argument has no use in this branch.
      if (&field == &a.step3.view_fields().motor_power_spin) {
        // The motor field's arrows step through the standard ratings.
        a.step3.step_standard_motor(direction);
      } else {
        // The arrow acts with the cursor at the given place; a missing or unreadable argument
        // counts as 0.
        field.set_cursor(read_index(action.argument).value_or(0));
        direction > 0 ? field.increment() : field.decrement();
      }
    }
  } else if (verb == "pick") {
    const ComboControl* c = find_control(combo_controls(), action.target);
    const std::optional<std::size_t> row = read_index(action.argument);
    if (c == nullptr || !row || !tab_open(a, c->step)) return false;
    const ComboField& field = c->field(a);
    // The row is compared with the entries shown now, because earlier actions may have changed the
    // list since the line was written.
    if (!field.enabled() || *row >= field.entries().size()) return false;
    c->pick(a, *row);
  } else if (verb == "toggle") {
    const CheckControl* c = find_control(check_controls(), action.target);
    if (c == nullptr || !tab_open(a, c->step)) return false;
    const CheckField& field = c->field(a);
    if (!field.enabled()) return false;
    // The line carries no state: the box is set to the opposite of what it shows, so the effect
    // depends on the actions before it.
    c->toggle(a, !field.checked());
  } else if (verb == "press") {
    const ButtonControl* c = find_control(button_controls(), action.target);
    if (c == nullptr || !tab_open(a, c->step)) return false;
    if (const ButtonField* field = c->field(a); field != nullptr && !field->enabled())
      return false;
    c->press(a);
  } else if (verb == "material") {
    a.step1.view_fields().material_combo.set_text(action.argument);
    a.step1.load_selected_material();
  } else if (verb == "rename") {
    // Typed into the material field without loading anything.
    a.step1.on_material_text_edited(action.argument);
  } else if (verb == "code") {
    a.step1.on_material_code_changed(action.argument);
  } else if (verb == "special") {
    // The codes arrive separated by commas, and the set drops repeated ones. An empty argument
    // gives an empty set, which applies the dialog with nothing ticked.
    std::set<std::string> ticked;
    std::istringstream in(action.argument);
    std::string code;
    while (std::getline(in, code, ',')) ticked.insert(code);
    a.step1.apply_special_dialog(ticked);
  } else if (verb == "unspecial") {
    a.step1.remove_special_code(action.target);
  } else if (verb == "candidate") {
    const std::optional<std::size_t> row = read_index(action.target);
    if (!a.reached(2) || !row || *row >= a.step2.screen().candidates.rows().size()) return false;
    a.step2.use_candidate_from_tree(*row);
  } else if (verb == "drive_row") {
    const std::optional<std::size_t> row = read_index(action.target);
    if (!a.reached(3) || !row || *row >= a.step3.screen().drive_list.rows().size()) return false;
    a.step3.on_drive_row_highlighted(static_cast<int>(*row));
  } else if (verb == "tab") {
    const std::optional<std::size_t> index = read_index(action.target);
    if (!index) return false;
    a.select_tab(static_cast<int>(*index));
  } else if (verb == "language") {
    if (action.argument != "en" && action.argument != "pt") return false;
    a.set_language(action.argument);
  } else if (verb == "units") {
    if (action.argument != "metric" && action.argument != "imperial") return false;
    // The text is made with the current language, because the selector holds translated entries.
    a.header.unit_combo.set_text(a.tr(action.argument));
    a.on_unit_changed();
  } else if (verb == "undo") {
    // The result of undo and redo is passed on: when it is false, `run` goes to the next action
    // without a check.
    done = history_->undo();
  } else if (verb == "redo") {
    done = history_->redo();
  } else if (verb == "reset") {
    a.step1.reset(/*clear_material=*/true);
  } else if (verb == "project") {
    // Copies the current project first, so that only the name changes and the other details stay.
    ProjectInfo p = a.state().project;
    p.name = action.argument;
    a.set_project_info(p);
  } else {
    return false;
  }
  // As the window does after every action: the history keeps what changed.
  history_->record();
  return done;
}

// Returns nothing when the design survives, otherwise a description with the texts needed to see
// the difference. It compares in three stages: the document read back from JSON, the report of the
// reopened design, and the file saved from it.
std::optional<std::string> ActionDriver::check() {
  ScrewConveyorApp& a = *app_;
  const DesignDocument doc = capture_design(a);
  const std::string json = design_to_json(doc);
  const DesignReadResult read = design_from_json(json);
  if (const DesignError* e = std::get_if<DesignError>(&read))
    return "the saved design cannot be opened: " + e->text("en") + "\n" + json;
  const DesignDocument& reread = std::get<DesignDocument>(read);
  if (!(reread == doc)) return "the saved design reads back otherwise\n" + json;

  const std::string live_report = a.build_report_text();
  // The checker is reused from check to check, so it is first put into the language and unit
  // system of the saved design. The steps are replayed from `reread` and not from `doc`, so that
  // what is tested is what went through the file.
  checker_starts_.start(*checker_, reread.language, reread.unit_system);
  replay_design_steps(*checker_, reread);
  const std::string reopened_report = checker_->build_report_text();
  if (live_report != reopened_report)
    return "the reopened design reports otherwise\n" + json + "\n--- live\n" + live_report +
           "\n--- reopened\n" + reopened_report;
  // Saving once more catches differences that do not appear in the report.
  const std::string reopened_json = design_to_json(capture_design(*checker_));
  if (reopened_json != json)
    return "the reopened design saves otherwise\n--- saved\n" + json + "\n--- reopened\n" +
           reopened_json;
  return std::nullopt;
}

// The index in a failure is the number of actions up to and including the failing one: a failure
// at the third action gives 3, and 0 means that the start design itself failed. Refused actions
// are not counted in `actions_run_` but keep their place in the index.
std::optional<ActionFailure> ActionDriver::run(const ActionSequence& sequence) {
  open(sequence.start);
  if (std::optional<std::string> what = check())
    return ActionFailure{0, "after opening: " + *what};
  for (std::size_t i = 0; i < sequence.actions.size(); ++i) {
    if (!perform(sequence.actions[i])) continue;
    ++actions_run_;
    if (std::optional<std::string> what = check()) return ActionFailure{i + 1, *what};
  }
  return std::nullopt;
}

// Draws an action that fits the current state without performing it. Whenever a draw does not fit,
// a break leads back to the loop and a new draw. The twelve cases set the weights: three for
// numbers, three for combo boxes, two each for check boxes and buttons, one for the header and one
// for material and lists.
UserAction ActionDriver::random_action(std::mt19937_64& random) {
  ScrewConveyorApp& a = *app_;
  // Gives 0 to n - 1. `n` must not be 0, since n - 1 would wrap around to a huge bound; lists that
  // can be empty are therefore tested before the call.
  auto below = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  auto chance = [&random](double p) { return std::uniform_real_distribution<>(0, 1)(random) < p; };
  for (;;) {
    switch (below(12)) {
      case 0:
      case 1:
      case 2: {  // a number typed and confirmed, or an arrow
        const SpinControl& c = spin_controls()[below(spin_controls().size())];
        if (!tab_open(a, c.step)) break;
        const SpinField& field = c.field(a);
        if (!field.enabled()) break;
        // One draw in four is an arrow. The cursor may also stand behind the last character, hence
        // the + 1: the text "12.5" allows 0 to 4.
        if (chance(0.25))
          return {chance(0.5) ? "up" : "down", c.name, std::to_string(below(field.text().size() + 1))};
        // Ordered here because a field may have its limits the other way round, and the uniform
        // distribution needs the lower one first.
        const double lo = std::min(field.from(), field.to());
        const double hi = std::max(field.from(), field.to());
        double v = 0;
        switch (below(6)) {
          case 0:
            v = lo;
            break;
          case 1:
            v = hi;
            break;
          case 2:
            // For a range of 0 to 100 this gives 111. The + 1 keeps the value outside even when
            // both limits are equal.
            v = hi + (hi - lo) * 0.1 + 1;  // beyond the field's range
            break;
          case 3:
            v = std::uniform_real_distribution<>(lo, hi)(random);
            break;
          // Two cases in six stay near the current value: 10 becomes something between 5 and 16,
          // while 0 stays 0.
          default:
            v = field.get_value() * std::uniform_real_distribution<>(0.5, 1.6)(random);
            break;
        }
        // Now and then the entry is no number at all, which tests how the field recovers.
        if (chance(0.03)) return {"type", c.name, "abc"};
        // Zero to four decimals, so the text can be coarser or finer than the field's own format:
        // 12.3456 is typed as "12" or as "12.35".
        return {"type", c.name, fmt::format("{:.{}f}", v, static_cast<int>(below(5)))};
      }
      case 3:
      case 4:
      case 5: {
        const ComboControl& c = combo_controls()[below(combo_controls().size())];
        if (!tab_open(a, c.step)) break;
        const ComboField& field = c.field(a);
        // An empty list has no row to draw, so it is skipped before `below` is called.
        if (!field.enabled() || field.entries().empty()) break;
        return {"pick", c.name, std::to_string(below(field.entries().size()))};
      }
      case 6:
      case 7: {
        const CheckControl& c = check_controls()[below(check_controls().size())];
        if (!tab_open(a, c.step) || !c.field(a).enabled()) break;
        return {"toggle", c.name, {}};
      }
      case 8:
      case 9: {
        const ButtonControl& c = button_controls()[below(button_controls().size())];
        if (!tab_open(a, c.step)) break;
        if (const ButtonField* f = c.field(a); f != nullptr && !f->enabled()) break;
        return {"press", c.name, {}};
      }
      case 10: {  // the header and the switches
        switch (below(6)) {
          case 0:
            return {"language", {}, a.state().language == "en" ? "pt" : "en"};
          case 1:
            return {"units", {}, a.state().unit_system == "metric" ? "imperial" : "metric"};
          case 2:
            return {"undo", {}, {}};
          case 3:
            return {"redo", {}, {}};
          case 4:
            return {"project", {}, fmt::format("Plant {}", below(100))};
          default:
            // The tab is drawn from all five positions, including steps not reached yet, so
            // `select_tab` is also asked for closed ones.
            return {"tab", std::to_string(below(5)), {}};
        }
      }
      default: {  // the material and the lists
        switch (below(9)) {
          case 0: {
            const std::vector<const MaterialRecord*> records = a.material_table_records("");
            // This break leaves the inner switch only; the one after it leaves the outer switch,
            // and the loop draws again.
            if (records.empty()) break;
            return {"material", {}, records[below(records.size())]->display_name};
          }
          case 1:
            // Either the placeholder in the current language or a name of the user's own.
            return {"material", {}, chance(0.5) ? a.tr("custom_option") : "Own material"};
          case 2:
            return {"rename", {}, chance(0.2) ? std::string() : "Renamed material"};
          case 3:
            return {"code", {}, chance(0.3) ? std::string() : "30B2"};
          case 4: {
            const std::vector<Step1Model::SpecialDialogRow> rows = a.step1.special_dialog_rows();
            std::string codes;
            // Each code offered is taken with a chance of 15 percent, so the list is often short
            // and may be empty. The comma goes in front of the second code and later ones, as
            // `perform` expects.
            for (const auto& r : rows)
              if (chance(0.15)) codes += (codes.empty() ? "" : ",") + r.code;
            return {"special", {}, codes};
          }
          case 5: {
            const auto& tags = a.step1.screen().special_tags.rows();
            if (tags.empty() || tags.front().cells.empty()) break;
            return {"unspecial", tags[below(tags.size())].cells.front(), {}};
          }
          case 6:
            // A reset throws away what was built up, so it is kept rare: 0.3 of one case in nine
            // of one in twelve, or about one draw in 360.
            if (chance(0.3)) return {"reset", {}, {}};
            break;
          case 7: {
            const std::size_t n = a.step2.screen().candidates.rows().size();
            if (!a.reached(2) || n == 0) break;
            return {"candidate", std::to_string(below(n)), {}};
          }
          default: {
            const std::size_t n = a.step3.screen().drive_list.rows().size();
            if (!a.reached(3) || n == 0) break;
            return {"drive_row", std::to_string(below(n)), {}};
          }
        }
        break;
      }
    }
  }
}

// Works like `run`, but draws each action from the state the previous ones led to. The action is
// stored before it is performed, so the returned sequence includes the failing one and can be
// given to `run` or `shrink` as it stands.
std::pair<ActionSequence, std::optional<ActionFailure>> ActionDriver::run_random(
    std::mt19937_64& random, std::size_t length) {
  ActionSequence sequence;
  sequence.start = start_names_[std::uniform_int_distribution<std::size_t>(
      0, start_names_.size() - 1)(random)];
  open(sequence.start);
  if (std::optional<std::string> what = check())
    return {sequence, ActionFailure{0, "after opening: " + *what}};
  for (std::size_t i = 0; i < length; ++i) {
    UserAction action = random_action(random);
    sequence.actions.push_back(action);
    if (!perform(action)) continue;
    ++actions_run_;
    if (std::optional<std::string> what = check())
      return {sequence, ActionFailure{sequence.actions.size(), *what}};
  }
  return {sequence, std::nullopt};
}

// A sequence that does not fail is returned unchanged. Otherwise any failure counts while
// shortening, not just the one first seen, so the result may end in a different message. The
// driver is left in the state of the last trial.
ActionSequence ActionDriver::shrink(ActionSequence failing) {
  // Cut after the failing action, then remove chunks of halving size while it still fails.
  if (std::optional<ActionFailure> f = run(failing))
    failing.actions.resize(std::min(failing.actions.size(), f->action_index));
  else
    return failing;
  // Eight actions are tried in chunks of 4, 2 and 1. Large chunks first remove most of the
  // harmless actions in few runs, which matters because a trial replays from the start design and
  // checks after its actions. The lower limit of 1 covers very short sequences.
  for (std::size_t chunk = std::max<std::size_t>(1, failing.actions.size() / 2); chunk >= 1;
       chunk /= 2) {
    // `at` has no step in the loop header: after a successful removal the next actions have moved
    // to the same place and are tried there.
    for (std::size_t at = 0; at < failing.actions.size();) {
      ActionSequence trial = failing;
      // The last chunk may be shorter: with seven actions and chunks of 3, the one at 6 holds a
      // single action.
      const std::size_t end = std::min(at + chunk, trial.actions.size());
      trial.actions.erase(trial.actions.begin() + static_cast<std::ptrdiff_t>(at),
                          trial.actions.begin() + static_cast<std::ptrdiff_t>(end));
      if (std::optional<ActionFailure> f = run(trial)) {
        // The trial may fail earlier than before, and whatever follows its failing action is cut
        // off as well.
        trial.actions.resize(std::min(trial.actions.size(), f->action_index));
        failing = std::move(trial);
      } else {
        // These actions are needed for the failure at this chunk size, so they stay; a smaller
        // chunk may still remove some of them.
        at += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return failing;
}

}  // namespace orvan::test
