// Every column of the main window at the smallest window size and above: nothing wider
// than the visible part of its panel, the lists' arrows in sight, in both languages. The
// form rows in their places, each caption in its row's colour and before its field.

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "gui/ui/form_grid.h"
#include "gui/ui/row_caption.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/view_context.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Widgets inside `panel` whose right edge passes the panel's visible width, or that stick
// out of the widget holding them (and are cut there).
QStringList overflowing(ScrollableFrame* panel) {
  QStringList out;
  const int visible = panel->viewport()->width();
  for (QWidget* w : panel->inner()->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(panel->inner())) continue;
    const QRect r(w->mapTo(panel->inner(), QPoint(0, 0)), w->size());
    if (r.right() >= visible + 1)
      out << QStringLiteral("%1 (%2 > %3)").arg(w->objectName()).arg(r.right()).arg(visible);
    if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
      out << QStringLiteral("%1 cut by %2").arg(w->objectName(), w->parentWidget()->objectName());
  }
  return out;
}

// The form grid holding `widget` (in a cell of its own) and the row and column it is in;
// row -1 when it is in none.
struct GridPlace {
  QGridLayout* grid = nullptr;
  int row = -1, column = -1;
};

GridPlace place_of(QWidget* widget) {
  for (QWidget* at = widget; at && at->parentWidget(); at = at->parentWidget()) {
    auto* grid = qobject_cast<QGridLayout*>(at->parentWidget()->layout());
    if (!grid) continue;
    for (int i = 0; i < grid->count(); ++i) {
      QLayoutItem* item = grid->itemAt(i);
      if (item->widget() != at && !(item->layout() && item->layout()->indexOf(at) >= 0)) continue;
      GridPlace place{grid};
      int rows = 0, columns = 0;
      grid->getItemPosition(i, &place.row, &place.column, &rows, &columns);
      return place;
    }
  }
  return {};
}

QWidget* widget_at(QGridLayout* grid, int row, int column) {
  QLayoutItem* item = grid->itemAtPosition(row, column);
  if (!item) return nullptr;
  if (item->widget()) return item->widget();
  return item->layout() && item->layout()->count() > 0 ? item->layout()->itemAt(0)->widget()
                                                       : nullptr;
}

void settle() {
  for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void columns_fit_their_panels_at_every_size_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("loaded");
    for (const char* language : {"en", "pt"}) {
      for (QSize size : {QSize(1220, 760), QSize(1366, 768), QSize(1920, 1080)}) {
        for (bool loaded : {false, true}) {
          QTest::addRow("%s %dx%d %s", language, size.width(), size.height(),
                        loaded ? "loaded" : "empty")
              << QString::fromLatin1(language) << size << loaded;
        }
      }
    }
  }

  void columns_fit_their_panels_at_every_size() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(bool, loaded);
    Workbench wb;
    if (loaded) {
      wb.app->step1.view_fields().material_combo.set_text("Adipic Acid");
      wb.window->context().run([&] { wb.app->step1.load_selected_material(); });
    }
    // The language switches at the final size, as a user in a small window would.
    wb.window->resize(size);
    settle();
    wb.window->set_language(language.toStdString());
    settle();
    const auto panels = wb.window->findChildren<ScrollableFrame*>();
    QVERIFY(!panels.isEmpty());
    for (ScrollableFrame* panel : panels) {
      if (!panel->isVisible()) continue;
      const QStringList out = overflowing(panel);
      if (!out.isEmpty() && qEnvironmentVariableIsSet("LAYOUT_DEBUG")) {
        for (QWidget* w : panel->inner()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          qWarning("%s min %d hint %d",
                   qPrintable(w->objectName() + "/" + w->metaObject()->className()),
                   w->minimumSizeHint().width(), w->sizeHint().width());
      }
      QVERIFY2(out.isEmpty(), qPrintable(panel->objectName() + ": " + out.join(", ")));
    }
    // The material list keeps its arrow and the load button its whole caption.
    auto* material = wb.find<QComboBox>("material_combo");
    QVERIFY(material);
    QVERIFY(material->width() >= material->minimumSizeHint().width());
    auto* load = wb.find<QPushButton>("load_material_button");
    QVERIFY(load);
    QVERIFY2(load->width() >= load->sizeHint().width(), qPrintable(load->text()));
  }

  // Step 1's rows, where the old numbers put them: those after a check box across the row,
  // a heading or the check list show a miscounted row first.
  void form_rows_keep_their_places_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    const std::pair<const char*, int> places[] = {
        {"caption_flowability", 0},
        {"caption_trough_percent", 5},
        {"special_characteristics_heading", 9},
        {"special_tags_frame", 10},
        {"edit_special_button", 11},
        {"special_review_check", 12},
        {"caption_material", 0},
        {"caption_reference_particle", 2},
        {"contains_lumps_check", 5},
        {"caption_lump_behavior", 6},
        {"caption_density_source", 12},
        {"caption_data_status", 5},
        {"validation_heading", 6},
        {"summary_heading", 15},
        {"summary_label", 16},
    };
    for (const auto& [name, row] : places) QTest::newRow(name) << QString::fromLatin1(name) << row;
  }

  void form_rows_keep_their_places() {
    QFETCH(QString, name);
    QFETCH(int, row);
    Workbench wb;
    auto* widget = wb.window->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(place_of(widget).row, row);
  }

  // Every caption of every form: in its row's colour, and before the field beside it among
  // the panel's children, the order screen readers follow.
  void captions_take_their_rows_colour_and_come_first() {
    Workbench wb;
    const auto captions = wb.window->findChildren<RowCaption*>();
    QVERIFY(captions.size() > 30);
    for (RowCaption* caption : captions) {
      const GridPlace place = place_of(caption);
      if (!place.grid) continue;  // not a form's caption
      QCOMPARE(place.column, 0);
      QVERIFY2(caption->palette().color(QPalette::Window) == FormGrid::row_background(place.row),
               qPrintable(caption->objectName()));
      if (QWidget* field = widget_at(place.grid, place.row, 1)) {
        const QObjectList& children = caption->parentWidget()->children();
        QVERIFY2(children.indexOf(caption) < children.indexOf(field),
                 qPrintable(caption->objectName() + " after " + field->objectName()));
      }
    }
  }
};

ORVAN_GUI_TEST(LayoutTest)
#include "test_layout.moc"
