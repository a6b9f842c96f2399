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
#include "core/i18n/catalogue.h"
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

// A frame of the next row's background holding widgets side by side.
QWidget* row_frame(const FormGrid& grid, const QString& name) {
  // The background is the one the grid holds for the row it adds next. Make the frame after the
  // previous row was added and before its own add_row, or its shade will belong to another row.
  auto* frame = new QWidget(grid.panel());
  frame->setObjectName(name);
  fill_background(frame, grid.next_background());
  return frame;
}

// The button does no work itself: a click passes the action to ctx.run, and bind_button ties the
// button to its field in the model. ctx is captured by reference, so it must outlive the button.
QPushButton* arrow_button(ViewContext& ctx, QWidget* parent, const QString& text,
                          const QString& name, const ButtonField& field,
                          std::function<void()> action) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFixedWidth(width_of_chars(button->font(), 3, 10));
  // With the width fixed at a few characters, side padding from the style could squeeze out the
  // arrow glyph.
  button->setStyleSheet(QStringLiteral("padding: 0px;"));
  // The action is moved into the handler because clicks come long after this function has
  // returned. Naming the button as context object ends the connection together with the button.
  QObject::connect(button, &QPushButton::clicked, button,
                   [&ctx, action = std::move(action)] { ctx.run(action); });
  bind_button(ctx, button, field);
  return button;
}

// The panel is a third of the window: a combo box may show its text cut short, so its
// drop-down list is made wide enough for the longest entry in any language.
template <class List>
void widen_popup(QComboBox* box, List list) {
  // The list view draws the entries, so its font is measured and not that of the closed box.
  const QFontMetrics metrics(box->view()->font());
  int widest = 0;
  // Measuring the texts of all languages at once means the width need not be worked out again when
  // the language changes.
  for (std::string_view language : languages())
    for (const std::string& text : option_texts(language, list))
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
  // The extra 32 pixels keep the longest text off the edges: a widest entry of 180 gives a list at
  // least 212 wide.
  box->view()->setMinimumWidth(widest + 32);
}

}  // namespace

// Rows appear in the order they are added, so moving a block moves its row. The handlers keep
// references to ctx and the model, and the widgets are bound to fields of the model's screen, so
// these must live as long as the panel.
void build_power_factors_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step3Model& model = app.step3;
  Step3Screen& s = model.view_fields();
  Captions& captions = ctx.captions();
  FormGrid grid(ctx, inner);

  QComboBox* bearing = bound_option_combo<option::Bearing>(
      ctx, inner, s.bearing_combo, [&model](option::Bearing b) { model.on_bearing_selected(b); },
      QStringLiteral("bearing_combo"));
  captions.set_tooltip(bearing, "bearing_type");
  widen_popup(bearing, BEARING_OPTIONS);
  grid.add_row("bearing_type", bearing);

  // One key serves as row caption, tooltip and stem of the object name: "bearing_factor" gives
  // "bearing_factor_entry". The table holds pointers, so the entries are built on the model's own
  // fields and not on copies.
  const std::pair<const char*, const TextField*> factors[] = {
      {"bearing_factor", &s.bearing_factor},
      {"diameter_factor", &s.diameter_factor},
      {"flight_power_factor", &s.flight_factor},
      {"paddle_power_factor", &s.paddle_factor},
      {"incline_power_factor", &s.incline_factor}};
  for (const auto& [key, field] : factors) {
    QLineEdit* entry =
        grid.add_readonly_row(key, *field, QString::fromLatin1(key) + QStringLiteral("_entry"));
    captions.set_tooltip(entry, key);
  }

  QComboBox* efficiency_mode = bound_option_combo<option::EfficiencyMode>(
      ctx, inner, s.efficiency_mode_combo,
      [&model](option::EfficiencyMode m) { model.on_efficiency_mode_selected(m); },
      QStringLiteral("efficiency_mode_combo"));
  captions.set_tooltip(efficiency_mode, "efficiency_mode");
  widen_popup(efficiency_mode, EFFICIENCY_MODE_OPTIONS);
  grid.add_row("efficiency_mode", efficiency_mode);

  // Drive mechanism with Add to its right.
  QWidget* drive_row = row_frame(grid, QStringLiteral("drive_mechanism_row"));
  auto* drive_box = new QHBoxLayout(drive_row);
  drive_box->setContentsMargins(0, 0, 0, 0);
  drive_box->setSpacing(4);
  // The parent is the row frame and not inner, since the box shares its row with the Add button.
  QComboBox* drive = bound_option_combo<option::Drive>(
      ctx, drive_row, s.drive_combo,
      [&model](option::Drive d) { model.on_drive_mechanism_selected(d); },
      QStringLiteral("drive_combo"));
  captions.set_tooltip(drive, "drive_mechanism");
  widen_popup(drive, DRIVE_OPTIONS);
  // Add keeps its whole caption; the combo box takes what is left.
  drive->setMinimumContentsLength(1);
  // Stretch 1 against the button's default 0 gives the combo box the spare width of the row.
  drive_box->addWidget(drive, 1);
  QPushButton* add = captions.button(
      drive_row, "add_mechanism",
      [&ctx, &model] { ctx.run([&model] { model.add_drive_mechanism(); }); }, 7,
      QStringLiteral("add_mechanism_button"));
  bind_button(ctx, add, s.add_mechanism_button);
  drive_box->addWidget(add);
  grid.add_row("drive_mechanism", drive_row);

  // Added mechanisms with ▲ above ▼ at the right.
  QWidget* list_row = row_frame(grid, QStringLiteral("drive_list_row"));
  auto* list_box = new QHBoxLayout(list_row);
  list_box->setContentsMargins(0, 0, 0, 0);
  list_box->setSpacing(4);
  // The list reads its rows and highlight from the model and reports a clicked row back to it.
  // While it redraws itself it reports nothing, so a highlight set by the model does not return as
  // a click.
  list_box->addWidget(new DriveListView(ctx, s.drive_list, list_row), 1);
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(2);
  // Row numbers grow downwards, so ▲ passes -1 and ▼ +1: from row 2, up asks for row 1. No range
  // check is made here; the ends of the list are the model's concern.
  arrows->addWidget(arrow_button(ctx, list_row, QStringLiteral("▲"),
                                 QStringLiteral("drive_up_button"), s.drive_up_button,
                                 [&model] { model.navigate_drive_list(-1); }));
  arrows->addWidget(arrow_button(ctx, list_row, QStringLiteral("▼"),
                                 QStringLiteral("drive_down_button"), s.drive_down_button,
                                 [&model] { model.navigate_drive_list(+1); }));
  list_box->addLayout(arrows);
  grid.add_row("drive_mechanisms_added", list_row);

  // Made only now, after the list row was added, so that next_background() answers for this row.
  QWidget* clear_row = row_frame(grid, QStringLiteral("clear_row"));
  auto* clear_box = new QHBoxLayout(clear_row);
  clear_box->setContentsMargins(0, 0, 0, 0);
  QPushButton* clear = captions.button(
      clear_row, "clear_mechanisms",
      [&ctx, &model] { ctx.run([&model] { model.clear_drive_mechanisms(); }); }, 10,
      QStringLiteral("clear_mechanisms_button"));
  bind_button(ctx, clear, s.clear_mechanisms_button);
  clear_box->addWidget(clear);
  // The stretch takes the rest of the row, which keeps the button at the left at its own width.
  clear_box->addStretch(1);
  // No caption key is given, as the button's own text says what the row does.
  grid.add_row(nullptr, clear_row);

  QLineEdit* efficiency = grid.add_readonly_row("combined_efficiency", s.combined_efficiency,
                                                QStringLiteral("combined_efficiency_entry"));
  captions.set_tooltip(efficiency, "combined_efficiency");

  // The nullptr stands where the motor power row below passes its unit field; this row has none.
  SmartSpinbox* manual =
      grid.add_spin_row("manual_efficiency", s.manual_efficiency_spin,
                        QStringLiteral("manual_efficiency_spin"), nullptr, {}, 11);
  captions.set_tooltip(manual, "manual_efficiency");

  QComboBox* motor_mode = bound_option_combo<option::MotorMode>(
      ctx, inner, s.motor_mode_combo,
      [&model](option::MotorMode m) { model.on_motor_mode_selected(m); },
      QStringLiteral("motor_mode_combo"));
  captions.set_tooltip(motor_mode, "motor_selection_mode");
  widen_popup(motor_mode, MOTOR_MODE_OPTIONS);
  grid.add_row("motor_selection_mode", motor_mode);

  SmartSpinbox* motor =
      grid.add_spin_row("selected_motor_power", s.motor_power_spin,
                        QStringLiteral("motor_power_spin"), &s.motor_unit, {}, 11);
  captions.set_tooltip(motor, "selected_motor_power");
  // The arrows step through the standard motor series, not through digits.
  motor->on_up = [&ctx, &model] { ctx.run([&model] { model.step_standard_motor(+1); }); };
  // Both handlers pass just a direction, +1 or -1, so which rating comes next is decided in the
  // model and not in the spin box.
  motor->on_down = [&ctx, &model] { ctx.run([&model] { model.step_standard_motor(-1); }); };

  WrappingCheckBox* review = bound_check(
      ctx, inner, s.review_check, "review_step3",
      [&model](bool checked) { model.on_review_toggled(checked); },
      QStringLiteral("review_step3_check"));
  review->set_caption_font(orvan_font(11, true));
  // Ask for the background before add_spanning: once the check box is added, the grid's next row
  // is a different one.
  fill_background(review, grid.next_background());
  grid.add_spanning(review, QMargins(7, 6, 7, 6));
  grid.finish();
}

}  // namespace orvan
