// Left Step 5 panel, "Imported design and component recommendation": what Steps 1 to 4
// hand over, the component series and screw construction, and the component-table row.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step5/step5_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/view_context.h"

namespace orvan {

// Most rows only show text fields of the Step5Model. Just two widgets write back, the series combo
// and the construction combo, and each hands the picked option to a model method instead of
// changing a field here.
void build_component_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step5Screen& s = app.step5.view_fields();
  FormGrid grid(ctx, inner);

  // Used for the values shown on one line. Values that may run to a sentence go through
  // wrapping_value instead, which returns a bare label that still needs add_row.
  const auto entry_row = [&grid](const char* key, const TextField& field, const char* name) {
    return grid.add_readonly_row(key, field, QString::fromLatin1(name));
  };
  grid.add_row("material",
               wrapping_value(ctx, inner, s.material, QStringLiteral("step5_material_entry")));
  entry_row("screw_diameter", s.diameter, "step5_diameter_entry");
  grid.add_row("standard_joint",
               wrapping_value(ctx, inner, s.joint, QStringLiteral("step5_joint_entry")));
  grid.add_row("torque_result",
               wrapping_value(ctx, inner, s.torque_result, QStringLiteral("step5_torque_entry")));
  entry_row("recommended_component_series", s.recommended_series, "recommended_series_entry");

  // The callback captures app, a reference to the application object and not to a local of this
  // function, so it stays usable after the panel is built. The series recommended in the row above
  // is separate and is not copied into this choice here.
  QComboBox* series = bound_option_combo<option::ComponentSeries>(
      ctx, inner, s.series_combo,
      [&app](option::ComponentSeries series) { app.step5.on_component_series_selected(series); },
      QStringLiteral("component_series_combo"));
  ctx.captions().set_tooltip(series, "selected_component_series");
  grid.add_row("selected_component_series", series);

  QLabel* table_row = wrapping_value(ctx, inner, s.component_table_row,
                                     QStringLiteral("component_table_row_entry"));
  ctx.captions().set_tooltip(table_row, "component_table_row");
  grid.add_row("component_table_row", table_row);

  // Besides its field, this combo is given the model's list of offered constructions, so what can
  // be picked is decided in the model and not in the panel. It gets no tooltip, which is why it
  // goes straight into the row without a variable.
  grid.add_row(
      "screw_construction",
      bound_offered_combo<option::ScrewConstruction>(
          ctx, inner, s.construction_combo, app.step5.offered_constructions(),
          [&app](option::ScrewConstruction c) { app.step5.on_screw_construction_selected(c); },
          QStringLiteral("screw_construction_combo")));

  // These four rows are results of the model. To change a value or its wording, change what the
  // model writes into the field, since nothing is calculated or formatted here.
  entry_row("recommended_screw_number", s.screw_number, "screw_number_entry");
  entry_row("recommended_shaft_diameter", s.component_shaft, "component_shaft_entry");
  entry_row("recommended_cover_thickness", s.cover_thickness, "cover_thickness_entry");
  entry_row("recommended_trough_thickness", s.trough_thickness, "trough_thickness_entry");
  grid.finish();
}

}  // namespace orvan
