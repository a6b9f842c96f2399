/*
 * Sets a widget's text from the catalogue on registration and sets all of them again on each
 * language switch, both through show(), which looks the key up afresh.
 */
#include "gui/materials/window_captions.h"

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/language_hub.h"

namespace orvan {

WindowCaptions::WindowCaptions(QWidget* window, ScrewConveyorApp& app)
    : QObject(window), app_(app) {
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this,
          &WindowCaptions::recaption);
}

QLabel* WindowCaptions::add(QLabel* label, std::string key) {
  entries_.push_back({label, nullptr, std::move(key)});
  show(entries_.back());
  return label;
}

QAbstractButton* WindowCaptions::add(QAbstractButton* button, std::string key) {
  entries_.push_back({nullptr, button, std::move(key)});
  show(entries_.back());
  return button;
}

void WindowCaptions::recaption() {
  for (const Entry& e : entries_) show(e);
}

void WindowCaptions::show(const Entry& entry) const {
  const QString text = QString::fromStdString(app_.tr(entry.key));
  // A widget already destroyed with its window is skipped.
  if (entry.label) entry.label->setText(text);
  // One pointer is null from registration, so a single branch runs; the other turns null once its
  // widget is destroyed.
  if (entry.button) entry.button->setText(text);
}

}  // namespace orvan
