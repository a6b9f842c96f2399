#pragma once

// "Special material characteristics": one check box per code of the table, ticked for
// the assigned codes. Apply hands the ticked codes to the model; Cancel changes nothing.

#include <QDialog>
#include <map>
#include <set>
#include <string>

#include "gui/ui/captions.h"

class QCheckBox;

namespace orvan {

class ScrewConveyorApp;

class SpecialCharacteristicsDialog : public QDialog {
  Q_OBJECT

 public:
  SpecialCharacteristicsDialog(QWidget* main_window, ScrewConveyorApp& app);

  std::set<std::string> ticked_codes() const;

  // Object-name suffix of a code: the code itself, "bullet" for "•".
  static QString code_name(const std::string& code);

 private:
  Captions captions_;
  std::map<std::string, QCheckBox*> checks_;
};

// Modal over the main window. Applies and returns true on Apply; false on Cancel or close.
bool edit_special_characteristics(QWidget* main_window, ScrewConveyorApp& app);

}  // namespace orvan
