#pragma once

// The About window: the program's short documentation, composed once in the language of
// the moment it opens. Not modal; at most one exists at a time.

#include <QWidget>
#include <string>

#include "gui/ui/captions.h"

class QTextEdit;

namespace orvan {

class ScrewConveyorApp;

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  AboutWindow(QWidget* main_window, ScrewConveyorApp& app);

  QTextEdit* text_area() const { return text_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill(const std::string& language);

  Captions captions_;
  QTextEdit* text_;
};

// Opens the About window, or restores, raises and focuses the one already open.
void show_about_window(QWidget* main_window, ScrewConveyorApp& app);

}  // namespace orvan
