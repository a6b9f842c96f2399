/*
 * Puts translated text on widgets and tooltips and remembers which catalogue key each belongs to.
 * Registering stores the widget with its key and shows the text at once; apply() walks both lists
 * again after a language switch. Texts are fetched from the application at that moment, so the
 * lists hold keys and not strings.
 */
#include "gui/ui/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/theme.h"
#include "gui/ui/tooltip.h"
#include "gui/ui/wrap_label.h"

namespace orvan {

namespace {
// Dynamic property on a button holding its smallest width in pixels; a button without it reads
// back as 0.
constexpr const char* MIN_WIDTH_PROPERTY = "orvan_min_width";
}  // namespace

QString Captions::text(const std::string& key) const {
  return QString::fromStdString(app_.tr(key));
}

void Captions::add(QWidget* widget, const std::string& key) {
  widgets_.push_back({widget, key});
  show(widget, text(key));
}

// Picks the setter by the widget's type; a widget that is no label, button or group box gets the
// caption as its window title.
void Captions::show(QWidget* widget, const QString& caption) const {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(caption);
    // Never narrower than the caption: a longer translation widens the button.
    const int chars_width = button->property(MIN_WIDTH_PROPERTY).toInt();
    // Worked out anew for each caption, so a shorter translation lets the button shrink again,
    // down to the stored width.
    button->setMinimumWidth(std::max(chars_width, button->sizeHint().width()));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(caption);
  } else {
    widget->setWindowTitle(caption);
  }
}

QLabel* Captions::label(QWidget* parent, const std::string& key, const QString& object_name) {
  auto* label = new WrapLabel(parent);
  label->setTextFormat(Qt::PlainText);
  if (!object_name.isEmpty()) label->setObjectName(object_name);
  set_text_colour(label, colour(TEXT_COLOR));
  return register_text(label, key);
}

QPushButton* Captions::button(QWidget* parent, const std::string& key, std::function<void()> action,
                              int width_chars, const QString& object_name) {
  auto* button = new QPushButton(parent);
  if (!object_name.isEmpty()) button->setObjectName(object_name);
  button->setAutoDefault(false);
  // Must come before register_text, which shows the caption at once and reads this property.
  if (width_chars > 0)
    button->setProperty(MIN_WIDTH_PROPERTY, width_of_chars(button->font(), width_chars, 18));
  if (action) QObject::connect(button, &QPushButton::clicked, button, [action] { action(); });
  return register_text(button, key);
}

ToolTip* Captions::set_tooltip(QWidget* widget, const std::string& key) {
  auto* tip = new ToolTip(widget, QString::fromStdString(app_.tooltip_text(key)));
  tooltips_.push_back({tip, key});
  return tip;
}

// Entries of deleted widgets stay in the lists with a null QPointer, so the two counts include
// them.
void Captions::apply() {
  for (const auto& entry : widgets_) {
    if (entry.widget) show(entry.widget, text(entry.key));  // closed windows are skipped
  }
  for (const auto& entry : tooltips_) {
    if (entry.tooltip)
      entry.tooltip->set_text(QString::fromStdString(app_.tooltip_text(entry.key)));
  }
}

}  // namespace orvan
