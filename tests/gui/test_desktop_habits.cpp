// What a desktop program is expected to do: the file name and modified mark in the title,
// Save / Discard / Cancel before a modified design is lost, undo and redo, the standard
// keys, recent designs and the folders file dialogs start in.

#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <utility>

#include "core/base/app_constants.h"
#include "core/design/design_file.h"
#include "core/design/design_history.h"
#include "core/design/design_session.h"
#include "core/i18n/catalogue.h"
#include "gui/about/about_window.h"
#include "gui/materials/characteristics_dialog.h"
#include "gui/materials/material_table_window.h"
#include "gui/project/project_dialog.h"
#include "gui/steps/step1/characteristic_tags_view.h"
#include "gui/ui/header_bar.h"
#include "gui/ui/qt_prompts.h"
#include "gui/ui/tooltip.h"
#include "gui/ui/user_settings.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Handling one event can post others, such as layout requests, so a single pass may leave the
// screen half updated.
void settle() {
  for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
}

// Qt puts the modified mark in place of "[*]" only on screen; windowTitle() returns the
// placeholder itself. Titles therefore compare equal whether modified or not, and the tests ask
// isWindowModified() separately. The version is part of the text and has to move with the
// program's.
const QString TITLE_END = u8("[*] — Orvan Screw Conveyor Calculation v0.91");

// Sets the field and loads inside one context().run, without going through the drop-down. The name
// has to be an entry of the fixture table, spelled as there, for example "Sand, Dry".
void load_material(Workbench& wb, const char* name) {
  wb.window->context().run([&wb, name] {
    wb.app->step1.view_fields().material_combo.set_text(name);
    wb.app->step1.load_selected_material();
  });
  settle();
}

// Step 1 accepted and Step 2 open, as the engineer clicks it.
void open_step2(Workbench& wb) {
  // The order counts: the material first, then the tick for its special characteristics, then
  // Next. Callers rely on tab 1 being current afterwards.
  load_material(wb, "Cement, Portland");
  QTest::mouseClick(wb.find<QAbstractButton>("special_review_check"), Qt::LeftButton);
  QTest::mouseClick(wb.find<QAbstractButton>("next_button"), Qt::LeftButton);
  settle();
}

// Sends the keys to the main window, so they take the shortcut route, and settles so that the
// caller can check the outcome at once. A QKeySequence::StandardKey converts to the argument by
// itself.
void press(Workbench& wb, const QKeySequence& keys) {
  QTest::keySequence(wb.window.get(), keys);
  settle();
}

// Only builds a path in the workbench's working folder, which exists from the start; the file
// itself may or may not be there.
std::filesystem::path work(Workbench& wb, const char* name) {
  return std::filesystem::path(wb.dir.path().toStdString()) / "work" / name;
}

}  // namespace

// Tests that need a window build a Workbench of their own, with a fresh temporary folder and
// settings file, so designs and recent files do not carry over. The command-line tests start the
// program as a separate process instead.
class DesktopHabitsTest : public QObject {
  Q_OBJECT

 private slots:
  void title_shows_the_file_and_the_modified_mark() {
    Workbench wb;
    QCOMPARE(wb.window->windowTitle(), u8("Untitled") + TITLE_END);
    QVERIFY(!wb.window->isWindowModified());
    load_material(wb, "Sand, Dry");
    QVERIFY(wb.window->isWindowModified());
    // The recording prompts answer immediately, so the path has to be in place before the key is
    // pressed.
    wb.prompts.save_path = work(wb, "line 7.json").string();
    press(wb, QKeySequence::Save);  // no file yet: asks where
    QCOMPARE(wb.prompts.shown.back().kind, std::string("save"));
    QCOMPARE(wb.window->windowTitle(), u8("line 7.json") + TITLE_END);
    QVERIFY(!wb.window->isWindowModified());
    // Changed and undone is the saved design again.
    wb.window->context().run(
        [&wb] { wb.app->step1.view_fields().mf_selected_spin.set_value(2.0); });
    QVERIFY(wb.window->isWindowModified());
    press(wb, QKeySequence::Undo);
    QVERIFY(!wb.window->isWindowModified());
    // Saving again writes the design's own file without a dialog.
    wb.window->context().run(
        [&wb] { wb.app->step1.view_fields().mf_selected_spin.set_value(2.0); });
    // An unchanged count after the second save shows that no prompt of any kind appeared.
    const std::size_t shown = wb.prompts.shown.size();
    press(wb, QKeySequence::Save);
    QCOMPARE(wb.prompts.shown.size(), shown);
    QVERIFY(!wb.window->isWindowModified());
    QTest::mouseClick(wb.find<QPushButton>("lang_pt"), Qt::LeftButton);
    // Only the file name and the placeholder are compared, which keeps the check independent of
    // how the rest of the title reads in Portuguese.
    QVERIFY(wb.window->windowTitle().startsWith(u8("line 7.json[*]")));
  }

  // Closing, opening another design and Reset material on a modified design: Save,
  // Discard or Cancel; Cancel changes nothing.
  void a_modified_design_is_settled_before_it_is_replaced() {
    // Expected outcome for each answer, the same for all four actions: cancel neither writes nor
    // goes on, discard goes on without writing, save does both.
    struct Case {
      const char* name;
      SaveChoice choice;
      bool saved;  // a file was written
      bool goes_on;
    };
    const Case cases[] = {{"cancel", SaveChoice::cancel, false, false},
                          {"discard", SaveChoice::discard, false, true},
                          {"save", SaveChoice::save, true, true}};
    using Act = std::function<bool(Workbench&)>;  // true when the action went on
    // Each entry performs its action and reports from the effect whether it went on: close()
    // returns it, a reset leaves no material name, and both ways of opening bring in "Adipic
    // Acid", the material stored in other.json.
    const std::pair<const char*, Act> acts[] = {
        {"close", [](Workbench& wb) { return wb.window->close(); }},
        {"reset material",
         [](Workbench& wb) {
           QTest::mouseClick(wb.find<QPushButton>("reset_button"), Qt::LeftButton);
           return wb.app->step1.material_name().empty();
         }},
        {"open design",
         [](Workbench& wb) {
           // This route gets its file from the open prompt, whereas the recent-design route below
           // hands the path over directly.
           wb.prompts.open_path = work(wb, "other.json").string();
           wb.window->open_design();
           return wb.app->step1.material_name() == "Adipic Acid";
         }},
        {"recent design",
         [](Workbench& wb) {
           wb.window->open_design_file(QString::fromStdString(work(wb, "other.json").string()));
           return wb.app->step1.material_name() == "Adipic Acid";
         }},
    };
    for (const auto& [act_name, act] : acts) {
      for (const Case& c : cases) {
        const QByteArray where = QByteArray(act_name) + ", " + c.name;
        // A new workbench for each of the 12 combinations, since an action that went on leaves a
        // closed window or another design behind.
        Workbench wb;
        load_material(wb, "Adipic Acid");
        // Stored before "Sand, Dry" is loaded, so the file and the open design differ and the
        // material name tells which of them is in place.
        QVERIFY(save_design_to(*wb.app, work(wb, "other.json")));
        load_material(wb, "Sand, Dry");
        QVERIFY2(wb.window->isWindowModified(), where);
        wb.prompts.choice = c.choice;
        // The design has no file of its own yet, so the save answer has to ask for a path and
        // lands in kept.json. That file's existence then tells whether anything was written.
        wb.prompts.save_path = work(wb, "kept.json").string();
        QCOMPARE(act(wb), c.goes_on);
        QVERIFY2(wb.prompts.shown.size() >= 1, where);
        bool asked = false;
        // Looks through all requests, not just the last: after the save answer the path request
        // follows the question.
        for (const auto& s : wb.prompts.shown) asked |= s.kind == "save_choice";
        QVERIFY2(asked, where);
        QCOMPARE(std::filesystem::exists(work(wb, "kept.json")), c.saved);
        if (!c.goes_on) {
          QCOMPARE(wb.app->step1.material_name(), std::string("Sand, Dry"));
          QVERIFY2(wb.window->isWindowModified(), where);
        }
      }
    }
  }

  // Undo and redo by the standard keys and from the header's context menu, the screen
  // following the design back and forth.
  void undo_and_redo_follow_every_committed_change() {
    Workbench wb;
    QVERIFY(!wb.window->action("undo_action")->isEnabled());
    open_step2(wb);
    QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 1);
    auto* capacity = wb.find<SmartSpinbox>("required_capacity_spin");
    QVERIFY(capacity);
    const QString before = capacity->entry()->text();
    type_value(capacity, QStringLiteral("35"));
    const QString after = capacity->entry()->text();
    // Guards the test itself: were 35 already the starting value, the undo checks below would pass
    // without any change having been made.
    QVERIFY(before != after);
    // Takes the focus away from the entry first. A focused QLineEdit claims Ctrl+Z for its own
    // text undo, and the design's undo would not be reached.
    wb.window->setFocus();
    press(wb, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(capacity->entry()->text(), before);
    QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 1);
    // Redo is bound twice, so it is tried with Ctrl+Shift+Z here and, after another undo, with
    // Ctrl+Y.
    press(wb, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(capacity->entry()->text(), after);
    press(wb, QKeySequence(Qt::CTRL | Qt::Key_Z));
    press(wb, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(capacity->entry()->text(), after);
    // Back to before the material: Step 2 locks again and the material field is empty.
    while (wb.window->action("undo_action")->isEnabled())
      wb.window->action("undo_action")->trigger();
    settle();
    // With every change undone the design equals the one at start-up: first tab, Step 2 locked, no
    // material and no modified mark.
    QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 0);
    QVERIFY(!wb.find<QTabBar>("tab_bar")->isTabEnabled(1));
    QCOMPARE(wb.find<QComboBox>("material_combo")->currentText(), QString());
    QVERIFY(!wb.window->isWindowModified());
    // The header's context menu offers both, with their keys.
    const QList<QAction*> menu = wb.window->header()->actions();
    QVERIFY(menu.contains(wb.window->action("undo_action")));
    QVERIFY(menu.contains(wb.window->action("redo_action")));
    // Under this policy Qt builds the context menu from the widget's own actions, so finding both
    // actions in the list is enough and no menu has to be opened.
    QCOMPARE(wb.window->header()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(wb.window->action("undo_action")->text(), u8("Undo"));
    QTest::mouseClick(wb.find<QPushButton>("lang_pt"), Qt::LeftButton);
    QCOMPARE(wb.window->action("redo_action")->text(), u8("Refazer"));
  }

  void the_standard_keys_run_the_header_and_show_in_its_tooltips() {
    Workbench wb;
    using K = QKeySequence;
    // One row per action. Two rows may share a button: the save button's tooltip has to name both
    // the Save and the Save As key. A null button skips the tooltip part.
    struct Case {
      const char* action;
      K::StandardKey key;
      K fallback;          // where this desktop binds no key to it
      const char* button;  // whose tooltip names the key, if any
    };
    const Case cases[] = {
        {"open_action", K::Open, {}, "open_design_button"},
        {"save_action", K::Save, {}, "save_design_button"},
        {"save_as_action", K::SaveAs, K(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "save_design_button"},
        {"export_pdf_action", K::Print, {}, "export_pdf_button"},
        {"quit_action", K::Quit, K(Qt::CTRL | Qt::Key_Q), nullptr},
        {"about_action", K::HelpContents, {}, "about_button"},
        {"undo_action", K::Undo, {}, nullptr},
        {"redo_action", K::Redo, {}, nullptr},
    };
    for (const Case& c : cases) {
      QAction* action = wb.window->action(c.action);
      QVERIFY2(action, c.action);
      // Takes the platform's first binding for the standard key, or the row's fallback where there
      // is none; for Quit that would be Ctrl+Q. A key with neither is empty and fails the next
      // check.
      const QKeySequence key = QKeySequence::keyBindings(c.key).value(0, c.fallback);
      QVERIFY2(!key.isEmpty(), c.action);
      QVERIFY2(action->shortcuts().contains(key), c.action);
      if (!c.button) continue;
      const ToolTip* tip = ToolTip::of(wb.find<QPushButton>(c.button));
      QVERIFY2(tip, c.button);
      QVERIFY2(tip->text().contains(key.toString(QKeySequence::NativeText)),
               qPrintable(tip->text()));
    }
    const ToolTip* report_tip = ToolTip::of(wb.find<QPushButton>("export_button"));
    // This action has no row in the table above, so its tooltip is compared whole with the
    // shortcut the action itself reports.
    QVERIFY(report_tip &&
            report_tip->text() == u8("Shortcut: ") + wb.window->action("export_report_action")
                                                         ->shortcut()
                                                         .toString(QKeySequence::NativeText));
    // The keys do what the buttons do.
    wb.prompts.save_path = work(wb, "report.txt").string();
    press(wb, wb.window->action("export_report_action")->shortcut());
    QVERIFY(std::filesystem::exists(work(wb, "report.txt")));
    // An empty answer stands for a cancelled dialog. The check is only that the key brings the
    // request up.
    wb.prompts.open_path.reset();
    press(wb, QKeySequence::Open);
    QCOMPARE(wb.prompts.shown.back().kind, std::string("open"));
  }

  void ctrl_page_keys_move_between_the_open_steps() {
    Workbench wb;
    auto* tabs = wb.find<QTabBar>("tab_bar");
    press(wb, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    QCOMPARE(tabs->currentIndex(), 0);  // every later step locked
    open_step2(wb);
    QCOMPARE(tabs->currentIndex(), 1);
    press(wb, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    QCOMPARE(tabs->currentIndex(), 0);  // round the end, past the locked steps
    press(wb, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    QCOMPARE(tabs->currentIndex(), 1);
    press(wb, QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    QCOMPARE(tabs->currentIndex(), 0);
  }

  void return_on_a_selected_material_table_row_uses_it() {
    Workbench wb;
    QWidget* window = show_material_table(wb.window.get(), *wb.app, {});
    settle();
    auto* table = window->findChild<QTreeView*>(QStringLiteral("material_table_view"));
    QVERIFY(table);
    // Searches the first column for the row, so the test does not depend on the table's sort
    // order. Running off the end leaves row equal to rowCount(), which the check after the loop
    // reports.
    int row = 0;
    while (row < table->model()->rowCount() &&
           !table->model()->index(row, 0).data().toString().contains(u8("Sand")))
      ++row;
    QVERIFY(row < table->model()->rowCount());
    // Named for screen readers like the main window's fields.
    QCOMPARE(table->accessibleName(), window->windowTitle());
    QCOMPARE(
        window->findChild<QLineEdit*>(QStringLiteral("material_table_search"))->accessibleName(),
        QString::fromStdString(wb.app->tr("search")));
    table->setFocus();
    // Return acts on the current row, so the row is made current after the table has the focus and
    // before the key is sent.
    table->setCurrentIndex(table->model()->index(row, 0));
    QTest::keyClick(table, Qt::Key_Return);
    settle();
    QCOMPARE(wb.app->step1.material_name(), std::string("Sand, Dry"));
  }

  void the_last_eight_designs_are_offered_newest_first() {
    Workbench wb;
    for (int i = 1; i <= 9; ++i) {
      wb.prompts.save_path = work(wb, qPrintable(QStringLiteral("d%1.json").arg(i))).string();
      // Asking each time sends every save to a new path; without it, later saves would go on
      // writing the first file.
      wb.window->save_design(/*ask=*/true);
    }
    const QStringList recent = UserSettings::recent_designs();
    // Nine files were saved and eight are kept: d9 comes first, d2 last, and d1 has dropped out.
    QCOMPARE(recent.size(), 8);
    QVERIFY(recent.first().endsWith(u8("d9.json")));
    QVERIFY(recent.last().endsWith(u8("d2.json")));
    // The header's menu lists them and opens the one picked.
    QMenu* menu = wb.window->header()->recent_button()->menu();
    // Sent by hand in place of popping the menu up, so that its entries are brought up to date
    // before they are read.
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 8);
    // Newest first, index 0 is d9, so index 2 is d7. Opening it moves it to the front of the list.
    QVERIFY(menu->actions().at(2)->text().contains(u8("d7.json")));
    menu->actions().at(2)->trigger();
    settle();
    QCOMPARE(wb.window->windowTitle(), u8("d7.json") + TITLE_END);
    QVERIFY(UserSettings::recent_designs().first().endsWith(u8("d7.json")));
  }

  // Each kind of file dialog starts in the folder last used for that kind.
  void file_dialogs_start_where_that_kind_was_last_saved() {
    Workbench wb;
    const QString root = wb.dir.path();
    QDir(root).mkpath(QStringLiteral("designs"));
    QDir(root).mkpath(QStringLiteral("reports"));
    UserSettings::set_last_folder(QStringLiteral(".json"), root + u8("/designs"));
    // The real prompts, not the recording ones, because the start folder of an actual file dialog
    // is what is tested.
    QtPrompts prompts(wb.window.get());
    SaveRequest request;
    request.title = "Save";
    request.default_extension = ".json";
    request.proposed_name = "a.json";
    QString started_in;
    // Queued before the dialog opens: ask_save_path blocks until the dialog closes, and the timer
    // fires inside the dialog's own event loop. Without a dialog started_in stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&started_in, root] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      started_in = dialog->directory().absolutePath();
      dialog->selectFile(root + u8("/reports/b.json"));
      // QFileDialog makes accept() protected while QDialog has it public, hence the cast.
      static_cast<QDialog*>(dialog)->accept();
    });
    // Non-native: the platform's own dialog cannot be driven here.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const std::optional<std::string> chosen = prompts.ask_save_path(request);
    QCOMPARE(started_in, root + u8("/designs"));
    QVERIFY(chosen.has_value());
    // The folder of the chosen file replaces the remembered one, but only for this extension. The
    // .pdf kind has nothing stored and falls back to the current folder.
    QCOMPARE(UserSettings::last_folder(QStringLiteral(".json")), root + u8("/reports"));
    QCOMPARE(UserSettings::last_folder(QStringLiteral(".pdf")), QDir::currentPath());
  }

  void a_design_that_cannot_be_opened_says_so_and_keeps_the_open_one() {
    Workbench wb;
    load_material(wb, "Sand, Dry");
    // The loaded material makes the design modified, so the question comes first; discard lets the
    // opening go ahead and fail on the missing file.
    wb.prompts.choice = SaveChoice::discard;
    wb.window->open_design_file(QString::fromStdString(work(wb, "missing.json").string()));
    QCOMPARE(wb.prompts.shown.back().kind, std::string("error"));
    QCOMPARE(wb.app->step1.material_name(), std::string("Sand, Dry"));
    QCOMPARE(wb.window->windowTitle(), u8("Untitled") + TITLE_END);
  }

  // Every secondary window stays above the main window (a transient-for hint, which Qt
  // writes for dialog windows) and opens centred over it.
  void secondary_windows_belong_to_the_main_window() {
    Workbench wb;
    wb.window->resize(1300, 800);
    // Puts the main window off the screen's centre: its own centre is near (800, 490), while that
    // of a 1920 × 1080 screen is (960, 540). A window centred on the screen would be about 210 off
    // and fail the limit of 12.
    wb.window->move(150, 90);
    settle();
    QStringList checked;
    // A failing QVERIFY or QCOMPARE in here returns from the lambda only, and the test goes on.
    // The name is noted once the window is known to exist, so the final count shows whether all
    // four windows were reached.
    const auto check = [&wb, &checked](QWidget* window) {
      QVERIFY(window);
      QVERIFY(window->windowHandle());
      checked << window->objectName();
      QCOMPARE(window->windowHandle()->transientParent(), wb.window->windowHandle());
      QCOMPARE(window->windowType(), Qt::Dialog);
      const QPoint offset = window->geometry().center() - wb.window->geometry().center();
      // Horizontal and vertical distance added together, in pixels: (5, -6) gives 11 and passes,
      // (7, 6) gives 13 and fails.
      QVERIFY2(offset.manhattanLength() <= 12,
               qPrintable(window->objectName() +
                          QStringLiteral(" off by %1, %2").arg(offset.x()).arg(offset.y())));
    };
    wb.window->show_about();
    settle();
    // Found by its title among the visible top-level windows, leaving out the main window.
    QWidget* about = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != wb.window.get() && w->isVisible() && w->windowTitle().startsWith(u8("About")))
        about = w;
    check(about);
    about->close();
    QWidget* table = show_material_table(wb.window.get(), *wb.app, {});
    settle();
    check(table);
    table->close();
    // The modal dialogs are looked at while they run, then cancelled.
    const auto check_modal = [&check] {
      // Fires once the dialog's event loop is running. Rejecting the dialog ends that loop,
      // without which the call that opened it would never return; check_modal therefore has to
      // come before each such call.
      QTimer::singleShot(0, [&check] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        check(dialog);
        if (dialog) dialog->reject();
      });
    };
    check_modal();
    edit_project_info(wb.window.get(), *wb.app);
    load_material(wb, "Cement, Portland");
    check_modal();
    edit_special_characteristics(wb.window.get(), *wb.app);
    // About, material table, project information and special characteristics.
    QCOMPARE(checked.size(), 4);
  }

  // The smallest window, in both languages: the Step 1 review caption whole, every tag
  // title with all its lines, every column of the Step 2 candidate table in view.
  void the_smallest_window_shows_every_text() {
    Workbench wb;
    wb.window->resize(MainWindow::MIN_WIDTH, MainWindow::MIN_HEIGHT);
    open_step2(wb);
    // Candidate rows, failing ones among them: their cells are wider than the headings.
    wb.window->context().run([&wb] {
      wb.app->step2.view_fields().required_capacity_spin.set_value(10.0);
      wb.app->step2.view_fields().conveyor_length_spin.set_value(12.0);
      wb.app->step2.view_fields().inclination_spin.set_value(20.0);
    });
    // Fails early when the inputs above give too few candidates for the width check on the table
    // to mean anything.
    QVERIFY(wb.app->step2.view_fields().candidates.rows().size() > 2);
    wb.window->build_all_pages();
    for (const char* language : {"en", "pt"}) {
      wb.window->set_language(language);
      // Shows both steps once in the new language before anything is measured, so that each page
      // is laid out with its translated texts.
      for (const int tab : {0, 1}) {
        wb.window->context().run([&wb, tab] { wb.app->select_tab(tab); });
        // A wrapped text's height depends on its width, so nested layouts can need several rounds;
        // two more passes than settle() are made here.
        for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
      }
      wb.window->context().run([&wb] { wb.app->select_tab(0); });
      for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
      // The named widget is the box itself; its caption belongs to the surrounding
      // WrappingCheckBox. The cast gives null if that parent is of another class.
      auto* review =
          qobject_cast<WrappingCheckBox*>(wb.find<QWidget>("special_review_check")->parentWidget());
      QVERIFY(review);
      QLabel* caption = review->caption();
      QCOMPARE(caption->text(), QString::fromStdString(wb.app->tr("review_special")));
      // heightForWidth() is the height the wrapped text needs at its present width; a smaller
      // label would cut off lines.
      QVERIFY2(caption->height() >= caption->heightForWidth(caption->width()), language);
      const QList<TagTitle*> titles = wb.window->findChildren<TagTitle*>();
      QVERIFY(!titles.isEmpty());
      for (const TagTitle* title : titles) {
        // No word is broken: each fits the title's width whole.
        for (const QString& word : title->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
          QVERIFY2(title->fontMetrics().horizontalAdvance(word) <= title->contentsRect().width(),
                   qPrintable(word));
        QVERIFY2(
            title->contentsRect().height() >= title->heightForWidth(title->contentsRect().width()),
            qPrintable(title->text()));
      }
      wb.window->context().run([&wb] { wb.app->select_tab(1); });
      for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
      auto* table = wb.find<QTreeWidget>("candidate_table");
      QVERIFY(table && table->isVisible());
      // The header's length is the sum of its column widths. While it does not exceed the
      // viewport, no column needs scrolling sideways.
      QVERIFY2(table->header()->length() <= table->viewport()->width(),
               qPrintable(QStringLiteral("%1: %2 > %3")
                              .arg(QString::fromLatin1(language))
                              .arg(table->header()->length())
                              .arg(table->viewport()->width())));
    }
  }

  // The program's command line, as the desktop starts it.
  void the_command_line_has_help_and_version() {
    // The same QProcess can be started again once it has finished, and reading the output empties
    // it, so the second check sees only the help text.
    QProcess program;
    program.start(QStringLiteral(ORVAN_EXE), {QStringLiteral("--version")});
    QVERIFY(program.waitForFinished(20000));
    QVERIFY2(program.readAllStandardOutput().contains("0.91"), "version");
    program.start(QStringLiteral(ORVAN_EXE), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(20000));
    const QByteArray help = program.readAllStandardOutput();
    QVERIFY2(help.contains("DESIGN") && help.contains("--version"), help.constData());
  }

  // A mistaken option is named back with its control characters escaped: an argument
  // cannot clear the terminal or retitle its window.
  void a_mistaken_option_is_named_without_its_control_characters() {
    QProcess program;
    // The argument holds an escape sequence that sets a terminal's title: ESC, "]0;", the new
    // title and BEL. The offscreen platform lets the program run without a display.
    program.start(QStringLiteral(ORVAN_EXE),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QString::fromLatin1("--x\x1b]0;owned\x07")});
    QVERIFY(program.waitForFinished(20000));
    // A refused option has to end in an orderly exit with code 1, not in a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QByteArray said = program.readAllStandardError();
    // The doubled backslashes stand for single ones in the output: the one byte 0x1b is printed as
    // the four characters \x1b. The next check makes sure that neither raw byte comes through as
    // well.
    QVERIFY2(said.contains("x\\x1b]0;owned\\x07"), said.constData());
    QVERIFY2(!said.contains('\x1b') && !said.contains('\x07'), said.constData());
  }

  // --help and --version answer on a terminal without any display: no display variables
  // at all. They print what the window's application prints, which Qt's -platform option
  // still starts (offscreen here).
  void help_and_version_need_no_display() {
    // Built from nothing, not from this process's environment: the GUI tests set QT_QPA_PLATFORM
    // to offscreen, and inheriting it would hide a need for a display.
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    // A new process for each call, returning whether it ended normally with code 0, together with
    // its standard output. A timeout counts as not clean.
    auto run = [&bare](const QStringList& arguments) {
      QProcess program;
      program.setProcessEnvironment(bare);
      program.start(QStringLiteral(ORVAN_EXE), arguments);
      const bool finished = program.waitForFinished(20000);
      const bool clean =
          finished && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
      return std::make_pair(clean, program.readAllStandardOutput());
    };
    const QString platform = QStringLiteral("-platform");
    const QString offscreen = QStringLiteral("offscreen");
    const auto [version_ok, version] = run({QStringLiteral("--version")});
    QVERIFY2(version_ok, version.constData());
    // Compared whole, including the line end, so an extra line on standard output fails too.
    QCOMPARE(version, QByteArray(orvan::APP_NAME) + ' ' + orvan::APP_VERSION + '\n');
    // The second route has to print exactly the same bytes, which keeps the two ways of answering
    // from drifting apart.
    QCOMPARE(run({platform, offscreen, QStringLiteral("--version")}).second, version);
    const auto [help_ok, help] = run({QStringLiteral("--help")});
    QVERIFY2(help_ok, help.constData());
    // ORVAN_EXE is joined to its neighbours at compile time, so it must be a string literal, and
    // the usage line has to repeat the path the program was started with.
    QVERIFY2(help.startsWith("Usage: " ORVAN_EXE " [options] [DESIGN]\n"), help.constData());
    QVERIFY2(help.contains(orvan::tr("en", "command_line_help").c_str()), help.constData());
    QVERIFY2(help.contains("-v, --version"), help.constData());
    QCOMPARE(run({platform, offscreen, QStringLiteral("--help")}).second, help);
    const auto [short_ok, short_help] = run({QStringLiteral("-h")});
    QVERIFY(short_ok);
    QCOMPARE(short_help, help);
  }
};

// Comes after the class, since the macro creates an object of it, and registers it as
// test_desktop_habits before main runs. The moc output has to be included below because the
// Q_OBJECT class is defined in a source file.
ORVAN_GUI_TEST(DesktopHabitsTest)
#include "test_desktop_habits.moc"
