// Middle Step 1 panel, "Conveying characteristics": classifications, trough loading, the
// material factor, the special-characteristic tags and the review check box.

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/app/screw_conveyor_app.h"
#include "gui/materials/characteristics_dialog.h"
#include "gui/steps/step1/characteristic_tags_view.h"
#include "gui/steps/step1/step1_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"

namespace orvan {

// Fills the panel from top to bottom: the order of the calls is the order of the rows. Each input
// is tied to a field of the Step 1 screen, and the choices made in it go to a handler of
// app.step1, so no value is kept here. The handlers hold `app` and `ctx` by reference and run long
// after this function returns; both must outlive the panel's widgets.
void build_characteristics_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step1Screen& s = app.step1.view_fields();
  FormGrid grid(ctx, inner);

  // The option type is named in the template argument and again in the handler, so a handler for
  // another classification would not compile unnoticed. The other combos follow the same pattern.
  grid.add_row(
      {"flowability", "flow"},
      bound_option_combo<option::Flow>(
          ctx, inner, s.flow_combo, [&app](option::Flow f) { app.step1.on_flow_selected(f); },
          QStringLiteral("flow_combo")));
  grid.add_spin_row("angle_repose", s.angle_repose_spin, QStringLiteral("angle_repose_spin"),
                    nullptr, QStringLiteral("°"));
  grid.add_row({"abrasiveness", "abrasion"},
               bound_option_combo<option::Abrasion>(
                   ctx, inner, s.abrasion_combo,
                   [&app](option::Abrasion a) { app.step1.on_abrasion_selected(a); },
                   QStringLiteral("abrasion_combo")));
  grid.add_row({"corrosiveness", "corrosion"},
               bound_option_combo<option::Corrosion>(
                   ctx, inner, s.corrosion_combo,
                   [&app](option::Corrosion c) { app.step1.on_corrosion_selected(c); },
                   QStringLiteral("corrosion_combo")));
  grid.add_row(
      {"trough_loading", "trough"},
      bound_option_combo<option::Trough>(
          ctx, inner, s.trough_combo, [&app](option::Trough t) { app.step1.on_trough_selected(t); },
          QStringLiteral("trough_combo")));
  grid.add_spin_row({"trough_percent", "trough"}, s.trough_percent_spin,
                    QStringLiteral("trough_percent_spin"), nullptr, QStringLiteral("%"));
  // The recommended factor is read-only while the selected one below has a spin field, so the two
  // can differ.
  grid.add_readonly_row({"mf_recommended", "mf"}, s.mf_recommended,
                        QStringLiteral("mf_recommended_entry"));
  grid.add_spin_row({"mf_selected", "mf"}, s.mf_selected_spin, QStringLiteral("mf_selected_spin"),
                    nullptr, QStringLiteral("MF"));
  grid.add_row({"mf_source", "mf"},
               bound_option_combo<option::MfSource>(
                   ctx, inner, s.mf_source_combo,
                   [&app](option::MfSource m) { app.step1.on_mf_source_selected(m); },
                   QStringLiteral("mf_source_combo")));

  grid.add_heading("special_characteristics", 11, 4,
                   QStringLiteral("special_characteristics_heading"));
  // No pointer is kept: the view belongs to `inner` and follows the list of codes through its own
  // binding, so nothing here has to refresh it.
  grid.add_spanning(new SpecialTagsView(ctx, inner), QMargins(7, 3, 7, 3));

  QPushButton* edit = ctx.captions().button(
      inner, "edit_special",
      [&ctx, &app] {
        // The dialog is opened inside ctx.run(), the same route a tag's button takes to remove a
        // code, and over the main window rather than this panel.
        ctx.run([&ctx, &app] { edit_special_characteristics(ctx.main_window(), app); });
      },
      20, QStringLiteral("edit_special_button"));
  grid.add_spanning(edit, QMargins(0, 4, 0, 4), Qt::AlignHCenter);

  WrappingCheckBox* review = bound_check(
      ctx, inner, s.special_review_check, "review_special",
      [&app](bool checked) { app.step1.on_special_review_changed(checked); },
      QStringLiteral("special_review_check"));
  review->set_caption_font(orvan_font(11, true));
  // The colour is asked for just before the box is added as a row; keep the two together, so that
  // no other row comes between them.
  fill_background(review, grid.next_background());
  grid.add_spanning(review, QMargins(7, 6, 7, 6));
  // Comes after the last row, so new rows belong above it. The grid helper itself is a local that
  // ends with this function, while the widgets stay with `inner`.
  grid.finish();
}

}  // namespace orvan
