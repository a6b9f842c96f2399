#pragma once

// The two-column caption/value grids of every screen: captions in column 0 on rows that
// alternate between the window background (even rows) and the light background (odd
// rows), fields in column 1, which takes the spare width.

#include <QColor>
#include <QMargins>
#include <QString>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace orvan {

class SmartSpinbox;
class SpinField;
class TextField;
struct ValidationRow;
class ViewContext;

class FormGrid {
 public:
  static constexpr int CAPTION_WRAP = 185;

  FormGrid(ViewContext& ctx, QWidget* panel);

  QWidget* panel() const { return panel_; }
  QGridLayout* layout() const { return grid_; }
  static QColor row_background(int row);

  // The caption of `key`; its tooltip is the key's own text, else that of
  // `tooltip_key`, else none.
  QLabel* add_row_label(int row, const std::string& key, const std::string& tooltip_key = {});
  // A read-only field in column 1.
  QLineEdit* readonly_entry(const TextField& field, int row, const QString& name,
                            int width_chars = 24);
  // Any widget in column 1, stretched across it.
  void add_field(int row, QWidget* widget);
  // A spin box with its unit label after it, in a frame of the row's background.
  SmartSpinbox* add_spin(int row, SpinField& field, const QString& name, const TextField* unit,
                         const QString& fixed_unit = {}, int width_chars = 13);
  // A widget across both columns with its own outer space.
  void add_spanning(int row, QWidget* widget, const QMargins& space, Qt::Alignment alignment = {});
  // A bold heading across both columns.
  QLabel* add_heading(int row, const std::string& key, int space_above, int space_below,
                      const QString& name = {});
  // The check list of a step from `first_row` on: each check's caption (by parity
  // background, wrapping at `caption_wrap`) and its status, anchored left and centred on
  // its row so that a two-line caption never stretches it. Returns the next free row.
  int add_validation_rows(int first_row, const std::vector<ValidationRow>& rows,
                          int caption_wrap = CAPTION_WRAP);
  // Call after the last row: the rows keep their heights and the spare height stays below.
  void finish();

 private:
  ViewContext& ctx_;
  QWidget* panel_;
  QGridLayout* grid_;
};

}  // namespace orvan
