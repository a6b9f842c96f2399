#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/app/screw_conveyor_app.h"
#include "core/base/app_constants.h"
#include "core/base/terminal_text.h"
#include "core/i18n/catalogue.h"
#include "gui/ui/main_window.h"
#include "gui/ui/theme.h"

namespace {

// The program starts in English: its command line speaks it too.
void describe_command_line(QCommandLineParser& parser) {
  parser.setApplicationDescription(QString::fromStdString(orvan::tr("en", "command_line_help")));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("DESIGN"),
                               QString::fromStdString(orvan::tr("en", "command_line_design")),
                               QStringLiteral("[DESIGN]"));
}

void name_application() {
  QCoreApplication::setApplicationName(QString::fromLatin1(orvan::APP_NAME));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(orvan::APP_VERSION));
}

// --help and --version print and end the program before the window's application starts,
// which needs a display: they work on a terminal without one. Qt's own options (-platform,
// --help-all listing them) are left to the window's application.
void answer_help_or_version(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  describe_command_line(parser);
  if (!parser.parse(arguments) ||
      !(parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))))
    return;
  QCoreApplication application(argc, argv);
  name_application();
  parser.process(application);  // prints and ends here
}

}  // namespace

int main(int argc, char** argv) {
  answer_help_or_version(argc, argv);
  QApplication application(argc, argv);
  name_application();
  orvan::apply_orvan_theme(application);

  QCommandLineParser parser;
  describe_command_line(parser);
  // A mistaken option is named back on the terminal, its control characters escaped:
  // Qt's own message would print them as they are.
  if (!parser.parse(QCoreApplication::arguments())) {
    const std::string said =
        QCoreApplication::applicationName().toStdString() + ": " + parser.errorText().toStdString();
    std::fputs((orvan::terminal_text(said) + '\n').c_str(), stderr);
    return EXIT_FAILURE;
  }
  parser.process(application);  // --help-all prints and ends here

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
