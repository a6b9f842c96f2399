// Options a document asked for that the design could not keep: a list that offers only
// what fits the earlier steps (the flights at the power loading, say) puts another in its
// place, and the engineer or the script is told which.

#include "core/design/design_session.h"
#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"

namespace orvan {

namespace {

struct OptionMember {
  const char* name;
  OptionList list;
};

template <typename Step>
using Member = std::string Step::*;

template <typename Step, std::size_t N>
void compare(const std::optional<Step>& written, const std::optional<Step>& used, const char* step,
             const std::pair<OptionMember, Member<Step>> (&members)[N],
             std::vector<ReplacedOption>& out) {
  if (!written || !used) return;
  for (const auto& [member, field] : members) {
    const std::string& asked = (*written).*field;
    const std::string& got = (*used).*field;
    // An empty code asks for nothing in particular (the program fills it in).
    if (asked.empty() || asked == got) continue;
    out.push_back({std::string(step) + "." + member.name, member.list, asked, got});
  }
}

}  // namespace

std::vector<ReplacedOption> replaced_options(const DesignDocument& written,
                                             const DesignDocument& used) {
  std::vector<ReplacedOption> out;
  static const std::pair<OptionMember, Member<DesignStep1>> step1[] = {
      {{"particle_mode", PARTICLE_MODE_OPTIONS}, &DesignStep1::particle_mode},
      {{"lump_behavior", LUMP_BEHAVIOR_OPTIONS}, &DesignStep1::lump_behavior},
      {{"lump_class", LUMP_CLASS_OPTIONS}, &DesignStep1::lump_class},
      {{"density_source", DENSITY_SOURCE_OPTIONS}, &DesignStep1::density_source},
      {{"flow", FLOW_OPTIONS}, &DesignStep1::flow},
      {{"abrasion", ABRASION_OPTIONS}, &DesignStep1::abrasion},
      {{"corrosion", CORROSION_OPTIONS}, &DesignStep1::corrosion},
      {{"trough", TROUGH_OPTIONS}, &DesignStep1::trough},
      {{"mf_source", MF_SOURCE_OPTIONS}, &DesignStep1::mf_source}};
  static const std::pair<OptionMember, Member<DesignStep2>> step2[] = {
      {{"conveyor_type", CONVEYOR_TYPE_OPTIONS}, &DesignStep2::conveyor_type},
      {{"capacity_basis", CAPACITY_BASIS_OPTIONS}, &DesignStep2::capacity_basis},
      {{"housing", HOUSING_OPTIONS}, &DesignStep2::housing},
      {{"pitch", PITCH_OPTIONS}, &DesignStep2::pitch},
      {{"flight", FLIGHT_OPTIONS}, &DesignStep2::flight},
      {{"speed_class", SPEED_CLASS_OPTIONS}, &DesignStep2::speed_class},
      {{"selection_mode", SELECTION_MODE_OPTIONS}, &DesignStep2::selection_mode}};
  static const std::pair<OptionMember, Member<DesignStep3>> step3[] = {
      {{"bearing", BEARING_OPTIONS}, &DesignStep3::bearing},
      {{"efficiency_mode", EFFICIENCY_MODE_OPTIONS}, &DesignStep3::efficiency_mode},
      {{"motor_mode", MOTOR_MODE_OPTIONS}, &DesignStep3::motor_mode}};
  static const std::pair<OptionMember, Member<DesignStep4>> step4[] = {
      {{"joint", JOINT_OPTIONS}, &DesignStep4::joint},
      {{"bolt_grade", BOLT_GRADE_OPTIONS}, &DesignStep4::bolt_grade},
      {{"removable_key", YES_NO_OPTIONS}, &DesignStep4::removable_key},
      {{"shaft_material", SHAFT_MATERIAL_OPTIONS}, &DesignStep4::shaft_material}};
  static const std::pair<OptionMember, Member<DesignStep5>> step5[] = {
      {{"component_series", COMPONENT_SERIES_OPTIONS}, &DesignStep5::component_series},
      {{"screw_construction", SCREW_CONSTRUCTION_OPTIONS}, &DesignStep5::screw_construction},
      {{"deflection_mode", DEFLECTION_MODE_OPTIONS}, &DesignStep5::deflection_mode},
      {{"screw_material", EXPANSION_MATERIAL_OPTIONS}, &DesignStep5::screw_material},
      {{"trough_material", EXPANSION_MATERIAL_OPTIONS}, &DesignStep5::trough_material},
      {{"fixed_end", FIXED_END_OPTIONS}, &DesignStep5::fixed_end},
      {{"enclosure", ENCLOSURE_OPTIONS}, &DesignStep5::enclosure},
      {{"seal", SEAL_OPTIONS}, &DesignStep5::seal}};
  compare(std::optional<DesignStep1>(written.step1), std::optional<DesignStep1>(used.step1),
          "step1", step1, out);
  compare(written.step2, used.step2, "step2", step2, out);
  compare(written.step3, used.step3, "step3", step3, out);
  compare(written.step4, used.step4, "step4", step4, out);
  compare(written.step5, used.step5, "step5", step5, out);
  return out;
}

std::string replaced_options_text(std::string_view language,
                                  const std::vector<ReplacedOption>& replaced) {
  std::string names;
  for (const ReplacedOption& r : replaced) {
    if (!names.empty()) names += "; ";
    names += option_display(language, r.list, r.written) + " → " +
             option_display(language, r.list, r.used);
  }
  return tr(language, "options_replaced", {{"name", names}});
}

}  // namespace orvan
