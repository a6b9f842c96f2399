#pragma once

// The Step 2 screen model (conveyor size and speed): its fields, input handlers,
// synchronisation from Step 1, the sizing run, validation with the inclined-conveyor
// review, and the summary.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/options.h"
#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_screen.h"
#include "core/steps/step2/step2_calculation.h"

namespace orvan {

// Which incline review box a toggle belongs to.
enum class InclineReview { close_clearance, hanger, buildup, manufacturer };

class Step2Model {
 public:
  Step2Model(StepHost& host, const Step1Model& step1);
  Step2Model(const Step2Model&) = delete;
  Step2Model& operator=(const Step2Model&) = delete;

  // What the step's screen shows; outside the step's model and view it is only read.
  const Step2Screen& screen() const { return screen_; }
  // The field models the step's view binds its widgets to, through which the user's input
  // arrives (tests stand in for the view). Nothing else writes them.
  Step2Screen& view_fields() { return screen_; }
  // Puts back fields kept from screen() (a saved session).
  void restore_screen(const Step2Screen& saved) { screen_ = saved; }

  void sync_from_step1();
  void recalculate(bool reset_operating_speed, bool capture);
  void capture_displays_to_internal();
  void update_numeric_displays();
  bool validate();
  void render_combo_values();

  // ---- input handlers ----
  void on_input_changed();  // any numeric field but the operating speed
  void on_conveyor_type_selected(option::ConveyorType type);
  void on_capacity_basis_selected(option::CapacityBasis basis);
  void on_housing_selected(option::Housing housing);
  void on_pitch_selected(option::Pitch pitch);
  void on_flight_selected(option::Flight flight);
  void on_paddles_selected(int count);  // 0 to 4 per pitch
  void on_speed_class_selected(option::SpeedClass speed_class);
  void on_selection_mode_selected(option::SelectionMode mode);
  void on_diameter_selected(int diameter_in);  // one of the standard diameters
  void on_operating_rpm_changed();
  void on_incline_review_toggled(InclineReview box, bool checked);
  void on_review_toggled(bool checked);
  // Double click on a candidate row (`row` indexes the table; none: no row selected):
  // manual selection of that diameter with the operating speed reset.
  void use_candidate_from_tree(std::optional<std::size_t> row);

  // What later steps read of Step 2 beyond the state record: values held only in the
  // Step 2 fields.
  double operating_speed_rpm() const;  // the operating-speed field, in rpm
  double inclination_deg() const;      // the inclination field, in degrees
  double design_factor() const;        // the design (service) factor field

  // The flights the flight list offers at the Step 1 loading, in the order it shows them.
  const std::vector<option::Flight>& offered_flights() const { return offered_flights_; }

  // The last sizing run as the engine returned it, its selected results recomputed at
  // the operating speed the field holds.
  const Step2Result& result() const { return result_; }
  // Puts back a run kept from result() (a saved session).
  void restore_result(const Step2Result& result) { result_ = result; }

  // ---- design documents ----
  // The step's inputs as a design document holds them.
  DesignStep2 capture() const;
  // A document's inputs written as the program writes any field (the loading flag raised),
  // without recalculating or validating: the caller does that once all are in.
  void apply(const DesignStep2& inputs);

  // ---- asked by the application ----
  // Confirms numbers typed but not yet confirmed, as Return would.
  void commit_pending_edits() { commit_unconfirmed(screen_.spins()); }
  // An earlier step changed: this step's review must be given again.
  void untick_review() { screen_.review_check.set_checked(false); }
  // Which choices an earlier step's change put back to their recommendations (empty: none).
  void show_reset_notice(std::string text, Tone tone) {
    screen_.reset_notice.set(std::move(text), tone);
  }
  void clear_reset_notice() { screen_.reset_notice.set_text({}); }

 private:
  Step2Screen screen_;
  DesignState& state() { return host_.state(); }
  const DesignState& state() const { return host_.state(); }
  std::string tr(std::string_view key) const { return host_.tr(key); }
  // Keeps and shows a picked option.
  template <OptionEnum E, class Target>
  void pick(ComboField& combo, Target& target, E value);
  void mark_dirty() { host_.mark_step_dirty(2); }
  Step2Inputs gather_inputs(bool reset_operating_speed) const;
  // What is enabled follows the pitch, selection mode and trough; the incline review
  // boxes follow the inclination.
  void update_control_states();
  void update_incline_review_controls();
  void render_flight_combo();
  void show_calculation_displays();
  void fill_candidate_table();
  void update_selected_results();
  void update_summary();
  void set_advisory_status(std::string_view key, bool satisfied, bool not_required,
                           bool recommended);

  StepHost& host_;
  const Step1Model& step1_;
  Step2Result result_;
  std::vector<option::Flight> offered_flights_;
};

}  // namespace orvan
