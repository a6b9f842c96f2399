// Centre Step 5 panel, "Deflection and thermal expansion": the deflection mode with its
// three inputs and results, the temperatures, materials, fixed end and allowance with the
// expansion results.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step5/step5_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/view_context.h"

namespace orvan {

// Rows appear in the order of the calls below, so moving a call moves its row. Three local helpers
// pair each model field with a widget, a caption key and an optional tooltip key. The fields live
// in the Step5Model, and the panel computes nothing itself: it shows fields and passes picks to
// the model.
void build_checks_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step5Model& model = app.step5;
  Step5Screen& s = model.view_fields();
  FormGrid grid(ctx, inner);
  Captions& captions = ctx.captions();

  // E is deduced from the handler's parameter, so the options offered and the type the model
  // method accepts cannot drift apart. A handler taking another option type simply gives another
  // combo type.
  const auto combo_row = [&]<OptionEnum E>(const char* key, ComboField& field,
                                           void (Step5Model::*handler)(E), const char* name,
                                           const char* tooltip) {
    // The callback runs long after this function has returned, so it copies the handler pointer
    // and refers only to the model, which belongs to the app. Capturing everything by reference
    // here would leave it with a dangling handler.
    QComboBox* box = bound_option_combo<E>(
        ctx, inner, field, [&model, handler](E picked) { (model.*handler)(picked); },
        QString::fromLatin1(name));
    if (tooltip != nullptr) captions.set_tooltip(box, tooltip);
    grid.add_row(key, box);
  };
  // The unit comes as a field, not as fixed text, and its address is handed on. It must therefore
  // be a member of the view fields, not a temporary built for the call.
  const auto spin_row = [&](const char* key, SpinField& field, const TextField& unit,
                            const char* name, const char* tooltip) {
    SmartSpinbox* spin = grid.add_spin_row(key, field, QString::fromLatin1(name), &unit, {}, 14);
    if (tooltip != nullptr) captions.set_tooltip(spin, tooltip);
  };
  const auto entry_row = [&](const char* key, const TextField& field, const char* name,
                             const char* tooltip) {
    QLineEdit* entry = grid.add_readonly_row(key, field, QString::fromLatin1(name));
    if (tooltip != nullptr) captions.set_tooltip(entry, tooltip);
  };

  combo_row("deflection_mode", s.deflection_mode_combo, &Step5Model::on_deflection_mode_selected,
            "deflection_mode_combo", "deflection_mode");
  spin_row("unsupported_span", s.span_spin, s.span_unit, "span_spin", "unsupported_span");
  spin_row("screw_section_weight", s.weight_spin, s.weight_unit, "weight_spin",
           "screw_section_weight");
  spin_row("elastic_modulus", s.modulus_spin, s.modulus_unit, "modulus_spin", nullptr);
  entry_row("pipe_moment_inertia", s.pipe_inertia, "pipe_inertia_entry", "deflection_mode");
  entry_row("calculated_deflection", s.deflection, "deflection_entry", "calculated_deflection");
  // This value is built outside entry_row because its text may need several lines. wrapping_value
  // only creates the label, so the tooltip and the row have to be added by hand.
  QLabel* assessment =
      wrapping_value(ctx, inner, s.deflection_result, QStringLiteral("deflection_result_entry"));
  captions.set_tooltip(assessment, "deflection_mode");
  grid.add_row("deflection_result", assessment);
  // Both temperature rows are given the same unit field, so there is one unit for the pair and no
  // way to set them apart here.
  spin_row("lower_temperature", s.lower_temp_spin, s.temperature_unit, "lower_temp_spin", nullptr);
  spin_row("upper_temperature", s.upper_temp_spin, s.temperature_unit, "upper_temp_spin", nullptr);
  combo_row("screw_material", s.screw_material_combo, &Step5Model::on_screw_material_selected,
            "screw_material_combo", "screw_material");
  combo_row("trough_material", s.trough_material_combo, &Step5Model::on_trough_material_selected,
            "trough_material_combo", "trough_material");
  // The fixed end has no help text of its own; the expansion-material one explains it.
  combo_row("fixed_end", s.fixed_end_combo, &Step5Model::on_fixed_end_selected, "fixed_end_combo",
            "screw_material");
  spin_row("available_expansion", s.allowance_spin, s.allowance_unit, "allowance_spin",
           "available_expansion");
  entry_row("screw_expansion", s.screw_expansion, "screw_expansion_entry", nullptr);
  entry_row("trough_expansion", s.trough_expansion, "trough_expansion_entry", nullptr);
  entry_row("differential_expansion", s.differential_expansion, "differential_expansion_entry",
            nullptr);
  entry_row("required_expansion_allowance", s.required_allowance, "required_allowance_entry",
            nullptr);
  // Called once, after the last row, as in the other two panels; new rows belong above it.
  grid.finish();
}

}  // namespace orvan
