// Right Step 1 panel, "Recommendations and validation": what the material data imply,
// the eight validation rows and the completion summary.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step1/step1_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

// Apart from the selectable summary text, the panel is display only: nothing here calls back into
// the application, and the widgets follow the fields of the screen.
void build_recommendations_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step1Screen& s = app.step1.view_fields();
  FormGrid grid(ctx, inner);

  // The table holds pointers to the live fields, not copies, so each row is tied to the field
  // itself. The order here is the order on screen.
  const std::pair<const char*, const TextField*> recommendations[] = {
      {"component_series", &s.component_series},
      {"component_duty", &s.component_duty},
      {"bearing_series", &s.bearing_series},
      {"vertical_suitability", &s.vertical_suitability},
      {"consult_manufacturer", &s.consult_manufacturer},
      {"data_status", &s.data_status}};
  // The key serves twice, as caption and as the stem of the object name: "data_status" gives
  // "data_status_entry". Renaming a key therefore renames the widget too.
  for (const auto& [key, field] : recommendations)
    grid.add_readonly_row({key, "component"}, *field,
                          QString::fromLatin1(key) + QStringLiteral("_entry"));

  grid.add_heading("validation", 12, 4, QStringLiteral("validation_heading"));
  grid.add_validation_rows(s.validation_rows);

  grid.add_heading("summary", 12, 4, QStringLiteral("summary_heading"));
  QLabel* summary = bound_label(ctx, inner, s.summary, QStringLiteral("summary_label"));
  // With wrapping on, the height of the label depends on the width of the panel.
  summary->setWordWrap(true);
  summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  summary->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  summary->setLineWidth(1);
  summary->setMargin(8);
  // The user can mark and copy the summary with the mouse but cannot edit it.
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fill_background(summary, colour(BG_DARK));
  grid.add_spanning(summary, QMargins(7, 3, 7, 8));
  grid.finish();
}

}  // namespace orvan
