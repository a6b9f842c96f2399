// The secondary windows: logo scaling, the special-characteristics dialog, the material
// table window and the About window, driven offscreen against a model built on a small
// fixture table in a temporary folder.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <fstream>
#include <memory>

#include "core/app/screw_conveyor_app.h"
#include "gui/about/about_document.h"
#include "gui/about/about_window.h"
#include "gui/materials/characteristics_dialog.h"
#include "gui/materials/material_table_window.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/logo.h"
#include "gui/ui/theme.h"
#include "gui_fixture.h"

using namespace orvan;

namespace {

// Checks the secondary windows, and the image and document helpers behind them, against a model
// that knows just these four materials. init writes the table to a temporary folder and builds the
// app and a parent widget for every slot; cleanup takes them down again, so no slot sees another's
// choices. Modal dialogs are operated by a timer queued before the blocking call, while the other
// windows are found by class or object name. Closed windows are deleted late, so slots call
// drain_deletes before checking that one is gone.
const char* const FIXTURE =
    "\xEF\xBB\xBF"
    "Bulk Material,Maximum Particle Size (in.),Maximum Particle Size (mm),Min Density "
    "(lbs/ft³),Max Density (lbs/ft³),Min Density (kg/m³),Max Density (kg/m³),% Trough "
    "Loading,Material Factor (MF),Component/Bearing Series,Abrasiveness,Corrosiveness,"
    "Flowability,Special Notes\r\n"
    "\"Clay, calcined\",+ 1/2,+12.7,80,100,1281.5,1601.8,15,2.4,D3,III,I,III,\r\n"
    "\"Clay, dry, lumpy\",+3,+75,60,75,961.1,1201.4,30B,1.8,D3,II,II,III,\"A, X\"\r\n"
    "\"Coal, anthracite\",1/2,12.7,55,61,881.0,977.1,30A,1.0,A2,II,I,II,\"H, M, V\"\r\n"
    "Sand (dry bank),1/8,3.2,90,110,1441.7,1762.0,15,1.7,D3,III,I,II,•\r\n";

// Reads the bytes as UTF-8, which the bullets and accented letters in the compared texts need.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// deleteLater only posts an event, and processEvents would leave it waiting here. Sending the
// posted deletions directly, with no receiver named, carries them out for all objects at once.
void drain_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Counts windows that exist, hidden or not: one that is closed but not yet deleted is still in the
// list. T needs Q_OBJECT for the cast to tell the classes apart.
template <typename T>
QList<T*> open_windows() {
  QList<T*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w)) out.append(t);
  return out;
}

}  // namespace

class TestWindows : public QObject {
  Q_OBJECT

 private:
  // The members depend on each other in this order: the app reads from the folder, and the windows
  // under main_ use the app. They have to be released from the last to the first, as cleanup does.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScrewConveyorApp> app_;
  std::unique_ptr<QWidget> main_;

  QTreeView* table_of(QWidget* w) {
    return w->findChild<QTreeView*>(QStringLiteral("material_table_view"));
  }
  // Counts the rows of the model the view shows, so a search filter lowers the number.
  static int rows(QTreeView* t) { return t->model()->rowCount(); }
  static QString cell(QTreeView* t, int row, int column) {
    return t->model()->index(row, column).data().toString();
  }
  static QString heading(QTreeView* t, int column) {
    return t->model()->headerData(column, Qt::Horizontal).toString();
  }

 private slots:
  // Runs once, before the first init. The palette colours checked in the dialog slot come from
  // this theme.
  void initTestCase() {
    apply_orvan_theme(*static_cast<QApplication*>(QCoreApplication::instance()));
  }

  // Runs before every slot, so each starts with no material chosen and an app of its own.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const std::filesystem::path root = dir_->path().toStdString();
    std::filesystem::create_directories(root / "res");
    // Binary mode writes the byte order mark and the CRLF line ends exactly as given; text mode
    // would turn each CRLF into CR CR LF on Windows. Names containing commas are quoted in the
    // table so that they stay one column.
    std::ofstream(root / "res" / "Bulk_Material_Table.csv", std::ios::binary) << FIXTURE;
    StartupOptions options;
    options.environment = Environment{};
    // Home, resources and user data all point into the temporary folder, which keeps the user's
    // own files out of the test.
    options.environment.home = root / "home";
    options.resource_dir = root / "res";
    options.user_data_dir = root / "user";
    app_ = std::make_unique<ScrewConveyorApp>(options);
    // Four records for four data lines: the heading line is not taken for a material. A table that
    // was not read stops the slot here, before its checks can mislead.
    QCOMPARE(app_->materials().records().size(), std::size_t{4});
    main_ = std::make_unique<QWidget>();
    main_->resize(800, 600);
  }

  void cleanup() {
    // topLevelWidgets returns a list of its own, so closing windows does not upset the loop. The
    // deletions are then carried out while main_ and the app still exist, because the windows
    // refer to both.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != main_.get() && w->parentWidget() == main_.get()) w->close();
    drain_deletes();
    main_.reset();
    app_.reset();
    dir_.reset();
  }

  // ---------------------------------------------------------------- logo
  void lanczosKeepsFlatColourAndTransparency() {
    QImage flat(40, 20, QImage::Format_ARGB32);
    flat.fill(QColor(0x12, 0x80, 0xF0, 255));
    // Neither 40 to 13 nor 20 to 7 divides evenly, so the filter is weighted differently from
    // pixel to pixel. The weights must still add up to one everywhere, edges included, or the flat
    // colour would shift.
    const QImage small = lanczos_resize(flat, 13, 7);
    QCOMPARE(small.size(), QSize(13, 7));
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x) QCOMPARE(small.pixelColor(x, y), QColor(0x12, 0x80, 0xF0));

    // An opaque disc on a transparent field: the corners stay fully transparent and the
    // disc's colour does not darken towards its transparent surroundings.
    QImage disc(100, 100, QImage::Format_ARGB32);
    disc.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if ((x - 50) * (x - 50) + (y - 50) * (y - 50) < 30 * 30)
          disc.setPixelColor(x, y, QColor(255, 140, 40));
    // Four source pixels go into one, so row 12 covers source rows 48 to 51 and cuts through the
    // middle of the disc, crossing its edge on both sides.
    const QImage d = lanczos_resize(disc, 25, 25);
    QCOMPARE(d.pixelColor(0, 0).alpha(), 0);
    for (int x = 0; x < 25; ++x) {
      const QColor c = d.pixelColor(x, 12);
      // Nearly transparent pixels are skipped, because so little colour is left in them that
      // rounding distorts it. The others must keep a red close to the disc's 255; mixing in the
      // colour of the transparent surroundings would pull it down.
      if (c.alpha() > 20) QVERIFY2(c.red() >= 240, qPrintable(QString::number(c.red())));
    }
    // A null image or a zero width gives a null image back.
    QVERIFY(lanczos_resize(QImage(), 10, 10).isNull());
    QVERIFY(lanczos_resize(flat, 0, 10).isNull());
  }

  void logoSizes() {
    const QImage logo = orvan_logo_image();
    QVERIFY(!logo.isNull());
    QCOMPARE(logo.size(), QSize(115, 50));
    QVERIFY(logo.hasAlphaChannel());
    QCOMPARE(logo.pixelColor(0, 0).alpha(), 0);
    // The width follows the height: 115 * 28 / 50 = 64.4, which becomes 64.
    QCOMPARE(scale_logo(logo, 28).size(), QSize(64, 28));
    QCOMPARE(scale_logo(logo, 50).size(), QSize(115, 50));
    // A height of 0 is raised to 1, and the width follows from that: 115 / 50 = 2.3, so 2.
    QCOMPARE(scale_logo(logo, 0).size(), QSize(2, 1));  // at least 1 px high
    // The icon is square and does not go below 16 pixels: a request for 8 still gives 16, while 64
    // is met as asked.
    QCOMPARE(crop_icon(logo, 8).size(), QSize(16, 16));
    QCOMPARE(crop_icon(logo, 64).size(), QSize(64, 64));
    QCOMPARE(load_orvan_logo(28).size(), QSize(64, 28));
    const QIcon icon = load_orvan_app_icon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes().value(0), QSize(64, 64));
  }

  void iconShowsOnlyTheLeftSquare() {
    QImage fake(115, 50, QImage::Format_ARGB32);
    // Blue everywhere, then a red square of 50 by 50 on the left. The icon enlarges that square to
    // 64, so the crop has to come before the scaling: if the filter reached past the cut, blue
    // would show in the right-hand columns.
    fake.fill(QColor(0, 0, 255));
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) fake.setPixelColor(x, y, QColor(255, 0, 0));
    const QImage icon = crop_icon(fake, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) QCOMPARE(icon.pixelColor(x, y), QColor(255, 0, 0));
  }

  // ---------------------------------------------------------------- special dialog
  void specialDialogRowsAndApply() {
    QVERIFY(app_->use_selected_material("Coal, anthracite"));
    // The codes are taken from the last column of the table, "H, M, V" for this material.
    QCOMPARE(app_->state().step1.special_codes, (std::set<std::string>{"H", "M", "V"}));
    // The dialog is built directly, not through edit_special_characteristics, to show what it does
    // without the step that writes to the model.
    SpecialCharacteristicsDialog dialog(main_.get(), *app_);
    QCOMPARE(dialog.size(), QSize(760, 650));
    QVERIFY(dialog.isModal());
    const auto checks = dialog.findChildren<QCheckBox*>();
    QCOMPARE(checks.size(), 20);
    auto* h = dialog.findChild<QCheckBox*>(QStringLiteral("special_check_H"));
    auto* a = dialog.findChild<QCheckBox*>(QStringLiteral("special_check_A"));
    auto* m = dialog.findChild<QCheckBox*>(QStringLiteral("special_check_M"));
    // The bullet is a code like the letters, but its box is named with the word, not the
    // character.
    auto* bullet = dialog.findChild<QCheckBox*>(QStringLiteral("special_check_bullet"));
    QVERIFY(h && a && m && bullet);
    QVERIFY(h->isChecked() && m->isChecked() && !a->isChecked() && !bullet->isChecked());
    QCOMPARE(a->text(), QStringLiteral("A — Builds Up and Hardens"));
    QVERIFY(a->font().bold());
    QCOMPARE(bullet->text(), QStringLiteral("• — Consult Engineering"));
    // Rows alternate between the background and the light background.
    auto* row0 = dialog.findChild<QWidget*>(QStringLiteral("special_row_A"));
    auto* row1 = dialog.findChild<QWidget*>(QStringLiteral("special_row_B"));
    QCOMPARE(row0->palette().color(QPalette::Window), QColor(BACKGROUND_COLOR));
    QCOMPARE(row1->palette().color(QPalette::Window), QColor(BG_LIGHT));

    a->setChecked(true);
    m->setChecked(false);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("special_dialog_apply")),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The set starts as H, M, V; ticking A and unticking M leaves A, H, V.
    QCOMPARE(dialog.ticked_codes(), (std::set<std::string>{"A", "H", "V"}));
    // Building and reading the dialog alone never touches the model.
    QCOMPARE(app_->state().step1.special_codes, (std::set<std::string>{"H", "M", "V"}));
  }

  void editSpecialAppliesTickedCodesAndDropsUnknown() {
    // This material's note "A, X" holds a code with no box in the dialog. Applying takes over the
    // ticked boxes only, so X is lost while A stays.
    QVERIFY(app_->use_selected_material("Clay, dry, lumpy"));
    QCOMPARE(app_->state().step1.special_codes, (std::set<std::string>{"A", "X"}));
    // Queued before the call below, which blocks while the dialog is open. The timer fires inside
    // the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, this, [] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal);
      modal->findChild<QCheckBox*>(QStringLiteral("special_check_bullet"))->setChecked(true);
      modal->findChild<QPushButton*>(QStringLiteral("special_dialog_apply"))->click();
    });
    QVERIFY(edit_special_characteristics(main_.get(), *app_));
    QCOMPARE(app_->state().step1.special_codes, (std::set<std::string>{"A", "•"}));
    const auto& tags = app_->step1.view_fields().special_tags.rows();
    QCOMPARE(tags.size(), std::size_t{2});
    // One tag per code, in the order of the set. The bullet's UTF-8 bytes sort after the letter A,
    // so its tag is the last one.
    QCOMPARE(tags.back().tone, Tone::error);
  }

  void editSpecialCancelAndCloseChangeNothing() {
    QVERIFY(app_->use_selected_material("Coal, anthracite"));
    const auto before = app_->state().step1.special_codes;
    // The codes alone would not reveal a tag list rewritten with the same content; the revision,
    // compared at the end, does.
    const auto revision = app_->step1.view_fields().special_tags.revision();
    QTimer::singleShot(0, this, [] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal);
      // A box is changed before leaving, so a dialog that saved anyway would be noticed. The
      // second pass does the same with the window's close in place of the Cancel button.
      modal->findChild<QCheckBox*>(QStringLiteral("special_check_H"))->setChecked(false);
      modal->findChild<QPushButton*>(QStringLiteral("special_dialog_cancel"))->click();
    });
    QVERIFY(!edit_special_characteristics(main_.get(), *app_));
    QCOMPARE(app_->state().step1.special_codes, before);
    QTimer::singleShot(0, this, [] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal);
      modal->findChild<QCheckBox*>(QStringLiteral("special_check_A"))->setChecked(true);
      modal->close();
    });
    QVERIFY(!edit_special_characteristics(main_.get(), *app_));
    QCOMPARE(app_->state().step1.special_codes, before);
    QCOMPARE(app_->step1.view_fields().special_tags.revision(), revision);
  }

  // ---------------------------------------------------------------- material table
  void tableListsFiltersAndAppliesOnDoubleClick() {
    int applied = 0;
    QWidget* w = show_material_table(main_.get(), *app_, [&] { ++applied; });
    QVERIFY(w->isVisible());
    QCOMPARE(w->size(), QSize(1280, 720));
    QCOMPARE(w->windowTitle(), QStringLiteral("View material table"));
    QTreeView* table = table_of(w);
    QVERIFY(table);
    // The table file has 14 columns and the view 9. Minimum and maximum density in kg/m³, for
    // instance, share one cell, 1281.5–1601.8.
    QCOMPARE(table->model()->columnCount(), 9);
    QCOMPARE(heading(table, 2), QStringLiteral("Density kg/m³"));
    QCOMPARE(table->columnWidth(0), 270);
    QCOMPARE(table->columnWidth(7), 80);
    QCOMPARE(rows(table), 4);
    QCOMPARE(cell(table, 0, 2), QStringLiteral("1281.5–1601.8"));

    auto* search = w->findChild<QLineEdit*>(QStringLiteral("material_table_search"));
    // The search ignores case: CLAY keeps both materials whose names begin with Clay.
    QTest::keyClicks(search, QStringLiteral("CLAY"));
    QCOMPARE(rows(table), 2);
    QCOMPARE(cell(table, 1, 0), QStringLiteral("Clay, dry, lumpy"));
    search->clear();
    QCOMPARE(rows(table), 4);
    // Spaces around the text are dropped but the one inside counts. "clay, d" is found in "Clay,
    // dry, lumpy" and not in "Clay, calcined".
    QTest::keyClicks(search, QStringLiteral("  clay, d "));
    QCOMPARE(rows(table), 1);

    // No selection: "Use selected material" does nothing.
    auto* use = w->findChild<QPushButton*>(QStringLiteral("use_selected_button"));
    use->click();
    QVERIFY(w->isVisible());
    QCOMPARE(applied, 0);
    QVERIFY(!app_->state().current_record);

    // Turns null when the window is deleted, so the end of the slot can ask about it without
    // touching freed memory.
    QPointer<QWidget> guard(w);
    // The row's position is in viewport coordinates, and the viewport is the widget that receives
    // mouse events in an item view, so the clicks go there and not to the table.
    const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(applied, 1);
    QVERIFY(app_->state().current_record);
    // Row 0 of the filtered list is the second line of the file. Getting this name and not "Clay,
    // calcined" shows that the row is matched to its record through the filter.
    QCOMPARE(app_->state().current_record->name, std::string("Clay, dry, lumpy"));
    QVERIFY(app_->state().step1.trough_code == option::Trough::c30B);
    // The window closes on applying but is deleted later, so the guard is only null after this.
    drain_deletes();
    QVERIFY(guard.isNull());
  }

  void tableUseSelectedButtonAndEachCallOpensAWindow() {
    int applied = 0;
    QWidget* first = show_material_table(main_.get(), *app_, [&] { ++applied; });
    // An empty callback is allowed: the caller need not be told about a choice.
    QWidget* second = show_material_table(main_.get(), *app_, {});
    QVERIFY(first != second);
    QCOMPARE(open_windows<MaterialTableWindow>().size(), 2);
    QTreeView* table = table_of(first);
    // Unfiltered rows keep the order of the file, so index 3 is the sand. A current row is all the
    // button needs, without any mouse click.
    table->setCurrentIndex(table->model()->index(3, 0));
    first->findChild<QPushButton*>(QStringLiteral("use_selected_button"))->click();
    QCOMPARE(applied, 1);
    QCOMPARE(app_->state().current_record->name, std::string("Sand (dry bank)"));
    // Only the window in which the choice was made closes; the other stays open and usable.
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
    // "Close" applies nothing.
    second->findChild<QPushButton*>(QStringLiteral("material_table_close"))->click();
    QVERIFY(!second->isVisible());
    QCOMPARE(app_->state().current_record->name, std::string("Sand (dry bank)"));
  }

  void tableCaptionsFollowTheLanguageButRowsStay() {
    QWidget* w = show_material_table(main_.get(), *app_, {});
    auto* use = w->findChild<QPushButton*>(QStringLiteral("use_selected_button"));
    auto* label = w->findChild<QLabel*>(QStringLiteral("material_table_search_label"));
    QCOMPARE(use->text(), QStringLiteral("Use selected material"));
    app_->set_language("pt");
    // The slot sends the signal itself. The model must already hold the new language by then,
    // since the open windows fetch their captions again when it arrives.
    emit LanguageHub::instance().languageChanged();
    QCOMPARE(use->text(), QStringLiteral("Usar material selecionado"));
    QCOMPARE(label->text(), QStringLiteral("Pesquisar"));
    // The column headings are fixed when a window is built. The open one keeps the English
    // heading, and one opened after the switch gets the Portuguese.
    QCOMPARE(heading(table_of(w), 0), QStringLiteral("Bulk Material"));
    QWidget* pt = show_material_table(main_.get(), *app_, {});
    QCOMPARE(heading(table_of(pt), 0), QStringLiteral("Material"));
    QCOMPARE(heading(table_of(pt), 1), QStringLiteral("Partícula máx."));
  }

  // ---------------------------------------------------------------- About
  void aboutDocumentHasBothLanguagesInStep() {
    const auto en = about_document("en");
    const auto pt = about_document("pt");
    QCOMPARE(en.size(), std::size_t{79});
    QCOMPARE(pt.size(), en.size());
    // The sizes are compared first, since a failed check leaves the slot and keeps pt[i] within
    // bounds. Equal tags at every position mean that both languages are laid out alike, paragraph
    // by paragraph.
    for (std::size_t i = 0; i < en.size(); ++i) QVERIFY(en[i].tag == pt[i].tag);
    QCOMPARE(qs(en[0].text), QStringLiteral("Orvan Screw Conveyor Calculation v0.91"));
    QCOMPARE(qs(pt[0].text), qs(en[0].text));
    QCOMPARE(qs(en[1].text), QStringLiteral("Short Software Documentation"));
    QCOMPARE(qs(pt[57].text), QStringLiteral("4. Visão geral do fluxo"));
    QCOMPARE(qs(en[5].text), QStringLiteral("• Bulk Material Characteristics"));
    QVERIFY(en[11].tag == AboutTag::note);
    QCOMPARE(qs(en[77].text),
             QStringLiteral("• final structural, fabrication and safety certification."));
    // A language without a document of its own gets the Portuguese text, not the English.
    QCOMPARE(qs(about_document("fr")[1].text), QStringLiteral("Documentação resumida do software"));
  }

  void aboutOpensOnceAndKeepsItsLanguage() {
    show_about_window(main_.get(), *app_);
    // The second call has to find the window already open, unlike the material table, which opens
    // a new one each time.
    show_about_window(main_.get(), *app_);
    auto windows = open_windows<AboutWindow>();
    QCOMPARE(windows.size(), 1);
    AboutWindow* about = windows.first();
    QCOMPARE(about->windowTitle(), QStringLiteral("About — Orvan Screw Conveyor Calculation"));
    QCOMPARE(about->size(), QSize(1000, 780));
    QCOMPARE(about->minimumSize(), QSize(760, 560));
    QTextEdit* text = about->text_area();
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    // No caret: the text is a document to read, not a field to type in.
    QVERIFY(!(text->textInteractionFlags() & Qt::TextSelectableByKeyboard));
    QTextDocument* doc = text->document();
    // One text block per document entry, so block numbers equal entry indexes: 5 is a bullet and
    // 11 a note, as in about_document.
    QCOMPARE(doc->blockCount(), 79);
    QCOMPARE(doc->firstBlock().text(), QStringLiteral("Orvan Screw Conveyor Calculation v0.91"));
    QCOMPARE(doc->firstBlock().charFormat().font().pointSize(), 17);
    const QTextBlock bullet = doc->findBlockByNumber(5);
    QCOMPARE(bullet.text(), QStringLiteral("• Bulk Material Characteristics"));
    // A hanging indent: the first line starts at 36 - 18 = 18, which means a text indent of -18,
    // and wrapped lines align at 36, behind the bullet.
    QCOMPARE(bullet.blockFormat().leftMargin() + bullet.blockFormat().textIndent(), 18.0);
    QCOMPARE(bullet.blockFormat().leftMargin(), 36.0);
    const QTextBlock note = doc->findBlockByNumber(11);
    QVERIFY(note.charFormat().font().italic());
    QCOMPARE(note.charFormat().foreground().color(), QColor(0xD7, 0xD7, 0xD7));

    // Typing goes nowhere.
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QCOMPARE(doc->blockCount(), 79);
    QCOMPARE(doc->firstBlock().text(), QStringLiteral("Orvan Screw Conveyor Calculation v0.91"));

    // A language switch changes the Close caption only.
    auto* close = about->findChild<QPushButton*>(QStringLiteral("about_close"));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    app_->set_language("pt");
    emit LanguageHub::instance().languageChanged();
    QCOMPARE(close->text(), QStringLiteral("Fechar"));
    QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("Short Software Documentation"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About — Orvan Screw Conveyor Calculation"));

    // A minimised window is restored by the next call.
    about->showMinimized();
    // The minimised window still exists, so the call has to bring that one back and not open a
    // second.
    show_about_window(main_.get(), *app_);
    QVERIFY(!(about->windowState() & Qt::WindowMinimized));
    QCOMPARE(open_windows<AboutWindow>().size(), 1);

    close->click();
    // From here about, text, doc and close point at deleted objects and must not be used; the
    // window is looked up again below.
    drain_deletes();
    QCOMPARE(open_windows<AboutWindow>().size(), 0);
    show_about_window(main_.get(), *app_);
    windows = open_windows<AboutWindow>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first() != nullptr);
    // The new window is built after the switch, so its title and text are Portuguese from the
    // start.
    QCOMPARE(windows.first()->windowTitle(),
             QStringLiteral("Sobre — Engenharia de Transportador Helicoidal Orvan"));
    QCOMPARE(windows.first()->text_area()->document()->findBlockByNumber(1).text(),
             QStringLiteral("Documentação resumida do software"));
  }
};

ORVAN_GUI_TEST(TestWindows)
#include "test_windows.moc"
