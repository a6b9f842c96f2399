// Middle Step 2 panel, "Screw configuration": housing, pitch, flight, paddles, speed
// class, selection of the diameter and the operating speed, the inclined-conveyor review
// boxes and the Step 2 review.

#include <QComboBox>
#include <QLabel>

#include "core/app/screw_conveyor_app.h"
#include "core/steps/step2/step2_tables.h"
#include "gui/steps/step2/step2_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/captions.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"

namespace orvan {

namespace {

// Ties a combo box to a Step 2 handler that takes one option value. E is deduced from the member
// function pointer, so a call names only the field and the handler, and the list cannot be paired
// with a handler for another enum.
template <OptionEnum E>
QComboBox* option_combo(ViewContext& ctx, QWidget* inner, const ComboField& field,
                        void (Step2Model::*pick)(E), const char* name) {
  ScrewConveyorApp& app = ctx.app();
  // The member pointer is captured by value because the callback runs long after this function has
  // returned; the application is captured by reference and has to outlive the box.
  return bound_option_combo<E>(
      ctx, inner, field, [&app, pick](E value) { (app.step2.*pick)(value); },
      QString::fromLatin1(name));
}

}  // namespace

// Lays out the panel in three parts: the configuration rows, the review boxes for inclined
// conveyors, and the review of the whole step. Inputs call handlers of the Step 2 model, while
// read-only rows such as the pitch factor stand next to the input they belong to and only show a
// field.
void build_configuration_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step2Screen& s = app.step2.view_fields();
  FormGrid grid(ctx, inner);

  grid.add_row("housing", option_combo(ctx, inner, s.housing_combo,
                                       &Step2Model::on_housing_selected, "housing_combo"));
  grid.add_row("pitch", option_combo(ctx, inner, s.pitch_combo, &Step2Model::on_pitch_selected,
                                     "pitch_combo"));
  // This unit is a fixed text, so the pointer to a unit field is null.
  grid.add_spin_row("pitch_ratio", s.pitch_ratio_spin, QStringLiteral("pitch_ratio_spin"), nullptr,
                    QStringLiteral("P/D"), 8);
  grid.add_readonly_row("pitch_factor", s.pitch_factor, QStringLiteral("pitch_factor_entry"));
  // Unlike the lists made by option_combo(), this one is handed the flights to offer.
  // offered_flights() is called here, once, while the panel is built.
  grid.add_row("flight_type", bound_offered_combo<option::Flight>(
                                  ctx, inner, s.flight_combo, app.step2.offered_flights(),
                                  [&app](option::Flight f) { app.step2.on_flight_selected(f); },
                                  QStringLiteral("flight_combo")));
  grid.add_readonly_row("capacity_factor_cf2", s.cf2, QStringLiteral("cf2_entry"));
  // The paddle list shows the counts 0 to 4 in order.
  grid.add_row("paddles", bound_indexed_combo(
                              ctx, inner, s.paddles_combo,
                              [&app](std::size_t row) {
                                // The row number is itself the count: row 3 means three paddles.
                                // Reordering the list or starting it at another number would need
                                // a conversion here.
                                app.step2.on_paddles_selected(static_cast<int>(row));
                              },
                              QStringLiteral("paddles_combo")));
  grid.add_readonly_row("capacity_factor_cf3", s.cf3, QStringLiteral("cf3_entry"));
  grid.add_row("speed_class",
               option_combo(ctx, inner, s.speed_class_combo, &Step2Model::on_speed_class_selected,
                            "speed_class_combo"));
  // The unit is a translated text looked up while the panel is built. Its label is found below by
  // the spin box's object name with "_unit" added, so the two names must change together.
  grid.add_spin_row("user_rpm_limit", s.user_rpm_limit_spin, QStringLiteral("user_rpm_limit_spin"),
                    nullptr, ctx.tr("user_rpm_limit_unit"), 8);
  // The longest unit of the tab wraps rather than widen the panel in a narrow window.
  if (auto* unit = inner->findChild<QLabel*>(QStringLiteral("user_rpm_limit_spin_unit")))
    unit->setWordWrap(true);
  grid.add_readonly_row("inclination_eff", s.inclination_eff,
                        QStringLiteral("inclination_eff_entry"));
  grid.add_readonly_row("adjusted_capacity", s.adjusted_capacity,
                        QStringLiteral("adjusted_capacity_entry"));
  grid.add_row("selection_mode",
               option_combo(ctx, inner, s.selection_mode_combo,
                            &Step2Model::on_selection_mode_selected, "selection_mode_combo"));
  // The diameter list shows the standard diameters in order.
  grid.add_row("screw_diameter", bound_indexed_combo(
                                     ctx, inner, s.diameter_combo,
                                     [&app](std::size_t row) {
                                       // The row indexes the table of standard diameters directly,
                                       // so list and table must have the same order. A row past
                                       // the end of the table is ignored and the handler is not
                                       // called.
                                       if (row < STANDARD_DIAMETERS_IN.size())
                                         app.step2.on_diameter_selected(STANDARD_DIAMETERS_IN[row]);
                                     },
                                     QStringLiteral("diameter_combo")));
  grid.add_readonly_row("pipe_od", s.pipe_od, QStringLiteral("pipe_od_entry"));
  grid.add_spin_row("operating_rpm", s.operating_rpm_spin, QStringLiteral("operating_rpm_spin"),
                    nullptr, QStringLiteral("rpm"), 9);

  grid.add_heading("incline_design_review", 11, 4, QStringLiteral("incline_design_review_heading"));
  // Gathers what differs between the four review boxes, so that one loop can build them all. The
  // type is local because nothing else uses it.
  struct Review {
    const CheckField* field;
    InclineReview which;
    const char* key;
    const char* name;
  };
  // Each entry pairs a field with the enum value its handler reports. The two must name the same
  // review, or a tick would be recorded for another one.
  const Review reviews[] = {
      {&s.incline_close_review, InclineReview::close_clearance, "confirm_close_clearance",
       "incline_close_review_check"},
      {&s.incline_hanger_review, InclineReview::hanger, "confirm_hanger_deflection",
       "incline_hanger_review_check"},
      {&s.incline_buildup_review, InclineReview::buildup, "confirm_buildup_review",
       "incline_buildup_review_check"},
      {&s.incline_manufacturer_review, InclineReview::manufacturer, "confirm_manufacturer_review",
       "incline_manufacturer_review_check"},
  };
  for (const Review& r : reviews) {
    // The callback outlives the array, which is local to this function, so it takes its own copy
    // of the enum value and not a reference to the entry.
    const InclineReview which = r.which;
    WrappingCheckBox* box = bound_check(
        ctx, inner, *r.field, r.key,
        [&app, which](bool checked) { app.step2.on_incline_review_toggled(which, checked); },
        QString::fromLatin1(r.name));
    // The key serves as caption and as tooltip key.
    ctx.captions().set_tooltip(box, r.key);
    fill_background(box, grid.next_background());
    grid.add_spanning(box, QMargins(7, 3, 7, 3));
  }

  // This last box confirms the step as a whole and has its own handler, so it stays outside the
  // loop. Unlike the four above it asks for a single-line caption, set in a larger bold font.
  WrappingCheckBox* review = bound_check(
      ctx, inner, s.review_check, "review_step2",
      [&app](bool checked) { app.step2.on_review_toggled(checked); },
      QStringLiteral("step2_review_check"), /*single_line=*/true);
  review->set_caption_font(orvan_font(11, true));
  fill_background(review, grid.next_background());
  grid.add_spanning(review, QMargins(7, 6, 7, 6));
  // finish() is called after the last row has been added.
  grid.finish();
}

}  // namespace orvan
