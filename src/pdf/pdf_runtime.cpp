#include "pdf/pdf_runtime.h"

#include <QGuiApplication>

namespace orvan::pdf {

std::unique_ptr<QGuiApplication> start_gui_without_window() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to these for the application's lifetime.
  static int argc = 1;
  static char name[] = "orvan";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace orvan::pdf
