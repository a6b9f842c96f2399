/*
 * Creates widgets tied to model fields in both directions. Towards the screen, each builder
 * registers a draw function with the binders, which run it when the field's revision has moved or
 * a refresh is forced. Towards the model, user actions reach the given callback through
 * ViewContext::run, so handlers are not called directly from a signal. The draw functions hold
 * their fields by reference, so a field must outlive its widget; a destroyed widget merely makes
 * its binder idle.
 */
#include "gui/ui/bound_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/state/check_status.h"
#include "core/state/fields.h"
#include "gui/ui/elided_text.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrap_label.h"
#include "gui/ui/wrapping_check_box.h"

namespace orvan {

namespace {

// Compares texts in order, so the same entries in another order count as different and lead to a
// rebuild.
bool same_entries(const QComboBox* box, const std::vector<std::string>& entries) {
  if (box->count() != static_cast<int>(entries.size())) return false;
  for (int i = 0; i < box->count(); ++i)
    if (box->itemText(i) != q(entries[static_cast<std::size_t>(i)])) return false;
  return true;
}

}  // namespace

void draw_combo(QComboBox* box, const ComboField& field) {
  // Clearing and refilling the box moves its current index several times; blocking its signals
  // keeps listeners from taking these steps for changes.
  QSignalBlocker block(box);
  // The items are rebuilt only when they differ. A change of selection or enabled state alone
  // leaves the list as it is.
  if (!same_entries(box, field.entries())) {
    box->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(field.entries().size()));
    for (const auto& e : field.entries()) items << q(e);
    box->addItems(items);
  }
  const auto index = field.current_index();
  // A field without a current entry gives -1, which Qt shows as no selection; otherwise the box
  // would keep a row the model no longer has selected.
  box->setCurrentIndex(index ? static_cast<int>(*index) : -1);
  box->setEnabled(field.enabled());
}

QComboBox* bound_combo(ViewContext& ctx, QWidget* parent, const ComboField& field,
                       std::function<void(const std::string&)> on_pick, const QString& name) {
  // The box shows the field's entries, so the picked row names the picked text. A copy: the
  // handler may give the field new entries.
  return bound_indexed_combo(
      ctx, parent, field,
      [&field, on_pick = std::move(on_pick)](std::size_t row) {
        // The row comes from the box, which may lag behind the field until the next redraw. With
        // three entries left, row 3 is out of range and the pick is dropped.
        if (row >= field.entries().size()) return;
        const std::string text = field.entries()[row];
        on_pick(text);
      },
      name);
}

QComboBox* bound_indexed_combo(ViewContext& ctx, QWidget* parent, const ComboField& field,
                               std::function<void(std::size_t)> on_pick, const QString& name) {
  auto* box = new ElidingComboBox(parent);
  box->setObjectName(name);
  box->setFocusPolicy(Qt::StrongFocus);
  ctx.binders().bind(field, box, [box, &field] { draw_combo(box, field); });
  // activated is sent only when the user picks, not when draw_combo sets the index, so a redraw
  // cannot call the handler again. It is also sent when the current row is picked again, so
  // handlers must cope with an unchanged choice.
  QObject::connect(box, &QComboBox::activated, box, [&ctx, on_pick](int index) {
    if (index < 0) return;
    ctx.run([&] { on_pick(static_cast<std::size_t>(index)); });
  });
  return box;
}

QLineEdit* bound_readonly_entry(ViewContext& ctx, QWidget* parent, const TextField& field,
                                const QString& name, int width_chars) {
  auto* entry = new ReadOnlyEntry(parent);
  entry->setObjectName(name);
  entry->setFocusPolicy(Qt::ClickFocus);
  // The requested width counts only up to 8 characters for the minimum: 14 gives 8, while 5 stays
  // 5. This lets wide fields shrink in a narrow panel.
  entry->setMinimumWidth(width_of_chars(entry->font(), std::min(width_chars, 8), 10));
  ctx.binders().bind(field, entry, [entry, &field] {
    const QString text = q(field.text());
    // Setting the same text again would lose the user's selection and cursor position, so only a
    // real change is written.
    if (entry->text() != text) {
      entry->setText(text);
      entry->setCursorPosition(0);  // long texts show their beginning
    }
    entry->setEnabled(field.enabled());
  });
  return entry;
}

QLabel* bound_label(ViewContext& ctx, QWidget* parent, const TextField& field,
                    const QString& name) {
  auto* label = new WrapLabel(parent);
  label->setObjectName(name);
  // Without this, Qt guesses the format, and a value that looks like markup would be rendered
  // instead of shown as written.
  label->setTextFormat(Qt::PlainText);
  ctx.binders().bind(field, label, [label, &field] {
    label->setText(q(field.text()));
    set_text_colour(label, colour(tone_colour(field.tone())));
  });
  return label;
}

QLabel* bound_status_label(ViewContext& ctx, QWidget* parent, const StatusField& field,
                           const QString& name) {
  auto* label = new WrapLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  const ScrewConveyorApp& app = ctx.app();
  // The text depends on both the status and the language, so the same draw function is registered
  // twice, once for each revision. If both move in one refresh, the label is just drawn twice with
  // the same result.
  const auto draw = [label, &field, &app] {
    label->setText(q(check_status_text(app.state().language, field.status())));
    set_text_colour(label, colour(tone_colour(tone_of(field.status()))));
  };
  ctx.binders().bind(field, label, draw);
  ctx.binders().bind_counter(app.language_revision(), label, draw);
  return label;
}

WrappingCheckBox* bound_check(ViewContext& ctx, QWidget* parent, const CheckField& field,
                              const std::string& key, std::function<void(bool)> on_toggle,
                              const QString& name, bool single_line) {
  auto* row = new WrappingCheckBox(parent, single_line);
  // The outer row and the inner check box need distinct object names: "liner_check" names the box
  // itself and "liner_check_row" the widget around it.
  row->setObjectName(name + QStringLiteral("_row"));
  QCheckBox* check = row->box();
  check->setObjectName(name);
  row->set_caption_colour(colour(TEXT_COLOR));
  ctx.captions().register_text(row->caption(), key);
  ctx.binders().bind(field, check, [row, check, &field] {
    QSignalBlocker block(check);
    check->setChecked(field.checked());
    check->setEnabled(field.enabled());
    row->set_caption_colour(colour(tone_colour(field.tone())));
  });
  // clicked comes from user action and not from setChecked, so drawing the model's state does not
  // report back as a toggle.
  QObject::connect(check, &QCheckBox::clicked, check,
                   [&ctx, on_toggle](bool checked) { ctx.run([&] { on_toggle(checked); }); });
  return row;
}

void bind_button(ViewContext& ctx, QPushButton* button, const ButtonField& field) {
  // Only the enabled state follows the field; the button's text and click handler are left to the
  // caller.
  ctx.binders().bind(field, button, [button, &field] { button->setEnabled(field.enabled()); });
}

SmartSpinbox* bound_spinbox(ViewContext& ctx, QWidget* parent, SpinField& field,
                            const QString& name, int width_chars) {
  // The spin box gets its field and a runner instead of a single pick callback, so the operations
  // it passes to that runner go through the same ViewContext::run as the other widgets.
  auto* spin = new SmartSpinbox(field, parent, width_chars,
                                [&ctx](const std::function<void()>& op) { ctx.run(op); });
  spin->setObjectName(name);
  ctx.binders().bind(field, spin, [spin] { spin->draw(); });
  return spin;
}

}  // namespace orvan
