// Renders the program's windows offscreen to PNG files, on the bundled reference table and
// a throw-away user folder: scripts/screenshots DIR.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "core/app/screw_conveyor_app.h"
#include "core/state/prompts.h"
#include "gui/about/about_window.h"
#include "gui/materials/characteristics_dialog.h"
#include "gui/materials/material_table_window.h"
#include "gui/project/project_dialog.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/main_window.h"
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
  apply_orvan_theme(application);

  // The main window at its start size (the offscreen platform has no maximised state).
  MainWindow main_window(app);
  PrintedPrompts prompts;
  app.set_prompts(&prompts);
  main_window.resize(MainWindow::START_WIDTH, MainWindow::START_HEIGHT);
  ViewContext& ctx = main_window.context();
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
    app.step1.screen.material_combo.set_text(sample);
    app.step1.load_selected_material();
  });
  ok &= save(&main_window, out, QStringLiteral("main_step1_loaded"));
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
  return ok ? 0 : 1;
}
