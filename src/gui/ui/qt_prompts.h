#pragma once

// The model's message boxes and save dialog, shown as real dialogs over the main window.

#include <QPointer>
#include <QWidget>

#include "core/state/prompts.h"

namespace orvan {

class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent) : parent_(parent) {}

  void warning(const std::string& title, const std::string& text) override;
  void error(const std::string& title, const std::string& text) override;
  void info(const std::string& title, const std::string& text) override;
  bool ask_yes_no(const std::string& title, const std::string& text) override;
  std::optional<std::string> ask_save_path(const SaveRequest& request) override;
  std::optional<std::string> ask_open_path(const SaveRequest& request) override;
  SaveChoice ask_save_choice(const SaveChoiceRequest& request) override;

  // "Label (*.txt)" entries joined for the file dialog.
  static QString filter_text(const SaveRequest& request);

 private:
  QPointer<QWidget> parent_;
};

}  // namespace orvan
