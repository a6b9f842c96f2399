/*
 * Shows the sizing candidates in a tree widget used as a flat table and keeps its columns fitted
 * to the window. The items are created once and hidden; a redraw bound to the candidates field
 * then fills, colours and shows as many as there are rows. Each redraw and each resize ends in the
 * column fitting, which measures the visible texts, shrinks the fonts if needed and shares out
 * what width is left. A double click sends the item's position back to the Step 2 model, so item
 * and candidate must keep the same index.
 */
#include "gui/steps/step2/candidate_table.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// These are upper limits as well as preferred widths: a column never grows past its figure, even
// in a wide window. Together they take 478 pixels.
constexpr int CANDIDATE_WIDTHS[] = {52, 58, 76, 72, 64, 68, 88};
constexpr int COLUMNS = 7;
constexpr int ROWS = 8;  // the standard diameters
// A cell's text needs the view's own margins (two focus-frame margins and a pixel each
// side) and a little air.
int cell_padding(const QWidget* view) {
  // With a focus-frame margin of 2 pixels this gives 2 * (2 + 1) + 2 = 8.
  return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
}
// Where even the texts' own widths do not fit (Portuguese status texts in the smallest
// window), the cells take a slightly smaller font rather than hiding a column.
constexpr double NARROW_FONT_SCALE = 0.88;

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
  header()->setMinimumSectionSize(24);
  header()->setStretchLastSection(false);
  header()->setDefaultAlignment(Qt::AlignCenter);
  for (int i = 0; i < COLUMNS; ++i) setColumnWidth(i, CANDIDATE_WIDTHS[i]);
  QList<QTreeWidgetItem*> items;
  for (int r = 0; r < ROWS; ++r) {
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < 7; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    items << item;
  }
  addTopLevelItems(items);
  // Hiding comes after the items are added, because setHidden() has no effect on an item that is
  // not yet in a tree.
  for (QTreeWidgetItem* item : items) item->setHidden(true);
  // The height always allows for all eight rows and the horizontal scroll bar, so the panel does
  // not jump when the number of candidates changes or the bar appears.
  setFixedHeight(header()->sizeHint().height() + ROWS * TABLE_ROW_HEIGHT + 2 * frameWidth() +
                 horizontalScrollBar()->sizeHint().height());

  const TableField& field = ctx.app().step2.view_fields().candidates;
  ctx.binders().bind(field, this, [this] { draw(); });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    const int index = indexOfTopLevelItem(item);
    // An item that is not at top level gives -1, which the cast below would turn into a huge
    // index.
    if (index < 0) return;
    ScrewConveyorApp& app = ctx_.app();
    ctx_.run([&app, index] { app.step2.use_candidate_from_tree(static_cast<std::size_t>(index)); });
  });
}

void CandidateTable::draw() {
  const TableField& field = ctx_.app().step2.view_fields().candidates;
  const auto& rows = field.rows();
  for (int r = 0; r < topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = topLevelItem(r);
    const auto index = static_cast<std::size_t>(r);
    // Items beyond the end of the data are hidden, not deleted. With five candidates, items 5 to 7
    // disappear and are ready for a later redraw.
    if (index >= rows.size()) {
      item->setHidden(true);
      continue;
    }
    const ListRow& row = rows[index];
    const QColor foreground = colour(table_row_colour(row.tone));
    for (int c = 0; c < 7 && static_cast<std::size_t>(c) < row.cells.size(); ++c) {
      item->setText(c, QString::fromStdString(row.cells[static_cast<std::size_t>(c)]));
      item->setForeground(c, foreground);
    }
    item->setHidden(false);
  }
  // The highlighted index is checked against the number of items, since topLevelItem() returns
  // null outside it.
  if (const auto selected = field.highlighted();
      selected && static_cast<int>(*selected) < topLevelItemCount()) {
    QTreeWidgetItem* item = topLevelItem(static_cast<int>(*selected));
    setCurrentItem(item);
    scrollToItem(item);
  } else {
    clearSelection();
  }
  // New texts and newly shown rows change the widths needed, so the fitting comes last.
  fit_columns();
}

void CandidateTable::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  fit_columns();
}

// Measures with the normal fonts, measures again with smaller ones if the texts do not fit, then
// sets the widths. The guard at the top stops the resize events set off by these changes from
// entering again, so it must be cleared at every way out.
void CandidateTable::fit_columns() {
  if (fitting_) return;  // the font change below lays the table out again
  fitting_ = true;
  const int available = viewport()->width();
  int needed[COLUMNS];
  int natural_total = 0, needed_total = 0;
  const auto measure = [this, &needed, &natural_total, &needed_total](const QFont& cell_font,
                                                                      const QFont& heading_font) {
    const QFontMetrics heading(heading_font);
    const QFontMetrics cells(cell_font);
    const int padding = cell_padding(this);
    natural_total = needed_total = 0;
    for (int c = 0; c < COLUMNS; ++c) {
      int width = heading.horizontalAdvance(headerItem()->text(c));
      for (int r = 0; r < topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = topLevelItem(r);
        if (!item->isHidden()) width = std::max(width, cells.horizontalAdvance(item->text(c)));
      }
      // The cap keeps needed at or below the preferred width, so no column has a negative extra
      // and the clamp below has a valid range.
      needed[c] = std::min(width + padding, CANDIDATE_WIDTHS[c]);
      natural_total += CANDIDATE_WIDTHS[c];
      needed_total += needed[c];
    }
  };
  // The original fonts are kept from the first call. Scaling the current font instead would shrink
  // it again on every pass, from 10 to 8.8 to 7.7 points.
  if (!normal_font_) {
    normal_font_ = font();
    normal_heading_font_ = header()->font();
  }
  QFont cell_font = *normal_font_;
  QFont heading_font = normal_heading_font_;
  // Every pass starts from the normal fonts, so the table returns to full size once the window is
  // wide enough.
  measure(cell_font, heading_font);
  if (needed_total > available) {
    cell_font.setPointSizeF(normal_font_->pointSizeF() * NARROW_FONT_SCALE);
    heading_font.setPointSizeF(normal_heading_font_.pointSizeF() * NARROW_FONT_SCALE);
    measure(cell_font, heading_font);
  }
  if (header()->font() != heading_font) header()->setFont(heading_font);
  for (int r = 0; r < topLevelItemCount(); ++r)
    for (int c = 0; c < COLUMNS; ++c)
      if (topLevelItem(r)->font(c) != cell_font) topLevelItem(r)->setFont(c, cell_font);
  // The spare width above what the cells need, shared in proportion to what each column
  // would take beyond it; with no room even for that, the scroll bar shows the rest.
  const int spare = std::clamp(available - needed_total, 0, natural_total - needed_total);
  const int extra_total = natural_total - needed_total;
  for (int c = 0; c < COLUMNS; ++c) {
    const int extra = CANDIDATE_WIDTHS[c] - needed[c];
    const int width = needed[c] + (extra_total > 0 ? extra * spare / extra_total : 0);
    // Unchanged widths are skipped to avoid needless layout work.
    if (columnWidth(c) != width) setColumnWidth(c, width);
  }
  fitting_ = false;
}

}  // namespace orvan
