/*
 * Builds and runs the explorer window, which shows one list of alternatives both as a sortable
 * table and as a chart. sweep() fills rows_ from the application and show_rows() hands the same
 * vector to the table model and the chart, so both identify a row by its index in rows_. Table
 * indexes pass through the filter proxy and must be mapped before they are used on rows_. The
 * table's selection is the single source for the chart's highlight and the Use button. Refreshes
 * and language changes arrive through follow_design(), which sweeps again only when the design
 * differs from design_.
 */
#include "gui/explorer/explorer_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/screw_conveyor_app.h"
#include "core/explorer/explorer_table.h"
#include "core/explorer/sweep/design_explorer.h"
#include "gui/explorer/explorer_chart.h"
#include "gui/explorer/explorer_table_model.h"
#include "gui/ui/accessible_names.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "gui/ui/window_placement.h"

namespace orvan {

namespace {

// Compares the choices that define an alternative and leaves its results out, so a row is
// recognised after a sweep that changed its power or feasibility.
bool same_combination(const ExplorerRow& a, const ExplorerRow& b) {
  return a.diameter_in == b.diameter_in && a.pitch == b.pitch && a.flight == b.flight &&
         a.loading == b.loading && a.housing == b.housing;
}

// The QPointer turns null by itself when the window is destroyed, so show_explorer() never sees a
// dangling pointer.
QPointer<ExplorerWindow>& open_explorer_window() {
  static QPointer<ExplorerWindow> window;
  return window;
}

}  // namespace

ExplorerWindow::ExplorerWindow(ViewContext& ctx, QWidget* main_window)
    : QWidget(main_window, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      app_(ctx.app()),
      captions_(ctx.app()) {
  setObjectName(QStringLiteral("explorer_window"));
  // Closing destroys the window, so the next show_explorer() call builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(1280, 720);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  QLabel* intro = captions_.label(this, "explorer_intro", QStringLiteral("explorer_intro"));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("explorer_summary"));
  summary_->setFont(orvan_font(10, true));
  set_text_colour(summary_, colour(TEXT_COLOR));
  layout->addWidget(summary_);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("explorer_splitter"));
  model_ = new ExplorerTableModel(this);
  filter_ = new ExplorerFilter(this);
  filter_->setSourceModel(model_);
  table_ = new QTableView(splitter);
  table_->setObjectName(QStringLiteral("explorer_table"));
  // setModel() also creates the selection model, so the selectionChanged connection below has to
  // come after it.
  table_->setModel(filter_);
  // Rows come best first (see sweep()); a click on a heading sorts by that column.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Enabling sorting sorts at once by the header's indicator. With section -1 the proxy keeps the
  // source order, so the rows first appear as sweep() ranked them.
  table_->setSortingEnabled(true);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(TABLE_ROW_HEIGHT);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->horizontalHeader()->setStretchLastSection(true);
  style_table(table_);
  chart_ = new ExplorerChart(splitter);
  splitter->addWidget(table_);
  splitter->addWidget(chart_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setSizes({760, 500});
  layout->addWidget(splitter, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(6);
  feasible_only_ = captions_.register_text(new QCheckBox(this), "explorer_feasible_only");
  feasible_only_->setObjectName(QStringLiteral("explorer_feasible_only"));
  include_ = captions_.register_text(new QCheckBox(this), "explorer_include");
  include_->setObjectName(QStringLiteral("explorer_include"));
  for (QCheckBox* box : {feasible_only_, include_}) set_text_colour(box, colour(TEXT_COLOR));
  bottom->addWidget(feasible_only_);
  bottom->addWidget(include_);
  bottom->addStretch(1);
  QPushButton* csv = captions_.button(
      this, "explorer_export_csv", [this] { export_csv(); }, 16,
      QStringLiteral("explorer_export_csv"));
  use_ = captions_.button(
      this, "explorer_use", [this] { use_selected(); }, 18, QStringLiteral("explorer_use"));
  QPushButton* close_button = captions_.button(
      this, "close", [this] { close(); }, 12, QStringLiteral("explorer_close"));
  bottom->addWidget(csv);
  bottom->addWidget(use_);
  bottom->addWidget(close_button);
  layout->addLayout(bottom);
  fill_background(this, colour(BACKGROUND_COLOR));

  connect(feasible_only_, &QCheckBox::toggled, this, &ExplorerWindow::set_feasible_only);
  connect(include_, &QCheckBox::toggled, this, [this](bool on) {
    // Nothing is run when the state already holds the box's value.
    if (app_.state().include_alternatives == on) return;
    ctx_.run([this, on] { app_.state().include_alternatives = on; });
  });
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ExplorerWindow::selection_changed);
  connect(table_, &QTableView::doubleClicked, this, [this] { use_selected(); });
  connect(chart_, &ExplorerChart::rowClicked, this,
          [this](int row) { select_row(static_cast<std::size_t>(row)); });
  // follow_design() comes before apply_texts() because the cells are written in design_.language,
  // and the sweep replaces design_.
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this, [this] {
    captions_.apply();
    follow_design();
    apply_texts();
  });
  ctx_.add_refresh_listener(this, [this] { follow_design(); });

  // The first sweep waits until the widgets exist, since it reaches the model, the chart, the
  // summary label and the Use button.
  sweep();
  apply_texts();
}

ExplorerWindow::~ExplorerWindow() = default;

void ExplorerWindow::apply_texts() {
  setWindowTitle(QString::fromStdString(app_.tr("explorer_title")));
  // Reads the title back, so the title must be set first.
  table_->setAccessibleName(windowTitle());
  chart_->setAccessibleName(QString::fromStdString(app_.tr("explorer_chart_y")));
  name_for_screen_readers(this);
  show_summary();
}

void ExplorerWindow::sweep() {
  // Remembers the design the rows belong to; follow_design() compares against it.
  design_ = explored_design(app_);
  // The row shown selected stays selected when it is still there.
  std::optional<ExplorerRow> kept;
  // Copies the row itself, because its index means nothing once rows_ is replaced and sorted.
  if (const std::optional<std::size_t> row = selected_row()) kept = rows_[*row];
  // The program's own alternatives, as its report lists them (swept once per design).
  rows_ = app_.alternatives();
  // Best first, where the engineer starts looking: the feasible rows by motor, diameter and
  // power (as the report ranks them), then the others.
  std::stable_sort(rows_.begin(), rows_.end(), explorer_better);
  // rows_ keeps its address when its contents change, so the model and the chart must be told
  // again. The model reset also clears the selection, which is why the kept row is selected only
  // afterwards. If that row is now hidden by the filter, select_row() unticks "feasible only".
  show_rows();
  if (kept)
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (same_combination(rows_[i], *kept)) select_row(i);
}

void ExplorerWindow::follow_design() {
  {
    // Without the blocker, setChecked() would emit toggled and start the handler that writes the
    // state this value was just read from.
    const QSignalBlocker block(include_);
    include_->setChecked(app_.state().include_alternatives);
  }
  // An unchanged design stops here, which leaves the selection and column order as they are and
  // saves a sweep.
  if (explored_design(app_) == design_) return;
  sweep();
}

void ExplorerWindow::show_rows() {
  const UnitSystem units = unit_system_from_code(design_.unit_system);
  model_->set_rows(&rows_, design_.language, units);
  chart_->set_rows(&rows_, design_.language, units);
  // Measuring every cell is the slowest part of a new sweep: the widths are measured again
  // only when the texts change (language or units), not for a new duty.
  const std::string sized_for = design_.language + "/" + design_.unit_system;
  // sized_for_ starts empty while the key contains at least the slash, so the first call measures
  // the columns.
  if (sized_for != sized_for_) {
    table_->resizeColumnsToContents();
    sized_for_ = sized_for;
  }
  show_summary();
  // A model reset clears the selection without emitting selectionChanged, so the chart and the
  // button are updated by hand.
  selection_changed();
}

void ExplorerWindow::show_summary() {
  // Counts over all of rows_, whatever the filter hides: 12 feasible rows out of 40 end the text
  // with ": 12 / 40".
  const auto feasible =
      std::count_if(rows_.begin(), rows_.end(), [](auto& r) { return r.feasible; });
  QString text;
  if (rows_.empty())
    text = QString::fromStdString(app_.tr("explorer_needs_duty"));
  else if (feasible == 0)
    text = QString::fromStdString(app_.tr("explorer_none_feasible"));
  else
    text = QString::fromStdString(app_.tr("explorer_feasible")) +
           QStringLiteral(": %1 / %2").arg(feasible).arg(rows_.size());
  summary_->setText(text);
}

std::optional<std::size_t> ExplorerWindow::selected_row() const {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  // The view's row is a position after sorting and filtering; mapping it back gives the index into
  // rows_.
  const QModelIndex source = filter_->mapToSource(selected.first());
  // The bound check covers a selection made before rows_ became shorter.
  if (!source.isValid() || source.row() >= static_cast<int>(rows_.size())) return std::nullopt;
  return static_cast<std::size_t>(source.row());
}

void ExplorerWindow::select_row(std::size_t row) {
  if (row >= rows_.size()) return;
  // A row the filter hides has no proxy index, so the mapping comes back invalid.
  QModelIndex index = filter_->mapFromSource(model_->index(static_cast<int>(row), 0));
  if (!index.isValid()) {
    // toggled reaches set_feasible_only() before setChecked() returns, so the second mapping
    // already sees the unfiltered rows.
    feasible_only_->setChecked(false);  // the filter hid it: show every row
    index = filter_->mapFromSource(model_->index(static_cast<int>(row), 0));
  }
  table_->selectionModel()->select(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  table_->scrollTo(index);
}

void ExplorerWindow::selection_changed() {
  const std::optional<std::size_t> row = selected_row();
  chart_->set_selected(row);
  use_->setEnabled(row.has_value());
}

void ExplorerWindow::set_feasible_only(bool on) {
  // This method is also the check box's toggled slot. A call from code changes the box, which
  // enters here again with the box already matching, so the nesting ends after one level.
  if (feasible_only_->isChecked() != on) feasible_only_->setChecked(on);
  filter_->set_feasible_only(on);
  chart_->set_feasible_only(on);
  // The filter may just have removed the selected row from the table, so the highlight and the Use
  // button are brought into line.
  selection_changed();
}

void ExplorerWindow::use_selected() {
  const std::optional<std::size_t> row = selected_row();
  if (!row) return;
  // Works on copies: a sweep started while the action runs would replace rows_ and design_ under
  // it. The lambda borrows both copies by reference, so they must live until the action has
  // finished.
  const ExplorerRow chosen = rows_[*row];
  const DesignDocument design = design_;
  ctx_.run([this, &chosen, &design] { use_explorer_row(app_, design, chosen); });
}

void ExplorerWindow::export_csv() {
  // Exports every row in the ranked order of rows_, regardless of the filter or a heading sort.
  ctx_.run([this] { export_explorer_csv(app_, rows_); });
}

ExplorerWindow* show_explorer(ViewContext& ctx) {
  QPointer<ExplorerWindow>& window = open_explorer_window();
  // A window belonging to another main window is not reused; the pointer then moves on to the new
  // one.
  if (window.isNull() || window->parent() != ctx.main_window()) {
    window = new ExplorerWindow(ctx, ctx.main_window());
    // Never larger than the screen it opens on (a small or scaled one).
    if (const QScreen* screen = ctx.main_window()->screen())
      window->resize(window->size().boundedTo(screen->availableGeometry().size() * 0.95));
    // Centring follows the resize so that it uses the final size: with 1280 x 720 available, the
    // 95% limit makes the window 1216 x 684.
    centre_over(window, ctx.main_window());
  } else {
    // A window that is already open catches up with the design before it is raised.
    window->follow_design();
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace orvan
