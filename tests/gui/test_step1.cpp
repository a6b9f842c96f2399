// The Step 1 screen bound to the model: the material list, a complete manual entry up to
// Step 2, the special tags and saving a custom material.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "gui/ui/tooltip.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

// Drives Step 1 from the material list to the opening of Step 2, saving and resetting included.
// Two helpers carry most tests: one reads the shown text of a widget by name, whatever its type,
// the other enters a whole material by hand and stops short of the review tick. A test then
// changes one thing and compares fields, validation rows and status text, and at times the model
// itself. The expected numbers are those of the fixture's own records, so a change to that table
// changes them here too.
class Step1Test : public QObject {
  Q_OBJECT

  static QString text_of(Workbench& wb, const char* name) {
    // A lookup matches both type and name and gives null otherwise, so the types are tried in
    // turn. An unknown name ends in a "<missing …>" text, which fails the comparison and names the
    // widget.
    if (auto* spin = wb.find<SmartSpinbox>(name)) return spin->entry()->text();
    if (auto* entry = wb.find<QLineEdit>(name)) return entry->text();
    if (auto* combo = wb.find<QComboBox>(name)) return combo->currentText();
    if (auto* label = wb.find<QLabel>(name)) return label->text();
    return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
  }

  // Everything Step 1 needs, entered by hand, review not yet ticked.
  static void enter_manual_material(Workbench& wb, const QString& name) {
    QLineEdit* entry = wb.find<QComboBox>("material_combo")->lineEdit();
    entry->setFocus();
    QTest::keyClicks(entry, name);
    // Typing alone sets no material; the load button takes the name over, and a name not in the
    // list starts a manual entry.
    QTest::mouseClick(wb.find<QPushButton>("load_material_button"), Qt::LeftButton);
    type_value(wb.find<SmartSpinbox>("density_min_spin"), u8("800"));
    type_value(wb.find<SmartSpinbox>("density_max_spin"), u8("1000"));
    // Equal to the lower limit, so it lies within the 800 to 1000 entered above.
    type_value(wb.find<SmartSpinbox>("density_design_spin"), u8("800"));
    // A failed check in this helper returns from the helper only; the test that called it goes on.
    QVERIFY(choose(wb.find<QComboBox>("flow_combo"), u8("II — Free-flowing")));
    QVERIFY(choose(wb.find<QComboBox>("abrasion_combo"), u8("I — Mildly abrasive")));
    QVERIFY(choose(wb.find<QComboBox>("corrosion_combo"), u8("I — Not corrosive")));
    QVERIFY(choose(wb.find<QComboBox>("trough_combo"),
                   u8("45% — light / non-abrasive / very free-flowing")));
    // Typed with a decimal comma on purpose: the field has to read it as 1.2 and show 1.20.
    type_value(wb.find<SmartSpinbox>("mf_selected_spin"), u8("1,2"));
  }

 private slots:
  void typing_narrows_the_list_and_choosing_loads_the_record() {
    Workbench wb;
    auto* combo = wb.find<QComboBox>("material_combo");
    QCOMPARE(combo->count(), 6);  // five records and the custom entry
    combo->lineEdit()->setFocus();
    QTest::keyClicks(combo->lineEdit(), u8("cem"));
    // Case does not matter in the search, as "cem" finds "Cement". The custom entry matches
    // nothing typed here but always ends the list.
    QCOMPARE(items(combo), QStringList({u8("Cement Clinker"), u8("Cement, Portland"),
                                        u8("Custom / material not listed")}));
    QCOMPARE(combo->lineEdit()->text(), u8("cem"));  // the list never rewrites the typing
    // Refilling the list must leave the cursor after the third letter, or the next key would land
    // in the wrong place.
    QCOMPARE(combo->lineEdit()->cursorPosition(), 3);
    // Typing alone loads nothing.
    QCOMPARE(text_of(wb, "density_min_spin"), u8("0.0"));

    // Unlike typing, choosing an entry loads its record at once, with no press of the load button.
    QVERIFY(choose(combo, u8("Cement Clinker")));
    QCOMPARE(text_of(wb, "material_combo"), u8("Cement Clinker"));
    QCOMPARE(text_of(wb, "density_min_spin"), u8("1201.4"));
    QCOMPARE(text_of(wb, "density_max_spin"), u8("1521.8"));
    // The reference reads 3 in, and 3 × 25.4 = 76.2 mm, which the field shows with three decimals.
    QCOMPARE(text_of(wb, "particle_spin"), u8("76.200"));
    QCOMPARE(text_of(wb, "reference_particle_entry"), u8("3 in | 76.2 mm"));
    QCOMPARE(text_of(wb, "trough_combo"), u8("15% — severe abrasion / sluggish material"));
    // The list and the percentage field must agree: the 15% entry gives 15.0.
    QCOMPARE(text_of(wb, "trough_percent_spin"), u8("15.0"));
    QCOMPARE(text_of(wb, "mf_selected_spin"), u8("1.80"));
    QCOMPARE(text_of(wb, "abrasion_combo"), u8("III — Extremely abrasive"));
    QCOMPARE(text_of(wb, "data_status_entry"), u8("Reference database values"));
    QCOMPARE(text_of(wb, "status_label"), u8("Material loaded: Cement Clinker"));
    // Lumps assumed: box ticked, the lump lists open, a class still missing.
    QVERIFY(wb.find<QCheckBox>("contains_lumps_check")->isChecked());
    // The lists for lumps open with the tick, but the record gives no class, so the row below
    // still asks for one.
    QVERIFY(wb.find<QComboBox>("lump_class_combo")->isEnabled());
    QCOMPARE(text_of(wb, "validation_check_lumps"), u8("● Required"));
    // The list is whole again after the load.
    QCOMPARE(combo->count(), 6);
  }

  void a_list_as_long_as_the_last_with_other_names_is_redrawn() {
    Workbench wb;
    auto* combo = wb.find<QComboBox>("material_combo");
    combo->lineEdit()->setFocus();
    QTest::keyClicks(combo->lineEdit(), u8("clinker"));
    // Two rows, and two again after the next search: a refill decided by the number of entries
    // would miss the change. "clinker" also shows that a match may lie inside a name.
    QCOMPARE(items(combo), QStringList({u8("Cement Clinker"), u8("Custom / material not listed")}));
    // Selected so that the next key replaces the old search instead of adding to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), u8("y"));
    QCOMPARE(items(combo), QStringList({u8("Sand, Dry"), u8("Custom / material not listed")}));
    QCOMPARE(combo->lineEdit()->text(), u8("y"));
  }

  void arrow_keys_in_the_material_field_open_the_list_without_loading() {
    Workbench wb;
    auto* combo = wb.find<QComboBox>("material_combo");
    combo->lineEdit()->setFocus();
    // Sent once to the text field and once to the list box, as either may receive the key. Neither
    // may select an entry, since that would load its record.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QVERIFY(combo->view()->isVisible());
    // Closed before the checks, so no popup is left open when the window goes away.
    combo->hidePopup();
    QCOMPARE(text_of(wb, "density_min_spin"), u8("0.0"));
    // The model must hold no record either; an empty density field alone would not prove that.
    QVERIFY(!wb.app->state().current_record.has_value());
  }

  void the_load_button_loads_what_the_field_names() {
    Workbench wb;
    QLineEdit* entry = wb.find<QComboBox>("material_combo")->lineEdit();
    entry->setFocus();
    QTest::keyClicks(entry, u8("Adipic Acid"));
    // The name is typed in full and loaded by the button, the other way in besides choosing from
    // the list.
    QTest::mouseClick(wb.find<QPushButton>("load_material_button"), Qt::LeftButton);
    QCOMPARE(text_of(wb, "density_design_spin"), u8("720.8"));
    // Its special codes become tags that explain themselves; pressing one removes it.
    auto* tag = wb.find<QPushButton>("special_tag_V");
    QVERIFY(tag);
    QVERIFY(!wb.find<QLabel>("no_special_note")->isVisible());
    QVERIFY(ToolTip::of(tag) && !ToolTip::of(tag)->text().isEmpty());
    // Follows the tags: it reads "Yes" while V is there and "No" once that tag is removed.
    QCOMPARE(text_of(wb, "vertical_suitability_entry"), u8("Yes"));
    QTest::mouseClick(tag, Qt::LeftButton);
    // Looked up again by name, because the pointer from before the click may belong to a button
    // already deleted.
    QVERIFY(!wb.find<QPushButton>("special_tag_V"));
    QVERIFY(wb.find<QPushButton>("special_tag_H"));
    QCOMPARE(text_of(wb, "vertical_suitability_entry"), u8("No"));
    // H, M and V were loaded, and only V was pressed, so the other two must remain.
    QCOMPARE(wb.app->state().step1.special_codes, (std::set<std::string>{"H", "M"}));
  }

  void an_empty_material_field_asks_for_a_name() {
    Workbench wb;
    QTest::mouseClick(wb.find<QPushButton>("load_material_button"), Qt::LeftButton);
    // Exactly one prompt, and an informing one: nothing is asked and no material is loaded.
    QCOMPARE(wb.prompts.shown.size(), std::size_t{1});
    QCOMPARE(wb.prompts.shown[0].kind, std::string("info"));
  }

  void a_full_manual_entry_opens_step2() {
    Workbench wb;
    enter_manual_material(wb, u8("Test grain"));
    auto* review = wb.find<QCheckBox>("special_review_check");
    auto* next = wb.find<QPushButton>("next_button");
    for (const char* key :
         {"validation_check_material", "validation_check_particle", "validation_check_density",
          "validation_check_classification", "validation_check_trough", "validation_check_mf"}) {
      // The row for the special characteristics is left out of this list, as it waits for the
      // review tick below.
      QVERIFY2(text_of(wb, key) == u8("✓ Complete"), key);
    }
    QCOMPARE(text_of(wb, "mf_selected_spin"), u8("1.20"));  // a typed comma is a point
    QCOMPARE(text_of(wb, "mf_source_combo"), u8("User-defined"));
    QCOMPARE(text_of(wb, "data_status_entry"), u8("Manual material entry"));
    QVERIFY(review->isEnabled());
    // With all else complete, the missing tick alone holds the button back.
    QVERIFY(!next->isEnabled());
    // The review caption is red until ticked, then white.
    auto* caption = wb.find<QWidget>("special_review_check_row")->findChild<QLabel*>();
    // The caption is a label of its own beside the box, so its colour is read from the label found
    // in the row.
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor("#B22222"));

    QTest::mouseClick(review, Qt::LeftButton);
    QVERIFY(review->isChecked());
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor("#FFFFFF"));
    QCOMPARE(text_of(wb, "validation_check_special"), u8("✓ Complete"));
    QVERIFY(next->isEnabled());

    QTest::mouseClick(next, Qt::LeftButton);
    auto* tabs = wb.find<QTabBar>("tab_bar");
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 1);
    QVERIFY(tabs->isTabEnabled(1));
    // Finishing Step 1 opens one tab only; the third still waits for Step 2.
    QVERIFY(!tabs->isTabEnabled(2));
    QCOMPARE(tabs->tabText(0), u8("✓ Step 1 — Bulk Material Characteristics"));
    QCOMPARE(text_of(wb, "status_label"), u8("Step 1 complete. Step 2 is now available."));

    // Going back and changing Step 1 locks Step 2 again and says so in yellow.
    wb.find<QTabWidget>("workflow_notebook")->setCurrentIndex(0);
    // 900 is as valid as the 800 before it, within 800 to 1000, so it is the change itself that
    // locks Step 2, not a bad value.
    type_value(wb.find<SmartSpinbox>("density_design_spin"), u8("900"));
    QVERIFY(!tabs->isTabEnabled(1));
    QCOMPARE(tabs->tabText(0), u8("Step 1 — Bulk Material Characteristics"));
    QCOMPARE(wb.find<QLabel>("status_label")->palette().color(QPalette::WindowText),
             QColor("#FFFF00"));
  }

  void unticking_lumps_and_changing_mf_reach_the_model() {
    Workbench wb;
    auto* lumps = wb.find<QCheckBox>("contains_lumps_check");
    QTest::mouseClick(lumps, Qt::LeftButton);
    // The model's own field is read, which shows that the click went beyond the widget.
    QVERIFY(wb.app->step1.view_fields().contains_lumps_check.checked());
    QVERIFY(wb.find<QComboBox>("lump_behavior_combo")->isEnabled());
    QVERIFY(choose(wb.find<QComboBox>("lump_class_combo"), u8("Class 2 — up to 25% large lumps")));
    QCOMPARE(text_of(wb, "lump_ratio_entry"), u8("2.50"));
    // Unticking closes the lists and replaces the ratio by a dash, so the 2.50 of class 2 does not
    // linger.
    QTest::mouseClick(lumps, Qt::LeftButton);
    QVERIFY(!wb.find<QComboBox>("lump_behavior_combo")->isEnabled());
    QCOMPARE(text_of(wb, "lump_ratio_entry"), u8("—"));
  }

  void saving_a_custom_material_writes_the_user_table() {
    Workbench wb;
    enter_manual_material(wb, u8("Test grain"));
    // The review is part of a complete entry, so it is ticked before the material is saved.
    QTest::mouseClick(wb.find<QCheckBox>("special_review_check"), Qt::LeftButton);
    QTest::mouseClick(wb.find<QPushButton>("save_custom_button"), Qt::LeftButton);
    const auto file = wb.user_dir() / "Custom_Bulk_Materials.csv";
    QVERIFY(std::filesystem::exists(file));
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    // Only the name is searched for, which leaves the table's columns and their order free to
    // change.
    QVERIFY(content.str().find("Test grain") != std::string::npos);
    // Only the start of the message is compared; whatever follows it is left open.
    QVERIFY(text_of(wb, "status_label").startsWith(u8("Material saved in the user data folder")));
    QCOMPARE(wb.find<QLabel>("status_label")->palette().color(QPalette::WindowText),
             QColor("#90EE90"));
    // The saved material joins the list, before the custom entry.
    const QStringList list = items(wb.find<QComboBox>("material_combo"));
    QVERIFY(list.contains(u8("Test grain")));
    // New materials go in before the custom entry, which keeps its place at the end.
    QCOMPARE(list.last(), u8("Custom / material not listed"));
  }

  void reset_clears_the_material() {
    Workbench wb;
    QVERIFY(choose(wb.find<QComboBox>("material_combo"), u8("Sand, Dry")));
    QCOMPARE(text_of(wb, "density_min_spin"), u8("1441.7"));
    // The loaded material made the design a modified one: Reset asks first.
    wb.prompts.choice = SaveChoice::discard;
    // The answer was set beforehand because the question is asked during this click; discarding
    // lets the reset go on without a save.
    QTest::mouseClick(wb.find<QPushButton>("reset_button"), Qt::LeftButton);
    QCOMPARE(wb.prompts.shown.back().kind, std::string("save_choice"));
    // Back to the start-up state: no name in the field, zero density and the material row required
    // again.
    QCOMPARE(text_of(wb, "material_combo"), QString());
    QCOMPARE(text_of(wb, "density_min_spin"), u8("0.0"));
    QCOMPARE(text_of(wb, "validation_check_material"), u8("● Required"));
  }
};

ORVAN_GUI_TEST(Step1Test)
#include "test_step1.moc"
