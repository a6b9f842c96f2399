#pragma once

// The two-column caption/value grids of every screen: captions in column 0 on rows that
// alternate between the window background (even rows) and the light background (odd
// rows), fields in column 1, which takes the spare width. Rows are appended in the order
// they are added, so a new row never needs the rows after it renumbered.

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
  // The outer space of a caption cell and of a field cell.
  static constexpr QMargins CAPTION_SPACE{7, 4, 4, 4};
  static constexpr QMargins FIELD_SPACE{4, 4, 7, 4};

  // A row's caption: its catalogue key, and the key whose tooltip it shows when the key
  // has none of its own.
  struct Caption {
    Caption(const char* caption_key) : key(caption_key) {}
    Caption(std::string caption_key, std::string tooltip = {})
        : key(std::move(caption_key)), tooltip_key(std::move(tooltip)) {}
    std::string key;
    std::string tooltip_key;
  };

  FormGrid(ViewContext& ctx, QWidget* panel);

  QWidget* panel() const { return panel_; }
  static QColor row_background(int row);
  // The background of the row the next add_* call appends, for a widget that paints it
  // itself (a check box across the row, a frame of several widgets).
  QColor next_background() const { return row_background(rows_); }

  // Each add_* call below appends one row.

  // A caption with `field` beside it, stretched across column 1; with no field, the
  // caption alone. Returns the caption.
  QLabel* add_row(const Caption& caption, QWidget* field);
  // A caption with a read-only entry showing `field`. Returns the entry.
  QLineEdit* add_readonly_row(const Caption& caption, const TextField& field, const QString& name,
                              int width_chars = 24);
  // A caption with a spin box and its unit label after it, in a frame of the row's
  // background. Returns the spin box.
  SmartSpinbox* add_spin_row(const Caption& caption, SpinField& field, const QString& name,
                             const TextField* unit, const QString& fixed_unit = {},
                             int width_chars = 13);
  SmartSpinbox* add_spin_row(QWidget* caption, SpinField& field, const QString& name,
                             const TextField* unit, const QString& fixed_unit = {},
                             int width_chars = 13);
  // A caption of the caller's own making and a field, each in its cell; either may be null.
  void add_row(QWidget* caption, QWidget* field, const QMargins& field_space = FIELD_SPACE,
               Qt::Alignment field_alignment = {});
  // A widget across both columns with its own outer space.
  void add_spanning(QWidget* widget, const QMargins& space, Qt::Alignment alignment = {});
  // A bold heading across both columns.
  QLabel* add_heading(const std::string& key, int space_above, int space_below,
                      const QString& name = {});
  // The check list of a step, a row per check: its caption (wrapping at `caption_wrap`)
  // and its status, anchored left and centred on its row so that a two-line caption never
  // stretches it.
  void add_validation_rows(const std::vector<ValidationRow>& rows, int caption_wrap = CAPTION_WRAP);
  // Call after the last row: the rows keep their heights and the spare height stays below.
  void finish();

 private:
  QLabel* caption_label(const Caption& caption, QWidget* field);

  ViewContext& ctx_;
  QWidget* panel_;
  QGridLayout* grid_;
  int rows_ = 0;
};

}  // namespace orvan
