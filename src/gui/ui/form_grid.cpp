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
  auto* box = new QHBoxLayout;
  box->setContentsMargins(space);
  box->setSpacing(0);
  box->addWidget(widget, 0, alignment);
  return box;
}

const QMargins FIELD_SPACE(4, 4, 7, 4);
const QMargins CAPTION_SPACE(7, 4, 4, 4);

}  // namespace

FormGrid::FormGrid(ViewContext& ctx, QWidget* panel)
    : ctx_(ctx), panel_(panel), grid_(new QGridLayout(panel)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(0);
  grid_->setColumnStretch(0, 0);
  grid_->setColumnStretch(1, 1);
}

void FormGrid::finish() {
  const int spare = grid_->rowCount();
  grid_->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), spare, 0);
  grid_->setRowStretch(spare, 1);
}

QColor FormGrid::row_background(int row) {
  return colour(row % 2 == 0 ? BACKGROUND_COLOR : BG_LIGHT);
}

QLabel* FormGrid::add_row_label(int row, const std::string& key, const std::string& tooltip_key) {
  auto* label = new RowCaption(panel_, CAPTION_WRAP);
  label->setObjectName(QStringLiteral("caption_%1").arg(QString::fromStdString(key)));
  fill_background(label, row_background(row));
  set_text_colour(label, colour(TEXT_COLOR));
  ctx_.captions()._register_text(label, key);
  std::string tip_key;
  if (!ctx_.app().tooltip_text(key).empty()) {
    tip_key = key;
  } else if (!tooltip_key.empty() && !ctx_.app().tooltip_text(tooltip_key).empty()) {
    tip_key = tooltip_key;
  }
  if (!tip_key.empty()) ctx_.captions()._tooltip(label, tip_key);
  grid_->addLayout(cell(label, CAPTION_SPACE), row, 0);
  return label;
}

QLineEdit* FormGrid::readonly_entry(const TextField& field, int row, const QString& name,
                                    int width_chars) {
  QLineEdit* entry = bound_readonly_entry(ctx_, panel_, field, name, width_chars);
  add_field(row, entry);
  return entry;
}

void FormGrid::add_field(int row, QWidget* widget) {
  widget->setParent(panel_);
  grid_->addLayout(cell(widget, FIELD_SPACE), row, 1);
}

SmartSpinbox* FormGrid::add_spin(int row, SpinField& field, const QString& name,
                                 const TextField* unit, const QString& fixed_unit,
                                 int width_chars) {
  auto* frame = new QWidget(panel_);
  fill_background(frame, row_background(row));
  auto* box = new QHBoxLayout(frame);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(5);
  SmartSpinbox* spin = bound_spinbox(ctx_, frame, field, name, width_chars);
  box->addWidget(spin);
  auto* unit_label = new QLabel(fixed_unit, frame);
  unit_label->setObjectName(name + QStringLiteral("_unit"));
  set_text_colour(unit_label, colour(LIGHT_GREY));
  if (unit) {
    ctx_.binders().bind(*unit, unit_label, [unit_label, unit] {
      unit_label->setText(QString::fromStdString(unit->text()));
    });
  }
  box->addWidget(unit_label);
  box->addStretch(1);
  grid_->addLayout(cell(frame, FIELD_SPACE), row, 1);
  return spin;
}

int FormGrid::add_validation_rows(int first_row, const std::vector<ValidationRow>& rows,
                                  int caption_wrap) {
  int row = first_row;
  for (const ValidationRow& check : rows) {
    const QString key = QString::fromStdString(check.key);
    auto* caption = new RowCaption(panel_, caption_wrap);
    caption->setObjectName(QStringLiteral("caption_") + key);
    fill_background(caption, row_background(row));
    set_text_colour(caption, colour(TEXT_COLOR));
    ctx_.captions()._register_text(caption, check.key);
    grid_->addLayout(cell(caption, QMargins(7, 3, 4, 3)), row, 0);

    QLabel* status =
        bound_status_label(ctx_, panel_, check.status, QStringLiteral("validation_") + key);
    status->setMargin(2);
    fill_background(status, row_background(row));
    grid_->addLayout(cell(status, QMargins(4, 3, 7, 3), Qt::AlignLeft | Qt::AlignVCenter), row, 1);
    ++row;
  }
  return row;
}

void FormGrid::add_spanning(int row, QWidget* widget, const QMargins& space,
                            Qt::Alignment alignment) {
  widget->setParent(panel_);
  grid_->addLayout(cell(widget, space, alignment), row, 0, 1, 2);
}

QLabel* FormGrid::add_heading(int row, const std::string& key, int space_above, int space_below,
                              const QString& name) {
  QLabel* label = ctx_.captions()._label(panel_, key, name);
  label->setFont(orvan_font(10, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  add_spanning(row, label, QMargins(7, space_above, 7, space_below));
  return label;
}

}  // namespace orvan
