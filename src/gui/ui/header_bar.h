#pragma once

// The top of the main window: program title and subtitle on the left; language buttons,
// unit selector, Project, Open design, Save design, About, Export report and Export PDF on
// the right.

#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace orvan {

class ViewContext;

class HeaderBar : public QWidget {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void(const std::string&)> set_language;
    std::function<void()> show_about;
    std::function<void()> export_report;
    std::function<void()> open_design;
    std::function<void()> save_design;
    std::function<void()> edit_project;
    std::function<void()> export_pdf;
    // Lists the recent designs in the menu of the button beside Open design…
    std::function<void(QMenu*)> fill_recent;
  };

  HeaderBar(ViewContext& ctx, Actions actions, QWidget* parent = nullptr);

  QLabel* title_label() const { return title_; }
  QComboBox* unit_combo() const { return unit_combo_; }
  QToolButton* recent_button() const { return recent_; }

  // "EN 🇬🇧": the flag as regional-indicator letters when some font can draw them,
  // otherwise the two plain letters, so the button never shows empty boxes.
  static QString language_caption(const QString& code, const QString& region);

 private:
  QLabel* title_;
  QLabel* subtitle_;
  QComboBox* unit_combo_;
  QToolButton* recent_ = nullptr;
};

}  // namespace orvan
