#pragma once

// The main window: header, the notebook of the five steps and the status bar, all drawn
// from the application model.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QTabWidget;

namespace orvan {

class DesignHistory;
class HeaderBar;
class ToolTip;
class OrvanStatusBar;
class QtPrompts;
class ScrewConveyorApp;
class Step1Page;
class ViewContext;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int START_WIDTH = 1540;
  static constexpr int START_HEIGHT = 930;
  static constexpr int MIN_WIDTH = 1220;
  static constexpr int MIN_HEIGHT = 760;
  static constexpr int MAXIMISE_DELAY_MS = 100;

  // Installs the look, plugs real dialogs into the model and builds every screen.
  explicit MainWindow(ScrewConveyorApp& app, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Shows the window and maximises it shortly after, once the window manager has it.
  void start();

  ViewContext& context() { return *ctx_; }
  QTabWidget* notebook() const { return notebook_; }
  OrvanStatusBar* status_bar() const { return status_bar_; }
  HeaderBar* header() const { return header_; }
  Step1Page* step1_page() const { return step1_; }
  // The page of tab `index` (0 to 4), built now if it was not yet shown.
  QWidget* ensure_page(int index);
  // Builds every page not built yet (screenshots, benchmarks).
  void build_all_pages();

  void set_language(const std::string& code);
  void export_report();
  void show_about();
  // To the design's own file; asks where when `ask` is true or the design has none yet.
  void save_design(bool ask = true);
  // Opening may switch the language: the captions follow the opened design. Both first
  // settle a modified design (Save / Discard / Cancel).
  void open_design();
  void open_design_file(const QString& path);
  void undo();
  void redo();
  // Selects the next (previous) step whose tab is open, round the end.
  void step_tab(int direction);

  DesignHistory& history() { return *history_; }
  // The window's shortcuts by object name ("undo_action", "open_action", ...).
  QAction* action(const char* name) const;
  // The recent designs as the header's menu lists them.
  void fill_recent_menu(QMenu* menu);
  // The smallest size that still fits `available` (a screen's free area): the usual
  // minimum, or less on a small or scaled screen, whose step columns scroll instead.
  static QSize minimum_for(const QSize& available);

 signals:
  // The window was closed: the program ends with it.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void build_notebook();
  void build_actions();
  QAction* add_action(const char* name, const QList<QKeySequence>& keys, std::function<void()> run);
  // Title, modified mark and the undo/redo actions' state from the history.
  void show_history_state();
  // Texts that follow the language but are not in the caption registry.
  void apply_texts();
  void opened(bool done, const std::string& language_before);
  void fit_to_screen();

  ScrewConveyorApp& app_;
  std::unique_ptr<QtPrompts> prompts_;
  std::unique_ptr<ViewContext> ctx_;
  std::unique_ptr<DesignHistory> history_;
  struct ShortcutTip {
    QPointer<ToolTip> tip;
    QString keys;
  };
  std::vector<ShortcutTip> shortcut_tips_;
  HeaderBar* header_ = nullptr;
  QTabWidget* notebook_ = nullptr;
  OrvanStatusBar* status_bar_ = nullptr;
  Step1Page* step1_ = nullptr;
  std::array<bool, 5> built_{true, false, false, false, false};
  bool syncing_tabs_ = false;
};

}  // namespace orvan
