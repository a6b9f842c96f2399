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

void build_component_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step5Screen& s = app.step5.screen;
  FormGrid grid(ctx, inner);

  const auto entry_row = [&grid](int row, const char* key, const TextField& field,
                                 const char* name) {
    grid.add_row_label(row, key);
    return grid.readonly_entry(field, row, QString::fromLatin1(name));
  };
  grid.add_row_label(0, "material");
  grid.add_field(0, wrapping_value(ctx, inner, s.material, QStringLiteral("step5_material_entry")));
  entry_row(1, "screw_diameter", s.diameter, "step5_diameter_entry");
  grid.add_row_label(2, "standard_joint");
  grid.add_field(2, wrapping_value(ctx, inner, s.joint, QStringLiteral("step5_joint_entry")));
  grid.add_row_label(3, "torque_result");
  grid.add_field(3,
                 wrapping_value(ctx, inner, s.torque_result, QStringLiteral("step5_torque_entry")));
  entry_row(4, "recommended_component_series", s.recommended_series, "recommended_series_entry");

  grid.add_row_label(5, "selected_component_series");
  QComboBox* series = bound_combo(
      ctx, inner, s.series_combo,
      [&app](const std::string& t) { app.step5.on_component_series_selected(t); },
      QStringLiteral("component_series_combo"));
  ctx.captions()._tooltip(series, "selected_component_series");
  grid.add_field(5, series);

  grid.add_row_label(6, "component_table_row");
  QLabel* table_row = wrapping_value(ctx, inner, s.component_table_row,
                                     QStringLiteral("component_table_row_entry"));
  ctx.captions()._tooltip(table_row, "component_table_row");
  grid.add_field(6, table_row);

  grid.add_row_label(7, "screw_construction");
  grid.add_field(7,
                 bound_combo(
                     ctx, inner, s.construction_combo,
                     [&app](const std::string& t) { app.step5.on_screw_construction_selected(t); },
                     QStringLiteral("screw_construction_combo")));

  entry_row(8, "recommended_screw_number", s.screw_number, "screw_number_entry");
  entry_row(9, "recommended_shaft_diameter", s.component_shaft, "component_shaft_entry");
  entry_row(10, "recommended_cover_thickness", s.cover_thickness, "cover_thickness_entry");
  entry_row(11, "recommended_trough_thickness", s.trough_thickness, "trough_thickness_entry");
  grid.finish();
}

}  // namespace orvan
