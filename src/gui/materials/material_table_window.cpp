#include "gui/materials/material_table_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/theme.h"

namespace orvan {

namespace {

constexpr std::array<int, 9> COLUMN_WIDTHS = {270, 110, 130, 90, 70, 110, 70, 80, 130};

}  // namespace

MaterialTableWindow::MaterialTableWindow(QWidget* main_window, ScrewConveyorApp& app,
                                         std::function<void()> after_apply)
    : QWidget(main_window, Qt::Window),
      app_(app),
      after_apply_(std::move(after_apply)),
      captions_(app) {
  setObjectName(QStringLiteral("material_table_window"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(app.tr("view_table")));
  resize(1280, 720);
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this,
          [this] { captions_.apply(); });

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
      captions_._label(this, "search", QStringLiteral("material_table_search_label"));
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("material_table_search"));
  search_->setFixedWidth(width_of_chars(search_->font(), 40, 8));
  top->addWidget(search_label);
  top->addWidget(search_);
  top->addStretch(1);
  layout->addLayout(top);

  table_ = new QTreeWidget(this);
  table_->setObjectName(QStringLiteral("material_table_view"));
  table_->setRootIsDecorated(false);
  table_->setItemsExpandable(false);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  style_table(table_);
  // Headings follow the language of the moment of opening, like the rows.
  const auto headings = ScrewConveyorApp::material_table_headings(app.state().language);
  QStringList labels;
  for (const auto& h : headings) labels << QString::fromStdString(h);
  table_->setColumnCount(static_cast<int>(labels.size()));
  table_->setHeaderLabels(labels);
  table_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->header()->setStretchLastSection(true);
  table_->header()->setSectionsMovable(false);
  for (std::size_t i = 0; i < COLUMN_WIDTHS.size(); ++i)
    table_->setColumnWidth(static_cast<int>(i), COLUMN_WIDTHS[i]);
  layout->addWidget(table_, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(3);
  bottom->addStretch(1);
  QPushButton* close_button = captions_._button(
      this, "close", [this] { close(); }, 12, QStringLiteral("material_table_close"));
  QPushButton* use_button = captions_._button(
      this, "use_selected", [this] { use_selected(); }, 20, QStringLiteral("use_selected_button"));
  bottom->addWidget(close_button);
  bottom->addWidget(use_button);
  layout->addLayout(bottom);

  connect(search_, &QLineEdit::textChanged, this, &MaterialTableWindow::fill);
  connect(table_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item, int) { use_row(item); });

  fill();
  search_->setFocus();
}

void MaterialTableWindow::fill() {
  table_->clear();
  QList<QTreeWidgetItem*> items;
  for (const MaterialTableRow& row : app_.material_table_rows(search_->text().toStdString())) {
    QStringList cells;
    for (const auto& c : row.cells) cells << QString::fromStdString(c);
    auto* item = new QTreeWidgetItem(cells);
    // The row is identified by the record's display name.
    item->setData(0, Qt::UserRole, QString::fromStdString(row.display_name));
    items.append(item);
  }
  table_->addTopLevelItems(items);
}

void MaterialTableWindow::use_selected() {
  const auto selected = table_->selectedItems();
  if (selected.isEmpty()) return;
  use_row(selected.first());
}

void MaterialTableWindow::use_row(const QTreeWidgetItem* item) {
  if (!item) return;
  const std::string name = item->data(0, Qt::UserRole).toString().toStdString();
  if (!app_.use_selected_material(name)) return;
  // Copied first: closing schedules this window's deletion.
  const std::function<void()> after = after_apply_;
  close();
  if (after) after();
}

QWidget* show_material_table(QWidget* main_window, ScrewConveyorApp& app,
                             std::function<void()> after_apply) {
  auto* window = new MaterialTableWindow(main_window, app, std::move(after_apply));
  window->show();
  return window;
}

}  // namespace orvan
