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

// Sets out the duty from top to bottom: values that are only shown, then the inputs, with
// calculated results placed between the inputs they relate to. The read-only rows have no handler.
void build_duty_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step2Screen& s = app.step2.view_fields();
  FormGrid grid(ctx, inner);

  // The object names carry a "step2_" prefix where the plain name would be too general, as for the
  // material entry, so that a search by name finds the right widget.
  grid.add_readonly_row("material", s.material, QStringLiteral("step2_material_entry"));
  grid.add_readonly_row("design_density_imported", s.design_density,
                        QStringLiteral("design_density_entry"));
  grid.add_readonly_row("trough_loading", s.trough_loading, QStringLiteral("step2_trough_entry"));
  // The handler gets the enum value itself, so the order of the list does not matter to it.
  grid.add_row("conveyor_type",
               bound_option_combo<option::ConveyorType>(
                   ctx, inner, s.conveyor_type_combo,
                   [&app](option::ConveyorType t) { app.step2.on_conveyor_type_selected(t); },
                   QStringLiteral("conveyor_type_combo")));
  grid.add_row("capacity_basis",
               bound_option_combo<option::CapacityBasis>(
                   ctx, inner, s.capacity_basis_combo,
                   [&app](option::CapacityBasis b) { app.step2.on_capacity_basis_selected(b); },
                   QStringLiteral("capacity_basis_combo")));
  // Narrow enough that "short ton/h" stays beside it in the smallest window.
  grid.add_spin_row("required_capacity", s.required_capacity_spin,
                    QStringLiteral("required_capacity_spin"), &s.capacity_unit, {}, 7);
  // A row takes its unit in one of two ways: a pointer to a unit field of the screen, as for
  // capacity and length, or a null pointer with a fixed text, as for this factor and the
  // inclination in degrees.
  grid.add_spin_row("design_factor", s.design_factor_spin, QStringLiteral("design_factor_spin"),
                    nullptr, QStringLiteral("×"), 8);
  grid.add_readonly_row("calculated_volume", s.calculated_volume,
                        QStringLiteral("calculated_volume_entry"));
  grid.add_readonly_row("calculated_mass", s.calculated_mass,
                        QStringLiteral("calculated_mass_entry"));
  grid.add_spin_row("conveyor_length", s.conveyor_length_spin,
                    QStringLiteral("conveyor_length_spin"), &s.length_unit, {}, 9);
  grid.add_spin_row("inclination", s.inclination_spin, QStringLiteral("inclination_spin"), nullptr,
                    QStringLiteral("°"), 8);
  // The spin box is kept only to attach the tooltip, which uses the same key as the caption of the
  // row.
  SmartSpinbox* clearance =
      grid.add_spin_row("flight_tip_clearance", s.tip_clearance_spin,
                        QStringLiteral("tip_clearance_spin"), &s.clearance_unit, {}, 9);
  ctx.captions().set_tooltip(clearance, "flight_tip_clearance");
  grid.add_readonly_row("vertical_lift", s.vertical_lift, QStringLiteral("vertical_lift_entry"));

  // The results panel shows the same notes field in a box of its own, so a change to the notes
  // appears in both panels. The object names differ to keep the two boxes apart.
  grid.add_spanning(step2_text_box(ctx, inner, s.notes, "scope_notes_label"), QMargins(7, 8, 7, 8));
  grid.finish();
}

}  // namespace orvan
