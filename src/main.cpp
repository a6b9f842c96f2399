#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/main_window.h"
#include "gui/ui/theme.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  orvan::apply_orvan_theme(application);

  orvan::StartupOptions options;
  options.environment = orvan::Environment::from_process();
  options.program_dir = QCoreApplication::applicationDirPath().toStdString();
  std::error_code ec;
  options.working_dir = std::filesystem::current_path(ec);

  orvan::ScrewConveyorApp app(std::move(options));
  orvan::MainWindow window(app);
  // Closing the main window ends the program, secondary windows included.
  QObject::connect(&window, &orvan::MainWindow::closed, &application, &QApplication::quit);
  window.start();
  return application.exec();
}
