#pragma once

// "Explore designs…": every alternative of the open design in a table and on a chart: the
// program's own alternatives (use_explorer_alternatives), which its report lists too. Not
// modal; one per main window. It follows the design: a change of the duty, the material,
// the units or the language sweeps again.

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/design/design_document.h"
#include "core/explorer/explorer_row.h"
#include "gui/ui/captions.h"

class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace orvan {

class ExplorerChart;
class ExplorerFilter;
class ExplorerTableModel;
class ScrewConveyorApp;
class ViewContext;

class ExplorerWindow : public QWidget {
  Q_OBJECT

 public:
  ExplorerWindow(ViewContext& ctx, QWidget* main_window);
  ~ExplorerWindow() override;

  // Sweeps the design as it stands and shows the rows.
  void sweep();
  // Sweeps again when the design differs from the one shown.
  void follow_design();
  // The row selected in the table (an index into rows()).
  std::optional<std::size_t> selected_row() const;
  // Selects `row` in the table (showing every row first when the filter hides it).
  void select_row(std::size_t row);
  // "Use this design": the selected row applied to the steps.
  void use_selected();
  void export_csv();
  void set_feasible_only(bool on);

  const std::vector<ExplorerRow>& rows() const { return rows_; }
  QTableView* table() const { return table_; }
  ExplorerChart* chart() const { return chart_; }

 private:
  void show_rows();
  void show_summary();
  void selection_changed();
  void apply_texts();

  ViewContext& ctx_;
  ScrewConveyorApp& app_;
  DesignDocument design_;
  std::vector<ExplorerRow> rows_;
  Captions captions_;
  QLabel* summary_ = nullptr;
  ExplorerTableModel* model_ = nullptr;
  ExplorerFilter* filter_ = nullptr;
  QTableView* table_ = nullptr;
  ExplorerChart* chart_ = nullptr;
  QCheckBox* feasible_only_ = nullptr;
  QCheckBox* include_ = nullptr;
  QPushButton* use_ = nullptr;
  std::string sized_for_;  // the language and units the column widths were measured for
};

// Opens the explorer over the main window, or raises the one already open; returns it.
ExplorerWindow* show_explorer(ViewContext& ctx);

}  // namespace orvan
