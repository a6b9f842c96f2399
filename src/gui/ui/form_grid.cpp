/*
 * Builds a two-column form row by row in a QGridLayout on the given panel. Each row-adding call
 * creates or takes its widgets, wraps them in small margin layouts, places them at row rows_ and
 * then advances that counter. Backgrounds are derived from the same counter, so a widget has to
 * ask for its colour before its row is appended. Captions are registered for language switches,
 * and the fields are bound through the view context.
 */
#include "gui/ui/form_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/app/screw_conveyor_app.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/row_caption.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// A cell with outer space around its widget: layouts carry the margins, so the space
// shows the panel's background, not the widget's.
QHBoxLayout* cell(QWidget* widget, const QMargins& space, Qt::Alignment alignment = {}) {
  // Created without a parent; the grid takes ownership when the cell is added to it. With the
  // default empty alignment the widget fills its cell, otherwise it keeps its hinted size at that
  // side.
  auto* box = new QHBoxLayout;
  box->setContentsMargins(space);
  box->setSpacing(0);
  box->addWidget(widget, 0, alignment);
  return box;
}

}  // namespace

// Constructing the grid layout with the panel installs it as the panel's layout, so the panel owns
// it.
FormGrid::FormGrid(ViewContext& ctx, QWidget* panel)
    : ctx_(ctx), panel_(panel), grid_(new QGridLayout(panel)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(0);
  grid_->setColumnStretch(0, 0);
  grid_->setColumnStretch(1, 1);
}

// With rows 0 to 4 filled, the spacer goes into row 5 and is the only row with a stretch. The row
// counter is not advanced, so a row added afterwards would share row 5 with the spacer.
void FormGrid::finish() {
  const int spare = grid_->rowCount();
  grid_->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), spare, 0);
  grid_->setRowStretch(spare, 1);
}

QColor FormGrid::row_background(int row) {
  return colour(row % 2 == 0 ? BACKGROUND_COLOR : BG_LIGHT);
}

// Makes the caption for the row about to be appended, but does not place it. The tooltip comes
// from the caption's own key if that has a text, else from the fallback key, else there is none.
// That choice is made once; a language switch only reads the chosen key's text again.
QLabel* FormGrid::caption_label(const Caption& caption, QWidget* field) {
  auto* label = new RowCaption(panel_, CAPTION_WRAP);
  label->setObjectName(QStringLiteral("caption_%1").arg(QString::fromStdString(caption.key)));
  fill_background(label, next_background());
  set_text_colour(label, colour(TEXT_COLOR));
  ctx_.captions().register_text(label, caption.key);
  std::string tip_key;
  if (!ctx_.app().tooltip_text(caption.key).empty()) {
    tip_key = caption.key;
  } else if (!caption.tooltip_key.empty() &&
             !ctx_.app().tooltip_text(caption.tooltip_key).empty()) {
    tip_key = caption.tooltip_key;
  }
  if (!tip_key.empty()) ctx_.captions().set_tooltip(label, tip_key);
  // The field was made first; the caption goes before it among the panel's children, so
  // that screen readers meet a row in reading order.
  if (field && field->parentWidget() == panel_) label->stackUnder(field);
  return label;
}

QLabel* FormGrid::add_row(const Caption& caption, QWidget* field) {
  QLabel* label = caption_label(caption, field);
  add_row(label, field);
  return label;
}

QLineEdit* FormGrid::add_readonly_row(const Caption& caption, const TextField& field,
                                      const QString& name, int width_chars) {
  // No field is passed because the entry is made after the caption, which already gives the right
  // reading order.
  QLabel* label = caption_label(caption, nullptr);
  QLineEdit* entry = bound_readonly_entry(ctx_, panel_, field, name, width_chars);
  add_row(label, entry);
  return entry;
}

SmartSpinbox* FormGrid::add_spin_row(const Caption& caption, SpinField& field, const QString& name,
                                     const TextField* unit, const QString& fixed_unit,
                                     int width_chars) {
  return add_spin_row(caption_label(caption, nullptr), field, name, unit, fixed_unit, width_chars);
}

SmartSpinbox* FormGrid::add_spin_row(QWidget* caption, SpinField& field, const QString& name,
                                     const TextField* unit, const QString& fixed_unit,
                                     int width_chars) {
  auto* frame = new QWidget(panel_);
  // The frame is coloured here, while the counter still points at this row; add_row at the end
  // moves it on.
  fill_background(frame, next_background());
  auto* box = new QHBoxLayout(frame);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(5);
  SmartSpinbox* spin = bound_spinbox(ctx_, frame, field, name, width_chars);
  box->addWidget(spin);
  auto* unit_label = new QLabel(fixed_unit, frame);
  unit_label->setObjectName(name + QStringLiteral("_unit"));
  set_text_colour(unit_label, colour(LIGHT_GREY));
  // With a unit field the label follows that field's text, otherwise it keeps the fixed unit. The
  // binding holds a pointer, so the field must outlive it.
  if (unit) {
    ctx_.binders().bind(*unit, unit_label, [unit_label, unit] {
      unit_label->setText(QString::fromStdString(unit->text()));
    });
  }
  box->addWidget(unit_label);
  // Takes the spare width, which keeps the spin box and its unit together at the left.
  box->addStretch(1);
  add_row(caption, frame);
  return spin;
}

void FormGrid::add_row(QWidget* caption, QWidget* field, const QMargins& field_space,
                       Qt::Alignment field_alignment) {
  if (caption) {
    if (caption->parentWidget() != panel_) caption->setParent(panel_);
    grid_->addLayout(cell(caption, CAPTION_SPACE), rows_, 0);
  }
  if (field) {
    field->setParent(panel_);
    grid_->addLayout(cell(field, field_space, field_alignment), rows_, 1);
  }
  // The row is used up even when the caption or the field is null, so the striping continues from
  // it.
  ++rows_;
}

void FormGrid::add_validation_rows(const std::vector<ValidationRow>& rows, int caption_wrap) {
  // Taken by reference because the status label is bound to the row's own status field; a copy
  // would be gone after this pass of the loop.
  for (const ValidationRow& check : rows) {
    const QString key = QString::fromStdString(check.key);
    auto* caption = new RowCaption(panel_, caption_wrap);
    caption->setObjectName(QStringLiteral("caption_") + key);
    fill_background(caption, next_background());
    set_text_colour(caption, colour(TEXT_COLOR));
    ctx_.captions().register_text(caption, check.key);
    grid_->addLayout(cell(caption, QMargins(7, 3, 4, 3)), rows_, 0);

    QLabel* status =
        bound_status_label(ctx_, panel_, check.status, QStringLiteral("validation_") + key);
    status->setMargin(2);
    fill_background(status, next_background());
    grid_->addLayout(cell(status, QMargins(4, 3, 7, 3), Qt::AlignLeft | Qt::AlignVCenter), rows_,
                     1);
    // Advanced only after both cells, as the caption and the status each read the background of
    // this row.
    ++rows_;
  }
}

// A spanning widget counts as one row in the striping: after one in row 4, the next row is 5 and
// gets the light background.
void FormGrid::add_spanning(QWidget* widget, const QMargins& space, Qt::Alignment alignment) {
  widget->setParent(panel_);
  grid_->addLayout(cell(widget, space, alignment), rows_, 0, 1, 2);
  ++rows_;
}

QLabel* FormGrid::add_heading(const std::string& key, int space_above, int space_below,
                              const QString& name) {
  QLabel* label = ctx_.captions().label(panel_, key, name);
  label->setFont(orvan_font(10, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The left space of 7 matches CAPTION_SPACE, which lines the heading up with the captions below
  // it.
  add_spanning(label, QMargins(7, space_above, 7, space_below));
  return label;
}

}  // namespace orvan
