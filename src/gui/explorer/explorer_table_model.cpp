/*
 * Presents a borrowed list of explorer rows to Qt's views as cell texts, sort keys, colours and
 * tooltips, with a proxy that filters and orders them. The model keeps only a pointer to the
 * caller's vector, so the vector must outlive it and set_rows() must be called again after the
 * vector changes. The proxy fetches SORT_ROLE values through data() to compare rows, and calls
 * row_at() with source rows to filter them.
 */
#include "gui/explorer/explorer_table_model.h"

#include <QFont>
#include <limits>

#include "core/explorer/explorer_table.h"
#include "core/i18n/catalogue.h"
#include "gui/ui/theme.h"

namespace orvan {

void ExplorerTableModel::set_rows(const std::vector<ExplorerRow>* rows, std::string language,
                                  UnitSystem unit_system) {
  // The reset makes attached views drop their selection and indexes, so a caller that wants to
  // keep a selection restores it afterwards.
  beginResetModel();
  rows_ = rows;
  language_ = std::move(language);
  unit_system_ = unit_system;
  endResetModel();
}

// The pointer leads into the caller's vector and holds only until that vector changes; no list or
// a row out of range gives null.
const ExplorerRow* ExplorerTableModel::row_at(int row) const {
  if (rows_ == nullptr || row < 0 || row >= static_cast<int>(rows_->size())) return nullptr;
  return &(*rows_)[static_cast<std::size_t>(row)];
}

int ExplorerTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || rows_ == nullptr ? 0 : static_cast<int>(rows_->size());
}

int ExplorerTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(EXPLORER_COLUMNS.size());
}

// A heading is added whenever the step differs from the previous check's, so the checks are
// expected grouped by step. Steps 3, 3, 4 give a heading with two lines, a blank line, then a
// heading with one line.
QString ExplorerTableModel::checks_tooltip(const ExplorerRow& row) const {
  QString text;
  int step = 0;
  for (const ExplorerCheck& check : row.checks) {
    if (check.step != step) {
      step = check.step;
      if (!text.isEmpty()) text += QLatin1Char('\n');
      text += QString::fromStdString(orvan::tr(language_, "step" + std::to_string(step))) +
              QLatin1Char('\n');
    }
    text += QStringLiteral("  ") +
            QString::fromStdString(check_status_text(language_, check.status)) +
            QStringLiteral("  ") + QString::fromStdString(orvan::tr(language_, check.key)) +
            QLatin1Char('\n');
  }
  return text.trimmed();
}

QVariant ExplorerTableModel::data(const QModelIndex& index, int role) const {
  const ExplorerRow* row = row_at(index.row());
  if (row == nullptr || index.column() < 0 || index.column() >= columnCount()) return {};
  const ExplorerColumn column = EXPLORER_COLUMNS[static_cast<std::size_t>(index.column())].column;
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(explorer_cell(language_, unit_system_, *row, column));
    case SORT_ROLE:
      // Ascending order puts feasible rows (0) before the others (1).
      if (column == ExplorerColumn::result) return row->feasible ? 0.0 : 1.0;
      // A missing number becomes infinity, which keeps it comparable as a double and places it
      // last in ascending order.
      if (explorer_numeric(column))
        return explorer_sort_value(*row, column).value_or(std::numeric_limits<double>::infinity());
      return QString::fromStdString(explorer_cell(language_, unit_system_, *row, column));
    case Qt::FontRole:
      if (row->current) return orvan_font(9, true);
      return {};
    case Qt::ForegroundRole:
      // The design's own choice stands out whatever its result; the others that fail a
      // check are greyed.
      if (row->current) return colour(TEXT_COLOR);
      return row->feasible ? QVariant() : QVariant(colour(DISABLED_TAB_COLOR));
    case Qt::BackgroundRole:
      if (row->current) return colour(ACCENT_COLOR);
      return {};
    case Qt::ToolTipRole:
      return checks_tooltip(*row);
    case Qt::TextAlignmentRole:
      return explorer_numeric(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ExplorerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= columnCount())
    return QAbstractTableModel::headerData(section, orientation, role);
  return QString::fromStdString(explorer_heading(
      language_, unit_system_, EXPLORER_COLUMNS[static_cast<std::size_t>(section)].column));
}

ExplorerFilter::ExplorerFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  // By default the proxy would sort on the display text, where "10" comes before "9".
  setSortRole(ExplorerTableModel::SORT_ROLE);
}

void ExplorerFilter::set_feasible_only(bool on) {
  if (feasible_only_ == on) return;
  feasible_only_ = on;
  invalidateFilter();
}

bool ExplorerFilter::filterAcceptsRow(int source_row, const QModelIndex&) const {
  if (!feasible_only_) return true;
  // The cast is unchecked: the source model must be an ExplorerTableModel, set before the filter
  // is switched on.
  const auto* model = static_cast<const ExplorerTableModel*>(sourceModel());
  const ExplorerRow* row = model->row_at(source_row);
  return row != nullptr && row->feasible;
}

bool ExplorerFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QVariant a = left.data(sortRole());
  const QVariant b = right.data(sortRole());
  // Numbers compare as numbers only when both sides are doubles; otherwise both are compared as
  // text by the locale's rules.
  if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
    return a.toDouble() < b.toDouble();
  return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

}  // namespace orvan
