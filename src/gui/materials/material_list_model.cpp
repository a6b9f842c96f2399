/*
 * Feeds a combo field's entries to Qt views without copying long lists. data() reads the field
 * directly, while rowCount() reports the size recorded by the last sync(), so sync() must follow
 * each change of the entries.
 */
#include "gui/materials/material_list_model.h"

#include <climits>

#include "core/state/fields.h"

namespace orvan {

namespace {

// Up to this many entries, sync() copies and compares the texts; above it, only the list's address
// and size are compared.
constexpr std::size_t SHORT_LIST = 1000;

}  // namespace

MaterialListModel::MaterialListModel(const ComboField& field, QObject* parent)
    : QAbstractListModel(parent), field_(field) {
  sync();
}

void MaterialListModel::sync() {
  const std::vector<std::string>& entries = field_.entries();
  const bool short_list = entries.size() <= SHORT_LIST;
  if (&entries == shown_ && entries.size() == rows_ && (!short_list || entries == short_copy_))
    return;
  beginResetModel();
  shown_ = &entries;
  rows_ = entries.size();
  if (short_list)
    short_copy_ = entries;
  else
    short_copy_.clear();
  endResetModel();
}

int MaterialListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // Qt counts rows in int, so a larger size is capped rather than wrapped to a negative number.
  return static_cast<int>(std::min<std::size_t>(rows_, INT_MAX));
}

QVariant MaterialListModel::data(const QModelIndex& index, int role) const {
  // Read from the field itself: between a change and sync() the list may be shorter.
  const std::vector<std::string>& entries = field_.entries();
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= entries.size()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return QString::fromStdString(entries[static_cast<std::size_t>(index.row())]);
}

}  // namespace orvan
