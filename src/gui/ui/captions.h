#pragma once

// Captions and tooltips that follow the language: every widget made or registered here
// shows tr(key) and shows it again after each language switch.

#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace orvan {

class ScrewConveyorApp;
class ToolTip;

class Captions {
 public:
  explicit Captions(ScrewConveyorApp& app) : app_(app) {}

  // Any captioned widget: label, button, check box or group box. Returns the widget.
  template <class W>
  W* register_text(W* widget, const std::string& key) {
    add(widget, key);
    return widget;
  }
  // A label on the window background in the text colour.
  QLabel* label(QWidget* parent, const std::string& key, const QString& object_name = {});
  // An accent push button running `action`; at least `width_chars` characters wide.
  QPushButton* button(QWidget* parent, const std::string& key, std::function<void()> action,
                      int width_chars = 0, const QString& object_name = {});
  // Hover help with the tooltip text of `key`; none shows while that text is empty.
  ToolTip* set_tooltip(QWidget* widget, const std::string& key);

  // Re-captions every live widget and tooltip in the current language.
  void apply();

  QString text(const std::string& key) const;
  std::size_t caption_count() const { return widgets_.size(); }
  std::size_t tooltip_count() const { return tooltips_.size(); }

 private:
  void add(QWidget* widget, const std::string& key);
  void show(QWidget* widget, const QString& text) const;

  struct WidgetEntry {
    QPointer<QWidget> widget;
    std::string key;
  };
  struct TooltipEntry {
    QPointer<ToolTip> tooltip;
    std::string key;
  };
  ScrewConveyorApp& app_;
  std::vector<WidgetEntry> widgets_;
  std::vector<TooltipEntry> tooltips_;
};

}  // namespace orvan
