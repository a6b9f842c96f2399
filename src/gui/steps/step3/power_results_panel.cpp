// Right Step 3 panel, "Power results and validation": the powers, the notes, the fifteen
// validation rows and the power-selection summary.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step3/step3_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// A sunken, wrapping text box on the dark background (notes, summary).
QLabel* text_box(ViewContext& ctx, QWidget* parent, const TextField& field, const QString& name,
                 const char* text_colour) {
  // The text comes from the bound field, while the colours are set once here and do not follow the
  // field's tone. Mouse selection lets the user copy the notes or the summary.
  QLabel* box = bound_label(ctx, parent, field, name);
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setLineWidth(1);
  box->setMargin(8);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  set_text_colour(box, colour(text_colour));
  fill_background(box, colour(BG_DARK));
  return box;
}

}  // namespace

// Nothing is calculated here: values, notes, checks and summary are all read from the Step 3
// screen fields. The order of the grid calls is the order on screen, with finish() after the last
// row.
void build_power_results_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step3Screen& s = app.step3.view_fields();
  FormGrid grid(ctx, inner);

  const std::pair<const char*, const TextField*> results[] = {
      {"empty_friction_power", &s.friction_power},
      {"horizontal_material_power", &s.material_power},
      {"inclined_material_power", &s.inclined_material_power},
      {"power_subtotal", &s.power_subtotal},
      {"overload_factor", &s.overload_factor},
      {"overload_corrected_power", &s.overload_corrected_power},
      {"required_input_power", &s.required_power},
      {"motor_power_margin", &s.motor_margin}};
  // The key is caption, tooltip key and name stem in one, so "power_subtotal" yields
  // "power_subtotal_entry".
  for (const auto& [key, field] : results) {
    QLineEdit* entry =
        grid.add_readonly_row(key, *field, QString::fromLatin1(key) + QStringLiteral("_entry"));
    // Some keys may have no tooltip text; those entries are left without one instead of showing an
    // empty tip.
    if (!app.tooltip_text(key).empty()) ctx.captions().set_tooltip(entry, key);
  }

  grid.add_spanning(text_box(ctx, inner, s.notes, QStringLiteral("power_notes"), LIGHT_GREY),
                    QMargins(7, 8, 7, 4));

  grid.add_heading("step3_validation", 12, 4, QStringLiteral("step3_validation_heading"));
  // The check rows are handed to the grid as a whole, so a check added to the model's rows needs
  // no change here.
  grid.add_validation_rows(s.validation_rows);

  grid.add_heading("step3_summary", 12, 4, QStringLiteral("step3_summary_heading"));
  // Same box as the notes, but in the normal text colour, which sets the summary off from the grey
  // remarks.
  grid.add_spanning(text_box(ctx, inner, s.summary, QStringLiteral("step3_summary"), TEXT_COLOR),
                    QMargins(7, 3, 7, 8));
  grid.finish();
}

}  // namespace orvan
