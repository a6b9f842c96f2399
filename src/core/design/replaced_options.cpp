// Options a document asked for that the design could not keep: a list that offers only
// what fits the earlier steps (the flights at the power loading, say) puts another in its
// place, and the engineer or the script is told which.

#include "core/design/design_session.h"
#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"

namespace orvan {

namespace {

// Gives the option type behind a document member, so that a plain member and an optional one lead
// to the same option list.
template <class T>
struct OptionOf {
  using type = T;
};
// Strips the optional: a member of type std::optional<E> yields E, the type option_entries is
// looked up with.
template <class T>
struct OptionOf<std::optional<T>> {
  using type = T;
};

// Names one option member `written` asked for and `used` holds otherwise.
class Comparison {
 public:
  // Keeps the pointer and the reference without copying, so the step's name and the list have to
  // outlive the comparison. The callers below pass literals and a list that lives until they
  // return.
  Comparison(const char* step, std::vector<ReplacedOption>& out) : step_(step), out_(out) {}

  // The member type is deduced from both arguments, so the written and the used value must have
  // the same type.
  template <class T>
  void operator()(const char* member, const T& written, const T& used) {
    using E = typename OptionOf<T>::type;
    const std::string_view asked = to_code(written);
    // An empty code asks for nothing in particular (the program fills it in).
    if (asked.empty() || written == used) return;
    // The path joins step and member, as in "step1.trough". Both codes are copied into strings, so
    // the entry does not depend on the two documents, and the list goes along so that the codes
    // can be shown as names later.
    out_.push_back({std::string(step_) + "." + member, option_entries<E>, std::string(asked),
                    std::string(to_code(used))});
  }

 private:
  const char* step_;
  std::vector<ReplacedOption>& out_;
};

}  // namespace

// Compares the same members of both documents and returns the differences in step order, then in
// the order of the calls below. Step 1 is part of every document and is compared unconditionally.
// An empty list means that no option compared here was replaced.
std::vector<ReplacedOption> replaced_options(const DesignDocument& written,
                                             const DesignDocument& used) {
  std::vector<ReplacedOption> out;
  {
    const DesignStep1& w = written.step1;
    const DesignStep1& u = used.step1;
    Comparison c("step1", out);
    c("particle_mode", w.particle_mode_code, u.particle_mode_code);
    c("lump_behavior", w.lump_behavior_code, u.lump_behavior_code);
    c("lump_class", w.lump_class_code, u.lump_class_code);
    c("density_source", w.density_source_code, u.density_source_code);
    c("flow", w.flow_code, u.flow_code);
    c("abrasion", w.abrasion_code, u.abrasion_code);
    c("corrosion", w.corrosion_code, u.corrosion_code);
    c("trough", w.trough_code, u.trough_code);
    c("mf_source", w.mf_source_code, u.mf_source_code);
  }
  // A later step is compared only when both documents have it. A step that was written but is
  // absent from the used design adds nothing to the list, and the test also guards the two
  // dereferences below.
  if (written.step2 && used.step2) {
    const DesignStep2& w = *written.step2;
    const DesignStep2& u = *used.step2;
    Comparison c("step2", out);
    c("conveyor_type", w.conveyor_type_code, u.conveyor_type_code);
    c("capacity_basis", w.capacity_basis_code, u.capacity_basis_code);
    c("housing", w.housing_code, u.housing_code);
    c("pitch", w.pitch_code, u.pitch_code);
    c("flight", w.flight_code, u.flight_code);
    c("speed_class", w.speed_class_code, u.speed_class_code);
    c("selection_mode", w.selection_mode_code, u.selection_mode_code);
  }
  if (written.step3 && used.step3) {
    const DesignStep3& w = *written.step3;
    const DesignStep3& u = *used.step3;
    Comparison c("step3", out);
    c("bearing", w.bearing_code, u.bearing_code);
    c("efficiency_mode", w.efficiency_mode_code, u.efficiency_mode_code);
    c("motor_mode", w.motor_mode_code, u.motor_mode_code);
  }
  if (written.step4 && used.step4) {
    const DesignStep4& w = *written.step4;
    const DesignStep4& u = *used.step4;
    Comparison c("step4", out);
    c("joint", w.joint_code, u.joint_code);
    c("bolt_grade", w.bolt_grade_code, u.bolt_grade_code);
    c("removable_key", w.removable_key_code, u.removable_key_code);
    c("shaft_material", w.shaft_material_code, u.shaft_material_code);
  }
  if (written.step5 && used.step5) {
    const DesignStep5& w = *written.step5;
    const DesignStep5& u = *used.step5;
    Comparison c("step5", out);
    c("component_series", w.component_series_code, u.component_series_code);
    c("screw_construction", w.screw_construction_code, u.screw_construction_code);
    c("deflection_mode", w.deflection_mode_code, u.deflection_mode_code);
    c("screw_material", w.screw_material_code, u.screw_material_code);
    c("trough_material", w.trough_material_code, u.trough_material_code);
    c("fixed_end", w.fixed_end_code, u.fixed_end_code);
    c("enclosure", w.enclosure_code, u.enclosure_code);
    c("seal", w.seal_code, u.seal_code);
  }
  return out;
}

// Joins the replacements into one message, each as the written option, an arrow and the used one,
// in the given language. An empty list still gives the message, with nothing in its place for the
// names, so the caller tests for that first if it matters.
std::string replaced_options_text(std::string_view language,
                                  const std::vector<ReplacedOption>& replaced) {
  std::string names;
  for (const ReplacedOption& r : replaced) {
    // The separator goes before every entry but the first, so none is left at the end.
    if (!names.empty()) names += "; ";
    names += option_display(language, r.list, r.written) + " → " +
             option_display(language, r.list, r.used);
  }
  return tr(language, "options_replaced", {{"name", names}});
}

}  // namespace orvan
