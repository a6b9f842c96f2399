#pragma once

// The material table window's rows as a Qt model over the program's records: a search
// keeps one pointer per matching record, and cells are made only for the rows drawn, so
// that tables of a million materials open and filter at once.

#include <QAbstractTableModel>
#include <array>
#include <string>
#include <vector>

#include "core/materials/material_record.h"

namespace orvan {

class ScrewConveyorApp;

class MaterialTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Headings in `language`, fixed for the model's life like the rows' texts.
  MaterialTableModel(const ScrewConveyorApp& app, const std::string& language,
                     QObject* parent = nullptr);

  // Shows the records whose name holds `search` (case and accents folded).
  void set_search(const QString& search);
  // The record's display name, which identifies it; empty for a row out of range.
  std::string display_name(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  const ScrewConveyorApp& app_;
  std::array<QString, 9> headings_;
  std::vector<const MaterialRecord*> rows_;
};

}  // namespace orvan
