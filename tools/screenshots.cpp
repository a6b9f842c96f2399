// Renders the program's windows offscreen to PNG files, on the bundled reference table and
// a throw-away user folder: scripts/screenshots DIR.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_file.h"
#include "core/design/design_history.h"
#include "core/state/prompts.h"
#include "gui/about/about_window.h"
#include "gui/explorer/explorer_window.h"
#include "gui/materials/characteristics_dialog.h"
#include "gui/materials/material_table_window.h"
#include "gui/project/project_dialog.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/main_window.h"
#include "gui/ui/qt_prompts.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "shots.h"

using namespace orvan;

namespace {

bool save(QWidget* widget, const QDir& out, const QString& name) {
  return save_shot(widget, out, name);
}

// The one About window currently open.
QWidget* about_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<AboutWindow*>(w) && w->isVisible()) return w;
  return nullptr;
}

void close_and_forget(QWidget* widget) {
  widget->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Message boxes would wait for a click that never comes offscreen: they are printed instead.
class PrintedPrompts : public Prompts {
 public:
  void warning(const std::string& t, const std::string& x) override { print("warning", t, x); }
  void error(const std::string& t, const std::string& x) override { print("error", t, x); }
  void info(const std::string& t, const std::string& x) override { print("info", t, x); }
  bool ask_yes_no(const std::string& t, const std::string& x) override {
    print("question", t, x);
    return false;
  }
  std::optional<std::string> ask_save_path(const SaveRequest&) override { return std::nullopt; }
  std::optional<std::string> ask_open_path(const SaveRequest&) override { return std::nullopt; }
  SaveChoice ask_save_choice(const SaveChoiceRequest& r) override {
    print("save choice", r.title, r.text);
    return SaveChoice::cancel;
  }

 private:
  static void print(const char* kind, const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s box: %s: %s\n", kind, title.c_str(), text.c_str());
  }
};

}  // namespace

bool orvan::save_shot(QWidget* widget, const QDir& out, const QString& name) {
  widget->show();
  // Layout requests travel one parent per pass: let a language switch or a resize settle.
  for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
  const QString path = out.filePath(name + QStringLiteral(".png"));
  const bool ok = widget->grab().save(path);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

namespace {

// The main window as it opens on a desktop scaled by QT_SCALE_FACTOR: as large as the
// screen's free area, Step 1 with a material and Step 2 open, in both languages.
bool shoot_scaled(MainWindow& main_window, ScrewConveyorApp& app, const QDir& out) {
  const QString scale = QString::number(
      qRound(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() * 100));
  main_window.show();
  main_window.resize(main_window.screen()->availableGeometry().size());
  ViewContext& ctx = main_window.context();
  ctx.run([&] {
    app.step1.view_fields().material_combo.set_text("Cement, Portland");
    app.step1.load_selected_material();
  });
  bool ok = true;
  for (const char* language : {"en", "pt"}) {
    main_window.set_language(language);
    ctx.run([&] { app.select_tab(0); });
    ok &= save_shot(&main_window, out,
                    QStringLiteral("scale%1_step1_%2").arg(scale, QString::fromLatin1(language)));
  }
  ctx.run([&] {
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
  });
  ok &= save_shot(&main_window, out, QStringLiteral("scale%1_step2_pt").arg(scale));
  main_window.set_language("en");
  ok &= save_shot(&main_window, out, QStringLiteral("scale%1_step2_en").arg(scale));
  // The design explorer on the scaled screen: it opens no larger than the screen.
  ctx.run([&] {
    app.step2.view_fields().required_capacity_spin.set_value(10.0);
    app.step2.view_fields().conveyor_length_spin.set_value(12.0);
  });
  ExplorerWindow* explorer = show_explorer(ctx);
  ok &= save_shot(explorer, out, QStringLiteral("scale%1_explorer_en").arg(scale));
  explorer->close();
  return ok;
}

// "Save / Discard / Cancel" as the window asks it before a modified design is replaced.
bool shoot_save_choice(MainWindow& main_window, ScrewConveyorApp& app, const QDir& out) {
  QtPrompts real(&main_window);
  Prompts& printed = app.prompts();
  app.set_prompts(&real);
  bool ok = false;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ok = save_shot(box, out,
                     QStringLiteral("save_choice_") + QString::fromStdString(app.state().language));
      box->reject();
    }
  });
  settle_unsaved_changes(app, main_window.history());
  app.set_prompts(&printed);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // A desktop's 1920 × 1080 screen, not the offscreen platform's 800 × 600; with
  // QT_SCALE_FACTOR the window sees less of it, as on a scaled desktop. Settings (recent
  // designs, folders) go to the scratch folder, never the user's own.
  QTemporaryDir platform_dir;
  if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")) ==
      QLatin1String("offscreen")) {
    const QString config = platform_dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
      file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                   "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  }
  qputenv("ORVAN_SETTINGS_FILE",
          platform_dir.filePath(QStringLiteral("settings.ini")).toLocal8Bit());
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [--scaled]\n", argv[0]);
    return 2;
  }
  const bool scaled_only = argc > 2 && std::string(argv[2]) == "--scaled";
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
  apply_orvan_theme(application);

  // The main window at its start size (the offscreen platform has no maximised state).
  MainWindow main_window(app);
  PrintedPrompts prompts;
  app.set_prompts(&prompts);
  main_window.resize(MainWindow::START_WIDTH, MainWindow::START_HEIGHT);
  ViewContext& ctx = main_window.context();
  if (scaled_only) return shoot_scaled(main_window, app, out) ? 0 : 1;
  bool ok = save(&main_window, out, QStringLiteral("main_step1_empty"));

  // A record with several special codes, the bullet among them, loaded as the user would.
  std::string sample;
  for (const auto& record : app.materials().records()) {
    const std::string& notes = record.special_notes;
    if (notes.rfind("A,", 0) == 0 && notes.find("•") != std::string::npos) {
      sample = record.display_name;
      break;
    }
  }
  ctx.run([&] {
    app.step1.view_fields().material_combo.set_text(sample);
    app.step1.load_selected_material();
  });
  ok &= save(&main_window, out, QStringLiteral("main_step1_loaded"));
  ok &= shoot_save_choice(main_window, app, out);
  // An open drop-down list, as wide as its longest entry needs.
  if (auto* flow = main_window.findChild<QComboBox*>(QStringLiteral("flow_combo"))) {
    flow->showPopup();
    ok &= save(flow->view()->window(), out, QStringLiteral("dropdown_flowability"));
    flow->hidePopup();
  }

  main_window.set_language("pt");
  ok &= save(&main_window, out, QStringLiteral("main_step1_pt"));
  main_window.set_language("en");
  ctx.run([&] {
    app.header.unit_combo.set_text(app.tr("imperial"));
    app.on_unit_changed();
  });
  ok &= save(&main_window, out, QStringLiteral("main_step1_imperial"));
  ctx.run([&] {
    app.header.unit_combo.set_text(app.tr("metric"));
    app.on_unit_changed();
  });

  // The smallest window the program allows, in both languages.
  main_window.resize(main_window.minimumSize());
  ok &= save(&main_window, out, QStringLiteral("main_step1_minimum"));
  main_window.set_language("pt");
  ok &= save(&main_window, out, QStringLiteral("main_step1_minimum_pt"));
  main_window.set_language("en");
  main_window.resize(MainWindow::START_WIDTH, MainWindow::START_HEIGHT);

  // Steps 2 to 5, each from the loaded Step 1 material. Their tabs are built when first
  // shown; the pictures need them all at once.
  main_window.build_all_pages();
  ok &= shoot_step2(main_window, app, out);
  ok &= shoot_step3(main_window, app, out);
  ok &= shoot_step4(main_window, app, out);
  ok &= shoot_step5(main_window, app, out);

  QWidget* table = show_material_table(&main_window, app, [&ctx] { ctx.refresh(); });
  ok &= save(table, out, QStringLiteral("material_table"));
  close_and_forget(table);

  {
    SpecialCharacteristicsDialog dialog(&main_window, app);
    ok &= save(&dialog, out, QStringLiteral("special_dialog"));
  }
  // The project dialog as the engineer fills it in, in both languages.
  app.set_project_info({"Silo 2 feed to the packing line", "SC-101", "Example Cement Co.",
                        "A. Engineer", "2026-12-15", "A",
                        "Preliminary sizing for the budget quotation.\nCheck the platform at "
                        "axis 7."});
  for (const char* language : {"en", "pt"}) {
    main_window.set_language(language);
    ProjectDialog dialog(&main_window, app);
    ok &= save(&dialog, out, QStringLiteral("project_dialog_") + QString::fromLatin1(language));
  }
  main_window.set_language("en");

  main_window.show_about();
  if (QWidget* w = about_window()) {
    ok &= save(w, out, QStringLiteral("about_en"));
    close_and_forget(w);
  }
  main_window.set_language("pt");
  main_window.show_about();
  if (QWidget* w = about_window()) {
    ok &= save(w, out, QStringLiteral("about_pt"));
    close_and_forget(w);
  }
  main_window.set_language("en");
  ok &= shoot_reset_notice(main_window, app, out);
  return ok ? 0 : 1;
}
