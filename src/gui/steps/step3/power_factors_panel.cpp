// Middle Step 3 panel, "Power factors and drive selection": the hanger bearing and the
// factors found for it and for the imported geometry, the drive efficiency from added
// mechanisms or a manual value, the motor rating and the review check box.

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/screw_conveyor_app.h"
#include "core/i18n/options.h"
#include "gui/steps/step3/drive_list_view.h"
#include "gui/steps/step3/step3_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"

namespace orvan {

namespace {

// A frame of the row's background holding widgets side by side.
QWidget* row_frame(QWidget* parent, int row, const QString& name) {
  auto* frame = new QWidget(parent);
  frame->setObjectName(name);
  fill_background(frame, FormGrid::row_background(row));
  return frame;
}

QPushButton* arrow_button(ViewContext& ctx, QWidget* parent, const QString& text,
                          const QString& name, const ButtonField& field,
                          std::function<void()> action) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFixedWidth(width_of_chars(button->font(), 3, 10));
  button->setStyleSheet(QStringLiteral("padding: 0px;"));
  QObject::connect(button, &QPushButton::clicked, button,
                   [&ctx, action = std::move(action)] { ctx.run(action); });
  bind_button(ctx, button, field);
  return button;
}

// The panel is a third of the window: a combo box may show its text cut short, so its
// drop-down list is made wide enough for the longest entry in either language.
template <class List>
void widen_popup(QComboBox* box, List list) {
  const QFontMetrics metrics(box->view()->font());
  int widest = 0;
  for (const char* language : {"en", "pt"})
    for (const std::string& text : option_texts(language, list))
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
  box->view()->setMinimumWidth(widest + 32);
}

}  // namespace

void build_power_factors_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step3Model& model = app.step3;
  Step3Screen& s = model.screen;
  Captions& captions = ctx.captions();
  FormGrid grid(ctx, inner);

  grid.add_row_label(0, "bearing_type");
  QComboBox* bearing = bound_combo(
      ctx, inner, s.bearing_combo, [&model](const std::string& t) { model.on_bearing_selected(t); },
      QStringLiteral("bearing_combo"));
  captions._tooltip(bearing, "bearing_type");
  widen_popup(bearing, BEARING_OPTIONS);
  grid.add_field(0, bearing);

  const std::pair<const char*, const TextField*> factors[] = {
      {"bearing_factor", &s.bearing_factor},
      {"diameter_factor", &s.diameter_factor},
      {"flight_power_factor", &s.flight_factor},
      {"paddle_power_factor", &s.paddle_factor},
      {"incline_power_factor", &s.incline_factor}};
  int row = 1;
  for (const auto& [key, field] : factors) {
    grid.add_row_label(row, key);
    QLineEdit* entry =
        grid.readonly_entry(*field, row, QString::fromLatin1(key) + QStringLiteral("_entry"));
    captions._tooltip(entry, key);
    ++row;
  }

  grid.add_row_label(6, "efficiency_mode");
  QComboBox* efficiency_mode = bound_combo(
      ctx, inner, s.efficiency_mode_combo,
      [&model](const std::string& t) { model.on_efficiency_mode_selected(t); },
      QStringLiteral("efficiency_mode_combo"));
  captions._tooltip(efficiency_mode, "efficiency_mode");
  widen_popup(efficiency_mode, EFFICIENCY_MODE_OPTIONS);
  grid.add_field(6, efficiency_mode);

  // Drive mechanism with Add to its right.
  grid.add_row_label(7, "drive_mechanism");
  QWidget* drive_row = row_frame(inner, 7, QStringLiteral("drive_mechanism_row"));
  auto* drive_box = new QHBoxLayout(drive_row);
  drive_box->setContentsMargins(0, 0, 0, 0);
  drive_box->setSpacing(4);
  QComboBox* drive = bound_combo(
      ctx, drive_row, s.drive_combo,
      [&model](const std::string& t) { model.on_drive_mechanism_selected(t); },
      QStringLiteral("drive_combo"));
  captions._tooltip(drive, "drive_mechanism");
  widen_popup(drive, DRIVE_OPTIONS);
  // Add keeps its whole caption; the combo box takes what is left.
  drive->setMinimumContentsLength(1);
  drive_box->addWidget(drive, 1);
  QPushButton* add = captions._button(
      drive_row, "add_mechanism",
      [&ctx, &model] { ctx.run([&model] { model.add_drive_mechanism(); }); }, 7,
      QStringLiteral("add_mechanism_button"));
  bind_button(ctx, add, s.add_mechanism_button);
  drive_box->addWidget(add);
  grid.add_field(7, drive_row);

  // Added mechanisms with ▲ above ▼ at the right.
  grid.add_row_label(8, "drive_mechanisms_added");
  QWidget* list_row = row_frame(inner, 8, QStringLiteral("drive_list_row"));
  auto* list_box = new QHBoxLayout(list_row);
  list_box->setContentsMargins(0, 0, 0, 0);
  list_box->setSpacing(4);
  list_box->addWidget(new DriveListView(ctx, s.drive_list, list_row), 1);
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(2);
  arrows->addWidget(arrow_button(ctx, list_row, QStringLiteral("▲"),
                                 QStringLiteral("drive_up_button"), s.drive_up_button,
                                 [&model] { model.navigate_drive_list(-1); }));
  arrows->addWidget(arrow_button(ctx, list_row, QStringLiteral("▼"),
                                 QStringLiteral("drive_down_button"), s.drive_down_button,
                                 [&model] { model.navigate_drive_list(+1); }));
  list_box->addLayout(arrows);
  grid.add_field(8, list_row);

  QWidget* clear_row = row_frame(inner, 9, QStringLiteral("clear_row"));
  auto* clear_box = new QHBoxLayout(clear_row);
  clear_box->setContentsMargins(0, 0, 0, 0);
  QPushButton* clear = captions._button(
      clear_row, "clear_mechanisms",
      [&ctx, &model] { ctx.run([&model] { model.clear_drive_mechanisms(); }); }, 10,
      QStringLiteral("clear_mechanisms_button"));
  bind_button(ctx, clear, s.clear_mechanisms_button);
  clear_box->addWidget(clear);
  clear_box->addStretch(1);
  grid.add_field(9, clear_row);

  grid.add_row_label(10, "combined_efficiency");
  QLineEdit* efficiency =
      grid.readonly_entry(s.combined_efficiency, 10, QStringLiteral("combined_efficiency_entry"));
  captions._tooltip(efficiency, "combined_efficiency");

  grid.add_row_label(11, "manual_efficiency");
  SmartSpinbox* manual = grid.add_spin(11, s.manual_efficiency_spin,
                                       QStringLiteral("manual_efficiency_spin"), nullptr, {}, 11);
  captions._tooltip(manual, "manual_efficiency");

  grid.add_row_label(12, "motor_selection_mode");
  QComboBox* motor_mode = bound_combo(
      ctx, inner, s.motor_mode_combo,
      [&model](const std::string& t) { model.on_motor_mode_selected(t); },
      QStringLiteral("motor_mode_combo"));
  captions._tooltip(motor_mode, "motor_selection_mode");
  widen_popup(motor_mode, MOTOR_MODE_OPTIONS);
  grid.add_field(12, motor_mode);

  grid.add_row_label(13, "selected_motor_power");
  SmartSpinbox* motor = grid.add_spin(13, s.motor_power_spin, QStringLiteral("motor_power_spin"),
                                      &s.motor_unit, {}, 11);
  captions._tooltip(motor, "selected_motor_power");
  // The arrows step through the standard motor series, not through digits.
  motor->on_up = [&ctx, &model] { ctx.run([&model] { model.step_standard_motor(+1); }); };
  motor->on_down = [&ctx, &model] { ctx.run([&model] { model.step_standard_motor(-1); }); };

  WrappingCheckBox* review = bound_check(
      ctx, inner, s.review_check, "review_step3",
      [&model](bool checked) { model.on_review_toggled(checked); },
      QStringLiteral("review_step3_check"));
  review->set_caption_font(orvan_font(11, true));
  fill_background(review, FormGrid::row_background(14));
  grid.add_spanning(14, review, QMargins(7, 6, 7, 6));
  grid.finish();
}

}  // namespace orvan
