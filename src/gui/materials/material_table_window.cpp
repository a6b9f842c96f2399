/*
 * Lets the user pick a material from a searchable table and hands the choice to the app. Each edit
 * of the search text runs fill(), which passes the text to the model. A double click, Return,
 * Enter or the button all end in use_row(), which turns the row into a display name and asks the
 * app to apply it. Only when the app accepts does the window close and the caller's callback run.
 */
#include "gui/materials/material_table_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>
#include <array>

#include "core/app/screw_conveyor_app.h"
#include "gui/materials/material_table_model.h"
#include "gui/ui/accessible_names.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/theme.h"
#include "gui/ui/window_placement.h"

namespace orvan {

namespace {

// Pixels, one entry for each of the model's nine headings. They add up to 1060, less than the 1280
// the window opens with; the last column stretches over what is left, so its 130 gives way to the
// free space.
constexpr std::array<int, 9> COLUMN_WIDTHS = {270, 110, 130, 90, 70, 110, 70, 80, 130};

}  // namespace

// The parent makes the main window the owner, while the Dialog flag keeps this a window of its
// own. `app` is held by reference and must outlive it.
MaterialTableWindow::MaterialTableWindow(QWidget* main_window, ScrewConveyorApp& app,
                                         std::function<void()> after_apply)
    : QWidget(main_window, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      app_(app),
      after_apply_(std::move(after_apply)),
      captions_(app) {
  setObjectName(QStringLiteral("material_table_window"));
  // Closing also destroys the window with its model and widgets, so a pointer to it must not be
  // used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(app.tr("view_table")));
  resize(1280, 720);
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this, [this] {
    captions_.apply();
    name_widgets();
  });

  // Escape closes the window, wherever the focus is inside it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);

  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  QLabel* search_label =
      captions_.label(this, "search", QStringLiteral("material_table_search_label"));
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("material_table_search"));
  search_->setFixedWidth(width_of_chars(search_->font(), 40, 8));
  top->addWidget(search_label);
  top->addWidget(search_);
  top->addStretch(1);
  layout->addLayout(top);

  // Headings follow the language of the moment of opening, like the rows.
  model_ = new MaterialTableModel(app, app.state().language, this);
  table_ = new QTreeView(this);
  table_->setObjectName(QStringLiteral("material_table_view"));
  table_->setRootIsDecorated(false);
  table_->setItemsExpandable(false);
  // Every row is one line high, so the view never measures rows it does not draw.
  table_->setUniformRowHeights(true);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  style_table(table_);
  table_->setModel(model_);
  table_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->header()->setStretchLastSection(true);
  table_->header()->setSectionsMovable(false);
  // Widths come after setModel(): until the header knows the model's columns it has no sections to
  // resize.
  for (std::size_t i = 0; i < COLUMN_WIDTHS.size(); ++i)
    table_->setColumnWidth(static_cast<int>(i), COLUMN_WIDTHS[i]);
  layout->addWidget(table_, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(3);
  bottom->addStretch(1);
  QPushButton* close_button = captions_.button(
      this, "close", [this] { close(); }, 12, QStringLiteral("material_table_close"));
  QPushButton* use_button = captions_.button(
      this, "use_selected", [this] { use_selected(); }, 20, QStringLiteral("use_selected_button"));
  bottom->addWidget(close_button);
  bottom->addWidget(use_button);
  layout->addLayout(bottom);

  // The signal carries the new text, but fill() reads the field itself, so the constructor can
  // call it too.
  connect(search_, &QLineEdit::textChanged, this, &MaterialTableWindow::fill);
  connect(table_, &QTreeView::doubleClicked, this,
          [this](const QModelIndex& index) { use_row(index); });
  // Return on a selected row uses it, as a double click does.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    // Widget context limits the keys to the table's own focus: Return in the search field applies
    // nothing.
    auto* use = new QShortcut(QKeySequence(key), table_);
    use->setContext(Qt::WidgetShortcut);
    connect(use, &QShortcut::activated, this, [this] { use_selected(); });
  }

  // No edit has fired the signal yet, so the first search is started by hand.
  fill();
  search_->setFocus();
  name_widgets();
}

void MaterialTableWindow::name_widgets() {
  // The table has no caption of its own: the window's title says what it is.
  table_->setAccessibleName(windowTitle());
  name_for_screen_readers(this);
}

void MaterialTableWindow::fill() { model_->set_search(search_->text()); }

void MaterialTableWindow::use_selected() {
  // Single selection gives one row at most, so the first index is the whole answer.
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  use_row(selected.first());
}

void MaterialTableWindow::use_row(const QModelIndex& index) {
  if (!index.isValid()) return;
  const std::string name = model_->display_name(index.row());
  // On refusal the window stays open and the callback does not run, leaving the user free to
  // choose another row.
  if (!app_.use_selected_material(name)) return;
  // Copied first: closing schedules this window's deletion.
  const std::function<void()> after = after_apply_;
  close();
  // The callback may be empty, and calling an empty std::function throws.
  if (after) after();
}

QWidget* show_material_table(QWidget* main_window, ScrewConveyorApp& app,
                             std::function<void()> after_apply) {
  // Nobody has to delete it: the window deletes itself on closing, or goes with the main window.
  auto* window = new MaterialTableWindow(main_window, app, std::move(after_apply));
  centre_over(window, main_window);
  window->show();
  return window;
}

}  // namespace orvan
