#pragma once

// The list of added drive mechanisms: one row per mechanism, the highlighted row kept in
// the model (the ▲ ▼ buttons move it, a click sets it).

#include <QListWidget>
#include <vector>

#include "core/state/fields.h"

namespace orvan {

class ViewContext;

class DriveListView : public QListWidget {
  Q_OBJECT

 public:
  DriveListView(ViewContext& ctx, const ListField& field, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  void draw();

  const ListField& field_;
  std::vector<ListRow> drawn_rows_;
  bool drawing_ = false;
};

}  // namespace orvan
