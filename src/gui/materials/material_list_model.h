#pragma once

// The material drop-down's entries as a Qt model over the Step 1 list field: the names
// stay in the model's list and are turned into text only for the rows the popup draws,
// so a list of a million materials costs nothing to show or to open.

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace orvan {

class ComboField;

class MaterialListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit MaterialListModel(const ComboField& field, QObject* parent = nullptr);

  // Follows the field's entries; resets the views only when the list is another one.
  void sync();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const ComboField& field_;
  const std::vector<std::string>* shown_ = nullptr;  // the list the views know
  std::size_t rows_ = 0;
  // A short list (typed text narrows it) may be rebuilt in place with the same size, so
  // its texts are kept to tell; the long lists are shared and never change in place.
  std::vector<std::string> short_copy_;
};

}  // namespace orvan
