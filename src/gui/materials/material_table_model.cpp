/*
 * Shows the material records matching a search as a flat, read-only table. set_search() asks the
 * application for the matches and rows_ keeps pointers to them, so the records must stay in place
 * until the next search. Cell texts are made on demand in data(), so a long result costs no text
 * conversion until a view asks for it.
 */
#include "gui/materials/material_table_model.h"

#include "core/app/screw_conveyor_app.h"

namespace orvan {

// Fills only the headings, in the language given here; the rows come from set_search().
MaterialTableModel::MaterialTableModel(const ScrewConveyorApp& app, const std::string& language,
                                       QObject* parent)
    : QAbstractTableModel(parent), app_(app) {
  const auto headings = ScrewConveyorApp::material_table_headings(language);
  for (std::size_t i = 0; i < headings.size(); ++i)
    headings_[i] = QString::fromStdString(headings[i]);
}

// The new result replaces the old one inside a model reset, so views forget their old row numbers
// and selection.
void MaterialTableModel::set_search(const QString& search) {
  beginResetModel();
  rows_ = app_.material_table_records(search.toStdString());
  endResetModel();
}

// An empty string means there is no such row, for example -1 when nothing is selected.
std::string MaterialTableModel::display_name(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return {};
  return rows_[static_cast<std::size_t>(row)]->display_name;
}

int MaterialTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: rows have no children. Qt's rows are int; more is never shown.
  if (parent.isValid()) return 0;
  return static_cast<int>(std::min<std::size_t>(rows_.size(), INT_MAX));
}

int MaterialTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant MaterialTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
  const MaterialRecord& record = *rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole)
    return QString::fromStdString(
        ScrewConveyorApp::material_table_cell(record, static_cast<std::size_t>(index.column())));
  // The first column also carries the record's display name under UserRole, so a view can identify
  // the material whatever text the cell shows.
  if (role == Qt::UserRole && index.column() == 0)
    return QString::fromStdString(record.display_name);
  return {};
}

QVariant MaterialTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= static_cast<int>(headings_.size()))
    return {};
  return headings_[static_cast<std::size_t>(section)];
}

}  // namespace orvan
