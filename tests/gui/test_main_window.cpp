// The main window drawn from the model: start-up state, tab locking, the header's
// language and unit switching, and the actions that only inform.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "gui/ui/header_bar.h"
#include "gui/ui/status_bar.h"
#include "gui/ui/tooltip.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

// Runs the whole main window against a Workbench that each test builds for itself, so no member or
// widget carries over from one slot to the next. A test acts through the widgets, by clicks, key
// strokes or a changed index, and then reads both the widgets and the model's state, which have to
// agree. Widgets are looked up by type and object name and captions are compared word for word.
// Renaming a widget or rewording a caption therefore breaks tests here even when the behaviour is
// unchanged.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void start_up_shows_an_empty_step1_with_later_tabs_locked() {
    Workbench wb;
    // windowTitle() returns Qt's "[*]" marker as it was set; only the title bar turns it into a
    // star or nothing. The literal therefore has it whether or not the design is modified, and
    // isWindowModified() is checked apart.
    QCOMPARE(wb.window->windowTitle(), u8("Untitled[*] — Orvan Screw Conveyor Calculation v0.91"));
    QVERIFY(!wb.window->isWindowModified());
    QVERIFY(wb.window->minimumSize() == QSize(1220, 760));

    auto* tabs = wb.find<QTabBar>("tab_bar");
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(0), u8("Step 1 — Bulk Material Characteristics"));
    QCOMPARE(tabs->tabText(4), u8("Step 5 — Component Selection"));
    QVERIFY(tabs->isTabEnabled(0));
    // Starts at 1 because Step 1 is the tab left open. The message gives the index of the tab that
    // failed, which the bare condition would not show.
    for (int i = 1; i < 5; ++i) QVERIFY2(!tabs->isTabEnabled(i), qPrintable(QString::number(i)));
    QCOMPARE(tabs->currentIndex(), 0);

    // The rows as the model renders them right after start-up.
    QCOMPARE(wb.find<QLabel>("validation_check_particle")->text(), u8("✓ Complete"));
    // The lumps box starts unticked, so this row asks for nothing. Ticking it turns the row to
    // required until a lump class is chosen.
    QCOMPARE(wb.find<QLabel>("validation_check_lumps")->text(), u8("Not required"));
    for (const char* key : {"validation_check_material", "validation_check_density",
                            "validation_check_classification", "validation_check_trough",
                            "validation_check_mf", "validation_check_special"}) {
      QCOMPARE(wb.find<QLabel>(key)->text(), u8("● Required"));
    }
    // Yellow for a required row, light grey for one not required.
    QCOMPARE(wb.find<QLabel>("validation_check_material")->palette().color(QPalette::WindowText),
             QColor("#FFFF00"));
    QCOMPARE(wb.find<QLabel>("validation_check_lumps")->palette().color(QPalette::WindowText),
             QColor("#D3D3D3"));

    // Both stay disabled while the rows above are unfinished. The review box opens once the
    // material data is complete, and the next button only after that box is ticked.
    QVERIFY(!wb.find<QPushButton>("next_button")->isEnabled());
    QVERIFY(!wb.find<QCheckBox>("special_review_check")->isEnabled());
    QCOMPARE(wb.find<QLabel>("status_label")->text(),
             u8("Ready. Enter the material name and properties manually, or load a previously "
                "saved material."));
    QCOMPARE(wb.find<SmartSpinbox>("particle_spin")->entry()->text(), u8("0.000"));
    // isVisible() is true only when every parent is shown too, so this also relies on the
    // Workbench having its window on screen.
    QVERIFY(wb.find<QLabel>("no_special_note")->isVisible());
  }

  void start_maximises_the_window_shortly_after_showing_it() {
    Workbench wb;
    // Hidden first, so that the window being visible afterwards is the work of start().
    wb.window->hide();
    wb.window->start();
    QVERIFY(wb.window->isVisible());
    // Read before the event loop runs again: maximising has to come later, not inside start(). The
    // next check keeps events running for up to 2000 ms until the state changes.
    QVERIFY(!(wb.window->windowState() & Qt::WindowMaximized));
    QTRY_VERIFY_WITH_TIMEOUT(wb.window->windowState() & Qt::WindowMaximized, 2000);
  }

  void a_locked_tab_cannot_be_selected() {
    Workbench wb;
    auto* notebook = wb.find<QTabWidget>("workflow_notebook");
    notebook->setCurrentIndex(2);  // what a click would ask for
    // The way back to tab 0 may be immediate or queued, so pending events run before the widget
    // and the model are compared.
    QApplication::processEvents();
    QCOMPARE(notebook->currentIndex(), 0);
    QCOMPARE(wb.app->selected_tab(), 0);
  }

  void without_a_reference_table_manual_entry_is_announced() {
    // The same start-up with no records to load. The status bar and the data status field must
    // each say that entry is manual, in place of the usual "Ready." message.
    Workbench wb(/*with_table=*/false);
    QCOMPARE(wb.find<QLabel>("status_label")->text(),
             u8("No reference material database is installed. Manual material entry is active."));
    QCOMPARE(wb.find<QLineEdit>("data_status_entry")->text(), u8("Manual material entry"));
  }

  void language_switch_recaptions_header_tabs_rows_lists_and_tooltips() {
    Workbench wb;
    auto* material = wb.find<QComboBox>("material_combo");
    // Both lists are given a choice before the switch, as their entries are translated: the choice
    // has to stay while its text is replaced.
    QVERIFY(choose(material, u8("Custom / material not listed")));
    QVERIFY(choose(wb.find<QComboBox>("flow_combo"), u8("III — Average flowability")));
    auto* caption = wb.find<QLabel>("caption_density_min");
    QCOMPARE(caption->text(), u8("Minimum bulk density"));
    QVERIFY(ToolTip::of(caption));
    // A copy of the English text, compared after each switch: it must differ in Portuguese and be
    // equal again on the way back.
    const QString english_tip = ToolTip::of(caption)->text();
    QVERIFY(english_tip.startsWith(u8("Lowest expected conveyed bulk density")));

    QTest::mouseClick(wb.find<QPushButton>("lang_pt"), Qt::LeftButton);
    QCOMPARE(wb.find<QLabel>("title_label")->text(),
             u8("Engenharia de Transportador Helicoidal Orvan"));
    QCOMPARE(wb.window->windowTitle(),
             u8("Sem título[*] — Orvan Screw Conveyor Calculation v0.91"));
    QCOMPARE(wb.find<QLabel>("units_label")->text(), u8("Unidades"));
    QCOMPARE(wb.find<QPushButton>("about_button")->text(), u8("Sobre"));
    QCOMPARE(items(wb.find<QComboBox>("unit_combo")),
             QStringList({u8("Métrico (SI)"), u8("Imperial (US)")}));
    QCOMPARE(wb.find<QComboBox>("unit_combo")->currentText(), u8("Métrico (SI)"));
    QCOMPARE(wb.find<QTabBar>("tab_bar")->tabText(0), u8("Etapa 1 — Características do material"));
    // Only a difference is asked for here, so the Portuguese wording can be edited without
    // touching these two lines.
    QVERIFY(caption->text() != u8("Minimum bulk density"));
    QVERIFY(ToolTip::of(caption)->text() != english_tip);
    QCOMPARE(wb.find<QComboBox>("flow_combo")->currentText(), u8("III — Escoabilidade média"));
    QCOMPARE(material->currentText(), u8("Personalizado / material não listado"));
    QCOMPARE(items(material).last(), u8("Personalizado / material não listado"));
    // The language buttons keep their captions.
    QVERIFY(wb.find<QPushButton>("lang_en")->text().startsWith(u8("EN ")));
    // The validation rows keep their statuses and are drawn again in the new language.
    auto* particle = wb.find<QLabel>("validation_check_particle");
    auto* lumps = wb.find<QLabel>("validation_check_lumps");
    QCOMPARE(particle->text(), u8("✓ Concluído"));
    QCOMPARE(lumps->text(), u8("Não obrigatório"));
    // Same colours as in English, since they go with the status and not with the words.
    QCOMPARE(particle->palette().color(QPalette::WindowText), QColor("#90EE90"));
    QCOMPARE(lumps->palette().color(QPalette::WindowText), QColor("#D3D3D3"));

    // The way back must restore the first texts exactly, in the same widgets, so pointers fetched
    // before the switch are used again.
    QTest::mouseClick(wb.find<QPushButton>("lang_en"), Qt::LeftButton);
    QCOMPARE(wb.find<QLabel>("title_label")->text(), u8("Orvan Screw Conveyor Calculation"));
    QCOMPARE(caption->text(), u8("Minimum bulk density"));
    QCOMPARE(ToolTip::of(caption)->text(), english_tip);
    QCOMPARE(wb.find<QComboBox>("flow_combo")->currentText(), u8("III — Average flowability"));
    QCOMPARE(material->currentText(), u8("Custom / material not listed"));
    // The model keeps a code and not the caption, so two changes of language leave the choice as
    // it was.
    QVERIFY(wb.app->state().step1.flow_code == option::Flow::class_iii);
    QCOMPARE(particle->text(), u8("✓ Complete"));
    QCOMPARE(lumps->text(), u8("Not required"));
  }

  void a_typed_material_name_survives_a_language_switch() {
    Workbench wb;
    QLineEdit* entry = wb.find<QComboBox>("material_combo")->lineEdit();
    entry->setFocus();
    // This name is no entry of the list, so there is nothing to translate it to. Redrawing the
    // list in the new language must leave the typed text alone.
    QTest::keyClicks(entry, u8("Gravel fines"));
    QTest::mouseClick(wb.find<QPushButton>("lang_pt"), Qt::LeftButton);
    QCOMPARE(entry->text(), u8("Gravel fines"));
  }

  void unit_switch_converts_the_step1_fields_and_back() {
    Workbench wb;
    auto* density = wb.find<SmartSpinbox>("density_min_spin");
    type_value(density, u8("1000"));
    QCOMPARE(density->entry()->text(), u8("1000.0"));
    auto* units = wb.find<QComboBox>("unit_combo");
    QVERIFY(choose(units, u8("Imperial (US)")));
    QCOMPARE(wb.app->state().unit_system, std::string("imperial"));
    // 1000 kg/m³ × 0.062428 = 62.43 lb/ft³, shown with two decimals where metric has one.
    QCOMPARE(density->entry()->text(), u8("62.43"));
    QCOMPARE(wb.find<QLabel>("density_min_spin_unit")->text(), u8("lb/ft³"));
    QCOMPARE(wb.find<QLabel>("particle_spin_unit")->text(), u8("in"));
    // Zero stays zero in any unit, so this checks the decimals: three in millimetres, four in
    // inches.
    QCOMPARE(wb.find<SmartSpinbox>("particle_spin")->entry()->text(), u8("0.0000"));
    QVERIFY(choose(units, u8("Metric (SI)")));
    // One decimal is shown, so 1000.0 is expected even if the shown value were converted: 62.43 ×
    // 16.0185 = 1000.03.
    QCOMPARE(density->entry()->text(), u8("1000.0"));
    QCOMPARE(wb.find<QLabel>("density_min_spin_unit")->text(), u8("kg/m³"));
  }

  void export_asks_where_and_writes_the_report() {
    Workbench wb;
    const std::filesystem::path folder =
        std::filesystem::path(wb.dir.path().toStdString()) / "work";
    // The answer is set before the click, because the whole export, prompt included, is over when
    // the click returns.
    wb.prompts.save_path = (folder / "plant_12").string();  // typed without an extension
    QTest::mouseClick(wb.find<QPushButton>("export_button"), Qt::LeftButton);
    QCOMPARE(wb.prompts.shown.size(), std::size_t{1});
    QCOMPARE(wb.prompts.shown[0].kind, std::string("save"));
    QCOMPARE(wb.prompts.shown[0].title, std::string("Export report"));
    // For a save prompt the recorded text is the proposed file name.
    QCOMPARE(wb.prompts.shown[0].text, std::string("Orvan_Screw_Conveyor_Calculation_Report.txt"));
    // The export must add ".txt" to the name typed; a file left at "plant_12" makes the open fail.
    QFile report(QString::fromStdString((folder / "plant_12.txt").string()));
    QVERIFY(report.open(QIODevice::ReadOnly));
    // Opened without text mode, so the line break is compared as written and the heading must fill
    // the whole first line.
    QVERIFY(report.readAll().startsWith("ORVAN SCREW CONVEYOR CALCULATION\n"));
    QCOMPARE(wb.find<QLabel>("status_label")->text(),
             QString::fromStdString("Report saved: " + (folder / "plant_12.txt").string()));
  }

  // Save in English, switch to Portuguese and change the units, open: the window follows
  // the design's language and units again, captions included.
  void save_and_open_a_design_from_the_header() {
    Workbench wb;
    const std::filesystem::path path =
        std::filesystem::path(wb.dir.path().toStdString()) / "work" / "line 4.json";
    wb.prompts.save_path = path.string();
    QTest::mouseClick(wb.find<QPushButton>("save_design_button"), Qt::LeftButton);
    QCOMPARE(wb.prompts.shown.back().kind, std::string("save"));
    QVERIFY(std::filesystem::exists(path));
    QTest::mouseClick(wb.find<QPushButton>("lang_pt"), Qt::LeftButton);
    QCOMPARE(wb.find<QPushButton>("open_design_button")->text(), u8("Abrir projeto…"));
    wb.prompts.open_path = path.string();
    // The language is part of the document: the switched design is a modified one.
    wb.prompts.choice = SaveChoice::discard;
    QTest::mouseClick(wb.find<QPushButton>("open_design_button"), Qt::LeftButton);
    QCOMPARE(wb.prompts.shown.back().kind, std::string("open"));
    // The prompts are recorded in order: the question about unsaved changes has to come just
    // before the file dialog, not after it.
    QCOMPARE(wb.prompts.shown.at(wb.prompts.shown.size() - 2).kind, std::string("save_choice"));
    // The file was saved in English, so opening it overrides the Portuguese chosen since, in the
    // model and in the captions below.
    QCOMPARE(wb.app->state().language, std::string("en"));
    QCOMPARE(wb.find<QPushButton>("open_design_button")->text(), u8("Open design…"));
    QCOMPARE(wb.find<QPushButton>("save_design_button")->text(), u8("Save design…"));
    QCOMPARE(wb.find<QLabel>("status_label")->text(),
             QString::fromStdString("Design opened: " + path.string()));
  }

  void the_status_bar_keeps_its_height_in_a_small_window() {
    Workbench wb;
    wb.window->resize(MainWindow::MIN_WIDTH, MainWindow::MIN_HEIGHT);
    // The new size reaches the layout through events; without this the height could still be the
    // one from before the resize.
    QApplication::processEvents();
    auto* bar = wb.find<OrvanStatusBar>("status_bar");
    // At the smallest size the missing space must come from other parts of the window, never from
    // the bar.
    QCOMPARE(bar->height(), 46);
    QVERIFY(bar->status_label()->isVisible());
  }
};

// A Q_OBJECT class defined in a source file needs its moc output included after it, in the same
// file. Without that include the class has no meta-object code, and Qt Test could not find its
// slots.
ORVAN_GUI_TEST(MainWindowTest)
#include "test_main_window.moc"
