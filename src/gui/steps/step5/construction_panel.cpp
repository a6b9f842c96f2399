// Right Step 5 panel, "Wear, construction and validation": wear recommendation and
// provisions with their review, enclosure and seal, the construction notes, the final
// review, the eight checks and the summary.

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step5/step5_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"

namespace orvan {

namespace {

// The read-only notes area: seven lines of Arial 9, light grey on the dark background.
QPlainTextEdit* notes_area(ViewContext& ctx, QWidget* parent, const TextField& field) {
  auto* notes = new QPlainTextEdit(parent);
  notes->setObjectName(QStringLiteral("construction_notes"));
  // Read-only with click focus: the text can still be selected and copied with the mouse, while
  // the Tab key passes it by. With no focus policy at all, name_for_screen_readers would skip the
  // area.
  notes->setReadOnly(true);
  notes->setFocusPolicy(Qt::ClickFocus);
  notes->setFont(orvan_font(9));
  notes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  notes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  notes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  notes->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; padding: 4px; }")
                           .arg(QLatin1String(BG_DARK), QLatin1String(LIGHT_GREY)));
  const int lines = 7;
  // The height is measured from the widget's own font, so setFont has to come first. With a line
  // spacing of 15 pixels it is 15 * 7 + 16 + 4 = 125. Longer notes do not enlarge the area; they
  // scroll.
  notes->setFixedHeight(QFontMetrics(notes->font()).lineSpacing() * lines + 2 * 8 + 4);
  // The field is held by reference and must outlive the widget. setPlainText resets the cursor,
  // selection and scroll position, so it is skipped when the text is unchanged, which matters
  // because a forced refresh redraws every binder.
  ctx.binders().bind(field, notes, [notes, &field] {
    const QString text = QString::fromStdString(field.text());
    if (notes->toPlainText() != text) notes->setPlainText(text);
  });
  return notes;
}

}  // namespace

// The panel runs from recommendation to choice to sign-off, and the call order is the order on
// screen. Check boxes, notes and summary span the full width instead of sitting beside a caption,
// so their margins and, except for the notes, their backgrounds are set here.
void build_construction_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step5Model& model = app.step5;
  Step5Screen& s = model.view_fields();
  FormGrid grid(ctx, inner);
  Captions& captions = ctx.captions();

  QLabel* wear = wrapping_value(ctx, inner, s.wear_recommendation,
                                QStringLiteral("wear_recommendation_entry"));
  captions.set_tooltip(wear, "wear_recommendation");
  grid.add_row("wear_recommendation", wear);

  using Toggle = void (Step5Model::*)(bool);
  // The five wear check boxes differ only in field, caption key, model method and object name. The
  // method pointer is copied into the callback because the callback outlives this call.
  const auto check_row = [&](CheckField& field, const char* key, Toggle toggle, const char* name) {
    WrappingCheckBox* check = bound_check(
        ctx, inner, field, key, [&model, toggle](bool checked) { (model.*toggle)(checked); },
        QString::fromLatin1(name));
    // The background is fetched before the check box is added, as for the review box further down;
    // keep that order when adding another spanning check.
    fill_background(check, grid.next_background());
    grid.add_spanning(check, QMargins(7, 2, 7, 2));
    return check;
  };
  check_row(s.hardfacing_check, "hardfacing", &Step5Model::on_hardfacing_toggled,
            "hardfacing_check");
  check_row(s.liner_check, "replaceable_liner", &Step5Model::on_liner_toggled, "liner_check");
  check_row(s.wide_clearance_check, "wide_clearance", &Step5Model::on_wide_clearance_toggled,
            "wide_clearance_check");
  check_row(s.rider_bars_check, "rider_bars", &Step5Model::on_rider_bars_toggled,
            "rider_bars_check");
  check_row(s.wear_review_check, "wear_review", &Step5Model::on_wear_review_toggled,
            "wear_review_check");

  // The recommendation is a read-only text, and the combo below holds the engineer's own choice in
  // a separate field. Picking an enclosure goes to the model and does not write the recommendation
  // here.
  grid.add_row("recommended_enclosure",
               wrapping_value(ctx, inner, s.recommended_enclosure,
                              QStringLiteral("recommended_enclosure_entry")));
  QComboBox* enclosure = bound_option_combo<option::Enclosure>(
      ctx, inner, s.enclosure_combo,
      [&model](option::Enclosure e) { model.on_enclosure_selected(e); },
      QStringLiteral("enclosure_combo"));
  captions.set_tooltip(enclosure, "enclosure_class");
  grid.add_row("enclosure_class", enclosure);
  QComboBox* seal = bound_option_combo<option::Seal>(
      ctx, inner, s.seal_combo, [&model](option::Seal picked) { model.on_seal_selected(picked); },
      QStringLiteral("seal_combo"));
  captions.set_tooltip(seal, "shaft_seal");
  grid.add_row("shaft_seal", seal);

  // This row carries only the caption; the notes area follows as a spanning item so that it can
  // use the full width.
  grid.add_row("construction_note", nullptr);
  grid.add_spanning(notes_area(ctx, inner, s.construction_notes), QMargins(7, 3, 7, 3));

  // Built without check_row because it stands out from the wear checks, with a font of its own and
  // vertical margins of 6 instead of 2.
  WrappingCheckBox* review = bound_check(
      ctx, inner, s.review_check, "review_step5",
      [&app](bool checked) { app.step5.on_review_toggled(checked); },
      QStringLiteral("step5_review_check"));
  review->set_caption_font(orvan_font(11, true));
  fill_background(review, grid.next_background());
  grid.add_spanning(review, QMargins(7, 6, 7, 6));

  grid.add_heading("step5_validation", 10, 4, QStringLiteral("step5_validation_heading"));
  grid.add_validation_rows(s.validation_rows);

  grid.add_heading("step5_summary", 12, 4, QStringLiteral("step5_summary_heading"));
  // Starts from bound_label and not wrapping_value, since the summary is a block of text: aligned
  // to the top, framed, and with a margin of 8 instead of 3. The binder later rewrites only text
  // and text colour, so the layout settings made here last.
  QLabel* summary = bound_label(ctx, inner, s.summary, QStringLiteral("step5_summary_label"));
  summary->setWordWrap(true);
  summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  summary->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  summary->setLineWidth(1);
  summary->setMargin(8);
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fill_background(summary, colour(BG_DARK));
  grid.add_spanning(summary, QMargins(7, 3, 7, 8));
  grid.finish();
}

}  // namespace orvan
