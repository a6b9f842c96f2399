// What a forward button put back: Steps 2 to 5 say which of the engineer's choices went
// back to their recommendations when an earlier step changed.

#include "core/app/screw_conveyor_app.h"

namespace orvan {

namespace {

// Turns the current choices of a step into pairs of key and text, and writes the line naming the
// choices held in that step's notice. Enum codes, numbers and check boxes all become strings, so
// one list type serves Steps 2 to 5. The notices sit in reset_notices_ at the step number less
// one. Rendering reads a notice and passes its line to the step's model; clearing empties the
// notice and then renders it again, which takes the line away.
std::string flag(bool on) { return on ? "1" : "0"; }

template <OptionEnum E>
std::string code(const E& value) {
  return std::string(to_code(value));
}

}  // namespace

ChoiceValues ScrewConveyorApp::resettable_choices(int step) {
  const DesignState& s = state_;
  switch (step) {
    case 2:
      return {{"flight_type", code(s.step2.flight_code)}};
    case 3:
      return {{"power_density", choice_number(s.step3.internal_power_density_kg_m3)}};
    case 4:
      return {{"standard_joint", code(s.step4.joint_code)},
              {"bolt_grade", code(s.step4.bolt_grade_code)},
              {"bolt_count", std::to_string(s.step4.bolt_count)},
              {"removable_key", code(s.step4.removable_key_code)},
              {"shaft_material", code(s.step4.shaft_material_code)},
              {"section_count", std::to_string(s.step4.section_count)}};
    case 5: {
      // The last four choices come from the check boxes on the screen, the others of this step
      // from the design state.
      const Step5Screen& w = step5.screen();
      return {{"selected_component_series", code(s.step5.component_series_code)},
              {"deflection_mode", code(s.step5.deflection_mode_code)},
              {"unsupported_span", choice_number(s.step5.internal_unsupported_span_m)},
              {"screw_section_weight", choice_number(s.step5.internal_screw_weight_kg)},
              {"elastic_modulus", choice_number(s.step5.internal_elastic_modulus_pa)},
              {"lower_temperature", choice_number(s.step5.internal_lower_temp_c)},
              {"upper_temperature", choice_number(s.step5.internal_upper_temp_c)},
              {"screw_material", code(s.step5.screw_material_code)},
              {"trough_material", code(s.step5.trough_material_code)},
              {"fixed_end", code(s.step5.fixed_end_code)},
              {"available_expansion", choice_number(s.step5.internal_expansion_allowance_m)},
              {"enclosure_class", code(s.step5.enclosure_code)},
              {"shaft_seal", code(s.step5.seal_code)},
              {"hardfacing", flag(w.hardfacing_check.checked())},
              {"replaceable_liner", flag(w.liner_check.checked())},
              {"wide_clearance", flag(w.wide_clearance_check.checked())},
              {"rider_bars", flag(w.rider_bars_check.checked())}};
    }
    // A step without resettable choices, such as Step 1, gives an empty list.
    default:
      return {};
  }
}

void ScrewConveyorApp::render_reset_notice(int step) {
  // Keeps the index below inside the array: Step 2 reads slot 1 and Step 5 slot 4.
  if (step < 2 || step > 5) return;
  const std::vector<const char*>& keys = reset_notices_[static_cast<std::size_t>(step - 1)].keys();
  std::string text;
  if (!keys.empty()) {
    std::string names;
    for (const char* key : keys) {
      // The separator goes in only once a name is there, so two names read "first; second" with
      // nothing trailing.
      if (!names.empty()) names += "; ";
      names += tr(key);
    }
    text = tr("choices_reset", "name", names);
  }
  // An empty notice keeps the tone it had: only its text goes.
  const auto show = [&](auto& model) {
    // The text may be moved out because one call reaches show only once.
    if (text.empty())
      model.clear_reset_notice();
    else
      model.show_reset_notice(std::move(text), Tone::warning);
  };
  switch (step) {
    case 2:
      return show(step2);
    case 3:
      return show(step3);
    case 4:
      return show(step4);
    default:
      return show(step5);
  }
}

void ScrewConveyorApp::clear_reset_notice(int step) {
  ResetNotice& notice = reset_notices_[static_cast<std::size_t>(step - 1)];
  // With nothing to clear, the step's model is left untouched.
  if (notice.keys().empty()) return;
  notice.clear();
  render_reset_notice(step);
}

}  // namespace orvan
