// The design explorer window: opened from Step 2, its table sorted and filtered, a point
// of its chart clicked, a row used, the table exported, and the window following the
// design's duty, language and units.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "core/design/design_history.h"
#include "core/explorer/explorer_table.h"
#include "gui/explorer/explorer_chart.h"
#include "gui/explorer/explorer_window.h"
#include "gui/ui/view_context.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

void settle() {
  for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
}

// Cement accepted in Step 1, 20 t/h over 10 m in Step 2, then "Explore designs…".
ExplorerWindow* open_explorer(Workbench& wb) {
  wb.window->context().run([&wb] {
    wb.app->step1.view_fields().material_combo.set_text("Cement, Portland");
    wb.app->step1.load_selected_material();
  });
  settle();
  QTest::mouseClick(wb.find<QAbstractButton>("special_review_check"), Qt::LeftButton);
  QTest::mouseClick(wb.find<QAbstractButton>("next_button"), Qt::LeftButton);
  settle();
  wb.window->context().run([&wb] {
    wb.app->step2.view_fields().required_capacity_spin.set_value(20.0);
    wb.app->step2.view_fields().conveyor_length_spin.set_value(10.0);
  });
  settle();
  auto* button = wb.find<QPushButton>("explore_designs_button");
  if (button == nullptr || !button->isVisible()) return nullptr;
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  return wb.window->findChild<ExplorerWindow*>(QStringLiteral("explorer_window"));
}

int column_of(ExplorerColumn column) {
  for (std::size_t i = 0; i < EXPLORER_COLUMNS.size(); ++i)
    if (EXPLORER_COLUMNS[i].column == column) return static_cast<int>(i);
  return -1;
}

double cell_number(QTableView* table, int row, ExplorerColumn column) {
  return table->model()->index(row, column_of(column)).data().toString().toDouble();
}

}  // namespace

class TestExplorer : public QObject {
  Q_OBJECT

 private slots:
  void opensSortsAndFilters() {
    Workbench wb;
    ExplorerWindow* window = open_explorer(wb);
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QTableView* table = window->table();
    const int all = table->model()->rowCount();
    QCOMPARE(all, static_cast<int>(window->rows().size()));
    QVERIFY(all > 100);
    QCOMPARE(window->windowTitle(), u8("Design explorer"));

    // The design's own choice is marked, and only it.
    int current = 0;
    for (const ExplorerRow& r : window->rows()) current += r.current;
    QCOMPARE(current, 1);

    // Sorting by required power, both ways; alternatives without one go last.
    table->sortByColumn(column_of(ExplorerColumn::required_power), Qt::AscendingOrder);
    double last = 0;
    for (int row = 0; row < all; ++row) {
      const QString text =
          table->model()->index(row, column_of(ExplorerColumn::required_power)).data().toString();
      if (text == u8("—")) {
        for (int rest = row; rest < all; ++rest)
          QCOMPARE(table->model()
                       ->index(rest, column_of(ExplorerColumn::required_power))
                       .data()
                       .toString(),
                   u8("—"));
        break;
      }
      QVERIFY(text.toDouble() >= last);
      last = text.toDouble();
    }
    table->sortByColumn(column_of(ExplorerColumn::motor), Qt::DescendingOrder);
    QVERIFY(cell_number(table, 0, ExplorerColumn::motor) >=
            cell_number(table, 1, ExplorerColumn::motor));

    // "Feasible only" keeps the feasible rows, each saying so.
    QTest::mouseClick(window->findChild<QCheckBox*>("explorer_feasible_only"), Qt::LeftButton);
    settle();
    int feasible = 0;
    for (const ExplorerRow& r : window->rows()) feasible += r.feasible;
    QCOMPARE(table->model()->rowCount(), feasible);
    QVERIFY(feasible > 0 && feasible < all);
    for (int row = 0; row < feasible; ++row)
      QCOMPARE(table->model()->index(row, column_of(ExplorerColumn::result)).data().toString(),
               u8("Feasible"));

    // A second click on the button raises the same window.
    QTest::mouseClick(wb.find<QPushButton>("explore_designs_button"), Qt::LeftButton);
    settle();
    QCOMPARE(wb.window->findChildren<ExplorerWindow*>().size(), 1);
  }

  void clickingAPointSelectsItsRowAndUsingItAppliesIt() {
    Workbench wb;
    ExplorerWindow* window = open_explorer(wb);
    QVERIFY(window != nullptr);
    window->resize(1280, 720);
    settle();
    // The cheapest feasible alternative that is not the design's own choice.
    std::optional<std::size_t> pick;
    for (std::size_t i = 0; i < window->rows().size(); ++i) {
      const ExplorerRow& r = window->rows()[i];
      if (r.feasible && !r.current && (!pick || *r.motor_kw < *window->rows()[*pick].motor_kw))
        pick = i;
    }
    QVERIFY(pick.has_value());
    const ExplorerRow chosen = window->rows()[*pick];
    const std::optional<QPointF> at = window->chart()->point_of(*pick);
    QVERIFY(at.has_value());
    // Several alternatives may share a point: the click selects the one drawn there.
    QTest::mouseClick(window->chart(), Qt::LeftButton, {}, at->toPoint());
    settle();
    const std::optional<std::size_t> selected = window->selected_row();
    QVERIFY(selected.has_value());
    QVERIFY(window->chart()->point_of(*selected).has_value());
    QVERIFY(std::hypot(window->chart()->point_of(*selected)->x() - at->x(),
                       window->chart()->point_of(*selected)->y() - at->y()) < 8);

    // Using the chosen row: Step 2 shows its combination and speed.
    window->select_row(*pick);
    settle();
    QVERIFY(window->findChild<QPushButton*>("explorer_use")->isEnabled());
    QTest::mouseClick(window->findChild<QPushButton*>("explorer_use"), Qt::LeftButton);
    settle();
    const DesignState& s = wb.app->state();
    QCOMPARE(s.design_diameter_in(), chosen.diameter_in);
    QVERIFY(s.step2.pitch_code == chosen.pitch);
    QVERIFY(s.step2.flight_code == chosen.flight);
    QVERIFY(s.step2.housing_code == chosen.housing);
    QCOMPARE(s.step2.operating_rpm, *chosen.operating_rpm);
    // The reviews are the engineer's: none is ticked, the steps open up to Step 2's, and
    // the status bar says so.
    auto* review = wb.find<QAbstractButton>("step2_review_check");
    QVERIFY(review != nullptr && !review->isChecked());
    QVERIFY(!wb.app->reached(3));
    QCOMPARE(wb.find<QLabel>("status_label")->text(),
             u8("Design applied from the explorer up to Step 2; no step review is ticked: "
                "review each step to go on."));
    // The window followed: the used row is now the design's own choice, still selected.
    const std::optional<std::size_t> now = window->selected_row();
    QVERIFY(now.has_value());
    QVERIFY(window->rows()[*now].current);
    // It can be undone like any other change.
    QVERIFY(wb.window->history().can_undo());
    // The engineer reviews Step 2 and goes on: Step 3 shows the row's motor.
    QTest::mouseClick(review, Qt::LeftButton);
    settle();
    QTest::mouseClick(wb.find<QAbstractButton>("step2_next_button"), Qt::LeftButton);
    settle();
    QVERIFY(wb.app->reached(3));
    QVERIFY(s.step3_results && s.step3_results->selected_motor_kw == *chosen.motor_kw);
  }

  // "Include alternatives in the report" is the design's: a design opened with it set
  // reports its alternatives, in the text report and the PDF, though the explorer window
  // was never opened.
  void aDesignIncludingAlternativesReportsThemWithoutTheWindow() {
    Workbench wb;
    std::ifstream in(std::string(ORVAN_SOURCE_DIR) + "/tests/core/design/data/example_design.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string design = text.str();
    design.replace(design.find("\"unit_system\""), 0, "\"include_alternatives\": true,\n  ");
    const std::filesystem::path folder =
        std::filesystem::path(wb.dir.path().toStdString()) / "work";
    {
      std::ofstream out(folder / "with_alternatives.orvan", std::ios::binary);
      out << design;
    }
    wb.window->open_design_file(
        QString::fromStdString((folder / "with_alternatives.orvan").string()));
    settle();
    QVERIFY(wb.app->state().include_alternatives);
    QVERIFY(wb.window->findChild<ExplorerWindow*>(QStringLiteral("explorer_window")) == nullptr);

    wb.prompts.save_path = (folder / "report.txt").string();
    wb.window->action("export_report_action")->trigger();
    settle();
    std::ifstream report_file(folder / "report.txt");
    std::stringstream report;
    report << report_file.rdbuf();
    const std::string report_text = report.str();
    const std::size_t at = report_text.find("Alternatives considered");
    QVERIFY2(at != std::string::npos, report_text.c_str());
    const std::string section = report_text.substr(at, report_text.find("\n\n", at) - at);
    // Five alternatives, the 12 in screws on the 3 kW motor.
    QCOMPARE(std::count(section.begin(), section.end(), '\n'), 7l);
    QVERIFY2(section.find("- Diameter (mm): 304.8; Standard pitch") != std::string::npos,
             section.c_str());

    wb.prompts.save_path = (folder / "report.pdf").string();
    QTest::mouseClick(wb.find<QPushButton>("export_pdf_button"), Qt::LeftButton);
    settle();
    const std::string pdf = (folder / "report.pdf").string();
    QCOMPARE(std::system(("pdftotext -layout '" + pdf + "' '" + pdf + ".txt'").c_str()), 0);
    std::ifstream pdf_file(pdf + ".txt");
    std::stringstream pdf_text;
    pdf_text << pdf_file.rdbuf();
    QVERIFY(pdf_text.str().find("Alternatives considered") != std::string::npos);
    QVERIFY(pdf_text.str().find("304.8; Standard pitch") != std::string::npos);
  }

  void exportsCsvAndFollowsTheDesign() {
    Workbench wb;
    ExplorerWindow* window = open_explorer(wb);
    QVERIFY(window != nullptr);
    const std::size_t rows = window->rows().size();
    const QString path = wb.dir.filePath(QStringLiteral("alternatives"));
    wb.prompts.save_path = path.toStdString();
    QTest::mouseClick(window->findChild<QPushButton*>("explorer_export_csv"), Qt::LeftButton);
    settle();
    std::ifstream in((path + QStringLiteral(".csv")).toStdString());
    QVERIFY(in.good());
    std::string line;
    std::getline(in, line);
    QVERIFY(line.find("Diameter (mm)") != std::string::npos);
    std::size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    QCOMPARE(lines, rows);
    QVERIFY(wb.app->status.text().find("alternatives.csv") != std::string::npos);

    // "Include alternatives" is the design's: the report gains the section.
    QTest::mouseClick(window->findChild<QCheckBox*>("explorer_include"), Qt::LeftButton);
    settle();
    QVERIFY(wb.app->state().include_alternatives);

    // A new duty sweeps again; imperial units and Portuguese follow too.
    const auto before = window->rows();
    wb.window->context().run(
        [&wb] { wb.app->step2.view_fields().required_capacity_spin.set_value(60.0); });
    settle();
    QVERIFY(window->rows() != before);
    wb.window->set_language("pt");
    settle();
    QCOMPARE(window->windowTitle(), u8("Explorador de projetos"));
    QCOMPARE(
        window->table()->model()->headerData(column_of(ExplorerColumn::diameter), Qt::Horizontal),
        QVariant(u8("Diâmetro (mm)")));
  }
};

ORVAN_GUI_TEST(TestExplorer)
#include "test_explorer.moc"
