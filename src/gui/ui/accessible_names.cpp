#include "gui/ui/accessible_names.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "gui/ui/tooltip.h"

namespace orvan {

namespace {

// A caption label's text, or the first such text inside a captioning widget.
const QLabel* label_in(QWidget* widget) {
  if (!widget) return nullptr;
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().isEmpty() ? nullptr : label;
  for (const QLabel* label : widget->findChildren<QLabel*>())
    if (!label->text().isEmpty()) return label;
  return nullptr;
}

// The layout under `layout` (itself or one nested in it) that holds `widget` directly.
QLayout* layout_holding(QLayout* layout, const QWidget* widget) {
  if (!layout) return nullptr;
  if (layout->indexOf(widget) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* found = layout_holding(layout->itemAt(i)->layout(), widget)) return found;
  return nullptr;
}

// Whether a layout item is `widget` or a layout holding it somewhere inside.
bool item_holds(QLayoutItem* item, const QWidget* widget) {
  return item && (item->widget() == widget || layout_holding(item->layout(), widget));
}

// The first captioning label of a layout item: a label, a widget with one, or a label in
// the item's (nested) layout.
const QLabel* label_of_item(QLayoutItem* item) {
  if (!item) return nullptr;
  if (const QLabel* label = label_in(item->widget())) return label;
  if (QLayout* layout = item->layout()) {
    for (int i = 0; i < layout->count(); ++i)
      if (const QLabel* label = label_of_item(layout->itemAt(i))) return label;
  }
  return nullptr;
}

// The label that captions `widget`: the caption at the start of its form row, or the
// label just before it in a row of widgets; the search goes up through the frames a field
// sits in.
const QLabel* caption_label(const QWidget* widget, const QWidget* root) {
  for (const QWidget* at = widget; at && at != root; at = at->parentWidget()) {
    QWidget* parent = at->parentWidget();
    if (!parent || !parent->layout()) continue;
    // A form grid: the field's cell (it may sit in a layout of its own) and the caption at
    // the start of its row.
    if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
      for (int index = 0; index < grid->count(); ++index) {
        if (!item_holds(grid->itemAt(index), at)) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (column > 0)
          if (const QLabel* label = label_of_item(grid->itemAtPosition(row, 0))) return label;
        break;
      }
      continue;
    }
    auto* box = qobject_cast<QBoxLayout*>(layout_holding(parent->layout(), at));
    if (!box) continue;
    // The label just before; for a check box, whose caption follows it, just after.
    const int index = box->indexOf(at);
    const bool caption_after = qobject_cast<const QAbstractButton*>(widget) != nullptr;
    for (const int step : {-1, +1}) {
      if (step > 0 && !caption_after) break;
      for (int i = index + step; i >= 0 && i < box->count(); i += step) {
        QWidget* next = box->itemAt(i)->widget();
        if (auto* label = qobject_cast<QLabel*>(next); label && !label->text().isEmpty())
          return label;
        if (next) break;  // another control stands between: not this one's caption
      }
    }
  }
  return nullptr;
}

QString plain(QString text) {
  text.remove(QLatin1Char('&'));
  return text.simplified();
}

}  // namespace

QString caption_for(const QWidget* widget, const QWidget* root) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget);
      button && !button->text().isEmpty())
    return plain(button->text());
  if (const QLabel* label = caption_label(widget, root)) return plain(label->text());
  // A table or list under a heading box is named by the heading.
  for (const QWidget* at = widget->parentWidget(); at && at != root->parentWidget();
       at = at->parentWidget()) {
    if (auto* group = qobject_cast<const QGroupBox*>(at); group && !group->title().isEmpty())
      return plain(group->title());
  }
  return {};
}

void name_for_screen_readers(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    // A field's own entry (an editable drop-down's, a spin box's) is named with its field.
    // A button with a text is named by it already, and stays so when the text changes.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const QString caption =
        button && !button->text().isEmpty() ? QString() : caption_for(widget, root);
    if (!caption.isEmpty() && widget->accessibleName() != caption)
      widget->setAccessibleName(caption);
    const ToolTip* tip = ToolTip::of(widget);
    if (!tip) {
      if (const QLabel* label = caption_label(widget, root)) tip = ToolTip::of(label);
    }
    if (tip && widget->accessibleDescription() != tip->text())
      widget->setAccessibleDescription(tip->text());
  }
}

}  // namespace orvan
