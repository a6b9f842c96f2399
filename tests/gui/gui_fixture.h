#pragma once

// Shared set-up of the GUI tests: a model built around temporary folders with a small
// material table (never the real home or data folder), the main window over it, a
// recording stand-in for the message boxes, and a few helpers that act like a user.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/state/prompts.h"
#include "gui/ui/main_window.h"
#include "gui/ui/smart_spinbox.h"
#include "gui/ui/view_context.h"

namespace orvan::test {

inline const char* const FIXTURE_TABLE =
    "\xEF\xBB\xBF"
    "Bulk Material,Maximum Particle Size (in.),Maximum Particle Size (mm),Min Density "
    "(lbs/ft\xC2\xB3),Max Density (lbs/ft\xC2\xB3),Min Density (kg/m\xC2\xB3),Max Density "
    "(kg/m\xC2\xB3),% Trough Loading,Material Factor (MF),Component/Bearing "
    "Series,Abrasiveness,Corrosiveness,Flowability,Special Notes\n"
    "Adipic Acid,-100M,<0.15,45,45,720.8,720.8,30A,0.5,D3,I,I,III,\"H, M, V\"\n"
    "\"Cement, Portland\",-100M,<0.15,94,94,1505.7,1505.7,30B,1.4,2D,II,I,II,G\n"
    "Cement Clinker,3,76.2,75,95,1201.4,1521.8,15,1.8,D3,III,I,III,\n"
    "\"Sand, Dry\",1/8,3.2,90,110,1441.7,1762.0,15,1.7,D3,III,I,II,\n"
    "Sugar Beet Pulp,1/2,12.7,12,15,192.2,240.3,30A,0.9,B2,II,I,II,\n";

// Message boxes answered without a display; every request is kept for the asserts.
class RecordingPrompts : public Prompts {
 public:
  struct Shown {
    std::string kind, title, text;
  };
  std::vector<Shown> shown;
  bool answer_yes = false;
  std::optional<std::string> save_path;

  void warning(const std::string& t, const std::string& x) override {
    shown.push_back({"warning", t, x});
  }
  void error(const std::string& t, const std::string& x) override {
    shown.push_back({"error", t, x});
  }
  void info(const std::string& t, const std::string& x) override {
    shown.push_back({"info", t, x});
  }
  bool ask_yes_no(const std::string& t, const std::string& x) override {
    shown.push_back({"yes_no", t, x});
    return answer_yes;
  }
  std::optional<std::string> ask_save_path(const SaveRequest& r) override {
    shown.push_back({"save", r.title, r.proposed_name});
    return save_path;
  }
  std::optional<std::string> open_path;
  std::optional<std::string> ask_open_path(const SaveRequest& r) override {
    shown.push_back({"open", r.title, r.proposed_name});
    return open_path;
  }
  SaveChoice choice = SaveChoice::cancel;
  SaveChoice ask_save_choice(const SaveChoiceRequest& r) override {
    shown.push_back({"save_choice", r.title, r.text});
    return choice;
  }
};

// Model + main window over a temporary folder tree: resources/ holds the table,
// user/ is the per-user data folder, home/ the home folder.
struct Workbench {
  QTemporaryDir dir;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
  std::unique_ptr<MainWindow> window;

  explicit Workbench(bool with_table = true) {
    namespace fs = std::filesystem;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "resources");
    fs::create_directories(root / "home");
    fs::create_directories(root / "work");
    // Recent designs and last folders of this workbench only.
    qputenv("ORVAN_SETTINGS_FILE", (root / "settings.ini").string().c_str());
    if (with_table) {
      QFile f(QString::fromStdString((root / "resources" / "Bulk_Material_Table.csv").string()));
      if (f.open(QIODevice::WriteOnly)) f.write(FIXTURE_TABLE);
    }
    StartupOptions options;
    options.environment = Environment{};
    options.environment.home = root / "home";
    options.environment.variables["XDG_DATA_HOME"] = (root / "xdg").string();
    options.resource_dir = root / "resources";
    options.program_dir = root / "work";
    options.working_dir = root / "work";
    options.user_data_dir = root / "user";
    app = std::make_unique<ScrewConveyorApp>(std::move(options));
    window = std::make_unique<MainWindow>(*app);
    app->set_prompts(&prompts);
    window->resize(MainWindow::START_WIDTH, MainWindow::START_HEIGHT);
    window->show();
    QApplication::processEvents();
  }
  ~Workbench() {
    window.reset();
    app.reset();
  }

  std::filesystem::path user_dir() const {
    return std::filesystem::path(dir.path().toStdString()) / "user";
  }

  template <class W>
  W* find(const char* name) const {
    return window->findChild<W*>(QString::fromLatin1(name));
  }
};

// Picks `text` in a combo box the way a user does: open the list, move to the entry,
// press Return.
inline bool choose(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  if (index < 0) return false;
  box->showPopup();
  QAbstractItemView* view = box->view();
  view->setCurrentIndex(box->model()->index(index, 0));
  QTest::keyClick(view, Qt::Key_Return);
  QApplication::processEvents();
  return true;
}

inline QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// Replaces the text of a spin box the way a user does (select all, type) and confirms
// it with Return.
inline void type_value(SmartSpinbox* spin, const QString& text) {
  QLineEdit* entry = spin->entry();
  entry->setFocus();
  entry->selectAll();
  QTest::keyClicks(entry, text);
  QTest::keyClick(entry, Qt::Key_Return);
  QApplication::processEvents();
}

inline QString u8(const char* text) { return QString::fromUtf8(text); }

// Tests that write Steps 2 and 3 as stand-ins (results without their screens' runs): a
// language or unit switch recalculates the real steps, and a step whose results move
// locks the steps after it. Run for real first, the stand-ins' inputs give results the
// switch keeps.
inline void run_stand_ins_for_real(Workbench& wb) {
  wb.window->context().run([&wb] {
    ScrewConveyorApp& app = *wb.app;
    app.step2.recalculate(/*reset_operating_speed=*/false, /*capture=*/false);
    app.step3.sync_from_previous(/*reset_power_density=*/false);
    app.step3.recalculate(/*capture=*/false, /*keep_motor=*/true);
    app.step4.sync_from_previous(/*reset_joint=*/false);
    app.step4.recalculate();
  });
}

}  // namespace orvan::test

namespace orvan::test {

// Runs offscreen on one screen of `width` × `height` (a desktop's 1920 × 1080 unless a
// test asks for another), and keeps the settings in `scratch`, never the user's own.
inline void use_offscreen_platform(const QTemporaryDir& scratch, int width = 1920,
                                   int height = 1080) {
  const QString config = scratch.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  qputenv("ORVAN_SETTINGS_FILE", scratch.filePath(QStringLiteral("settings.ini")).toLocal8Bit());
}

// Every GUI test class is registered under its file's name (test_step1, …) and runs on
// its own: `orvan_gui_tests test_step1 [Qt Test options]`, one class per process, as ctest
// starts them. `prepare` sets the platform up before the application exists; the default
// runs offscreen on a 1920 × 1080 screen, also when started by hand.
struct GuiTestCase {
  std::string name;
  std::unique_ptr<QObject> (*make)();
  void (*prepare)(const QTemporaryDir& scratch);
};

inline std::vector<GuiTestCase>& gui_test_cases() {
  static std::vector<GuiTestCase> cases;
  return cases;
}

inline void prepare_offscreen_desktop(const QTemporaryDir& scratch) {
  use_offscreen_platform(scratch);
}

// "…/tests/gui/test_step1.cpp" -> "test_step1".
inline std::string gui_test_name(std::string_view file) {
  const auto slash = file.find_last_of("/\\");
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  return std::string(file.substr(0, file.rfind('.')));
}

inline bool register_gui_test(std::string_view file, std::unique_ptr<QObject> (*make)(),
                              void (*prepare)(const QTemporaryDir&)) {
  gui_test_cases().push_back({gui_test_name(file), make, prepare});
  return true;
}

}  // namespace orvan::test

// Registers `TestClass` under the name of the file it is written in.
#define ORVAN_GUI_TEST_PREPARED(TestClass, prepare)                                        \
  namespace {                                                                             \
  const bool registered_##TestClass = orvan::test::register_gui_test(                     \
      __FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); }, \
      prepare);                                                                           \
  }
#define ORVAN_GUI_TEST(TestClass) \
  ORVAN_GUI_TEST_PREPARED(TestClass, orvan::test::prepare_offscreen_desktop)
