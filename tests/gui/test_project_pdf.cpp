// The header's Project and Export PDF buttons: the project dialog fills in the title block
// information, Export PDF writes the PDF report, and the header still fits the smallest
// window in both languages.

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "gui/project/project_dialog.h"
#include "gui/ui/fitting_label.h"
#include "gui/ui/header_bar.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Handling one layout event may post another, so the queue is run several times. The count is a
// fixed limit, not a wait for some condition.
void settle() {
  for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
}

}  // namespace

// Checks the project dialog and the PDF export as the header offers them, and the room the header
// has for its buttons. The dialog is tested in two ways. Opened by its button it is modal, so a
// timer set beforehand has to fill it in and close it; built directly and never run, its fields
// and captions can simply be read. What Apply keeps is compared with the model's project
// information.
class ProjectPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void project_dialog_applies_what_was_typed() {
    Workbench wb;
    // Must be set before the click below: the click does not return until the dialog is closed,
    // and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [] {
      QWidget* modal = QApplication::activeModalWidget();
      // Null if no dialog came up. Inside the lambda a failed check returns from the lambda, not
      // from the test slot.
      QVERIFY(modal);
      QCOMPARE(modal->windowTitle(), u8("Project information"));
      // The blanks around this name are there to be stripped, as is the line break that ends the
      // notes. The break between the two note lines has to stay.
      modal->findChild<QLineEdit*>(QStringLiteral("project_name_edit"))
          ->setText(u8("  Silo 2 feed "));
      modal->findChild<QLineEdit*>(QStringLiteral("project_item_edit"))->setText(u8("SC-101"));
      modal->findChild<QLineEdit*>(QStringLiteral("project_customer_edit"))
          ->setText(u8("Cimentos"));
      modal->findChild<QLineEdit*>(QStringLiteral("project_engineer_edit"))->setText(u8("A. Eng"));
      modal->findChild<QLineEdit*>(QStringLiteral("project_date_edit"))->setText(u8("2026-12-15"));
      modal->findChild<QLineEdit*>(QStringLiteral("project_revision_edit"))->setText(u8("B"));
      modal->findChild<QPlainTextEdit*>(QStringLiteral("project_notes_edit"))
          ->setPlainText(u8("Line one\nLine two\n"));
      modal->findChild<QPushButton*>(QStringLiteral("project_dialog_apply"))->click();
    });
    QTest::mouseClick(wb.find<QPushButton>("project_button"), Qt::LeftButton);
    // In the order of the dialog's fields: name, item, customer, engineer, date, revision, notes.
    const ProjectInfo expected{"Silo 2 feed", "SC-101", "Cimentos",          "A. Eng",
                               "2026-12-15",  "B",      "Line one\nLine two"};
    QVERIFY(wb.app->state().project == expected);
    QCOMPARE(wb.find<QLabel>("status_label")->text(), u8("Project information updated."));

    // Opened again it shows what is kept; Cancel keeps it.
    QTimer::singleShot(0, this, [] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal);
      auto* name = modal->findChild<QLineEdit*>(QStringLiteral("project_name_edit"));
      QCOMPARE(name->text(), u8("Silo 2 feed"));
      // Gives Cancel something to throw away; with the text unchanged, Cancel and Apply would
      // leave the same result.
      name->setText(u8("Other"));
      modal->findChild<QPushButton*>(QStringLiteral("project_dialog_cancel"))->click();
    });
    QTest::mouseClick(wb.find<QPushButton>("project_button"), Qt::LeftButton);
    QVERIFY(wb.app->state().project == expected);
  }

  // The date a new design is offered is a value, not a greyed hint: Apply keeps what the
  // field shows, and a cleared field keeps no date.
  void project_dialog_date_shown_is_the_date_kept() {
    Workbench wb;
    // ISO form, such as 2020-01-31, the same text in the field and in the kept information.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    {
      // Built but not run, and gone at the end of the block without Apply, so the project in the
      // model still has no date from it.
      ProjectDialog dialog(wb.window.get(), *wb.app);
      auto* date = dialog.findChild<QLineEdit*>(QStringLiteral("project_date_edit"));
      QCOMPARE(date->text(), today);
      QVERIFY(date->placeholderText().isEmpty());
      QCOMPARE(QString::fromStdString(dialog.info().date), today);
      date->clear();
      // An emptied field must give an empty date and not fall back to today's.
      QCOMPARE(dialog.info().date, std::string());
    }
    // A design with its own date shows that one.
    ProjectInfo kept;
    kept.date = "2020-01-31";
    // Set before the second dialog is built, as its date field is read straight after
    // construction.
    wb.app->set_project_info(kept);
    ProjectDialog dialog(wb.window.get(), *wb.app);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("project_date_edit"))->text(),
             u8("2020-01-31"));
  }

  void project_dialog_reads_in_portuguese() {
    Workbench wb;
    QTest::mouseClick(wb.find<QPushButton>("lang_pt"), Qt::LeftButton);
    QCOMPARE(wb.find<QPushButton>("project_button")->text(), u8("Identificação…"));
    QCOMPARE(wb.find<QPushButton>("export_pdf_button")->text(), u8("Exportar PDF…"));
    // Built after the switch, so its captions are expected in Portuguese from the start.
    ProjectDialog dialog(wb.window.get(), *wb.app);
    QCOMPARE(dialog.windowTitle(), u8("Identificação do projeto"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("project_customer_label"))->text(),
             u8("Cliente"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("project_dialog_apply"))->text(),
             u8("Aplicar"));
  }

  void export_pdf_writes_the_report() {
    Workbench wb;
    const std::filesystem::path folder =
        std::filesystem::path(wb.dir.path().toStdString()) / "work";
    wb.prompts.save_path = (folder / "plant_12").string();  // typed without an extension
    QTest::mouseClick(wb.find<QPushButton>("export_pdf_button"), Qt::LeftButton);
    QCOMPARE(wb.prompts.shown.size(), std::size_t{1});
    // The title ends in an ellipsis, unlike the text report's "Export report".
    QCOMPARE(wb.prompts.shown[0].title, std::string("Export PDF…"));
    QCOMPARE(wb.prompts.shown[0].text, std::string("Orvan_Screw_Conveyor_Calculation_Report.pdf"));
    QFile pdf(QString::fromStdString((folder / "plant_12.pdf").string()));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The signature every PDF file begins with; it shows the kind of file, not what the pages
    // hold.
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    QCOMPARE(wb.find<QLabel>("status_label")->text(),
             QString::fromStdString("Report saved: " + (folder / "plant_12.pdf").string()));
  }

  // Every header button keeps its full caption and stays inside the header at 1220 × 760.
  void header_fits_the_smallest_window_in_both_languages() {
    Workbench wb;
    wb.window->resize(MainWindow::MIN_WIDTH, MainWindow::MIN_HEIGHT);
    // Both languages are tried in one window, so the header also has to adapt when captions change
    // at a fixed size.
    for (const char* language : {"lang_en", "lang_pt"}) {
      QTest::mouseClick(wb.find<QPushButton>(language), Qt::LeftButton);
      settle();
      HeaderBar* header = wb.window->header();
      const QList<QPushButton*> buttons = header->findChildren<QPushButton*>();
      QCOMPARE(buttons.size(), 8);
      // A null rectangle intersects nothing, so the first button passes. Each later one is
      // compared with the button just before it in the list.
      QRect previous;
      for (QPushButton* b : buttons) {
        // In the header's coordinates, since a button's own position is relative to its direct
        // parent.
        const QRect r(b->mapTo(header, QPoint(0, 0)), b->size());
        QVERIFY2(header->rect().contains(r),
                 qPrintable(language + QStringLiteral(" ") + b->objectName()));
        // The size hint is the width the whole caption needs; a narrower button would cut it.
        QVERIFY2(b->width() >= b->sizeHint().width(),
                 qPrintable(language + QStringLiteral(" ") + b->objectName()));
        QVERIFY2(!r.intersects(previous), qPrintable(b->objectName()));
        previous = r;
      }
    }
    // The English title gives way by getting smaller, not by losing letters.
    QTest::mouseClick(wb.find<QPushButton>("lang_en"), Qt::LeftButton);
    settle();
    auto* title = qobject_cast<FittingLabel*>(wb.window->header()->title_label());
    QVERIFY(title);
    // font() keeps the nominal size while fitted_font() is the one reduced to the room there is,
    // so comparing them shows whether the title shrank.
    const QFont fitted = title->fitted_font();
    QVERIFY(fitted.pointSizeF() < title->font().pointSizeF());
    // Measured with the full text, so the smaller font alone must make it fit.
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(title->text()) <= title->contentsRect().width());
    // At the usual width it keeps its full size.
    wb.window->resize(MainWindow::START_WIDTH, MainWindow::START_HEIGHT);
    settle();
    QCOMPARE(title->fitted_font().pointSizeF(), title->font().pointSizeF());
  }
};

ORVAN_GUI_TEST(ProjectPdfTest)
#include "test_project_pdf.moc"
