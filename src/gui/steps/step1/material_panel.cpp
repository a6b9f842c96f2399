// Left Step 1 panel, "Material definition": the material list with its Load button, the
// code, particle size and lumps, and the three densities with their source.

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "gui/materials/material_list_model.h"
#include "gui/steps/step1/step1_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"

namespace orvan {

namespace {

// Up and Down open the list instead of loading the neighbouring record: every load
// resets Step 1, which is too much for a key pressed while browsing.
class OpenListOnArrows : public QObject {
 public:
  using QObject::QObject;

 protected:
  // A handled arrow press returns true, which keeps it from the combo box, where it would step to
  // the neighbouring entry. All other events, key releases included, go to the base class and on
  // to the box unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // The cast fails if the filter is ever installed on something other than a combo box; the
        // key then takes its normal course.
        if (auto* box = qobject_cast<QComboBox*>(watched)) {
          box->showPopup();
          return true;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// The editable material list: typed text narrows the list, a chosen entry loads it.
// Redrawing the list never disturbs what the user is typing.
QComboBox* material_combo(ViewContext& ctx, QWidget* parent) {
  // One ComboField holds the list, the text and the selection. The binding below copies that field
  // into the widget; the two connections carry typing and choosing back to it through ctx.run().
  ScrewConveyorApp& app = ctx.app();
  auto* box = new QComboBox(parent);
  box->setObjectName(QStringLiteral("material_combo"));
  box->setEditable(true);
  // Without this, Return on a text that is not in the list would make the box insert it as a new
  // entry, while the entries are meant to come from the field alone.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);  // no inline completion fighting the typed text
  box->setMaxVisibleItems(20);
  // The width hint follows the six characters set below instead of the longest material name, so a
  // long name cannot force the panel wider.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(6);
  box->lineEdit()->setObjectName(QStringLiteral("material_entry"));
  // The box is the parent of both the filter and the model, so they are deleted with it.
  box->installEventFilter(new OpenListOnArrows(box));
  auto* model = new MaterialListModel(app.step1.view_fields().material_combo, box);
  box->setModel(model);
  // The popup may then measure one entry and use its height for all, which keeps a long list quick
  // to open. It holds only while every entry has the same height.
  if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);

  ctx.binders().bind(app.step1.view_fields().material_combo, box, [box, &app, model] {
    const ComboField& field = app.step1.view_fields().material_combo;
    // Moving the index would emit the box's own change signals. Blocking them keeps a redraw from
    // looking like a choice to whoever listens to the box.
    QSignalBlocker block(box);
    QLineEdit* edit = box->lineEdit();
    // Text and cursor are saved before the model is synchronised, because both that and
    // setCurrentIndex() can rewrite the line edit.
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    model->sync();
    const QString text = q(field.text());
    const auto index = field.current_index();
    // No selection becomes -1, which empties an editable box. That is why the field's text is put
    // back afterwards, and only where it differs, since setText() moves the cursor to the end.
    box->setCurrentIndex(index ? static_cast<int>(*index) : -1);
    if (edit->text() != text) edit->setText(text);
    // If the user typed "cem" with the cursor after the "c" and the field also holds "cem", the
    // cursor returns to position 1. If the field holds another text, the else branch applies.
    if (text == typed) {
      edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    } else {
      edit->setCursorPosition(0);  // a name the program wrote shows its beginning
    }
    box->setEnabled(field.enabled());
  });
  // textEdited comes from the user's editing only, not from setText(), so the redraw above cannot
  // call this handler and start a loop.
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [&ctx, &app](const QString& t) {
    const std::string text = t.toStdString();
    ctx.run([&] { app.step1.on_material_text_edited(text); });
  });
  // activated is emitted for a user's choice, even of the entry already current, and not for
  // setCurrentIndex(). Choosing the same material again therefore loads it again, while a redraw
  // loads nothing.
  QObject::connect(box, &QComboBox::activated, box, [&ctx, &app, box](int index) {
    const std::string text = box->itemText(index).toStdString();
    ctx.run([&] {
      // load_selected_material() takes no argument, so the chosen name must stand in the field
      // before the call. In the other order the load would run with the previous text there.
      app.step1.view_fields().material_combo.set_text(text);
      app.step1.load_selected_material();
    });
    box->lineEdit()->setCursorPosition(0);  // a long name shows its beginning
  });
  return box;
}

// Field and entry are linked both ways: the binding writes the field's text into the entry, and
// the user's edits go to on_material_code_changed().
QLineEdit* material_code_entry(ViewContext& ctx, QWidget* parent) {
  ScrewConveyorApp& app = ctx.app();
  auto* entry = new QLineEdit(parent);
  entry->setObjectName(QStringLiteral("material_code_entry"));
  entry->setMinimumWidth(width_of_chars(entry->font(), 12, 10));
  ctx.binders().bind(app.step1.view_fields().material_code, entry, [entry, &app] {
    const QString text = q(app.step1.view_fields().material_code.text());
    // After a keystroke the field normally holds what the entry already shows. Skipping the equal
    // text leaves cursor and selection where the user has them.
    if (entry->text() != text) {
      entry->setText(text);
      // An entry with the focus keeps the cursor where setText() leaves it, at the end, so that
      // typing can go on there.
      if (!entry->hasFocus()) entry->setCursorPosition(0);  // show the beginning
    }
  });
  QObject::connect(entry, &QLineEdit::textEdited, entry, [&ctx, &app](const QString& t) {
    const std::string text = t.toStdString();
    ctx.run([&] { app.step1.on_material_code_changed(text); });
  });
  return entry;
}

}  // namespace

// The rows are added to one FormGrid in reading order, and finish() follows the last of them. The
// callbacks keep a reference to the application and run long after this function returns, so the
// application must outlive the widgets.
void build_material_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step1Screen& s = app.step1.view_fields();
  FormGrid grid(ctx, inner);

  auto* material_row = new QWidget(inner);
  auto* material_box = new QHBoxLayout(material_row);
  material_box->setContentsMargins(0, 0, 0, 0);
  material_box->setSpacing(4);
  QComboBox* material = material_combo(ctx, material_row);
  ctx.captions().set_tooltip(material, "material");
  // Stretch 1 gives the list all the spare width of the row; the Load button keeps its own size.
  material_box->addWidget(material, 1);
  // Typing only calls on_material_text_edited(), so a typed name is loaded by this button. It runs
  // the same function as a choice from the list.
  QPushButton* load = ctx.captions().button(
      material_row, "load_material",
      [&ctx, &app] { ctx.run([&app] { app.step1.load_selected_material(); }); }, 11,
      QStringLiteral("load_material_button"));
  material_box->addWidget(load);
  grid.add_row("material", material_row);

  grid.add_row("material_code", material_code_entry(ctx, inner));
  grid.add_readonly_row("reference_particle", s.reference_particle,
                        QStringLiteral("reference_particle_entry"));
  // The callback receives the enum value and not a row number, so the handler does not depend on
  // the order of the list.
  grid.add_row({"particle_mode", "particle"},
               bound_option_combo<option::ParticleMode>(
                   ctx, inner, s.particle_mode_combo,
                   [&app](option::ParticleMode m) { app.step1.on_particle_mode_selected(m); },
                   QStringLiteral("particle_mode_combo")));
  grid.add_spin_row({"max_particle", "particle"}, s.particle_spin, QStringLiteral("particle_spin"),
                    &s.particle_unit);

  // The caption belongs to the check box itself, so it goes in as a spanning row and not as a
  // caption with a field beside it. The background is filled separately for the same reason.
  WrappingCheckBox* lumps = bound_check(
      ctx, inner, s.contains_lumps_check, "contains_lumps",
      [&app](bool checked) { app.step1.on_contains_lumps_changed(checked); },
      QStringLiteral("contains_lumps_check"));
  fill_background(lumps, grid.next_background());
  grid.add_spanning(lumps, QMargins(7, 5, 7, 5));

  grid.add_row("lump_behavior",
               bound_option_combo<option::LumpBehavior>(
                   ctx, inner, s.lump_behavior_combo,
                   [&app](option::LumpBehavior b) { app.step1.on_lump_behavior_selected(b); },
                   QStringLiteral("lump_behavior_combo")));
  grid.add_row("lump_class",
               bound_option_combo<option::LumpClass>(
                   ctx, inner, s.lump_class_combo,
                   [&app](option::LumpClass c) { app.step1.on_lump_class_selected(c); },
                   QStringLiteral("lump_class_combo")));
  grid.add_readonly_row("lump_ratio", s.lump_ratio, QStringLiteral("lump_ratio_entry"));

  // The three density rows point to the same density_unit field, so they show one common unit.
  grid.add_spin_row({"density_min", "density"}, s.density_min_spin,
                    QStringLiteral("density_min_spin"), &s.density_unit);
  grid.add_spin_row({"density_max", "density"}, s.density_max_spin,
                    QStringLiteral("density_max_spin"), &s.density_unit);
  grid.add_spin_row({"density_design", "density"}, s.density_design_spin,
                    QStringLiteral("density_design_spin"), &s.density_unit);
  grid.add_row({"density_source", "density"},
               bound_option_combo<option::DensitySource>(
                   ctx, inner, s.density_source_combo,
                   [&app](option::DensitySource d) { app.step1.on_density_source_selected(d); },
                   QStringLiteral("density_source_combo")));
  grid.finish();
}

}  // namespace orvan
