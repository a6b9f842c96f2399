#pragma once

// "View material table": every loaded record with its main columns, filtered by name;
// the chosen record is applied to Step 1. Not modal; each call opens a new window.

#include <QWidget>
#include <functional>

#include "gui/ui/captions.h"

class QLineEdit;
class QModelIndex;
class QTreeView;

namespace orvan {

class ScrewConveyorApp;
class MaterialTableModel;

class MaterialTableWindow : public QWidget {
  Q_OBJECT

 public:
  // `after_apply` runs once a record has been applied and the window has closed.
  MaterialTableWindow(QWidget* main_window, ScrewConveyorApp& app,
                      std::function<void()> after_apply);

  // Shows the rows matching the search text (also run on every edit of it).
  void fill();
  // "Use selected material": nothing without a selected row or an unknown record.
  void use_selected();

 private:
  void use_row(const QModelIndex& index);
  // Screen-reader names from the captions, again after a language switch.
  void name_widgets();

  ScrewConveyorApp& app_;
  std::function<void()> after_apply_;
  Captions captions_;
  QLineEdit* search_;
  MaterialTableModel* model_;
  QTreeView* table_;
};

// Opens a new window over the main window and returns it.
QWidget* show_material_table(QWidget* main_window, ScrewConveyorApp& app,
                             std::function<void()> after_apply);

}  // namespace orvan
