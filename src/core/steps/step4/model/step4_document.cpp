// Step 4's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step4/model/step4_model.h"

namespace orvan {

DesignStep4 Step4Model::capture() const {
  const DesignState& st = state();
  DesignStep4 s;
  s.joint = to_code(st.joint_code);
  s.bolt_grade = to_code(st.bolt_grade_code);
  s.bolt_count = st.bolt_count;
  s.removable_key = to_code(st.removable_key_code);
  s.shaft_material = to_code(st.shaft_material_code);
  s.section_count = st.section_count;
  s.review = screen_.review_check.checked();
  return s;
}

void Step4Model::apply(const DesignStep4& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  assign_from_code(st.joint_code, s.joint);
  assign_from_code(st.bolt_grade_code, s.bolt_grade);
  st.bolt_count = s.bolt_count;
  assign_from_code(st.removable_key_code, s.removable_key);
  assign_from_code(st.shaft_material_code, s.shaft_material);
  st.section_count = s.section_count;
  screen_.bolt_count_spin.set_value(s.bolt_count);
  screen_.section_count_spin.set_value(s.section_count);
  screen_.review_check.set_checked(s.review);
  render_combo_values();
}

}  // namespace orvan
