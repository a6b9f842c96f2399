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

void build_checks_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step5Model& model = app.step5;
  Step5Screen& s = model.screen;
  FormGrid grid(ctx, inner);
  Captions& captions = ctx.captions();

  const auto combo_row = [&]<OptionEnum E>(int row, const char* key, ComboField& field,
                                           void (Step5Model::*handler)(E), const char* name,
                                           const char* tooltip) {
    grid.add_row_label(row, key);
    QComboBox* box = bound_option_combo<E>(
        ctx, inner, field, [&model, handler](E picked) { (model.*handler)(picked); },
        QString::fromLatin1(name));
    if (tooltip != nullptr) captions._tooltip(box, tooltip);
    grid.add_field(row, box);
  };
  const auto spin_row = [&](int row, const char* key, SpinField& field, const TextField& unit,
                            const char* name, const char* tooltip) {
    grid.add_row_label(row, key);
    SmartSpinbox* spin = grid.add_spin(row, field, QString::fromLatin1(name), &unit, {}, 14);
    if (tooltip != nullptr) captions._tooltip(spin, tooltip);
  };
  const auto entry_row = [&](int row, const char* key, const TextField& field, const char* name,
                             const char* tooltip) {
    grid.add_row_label(row, key);
    QLineEdit* entry = grid.readonly_entry(field, row, QString::fromLatin1(name));
    if (tooltip != nullptr) captions._tooltip(entry, tooltip);
  };

  combo_row(0, "deflection_mode", s.deflection_mode_combo, &Step5Model::on_deflection_mode_selected,
            "deflection_mode_combo", "deflection_mode");
  spin_row(1, "unsupported_span", s.span_spin, s.span_unit, "span_spin", "unsupported_span");
  spin_row(2, "screw_section_weight", s.weight_spin, s.weight_unit, "weight_spin",
           "screw_section_weight");
  spin_row(3, "elastic_modulus", s.modulus_spin, s.modulus_unit, "modulus_spin", nullptr);
  entry_row(4, "pipe_moment_inertia", s.pipe_inertia, "pipe_inertia_entry", "deflection_mode");
  entry_row(5, "calculated_deflection", s.deflection, "deflection_entry", "calculated_deflection");
  grid.add_row_label(6, "deflection_result");
  QLabel* assessment =
      wrapping_value(ctx, inner, s.deflection_result, QStringLiteral("deflection_result_entry"));
  captions._tooltip(assessment, "deflection_mode");
  grid.add_field(6, assessment);
  spin_row(7, "lower_temperature", s.lower_temp_spin, s.temperature_unit, "lower_temp_spin",
           nullptr);
  spin_row(8, "upper_temperature", s.upper_temp_spin, s.temperature_unit, "upper_temp_spin",
           nullptr);
  combo_row(9, "screw_material", s.screw_material_combo, &Step5Model::on_screw_material_selected,
            "screw_material_combo", "screw_material");
  combo_row(10, "trough_material", s.trough_material_combo,
            &Step5Model::on_trough_material_selected, "trough_material_combo", "trough_material");
  // The fixed end has no help text of its own; the expansion-material one explains it.
  combo_row(11, "fixed_end", s.fixed_end_combo, &Step5Model::on_fixed_end_selected,
            "fixed_end_combo", "screw_material");
  spin_row(12, "available_expansion", s.allowance_spin, s.allowance_unit, "allowance_spin",
           "available_expansion");
  entry_row(13, "screw_expansion", s.screw_expansion, "screw_expansion_entry", nullptr);
  entry_row(14, "trough_expansion", s.trough_expansion, "trough_expansion_entry", nullptr);
  entry_row(15, "differential_expansion", s.differential_expansion, "differential_expansion_entry",
            nullptr);
  entry_row(16, "required_expansion_allowance", s.required_allowance, "required_allowance_entry",
            nullptr);
  grid.finish();
}

}  // namespace orvan
