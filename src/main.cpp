#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <system_error>

#include "core/app/screw_conveyor_app.h"
#include "core/base/app_constants.h"
#include "core/i18n/catalogue.h"
#include "gui/ui/main_window.h"
#include "gui/ui/theme.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(orvan::APP_NAME));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(orvan::APP_VERSION));
  orvan::apply_orvan_theme(application);

  // The program starts in English: its command line speaks it too.
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromStdString(orvan::tr("en", "command_line_help")));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("DESIGN"),
                               QString::fromStdString(orvan::tr("en", "command_line_design")),
                               QStringLiteral("[DESIGN]"));
  parser.process(application);  // --help and --version print and end here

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
  const QStringList designs = parser.positionalArguments();
  if (!designs.isEmpty()) {
    // Once the window is up, so that a failure's message box has a window to sit over.
    const QString design = designs.first();
    QTimer::singleShot(0, &window, [&window, design] { window.open_design_file(design); });
  }
  return application.exec();
}
