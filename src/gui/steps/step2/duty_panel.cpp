// Left Step 2 panel, "Design duty": what Step 1 hands over, the duty, length, inclination
// and clearance, and the scope notes.

#include <QComboBox>
#include <QLabel>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step2/step2_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/captions.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/view_context.h"

namespace orvan {

void build_duty_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step2Screen& s = app.step2.screen;
  FormGrid grid(ctx, inner);

  grid.add_row_label(0, "material");
  grid.readonly_entry(s.material, 0, QStringLiteral("step2_material_entry"));
  grid.add_row_label(1, "design_density_imported");
  grid.readonly_entry(s.design_density, 1, QStringLiteral("design_density_entry"));
  grid.add_row_label(2, "trough_loading");
  grid.readonly_entry(s.trough_loading, 2, QStringLiteral("step2_trough_entry"));
  grid.add_row_label(3, "conveyor_type");
  grid.add_field(3, bound_combo(
                        ctx, inner, s.conveyor_type_combo,
                        [&app](const std::string& t) { app.step2.on_conveyor_type_selected(t); },
                        QStringLiteral("conveyor_type_combo")));
  grid.add_row_label(4, "capacity_basis");
  grid.add_field(4, bound_combo(
                        ctx, inner, s.capacity_basis_combo,
                        [&app](const std::string& t) { app.step2.on_capacity_basis_selected(t); },
                        QStringLiteral("capacity_basis_combo")));
  grid.add_row_label(5, "required_capacity");
  // Narrow enough that "short ton/h" stays beside it in the smallest window.
  grid.add_spin(5, s.required_capacity_spin, QStringLiteral("required_capacity_spin"),
                &s.capacity_unit, {}, 7);
  grid.add_row_label(6, "design_factor");
  grid.add_spin(6, s.design_factor_spin, QStringLiteral("design_factor_spin"), nullptr,
                QStringLiteral("×"), 8);
  grid.add_row_label(7, "calculated_volume");
  grid.readonly_entry(s.calculated_volume, 7, QStringLiteral("calculated_volume_entry"));
  grid.add_row_label(8, "calculated_mass");
  grid.readonly_entry(s.calculated_mass, 8, QStringLiteral("calculated_mass_entry"));
  grid.add_row_label(9, "conveyor_length");
  grid.add_spin(9, s.conveyor_length_spin, QStringLiteral("conveyor_length_spin"), &s.length_unit,
                {}, 9);
  grid.add_row_label(10, "inclination");
  grid.add_spin(10, s.inclination_spin, QStringLiteral("inclination_spin"), nullptr,
                QStringLiteral("°"), 8);
  grid.add_row_label(11, "flight_tip_clearance");
  SmartSpinbox* clearance = grid.add_spin(
      11, s.tip_clearance_spin, QStringLiteral("tip_clearance_spin"), &s.clearance_unit, {}, 9);
  ctx.captions()._tooltip(clearance, "flight_tip_clearance");
  grid.add_row_label(12, "vertical_lift");
  grid.readonly_entry(s.vertical_lift, 12, QStringLiteral("vertical_lift_entry"));

  grid.add_spanning(13, step2_text_box(ctx, inner, s.notes, "scope_notes_label"),
                    QMargins(7, 8, 7, 8));
  grid.finish();
}

}  // namespace orvan
