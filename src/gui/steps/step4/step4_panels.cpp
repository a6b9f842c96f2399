// The three Step 4 panels: the torque duty taken over from Steps 1 to 3; the joint
// configuration with the section list and the review box; the ratings, the result, the
// eight checks and the summary.

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step4/step4_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/captions.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/row_caption.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrap_label.h"
#include "gui/ui/wrapping_check_box.h"

namespace orvan {

namespace {

constexpr int SECTION_LIST_LINES = 7;

// Captions of this page wrap narrower than the shared grid's, so that the torque values
// and option texts keep their width in a small window. Made for the grid's next row.
constexpr int CAPTION_WRAP = 150;

QLabel* row_caption(ViewContext& ctx, const FormGrid& grid, const std::string& key) {
  auto* label = new RowCaption(grid.panel(), CAPTION_WRAP);
  label->setObjectName(QStringLiteral("step4_caption_") + q(key));
  fill_background(label, grid.next_background());
  set_text_colour(label, colour(TEXT_COLOR));
  ctx.captions().register_text(label, key);
  if (!ctx.app().tooltip_text(key).empty()) ctx.captions().set_tooltip(label, key);
  return label;
}

// A read-only value: looks like the read-only entries of the other steps, but wraps at its
// blanks instead of cutting a long value off when the panel is narrow.
QLabel* value_label(ViewContext& ctx, QWidget* parent, const TextField& field,
                    const QString& name) {
  auto* label = new WrapLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  label->setMargin(3);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fill_background(label, colour(BG_DARK));
  ctx.binders().bind(field, label, [label, &field] {
    label->setText(q(field.text()));
    set_text_colour(label, colour(tone_colour(field.tone())));
  });
  return label;
}

// The drop-down list is as wide as its longest option, also when the box itself is not.
void fit_popup(ViewContext& ctx, QComboBox* box, const ComboField& field) {
  ctx.binders().bind(field, box, [box] {
    QAbstractItemView* view = box->view();
    view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() + 24);
  });
}

// A sunken note or summary on the dark background.
QLabel* sunken_label(QLabel* label, const QColor& text) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(1);
  label->setMargin(8);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fill_background(label, colour(BG_DARK));
  set_text_colour(label, text);
  return label;
}

// The supplementary section list: one line per section, drive end first.
QListWidget* section_list(ViewContext& ctx, QWidget* parent, const ListField& field) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("section_torque_list"));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette p = list->palette();
  p.setColor(QPalette::Base, colour(BG_DARK));
  p.setColor(QPalette::Text, colour(TEXT_COLOR));
  p.setColor(QPalette::Highlight, colour(ACCENT_COLOR));
  p.setColor(QPalette::HighlightedText, colour(TEXT_COLOR));
  list->setPalette(p);
  const int lines = QFontMetrics(list->font()).lineSpacing() * SECTION_LIST_LINES;
  list->setFixedHeight(lines + 2 * list->frameWidth() + 6);
  list->setMinimumWidth(width_of_chars(list->font(), 8, 10));
  ctx.binders().bind(field, list, [list, &field] {
    const auto& rows = field.rows();
    // Same count: rewrite the texts in place, so the user's scroll position stays.
    if (list->count() != static_cast<int>(rows.size())) {
      list->clear();
      for (const ListRow& row : rows) list->addItem(q(row.cells.empty() ? "" : row.cells[0]));
      return;
    }
    for (int i = 0; i < list->count(); ++i) {
      const auto& cells = rows[static_cast<std::size_t>(i)].cells;
      const QString text = q(cells.empty() ? "" : cells[0]);
      if (list->item(i)->text() != text) list->item(i)->setText(text);
    }
  });
  return list;
}

// The verdict: light green on the dark field when the joint carries the torque, white on
// the danger colour when it does not (dark red text on the dark field would not read).
QLabel* result_label(ViewContext& ctx, QWidget* parent, const TextField& field) {
  QLabel* label = value_label(ctx, parent, field, QStringLiteral("torque_result_label"));
  label->setFont(orvan_font(10, true));
  ctx.binders().bind(field, label, [label, &field] {
    const bool fail = field.tone() == Tone::error;
    fill_background(label, colour(fail ? DANGER_COLOR : BG_DARK));
    set_text_colour(label, colour(fail ? TEXT_COLOR : tone_colour(field.tone())));
  });
  return label;
}

}  // namespace

void build_torque_inputs_panel(ViewContext& ctx, QWidget* inner) {
  Step4Screen& s = ctx.app().step4.view_fields();
  FormGrid grid(ctx, inner);
  struct Row {
    const char* key;
    const TextField* field;
    const char* name;
    const char* tooltip;  // on the value; nullptr: none
  };
  const Row rows[] = {
      {"material", &s.material, "step4_material_value", "material"},
      {"imported_motor_power", &s.motor_power, "step4_motor_value", "imported_motor_power"},
      {"imported_operating_speed", &s.operating_speed, "step4_rpm_value", nullptr},
      {"screw_diameter", &s.screw_diameter, "step4_diameter_value", "screw_diameter"},
      {"component_series_imported", &s.component_series, "step4_series_value", nullptr},
      {"required_motor_torque", &s.motor_torque, "step4_torque_value", "required_motor_torque"},
  };
  for (const Row& r : rows) {
    QLabel* caption = row_caption(ctx, grid, r.key);
    QLabel* value = value_label(ctx, inner, *r.field, QString::fromLatin1(r.name));
    if (r.tooltip) ctx.captions().set_tooltip(value, r.tooltip);
    grid.add_row(caption, value);
  }
  QLabel* note = sunken_label(
      ctx.captions().label(inner, "section_assumption", QStringLiteral("section_assumption")),
      colour(LIGHT_GREY));
  grid.add_spanning(note, QMargins(7, 9, 7, 6));
  grid.finish();
}

void build_torque_components_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step4Screen& s = app.step4.view_fields();
  FormGrid grid(ctx, inner);
  Captions& captions = ctx.captions();
  auto option_row = [&]<OptionEnum E>(const char* key, ComboField& field,
                                      void (Step4Model::*pick)(E), const char* name) {
    QLabel* caption = row_caption(ctx, grid, key);
    QComboBox* box = bound_option_combo<E>(
        ctx, inner, field, [&app, pick](E picked) { (app.step4.*pick)(picked); },
        QString::fromLatin1(name));
    fit_popup(ctx, box, field);
    captions.set_tooltip(box, key);
    grid.add_row(caption, box);
  };
  auto spin_row = [&](const char* key, SpinField& field, const char* name) {
    return grid.add_spin_row(row_caption(ctx, grid, key), field, QString::fromLatin1(name), nullptr,
                             {}, 14);
  };

  option_row("standard_joint", s.joint_combo, &Step4Model::on_joint_selected, "joint_combo");
  option_row("bolt_grade", s.bolt_grade_combo, &Step4Model::on_bolt_grade_selected,
             "bolt_grade_combo");
  SmartSpinbox* bolts = spin_row("bolt_count", s.bolt_count_spin, "bolt_count_spin");
  captions.set_tooltip(bolts->entry(), "bolt_count");
  option_row("removable_key", s.removable_key_combo, &Step4Model::on_removable_key_selected,
             "removable_key_combo");
  option_row("shaft_material", s.shaft_material_combo, &Step4Model::on_shaft_material_selected,
             "shaft_material_combo");
  spin_row("section_count", s.section_count_spin, "section_count_spin");

  // The section lines are long: the list takes the panel's whole width under its caption.
  QLabel* caption = captions.label(inner, "torque_distribution",
                                   QStringLiteral("step4_caption_torque_distribution"));
  caption->setWordWrap(true);
  captions.set_tooltip(caption, "torque_distribution");
  grid.add_spanning(caption, QMargins(7, 8, 7, 2));
  QListWidget* sections = section_list(ctx, inner, s.section_torque_list);
  captions.set_tooltip(sections, "torque_distribution");
  grid.add_spanning(sections, QMargins(7, 2, 7, 6));

  WrappingCheckBox* review = bound_check(
      ctx, inner, s.review_check, "review_step4",
      [&app](bool checked) { app.step4.on_review_toggled(checked); },
      QStringLiteral("step4_review_check"));
  review->set_caption_font(orvan_font(11, true));
  fill_background(review, grid.next_background());
  grid.add_spanning(review, QMargins(7, 6, 7, 6));
  grid.finish();
}

void build_torque_results_panel(ViewContext& ctx, QWidget* inner) {
  Step4Screen& s = ctx.app().step4.view_fields();
  FormGrid grid(ctx, inner);
  struct Row {
    const char* key;
    const TextField* field;
    const char* name;
  };
  const Row rows[] = {
      {"bolt_shear_rating", &s.t1, "t1_value"},
      {"bolt_bearing_rating", &s.t2, "t2_value"},
      {"pipe_torque_rating", &s.t3, "t3_value"},
      {"shaft_torque_rating", &s.shaft_rating, "shaft_rating_value"},
      {"allowable_joint_torque", &s.allowable_torque, "allowable_torque_value"},
      {"limiting_component", &s.limiting_component, "limiting_component_value"},
      {"torque_utilization", &s.utilization, "torque_utilization_value"},
      {"torque_margin", &s.margin, "torque_margin_value"},
  };
  // Each value explains itself with its own tooltip, else with the governing-torque one.
  auto value_tooltip = [&ctx](QWidget* value, const char* key) {
    ctx.captions().set_tooltip(
        value, ctx.app().tooltip_text(key).empty() ? "allowable_joint_torque" : key);
  };
  for (const Row& r : rows) {
    QLabel* caption = row_caption(ctx, grid, r.key);
    QLabel* value = value_label(ctx, inner, *r.field, QString::fromLatin1(r.name));
    value_tooltip(value, r.key);
    grid.add_row(caption, value);
  }
  QLabel* verdict_caption = row_caption(ctx, grid, "torque_result");
  QLabel* verdict = result_label(ctx, inner, s.result);
  value_tooltip(verdict, "torque_result");
  grid.add_row(verdict_caption, verdict);

  grid.add_heading("step4_validation", 10, 4, QStringLiteral("step4_validation_heading"));
  for (const ValidationRow& check : s.validation_rows) {
    QLabel* caption = row_caption(ctx, grid, check.key);
    QLabel* status =
        bound_status_label(ctx, inner, check.status, QStringLiteral("validation_") + q(check.key));
    status->setMargin(2);
    fill_background(status, grid.next_background());
    grid.add_row(caption, status, QMargins(4, 3, 7, 3), Qt::AlignLeft);
  }

  grid.add_heading("step4_summary", 12, 4, QStringLiteral("step4_summary_heading"));
  QLabel* summary =
      sunken_label(bound_label(ctx, inner, s.summary, QStringLiteral("step4_summary_label")),
                   colour(TEXT_COLOR));
  grid.add_spanning(summary, QMargins(7, 3, 7, 8));
  grid.finish();
}

}  // namespace orvan
