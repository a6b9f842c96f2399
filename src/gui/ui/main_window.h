#pragma once

// The main window: header, the notebook of the five steps and the status bar, all drawn
// from the application model.

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

class QTabWidget;

namespace orvan {

class HeaderBar;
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
  void save_design();
  // Opening may switch the language: the captions follow the opened design.
  void open_design();

 signals:
  // The window was closed: the program ends with it.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_notebook();

  ScrewConveyorApp& app_;
  std::unique_ptr<QtPrompts> prompts_;
  std::unique_ptr<ViewContext> ctx_;
  HeaderBar* header_ = nullptr;
  QTabWidget* notebook_ = nullptr;
  OrvanStatusBar* status_bar_ = nullptr;
  Step1Page* step1_ = nullptr;
  std::array<bool, 5> built_{true, false, false, false, false};
  bool syncing_tabs_ = false;
};

}  // namespace orvan
