// Renders the program's windows offscreen to PNG files, on the bundled reference table and
// a throw-away user folder: scripts/screenshots DIR.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "core/app/screw_conveyor_app.h"
#include "gui/about/about_window.h"
#include "gui/materials/material_table_window.h"
#include "gui/materials/special_dialog.h"
#include "gui/ui/language_hub.h"

using namespace orvan;

namespace {

bool save(QWidget* widget, const QDir& out, const QString& name) {
  widget->show();
  QApplication::processEvents();
  const QString path = out.filePath(name + QStringLiteral(".png"));
  const bool ok = widget->grab().save(path);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

void close_and_forget(QWidget* widget) {
  widget->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  // Never the real home: custom materials and data folders go to a temporary folder.
  QTemporaryDir scratch;
  const std::filesystem::path root = scratch.path().toStdString();
  StartupOptions options;
  options.environment = Environment{};
  options.environment.home = root / "home";
  options.resource_dir = std::filesystem::path(ORVAN_SOURCE_DIR) / "resources";
  options.user_data_dir = root / "user";
  ScrewConveyorApp app(options);

  QWidget main_window;
  main_window.resize(1540, 930);
  bool ok = true;

  QWidget* table = show_material_table(&main_window, app, {});
  ok &= save(table, out, QStringLiteral("material_table"));
  close_and_forget(table);

  // A record with several special codes, so that the dialog shows ticked rows.
  for (const auto& record : app.materials.records()) {
    if (record.special_notes.find(',') != std::string::npos) {
      app.use_selected_material(record.display_name);
      break;
    }
  }
  {
    SpecialCharacteristicsDialog dialog(&main_window, app);
    ok &= save(&dialog, out, QStringLiteral("special_dialog"));
  }

  show_about_window(&main_window, app);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<AboutWindow*>(w)) {
      ok &= save(w, out, QStringLiteral("about_en"));
      close_and_forget(w);
      break;
    }
  }
  app.set_language("pt");
  emit LanguageHub::instance().languageChanged();
  show_about_window(&main_window, app);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<AboutWindow*>(w)) {
      ok &= save(w, out, QStringLiteral("about_pt"));
      close_and_forget(w);
      break;
    }
  }
  return ok ? 0 : 1;
}
