#pragma once

// The special-characteristic tags of Step 1: three per row, each a code button (pressing
// it removes the code) and the code's title, both explaining the code on hover. Without
// codes a grey note says that none is assigned.

#include <QFrame>

class QGridLayout;
class QLabel;

namespace orvan {

class ViewContext;

class SpecialTagsView : public QFrame {
  Q_OBJECT

 public:
  SpecialTagsView(ViewContext& ctx, QWidget* parent = nullptr);

  QLabel* empty_note() const { return note_; }

 private:
  void rebuild();

  ViewContext& ctx_;
  QGridLayout* grid_;
  QLabel* note_;
  QWidget* tags_ = nullptr;
};

}  // namespace orvan
