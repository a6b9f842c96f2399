#pragma once

// "Project…": the project information printed in the PDF report's title block — project,
// item or tag, customer, engineer, date, revision and free notes. Apply hands them to the
// model; Cancel changes nothing. None of it is required.

#include <QDialog>

#include "core/state/project_info.h"
#include "gui/ui/captions.h"

class QLineEdit;
class QPlainTextEdit;

namespace orvan {

class ScrewConveyorApp;

class ProjectDialog : public QDialog {
  Q_OBJECT

 public:
  ProjectDialog(QWidget* main_window, ScrewConveyorApp& app);

  // What the fields hold, each without surrounding spaces.
  ProjectInfo info() const;

 private:
  Captions captions_;
  QLineEdit* name_;
  QLineEdit* item_;
  QLineEdit* customer_;
  QLineEdit* engineer_;
  QLineEdit* date_;
  QLineEdit* revision_;
  QPlainTextEdit* notes_;
};

// Modal over the main window. Applies and returns true on Apply; false on Cancel or close.
bool edit_project_info(QWidget* main_window, ScrewConveyorApp& app);

}  // namespace orvan
