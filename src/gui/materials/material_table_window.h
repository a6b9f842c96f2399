#pragma once

// "View material table": every loaded record with its main columns, filtered by name;
// the chosen record is applied to Step 1. Not modal; each call opens a new window.

#include <QWidget>
#include <functional>

#include "gui/ui/captions.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvan {

class ScrewConveyorApp;

class MaterialTableWindow : public QWidget {
  Q_OBJECT

 public:
  // `after_apply` runs once a record has been applied and the window has closed.
  MaterialTableWindow(QWidget* main_window, ScrewConveyorApp& app,
                      std::function<void()> after_apply);

  // Refills the rows from the search text (also run on every edit of it).
  void fill();
  // "Use selected material": nothing without a selected row or an unknown record.
  void use_selected();

 private:
  void use_row(const QTreeWidgetItem* item);

  ScrewConveyorApp& app_;
  std::function<void()> after_apply_;
  Captions captions_;
  QLineEdit* search_;
  QTreeWidget* table_;
};

// Opens a new window over the main window and returns it.
QWidget* show_material_table(QWidget* main_window, ScrewConveyorApp& app,
                             std::function<void()> after_apply);

}  // namespace orvan
