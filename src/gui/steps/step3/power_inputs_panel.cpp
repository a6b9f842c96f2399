// Left Step 3 panel, "Imported duty and geometry": what Steps 1 and 2 hand over, and the
// bulk density used for power, which the user may override.

#include <QLabel>
#include <QLineEdit>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step3/step3_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

// The read-only rows are split into two tables because the grid fills from top to bottom: the
// editable density has to be added between the design mass and the conveyor length.
void build_power_inputs_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step3Screen& s = app.step3.view_fields();
  FormGrid grid(ctx, inner);

  const std::pair<const char*, const TextField*> before_density[] = {
      {"material", &s.material},
      {"power_design_volume", &s.design_volume},
      {"power_design_mass", &s.design_mass}};
  // The "step3_" prefix keeps object names apart from other steps that show the same keys:
  // "material" becomes "step3_material_entry" here, while Step 4 names its own
  // "step4_material_value".
  for (const auto& [key, field] : before_density)
    grid.add_readonly_row(
        key, *field,
        QStringLiteral("step3_") + QString::fromLatin1(key) + QStringLiteral("_entry"));
  // The sole editable row of this panel. Its unit comes from a field of the model and not from
  // fixed text, so it can change with the value.
  SmartSpinbox* density =
      grid.add_spin_row("power_density", s.power_density_spin, QStringLiteral("power_density_spin"),
                        &s.density_unit, {}, 11);
  ctx.captions().set_tooltip(density, "power_density");
  const std::pair<const char*, const TextField*> after_density[] = {
      {"conveyor_length", &s.conveyor_length},
      {"screw_diameter", &s.screw_diameter},
      {"operating_rpm", &s.operating_rpm},
      {"inclination", &s.inclination},
      {"housing", &s.housing},
      {"pitch", &s.pitch},
      {"flight_type", &s.flight_type},
      {"paddles", &s.paddles},
      {"material_power_factor", &s.material_factor}};
  for (const auto& [key, field] : after_density)
    grid.add_readonly_row(
        key, *field,
        QStringLiteral("step3_") + QString::fromLatin1(key) + QStringLiteral("_entry"));

  // The note is bound to its field, so its text follows the model; wrapping lets a long text grow
  // downwards in the narrow panel.
  QLabel* note = bound_label(ctx, inner, s.density_source_note, QStringLiteral("density_note"));
  note->setWordWrap(true);
  note->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  note->setMargin(8);
  set_text_colour(note, colour(LIGHT_GREY));
  fill_background(note, colour(BG_DARK));
  grid.add_spanning(note, QMargins(7, 8, 7, 8));
  grid.finish();
}

}  // namespace orvan
