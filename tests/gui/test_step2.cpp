// The Step 2 screen bound to the model: duty entered by typing, the flight list filtered
// by the power loading, the candidate table and its double click, an inclined conveyor through its
// review boxes up to Step 3, and the language switch.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "gui/ui/scrollable_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

// Each test builds its own Workbench, so no entry or tick carries over between tests, and most go
// through reach_step2, which leaves the wizard on the second tab with a 10 t/h, 10 m duty. From
// there the tests act on widgets found by object name and read the outcome back through text_of,
// or look straight into the application state. Where a test drives the model itself instead of a
// widget, it does so inside the window context's run. The expected figures all follow from that
// one duty, so changing its material, capacity or length means working them out again.
class Step2Test : public QObject {
  Q_OBJECT

  static QString text_of(Workbench& wb, const char* name) {
    // The widget types are tried in turn and the first match wins. A name that matches none gives
    // a "<missing ...>" text, so the comparison fails showing the name instead of dereferencing
    // null.
    if (auto* spin = wb.find<SmartSpinbox>(name)) return spin->entry()->text();
    if (auto* entry = wb.find<QLineEdit>(name)) return entry->text();
    if (auto* combo = wb.find<QComboBox>(name)) return combo->currentText();
    if (auto* label = wb.find<QLabel>(name)) return label->text();
    return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
  }

  static QColor caption_colour(Workbench& wb, const char* check_name) {
    // The caption is a separate label in a row widget named after the box plus "_row", so its
    // colour is read there and not from the check box. The joined string lives until the end of
    // the statement, long enough for the lookup.
    auto* row = wb.find<QWidget>((std::string(check_name) + "_row").c_str());
    return row->findChild<QLabel*>()->palette().color(QPalette::WindowText);
  }

  // Adipic Acid (720.8 kg/m³, 30A) through Step 1, then 10 t/h over 10 m typed in.
  static void reach_step2(Workbench& wb) {
    // The test macros leave the function with a plain return, so this helper has to stay void.
    QVERIFY(choose(wb.find<QComboBox>("material_combo"), u8("Adipic Acid")));
    QTest::mouseClick(wb.find<QCheckBox>("special_review_check"), Qt::LeftButton);
    QTest::mouseClick(wb.find<QPushButton>("next_button"), Qt::LeftButton);
    // Tab indexes count from zero: 1 is Step 2. The fields typed into next belong to that tab, so
    // the move is checked first.
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 1);
    type_value(wb.find<SmartSpinbox>("required_capacity_spin"), u8("10"));
    type_value(wb.find<SmartSpinbox>("conveyor_length_spin"), u8("10"));
  }

 private slots:
  void typed_duty_fills_the_candidate_table() {
    Workbench wb;
    reach_step2(wb);
    QCOMPARE(text_of(wb, "step2_material_entry"), u8("Adipic Acid"));
    QCOMPARE(text_of(wb, "step2_trough_entry"), u8("30A / 30.0%"));
    // 10 t/h is 10,000 kg/h; divided by 720.8 kg/m³ that gives 13.873 m³/h, and times 35.3147 it
    // gives 489.94 ft³/h.
    QCOMPARE(text_of(wb, "calculated_volume_entry"), u8("13.873 m³/h / 489.94 ft³/h"));
    auto* table = wb.find<QTreeWidget>("candidate_table");
    QVERIFY(table);
    QCOMPARE(table->topLevelItemCount(), 8);
    // Rows run upwards by diameter: row 0 is 6 in (152 mm), row 1 is 9 in and row 2 is 12 in.
    // Column 6 holds the verdict.
    QTreeWidgetItem* six = table->topLevelItem(0);
    QTreeWidgetItem* nine = table->topLevelItem(1);
    QCOMPARE(six->text(0), u8("152"));
    QCOMPARE(six->text(6), u8("FAIL"));
    QCOMPARE(six->foreground(6).color(), colour(FAIL_ROW_COLOR));
    QCOMPARE(nine->text(2), u8("0.154"));
    QCOMPARE(nine->text(6), u8("PASS"));
    QCOMPARE(nine->foreground(6).color(), colour(LIGHT_GREEN));
    // The 6 in row fails, so the automatic choice lands on the first row that passes.
    QCOMPARE(table->currentItem(), nine);  // the selected candidate
    QCOMPARE(text_of(wb, "diameter_combo"), u8("228.6 mm (9 in)"));
    // The diameter is shown but locked while the program chooses it; manual selection unlocks it.
    QVERIFY(!wb.find<QComboBox>("diameter_combo")->isEnabled());
    QCOMPARE(text_of(wb, "operating_rpm_spin"), u8("89.9"));
    // The margin is the unused share of the speed limit: 1 − 89.9/100 = 10.1%.
    QCOMPARE(text_of(wb, "speed_margin_entry"), u8("10.1%"));
    QCOMPARE(text_of(wb, "validation_check_diameter2"), u8("✓ Complete"));
    QCOMPARE(text_of(wb, "validation_check_lumps2"), u8("Not required"));
    // The review can be ticked now, but Next stays locked until it has been.
    QVERIFY(wb.find<QCheckBox>("step2_review_check")->isEnabled());
    QVERIFY(!wb.find<QPushButton>("step2_next_button")->isEnabled());

    // The operating speed reaches the figures without a new sizing run.
    type_value(wb.find<SmartSpinbox>("operating_rpm_spin"), u8("95"));
    // The limit stays at 100 rpm, so 1 − 95/100 = 5.0%. The row pointer taken earlier still being
    // the current item shows that the table was not refilled.
    QCOMPARE(text_of(wb, "speed_margin_entry"), u8("5.0%"));
    QCOMPARE(table->currentItem(), nine);
  }

  // The flight list offers only the flights rated at the power loading of the material
  // entered: a 30 % material offers cut-and-folded flight, a 15 % material does not.
  void flight_list_follows_the_power_loading() {
    Workbench wb;
    // Reads the list afresh at each call, so a check sees the rows as they are at that moment.
    auto flights = [&wb] { return items(wb.find<QComboBox>("flight_combo")); };
    const QString cut_folded = u8("Cut-and-folded flight");
    reach_step2(wb);  // Adipic Acid, 30A
    QVERIFY(flights().contains(cut_folded));
    QVERIFY(flights().contains(u8("Ribbon flight")));
    QVERIFY(choose(wb.find<QComboBox>("flight_combo"), cut_folded));
    // The list shows translated text while the state holds a code; this checks that the pick
    // reached the model as the code.
    QVERIFY(wb.app->state().step2.flight_code == option::Flight::cut_folded);

    // A 15 % material in a new session: no cut-and-folded flight.
    Workbench fifteen;
    fifteen.window->context().run([&fifteen] {
      // Setting the text only names the material; the load call after it brings its data in, so
      // the order matters.
      fifteen.app->step1.view_fields().material_combo.set_text("Sand, Dry");
      fifteen.app->step1.load_selected_material();
    });
    auto* review = fifteen.find<QCheckBox>("special_review_check");
    // A click toggles, so a box that is already ticked must be left alone or it would be cleared.
    if (review->isEnabled() && !review->isChecked()) QTest::mouseClick(review, Qt::LeftButton);
    QTest::mouseClick(fifteen.find<QPushButton>("next_button"), Qt::LeftButton);
    QCOMPARE(fifteen.find<QTabWidget>("workflow_notebook")->currentIndex(), 1);
    QVERIFY(!items(fifteen.find<QComboBox>("flight_combo")).contains(cut_folded));
    // Ribbon flight still being offered proves that the list was filtered, not left empty.
    QVERIFY(items(fifteen.find<QComboBox>("flight_combo")).contains(u8("Ribbon flight")));
  }

  // The P/D field shows the ratio of the pitch picked in the list; only a custom pitch lets
  // the engineer type one, and gets back what was typed after another pitch.
  void pitch_ratio_follows_the_picked_pitch() {
    Workbench wb;
    reach_step2(wb);
    auto* ratio = wb.find<SmartSpinbox>("pitch_ratio_spin");
    // The rows are one sequence in one session, not separate cases. Custom first takes over 0.500
    // from the half pitch before it; 0.8 is then typed; the short pitch shows 2/3 as 0.667; the
    // second custom brings 0.800 back. Reordering the rows changes what is expected.
    const struct {
      const char* pitch;
      const char* shown;
      bool enabled;
    } cases[] = {
        {"Long pitch — P = 1.5D", "1.500", false}, {"Half pitch — P = D/2", "0.500", false},
        {"Custom pitch ratio P/D", "0.500", true}, {"Short pitch — P = 2D/3", "0.667", false},
        {"Custom pitch ratio P/D", "0.800", true}, {"Standard pitch — P = D", "1.000", false}};
    for (const auto& c : cases) {
      QVERIFY(choose(wb.find<QComboBox>("pitch_combo"), u8(c.pitch)));
      QCOMPARE(text_of(wb, "pitch_ratio_spin"), u8(c.shown));
      QCOMPARE(ratio->entry()->isEnabled(), c.enabled);
      // The first custom ratio typed; the second time it comes back.
      if (c.enabled && QString::fromUtf8(c.shown) == u8("0.500")) type_value(ratio, u8("0.8"));
    }
  }

  void double_click_on_a_candidate_selects_it_manually() {
    Workbench wb;
    reach_step2(wb);
    auto* table = wb.find<QTreeWidget>("candidate_table");
    QTreeWidgetItem* twelve = table->topLevelItem(2);
    QCOMPARE(twelve->text(0), u8("305"));
    // The click point comes from the item's rectangle in the viewport, so the row has to be
    // scrolled into view before it is measured.
    table->scrollToItem(twelve);
    const QPoint at = table->visualItemRect(twelve).center();
    // Item views take mouse events on their viewport, so both clicks go there and not to the table
    // itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QCOMPARE(text_of(wb, "selection_mode_combo"), u8("Manual diameter selection"));
    QCOMPARE(text_of(wb, "diameter_combo"), u8("304.8 mm (12 in)"));
    QVERIFY(wb.find<QComboBox>("diameter_combo")->isEnabled());
    QCOMPARE(text_of(wb, "pipe_od_entry"), u8("73.0 mm (2.875 in)"));
    QCOMPARE(text_of(wb, "operating_rpm_spin"), u8("38.0"));  // its recommended speed
    // The row is looked up again instead of using the earlier pointer, which would dangle if the
    // selection had rebuilt the table.
    QCOMPARE(table->currentItem(), table->topLevelItem(2));

    // Manual mode: picking another diameter from the list.
    QVERIFY(choose(wb.find<QComboBox>("diameter_combo"), u8("152.4 mm (6 in)")));
    // The 6 in screw fails this duty. Manual mode still accepts it, but the checklist turns to
    // required.
    QCOMPARE(text_of(wb, "validation_check_diameter2"), u8("● Required"));
    QCOMPARE(table->currentItem(), table->topLevelItem(0));

    // The paddle list's rows are the counts.
    QVERIFY(choose(wb.find<QComboBox>("paddles_combo"), u8("2")));
    QCOMPARE(wb.app->state().step2.paddle_count, 2);
    QCOMPARE(text_of(wb, "paddles_combo"), u8("2"));
  }

  void inclined_conveyor_needs_its_review_boxes() {
    Workbench wb;
    reach_step2(wb);
    auto* close = wb.find<QCheckBox>("incline_close_review_check");
    auto* hanger = wb.find<QCheckBox>("incline_hanger_review_check");
    auto* buildup = wb.find<QCheckBox>("incline_buildup_review_check");
    auto* manufacturer = wb.find<QCheckBox>("incline_manufacturer_review_check");
    auto* review = wb.find<QCheckBox>("step2_review_check");
    // The conveyor starts out level, so the incline box and the tip clearance are locked until an
    // angle is typed.
    QVERIFY(!close->isEnabled());
    QVERIFY(!wb.find<SmartSpinbox>("tip_clearance_spin")->entry()->isEnabled());

    type_value(wb.find<SmartSpinbox>("inclination_spin"), u8("20"));
    for (QCheckBox* box : {close, hanger, buildup, manufacturer}) QVERIFY(box->isEnabled());
    QVERIFY(wb.find<SmartSpinbox>("tip_clearance_spin")->entry()->isEnabled());
    // The caption colour follows how binding the check is: required ones are in the danger colour,
    // while the manufacturer's, only recommended, is grey.
    QCOMPARE(caption_colour(wb, "incline_close_review_check"), colour(DANGER_COLOR));
    QCOMPARE(caption_colour(wb, "incline_hanger_review_check"), colour(DANGER_COLOR));
    QCOMPARE(caption_colour(wb, "incline_manufacturer_review_check"), colour(LIGHT_GREY));
    QCOMPARE(text_of(wb, "inclination_eff_entry"), u8("0.55479"));
    QCOMPARE(text_of(wb, "validation_check_tubular2"), u8("● Recommended"));
    QCOMPARE(text_of(wb, "validation_check_hanger_deflection2"), u8("● Required"));
    QCOMPARE(text_of(wb, "validation_check_manufacturer2"), u8("● Recommended"));
    QVERIFY(text_of(wb, "scope_notes_label").startsWith(u8("CEMA advisory (above 15° to 25°)")));
    QCOMPARE(text_of(wb, "result_notes_label"), text_of(wb, "scope_notes_label"));
    // The required incline reviews are still open, so the final review cannot be ticked yet.
    QVERIFY(!review->isEnabled());

    type_value(wb.find<SmartSpinbox>("tip_clearance_spin"), u8("6"));
    QTest::mouseClick(close, Qt::LeftButton);
    QTest::mouseClick(hanger, Qt::LeftButton);
    QTest::mouseClick(buildup, Qt::LeftButton);
    QVERIFY(close->isChecked() && hanger->isChecked() && buildup->isChecked());
    QCOMPARE(caption_colour(wb, "incline_close_review_check"), colour(TEXT_COLOR));
    QCOMPARE(text_of(wb, "validation_check_close_clearance2"), u8("✓ Complete"));
    // The manufacturer box was left unticked on purpose: a recommended check does not hold back
    // the review.
    QVERIFY(review->isEnabled());
    QTest::mouseClick(review, Qt::LeftButton);
    auto* next = wb.find<QPushButton>("step2_next_button");
    QVERIFY(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(wb.app->state().step2_completed);
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 2);
  }

  // At the smallest window, in both languages and unit systems, on an incline (notes and
  // review boxes shown): nothing in a Step 2 panel is wider than its visible part.
  void panels_fit_the_smallest_window() {
    Workbench wb;
    reach_step2(wb);
    type_value(wb.find<SmartSpinbox>("inclination_spin"), u8("30"));
    wb.window->resize(wb.window->minimumSize());
    QCOMPARE(wb.window->minimumSize(), QSize(1220, 760));
    for (const char* units : {"metric", "imperial"}) {
      wb.window->context().run([&] {
        // From the second unit on, the language is still Portuguese from the inner loop, so the
        // unit's caption has to come from tr and not be written out.
        wb.app->header.unit_combo.set_text(wb.app->tr(units));
        wb.app->on_unit_changed();
      });
      for (const char* language : {"en", "pt"}) {
        wb.window->set_language(language);
        QApplication::processEvents();
        auto* page = wb.find<QWidget>("step2_page");
        for (ScrollableFrame* panel : page->findChildren<ScrollableFrame*>()) {
          const int visible = panel->viewport()->width();
          QStringList out;
          for (QWidget* w : panel->inner()->findChildren<QWidget*>()) {
            // Asks whether the widget would show if the panel's content did, so hidden widgets are
            // skipped whatever the state of the window.
            if (!w->isVisibleTo(panel->inner())) continue;
            const QRect r(w->mapTo(panel->inner(), QPoint(0, 0)), w->size());
            // QRect::right() is x + width − 1, so the test allows one pixel of overhang: with 400
            // visible, a right edge of 400 passes and 401 is reported.
            if (r.right() >= visible + 1) out << w->objectName();
          }
          // Names are gathered first, so one failure lists every widget that sticks out, with its
          // units, language and panel.
          QVERIFY2(out.isEmpty(), qPrintable(QStringLiteral("%1 %2 %3: %4")
                                                 .arg(QLatin1String(units), QLatin1String(language),
                                                      panel->objectName(), out.join(u8(", ")))));
        }
      }
    }
  }

  void language_switch_keeps_entries_and_rewords_the_tab() {
    Workbench wb;
    reach_step2(wb);
    // A speed other than the recommended 89.9, so that a reset during the switch would show.
    type_value(wb.find<SmartSpinbox>("operating_rpm_spin"), u8("97.5"));
    auto* table = wb.find<QTreeWidget>("candidate_table");
    wb.window->set_language("pt");
    QApplication::processEvents();
    QCOMPARE(text_of(wb, "operating_rpm_spin"), u8("97.5"));
    // Typed as 10 and shown as 10.00: the value is kept while its text is formatted anew.
    QCOMPARE(text_of(wb, "required_capacity_spin"), u8("10.00"));
    QCOMPARE(table->headerItem()->text(3), u8("Req. rpm"));
    QCOMPARE(table->topLevelItem(1)->text(6), QString::fromStdString(wb.app->tr("passed")));
    QCOMPARE(text_of(wb, "housing_combo"), QString::fromStdString(wb.app->tr("u_trough")));
    QCOMPARE(wb.find<QLabel>("caption_housing")->text(),
             QString::fromStdString(wb.app->tr("housing")));
    // Guards the comparisons with tr above: they would also hold if the Portuguese text fell back
    // to English.
    QVERIFY(wb.app->tr("housing") != "Housing configuration");

    // Back to Step 1 and the recalculation keep working in the other language.
    QTest::mouseClick(wb.find<QPushButton>("step2_recalculate_button"), Qt::LeftButton);
    QCOMPARE(text_of(wb, "operating_rpm_spin"), u8("89.9"));  // the button resets the speed
    QTest::mouseClick(wb.find<QPushButton>("step2_back_button"), Qt::LeftButton);
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 0);
  }
};

// The class has Q_OBJECT and lives in a .cpp file, so the .moc include below is needed for its
// meta-object code to link.
ORVAN_GUI_TEST(Step2Test)
#include "test_step2.moc"
