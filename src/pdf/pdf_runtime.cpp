#include "pdf/pdf_runtime.h"

#include <QGuiApplication>

namespace orvan::pdf {

namespace {

QtMessageHandler qt_default_handler = nullptr;

// A program run from a script has no XDG_RUNTIME_DIR; Qt's note that it made one of its own
// would only clutter the program's error output.
void quiet_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:"))) return;
  if (qt_default_handler != nullptr) qt_default_handler(type, context, message);
}

}  // namespace

std::unique_ptr<QGuiApplication> start_gui_without_window() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qt_default_handler = qInstallMessageHandler(quiet_handler);
  // Qt keeps references to these for the application's lifetime.
  static int argc = 1;
  static char name[] = "orvan";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace orvan::pdf
