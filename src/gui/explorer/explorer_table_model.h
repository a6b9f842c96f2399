#pragma once

// The explorer's rows as a Qt table: one column per explorer column, the cells as the CSV
// file shows them, sorting by each column's number (unknown values last) or text, and a
// "feasible only" filter.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <string>
#include <vector>

#include "core/base/units.h"
#include "core/explorer/explorer_row.h"

namespace orvan {

class ExplorerTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role that sorts: a double for a number column, the cell text otherwise.
  static constexpr int SORT_ROLE = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  // The rows (kept by the window) in `language` and `unit_system`.
  void set_rows(const std::vector<ExplorerRow>* rows, std::string language, UnitSystem unit_system);
  const ExplorerRow* row_at(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString checks_tooltip(const ExplorerRow& row) const;

  const std::vector<ExplorerRow>* rows_ = nullptr;
  std::string language_ = "en";
  UnitSystem unit_system_ = UnitSystem::metric;
};

// Sorting through the model's sort role; "feasible only" hides the others.
class ExplorerFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit ExplorerFilter(QObject* parent = nullptr);
  void set_feasible_only(bool on);
  bool feasible_only() const { return feasible_only_; }

 protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  bool feasible_only_ = false;
};

}  // namespace orvan
