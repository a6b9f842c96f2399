#include "gui/steps/step2/candidate_table.h"

#include <QHeaderView>
#include <QScrollBar>

#include "core/app/screw_conveyor_app.h"
#include "core/state/palette.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

constexpr int COLUMN_WIDTHS[] = {52, 58, 76, 72, 64, 68, 88};
constexpr int ROWS = 8;  // the standard diameters

}  // namespace

CandidateTable::CandidateTable(ViewContext& ctx, QWidget* parent) : QTreeWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("candidate_table"));
  style_table(this);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The same headings in both languages.
  QStringList headings;
  for (const char* key : {"candidate_col_diameter", "candidate_col_pipe", "candidate_col_capacity",
                          "candidate_col_required", "candidate_col_maximum", "candidate_col_lump",
                          "candidate_col_status"})
    headings << ctx.tr(key);
  setHeaderLabels(headings);
  header()->setMinimumSectionSize(42);
  header()->setStretchLastSection(false);
  header()->setDefaultAlignment(Qt::AlignCenter);
  for (int i = 0; i < 7; ++i) setColumnWidth(i, COLUMN_WIDTHS[i]);
  QList<QTreeWidgetItem*> items;
  for (int r = 0; r < ROWS; ++r) {
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < 7; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    items << item;
  }
  addTopLevelItems(items);
  for (QTreeWidgetItem* item : items) item->setHidden(true);
  setFixedHeight(header()->sizeHint().height() + ROWS * TABLE_ROW_HEIGHT + 2 * frameWidth() +
                 horizontalScrollBar()->sizeHint().height());

  const TableField& field = ctx.app().step2.screen.candidates;
  ctx.binders().bind(field, this, [this] { draw(); });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    const int index = indexOfTopLevelItem(item);
    if (index < 0) return;
    ScrewConveyorApp& app = ctx_.app();
    ctx_.run([&app, index] { app.step2.use_candidate_from_tree(static_cast<std::size_t>(index)); });
  });
}

void CandidateTable::draw() {
  const TableField& field = ctx_.app().step2.screen.candidates;
  const auto& rows = field.rows();
  const QColor pass = colour(LIGHT_GREEN), fail = colour(FAIL_ROW_COLOR);
  for (int r = 0; r < topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = topLevelItem(r);
    const auto index = static_cast<std::size_t>(r);
    if (index >= rows.size()) {
      item->setHidden(true);
      continue;
    }
    const ListRow& row = rows[index];
    for (int c = 0; c < 7 && static_cast<std::size_t>(c) < row.cells.size(); ++c) {
      item->setText(c, QString::fromStdString(row.cells[static_cast<std::size_t>(c)]));
      item->setForeground(c, row.tag == "pass" ? pass : fail);
    }
    item->setHidden(false);
  }
  if (const auto selected = field.highlighted();
      selected && static_cast<int>(*selected) < topLevelItemCount()) {
    QTreeWidgetItem* item = topLevelItem(static_cast<int>(*selected));
    setCurrentItem(item);
    scrollToItem(item);
  } else {
    clearSelection();
  }
}

}  // namespace orvan
