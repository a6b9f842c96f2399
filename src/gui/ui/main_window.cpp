#include "gui/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/base/app_constants.h"
#include "core/design/design_file.h"
#include "core/design/design_history.h"
#include "core/explorer/sweep/design_explorer.h"
#include "gui/about/about_window.h"
#include "gui/project/project_dialog.h"
#include "gui/steps/step1/step1_page.h"
#include "gui/steps/step2/step2_page.h"
#include "gui/steps/step3/step3_page.h"
#include "gui/steps/step4/step4_page.h"
#include "gui/steps/step5/step5_page.h"
#include "gui/ui/accessible_names.h"
#include "gui/ui/header_bar.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/logo.h"
#include "gui/ui/qt_prompts.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/status_bar.h"
#include "gui/ui/theme.h"
#include "gui/ui/tooltip.h"
#include "gui/ui/user_settings.h"
#include "gui/ui/view_context.h"
#include "pdf/pdf_report_writer.h"

namespace orvan {

MainWindow::MainWindow(ScrewConveyorApp& app, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      prompts_(std::make_unique<QtPrompts>(this)),
      ctx_(std::make_unique<ViewContext>(app, this)),
      history_(std::make_unique<DesignHistory>(app)) {
  if (qApp) apply_orvan_theme(*qApp);
  // The design's alternatives, for the explorer window and the report alike: a design
  // opened with "Include alternatives" set reports them without the window ever opening.
  use_explorer_alternatives(app_);
  setObjectName(QStringLiteral("main_window"));
  const QIcon icon = load_orvan_app_icon();
  if (!icon.isNull()) {
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);  // every later window carries it too
  }
  resize(START_WIDTH, START_HEIGHT);
  setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  fit_to_screen();
  app_.set_prompts(prompts_.get());

  // On a screen too small for the window's contents (a scale factor of 1.5 or 2) the
  // whole window scrolls, so that every control stays reachable.
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("main_scroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidgetResizable(true);
  fill_background(scroller, colour(BACKGROUND_COLOR));
  setCentralWidget(scroller);
  auto* main = new QWidget(scroller);
  main->setObjectName(QStringLiteral("main"));
  fill_background(main, colour(BACKGROUND_COLOR));
  scroller->setWidget(main);
  auto* column = new QVBoxLayout(main);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(0);

  HeaderBar::Actions actions;
  actions.set_language = [this](const std::string& code) { set_language(code); };
  actions.show_about = [this] { show_about(); };
  actions.export_report = [this] { export_report(); };
  actions.open_design = [this] { open_design(); };
  actions.save_design = [this] { save_design(/*ask=*/true); };
  actions.fill_recent = [this](QMenu* menu) { fill_recent_menu(menu); };
  actions.edit_project = [this] { ctx_->run([this] { edit_project_info(this, app_); }); };
  actions.export_pdf = [this] { ctx_->run([this] { app_.export_pdf(pdf::PdfReportWriter()); }); };
  header_ = new HeaderBar(*ctx_, actions, main);
  column->addWidget(header_);
  column->addSpacing(6);

  notebook_ = new QTabWidget(main);
  notebook_->setObjectName(QStringLiteral("workflow_notebook"));
  notebook_->tabBar()->setObjectName(QStringLiteral("tab_bar"));
  notebook_->setDocumentMode(true);
  column->addWidget(notebook_, 1);

  // Fixed height: when the window gets small the notebook gives up the space.
  status_bar_ = new OrvanStatusBar(main, ctx_->tr("ready"), QString::fromLatin1(LIGHT_GREY));
  column->addSpacing(4);
  column->addWidget(status_bar_);
  column->addSpacing(2);
  ctx_->binders().bind(app_.status, status_bar_, [this] {
    status_bar_->set_status(q(app_.status.text()),
                            QString::fromLatin1(tone_colour(app_.status.tone())));
  });

  build_notebook();
  build_actions();
  // Every committed change, from any screen, is recorded once its event has run.
  ctx_->set_after_action([this] {
    history_->record();
    show_history_state();
  });
  ctx_->set_settle_changes([this] { return settle_unsaved_changes(app_, *history_); });
  apply_texts();
  show_history_state();
  ctx_->refresh(/*force=*/true);
}

QAction* MainWindow::add_action(const char* name, const QList<QKeySequence>& keys,
                                std::function<void()> run) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  return action;
}

QAction* MainWindow::action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::build_actions() {
  using K = QKeySequence;
  add_action("open_action", K::keyBindings(K::Open), [this] { open_design(); });
  add_action("save_action", K::keyBindings(K::Save), [this] { save_design(/*ask=*/false); });
  // Some desktops bind no key to Save As or Quit; Ctrl+Shift+S and Ctrl+Q are the common
  // ones.
  QList<K> save_as_keys = K::keyBindings(K::SaveAs);
  if (save_as_keys.isEmpty()) save_as_keys << K(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  add_action("save_as_action", save_as_keys, [this] { save_design(/*ask=*/true); });
  add_action("export_pdf_action", K::keyBindings(K::Print),
             [this] { ctx_->run([this] { app_.export_pdf(pdf::PdfReportWriter()); }); });
  // No standard key exists for exporting; R for report (Ctrl+E moves to the line's end in
  // text fields).
  add_action("export_report_action", {K(Qt::CTRL | Qt::Key_R)}, [this] { export_report(); });
  QList<K> quit_keys = K::keyBindings(K::Quit);
  if (quit_keys.isEmpty()) quit_keys << K(Qt::CTRL | Qt::Key_Q);
  add_action("quit_action", quit_keys, [this] { close(); });
  add_action("about_action", K::keyBindings(K::HelpContents), [this] { show_about(); });
  QList<K> redo_keys = K::keyBindings(K::Redo);
  for (const K& key : {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)})
    if (!redo_keys.contains(key)) redo_keys << key;
  QAction* undo_action = add_action("undo_action", K::keyBindings(K::Undo), [this] { undo(); });
  QAction* redo_action = add_action("redo_action", redo_keys, [this] { redo(); });
  add_action("next_step_action", {K(Qt::CTRL | Qt::Key_PageDown)}, [this] { step_tab(+1); });
  add_action("previous_step_action", {K(Qt::CTRL | Qt::Key_PageUp)}, [this] { step_tab(-1); });
  // Undo and redo also from the context menu of the header and of the step tabs.
  for (QWidget* widget :
       {static_cast<QWidget*>(header_), static_cast<QWidget*>(notebook_->tabBar())}) {
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    widget->addAction(undo_action);
    widget->addAction(redo_action);
  }

  // The buttons tell their keys in their hover help.
  const auto keys_of = [](const char* action_name, const MainWindow* window) {
    return window->action(action_name)->shortcut().toString(K::NativeText);
  };
  const std::pair<const char*, QString> tips[] = {
      {"open_design_button", keys_of("open_action", this)},
      {"save_design_button",
       keys_of("save_action", this) + QStringLiteral(", ") + keys_of("save_as_action", this)},
      {"about_button", keys_of("about_action", this)},
      {"export_button", keys_of("export_report_action", this)},
      {"export_pdf_button", keys_of("export_pdf_action", this)},
  };
  new ToolTip(header_->recent_button(), QString());
  for (const auto& [button, keys] : tips) {
    auto* widget = header_->findChild<QPushButton*>(QString::fromLatin1(button));
    if (!widget) continue;
    shortcut_tips_.push_back({new ToolTip(widget, QString()), keys});
  }
}

void MainWindow::apply_texts() {
  notebook_->setAccessibleName(ctx_->tr("workflow_steps"));
  notebook_->tabBar()->setAccessibleName(ctx_->tr("workflow_steps"));
  if (QToolButton* recent = header_->recent_button()) {
    recent->setAccessibleName(ctx_->tr("recent_designs"));
    if (ToolTip* tip = ToolTip::of(recent)) tip->set_text(ctx_->tr("recent_designs"));
  }
  action("undo_action")->setText(ctx_->tr("undo"));
  action("redo_action")->setText(ctx_->tr("redo"));
  action("next_step_action")->setText(ctx_->tr("next_step"));
  action("previous_step_action")->setText(ctx_->tr("previous_step"));
  for (const ShortcutTip& tip : shortcut_tips_) {
    if (tip.tip)
      tip.tip->set_text(
          QString::fromStdString(app_.tr("shortcut_tip", "name", tip.keys.toStdString())));
  }
  name_for_screen_readers(this);
  show_history_state();
}

void MainWindow::show_history_state() {
  const std::optional<std::filesystem::path>& file = history_->file();
  const QString name =
      file ? QString::fromStdString(file->filename().string()) : ctx_->tr("untitled");
  // Qt puts its modified mark where "[*]" stands.
  setWindowTitle(name + QStringLiteral("[*] — ") + QString::fromLatin1(APP_TITLE));
  setWindowModified(history_->modified());
  if (QAction* undo_action = action("undo_action")) undo_action->setEnabled(history_->can_undo());
  if (QAction* redo_action = action("redo_action")) redo_action->setEnabled(history_->can_redo());
}

MainWindow::~MainWindow() {
  // The model may outlive the window (tests); it must not call into dead dialogs.
  app_.set_prompts(nullptr);
}

void MainWindow::build_notebook() {
  for (int i = 0; i < 5; ++i) {
    // Each tab holds a frame that its screen is built into once the frame has its place:
    // a finished screen moved into the notebook would have its whole widget tree
    // re-parented and re-styled. Steps 2 to 5 are locked at start, so their screens are
    // built the first time their tab is shown, which keeps start-up short.
    auto* page = new QWidget(notebook_);
    page->setObjectName(QStringLiteral("step%1_holder").arg(i + 1));
    auto* frame = new QVBoxLayout(page);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    fill_background(page, colour(BACKGROUND_COLOR));
    notebook_->addTab(page, QString());
    if (i == 0) {
      step1_ = new Step1Page(*ctx_, page);
      frame->addWidget(step1_);
    }
    const auto index = static_cast<std::size_t>(i);
    ctx_->binders().bind(app_.step_tabs[index], notebook_, [this, i, index] {
      const TabField& tab = app_.step_tabs[index];
      syncing_tabs_ = true;
      notebook_->setTabText(i, q(tab.caption()));
      notebook_->setTabEnabled(i, tab.enabled());
      syncing_tabs_ = false;
    });
  }
  ctx_->binders().bind_counter(app_.selected_tab_revision(), notebook_, [this] {
    syncing_tabs_ = true;
    if (notebook_->currentIndex() != app_.selected_tab())
      notebook_->setCurrentIndex(app_.selected_tab());
    syncing_tabs_ = false;
  });
  connect(notebook_, &QTabWidget::currentChanged, this, [this](int index) {
    ensure_page(index);
    if (syncing_tabs_ || index == app_.selected_tab()) return;
    ctx_->run([this, index] { app_.select_tab(index); });
    if (notebook_->currentIndex() != app_.selected_tab()) {
      // The model refused (a locked step): show the tab it kept.
      syncing_tabs_ = true;
      notebook_->setCurrentIndex(app_.selected_tab());
      syncing_tabs_ = false;
    }
  });
}

QWidget* MainWindow::ensure_page(int index) {
  if (index < 1 || index > 4) return index == 0 ? step1_ : nullptr;
  QWidget* holder = notebook_->widget(index);
  if (built_[static_cast<std::size_t>(index)]) return holder;
  built_[static_cast<std::size_t>(index)] = true;
  QWidget* page = nullptr;
  switch (index) {
    case 1:
      page = new Step2Page(*ctx_, holder);
      break;
    case 2:
      page = new Step3Page(*ctx_, holder);
      break;
    case 3:
      page = new Step4Page(*ctx_, holder);
      break;
    default:
      page = new Step5Page(*ctx_, holder);
      break;
  }
  fill_background(page, colour(BACKGROUND_COLOR));
  holder->layout()->addWidget(page);
  page->show();  // a layout would only show it at the next event-loop pass
  // The new widgets draw the model's present state (binders draw once when created),
  // and are laid out at once, so that the page is usable as soon as it is shown.
  ctx_->refresh();
  holder->layout()->activate();
  for (int pass = 0; pass < 4; ++pass)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  name_for_screen_readers(page);
  return page;
}

void MainWindow::build_all_pages() {
  for (int i = 1; i < 5; ++i) ensure_page(i);
}

void MainWindow::start() {
  show();
  QTimer::singleShot(MAXIMISE_DELAY_MS, this,
                     [this] { setWindowState(windowState() | Qt::WindowMaximized); });
}

void MainWindow::set_language(const std::string& code) {
  ctx_->run([this, &code] {
    app_.set_language(code);
    ctx_->captions().apply();
  });
  apply_texts();
  emit LanguageHub::instance().languageChanged();
}

void MainWindow::export_report() {
  ctx_->run([this] { app_.export_report(); });
}

void MainWindow::save_design(bool ask) {
  bool saved = false;
  ctx_->run([this, ask, &saved] { saved = orvan::save_design(app_, *history_, ask); });
  if (saved && history_->file())
    UserSettings::add_recent_design(QString::fromStdString(history_->file()->string()));
  show_history_state();
}

void MainWindow::open_design() {
  const std::string language = app_.state().language;
  bool done = false;
  ctx_->run([this, &done] { done = orvan::open_design(app_, *history_); });
  opened(done, language);
}

void MainWindow::open_design_file(const QString& path) {
  const std::string language = app_.state().language;
  bool done = false;
  ctx_->run([this, &done, &path] {
    done = orvan::open_design_file(app_, *history_, std::filesystem::path(path.toStdString()));
  });
  opened(done, language);
}

void MainWindow::opened(bool done, const std::string& language_before) {
  if (!done) return;
  if (history_->file())
    UserSettings::add_recent_design(QString::fromStdString(history_->file()->string()));
  if (app_.state().language != language_before) {
    ctx_->captions().apply();
    apply_texts();
    emit LanguageHub::instance().languageChanged();
  }
  show_history_state();
}

void MainWindow::fill_recent_menu(QMenu* menu) {
  menu->clear();
  const QStringList recent = UserSettings::recent_designs();
  if (recent.isEmpty()) {
    menu->addAction(ctx_->tr("no_recent_designs"))->setEnabled(false);
    return;
  }
  int number = 0;
  for (const QString& path : recent) {
    // "&1 name — folder": the number is the menu's own key.
    const QFileInfo info(path);
    QAction* entry = menu->addAction(
        QStringLiteral("&%1 %2 — %3").arg(++number).arg(info.fileName(), info.absolutePath()));
    entry->setData(path);
    connect(entry, &QAction::triggered, this, [this, path] { open_design_file(path); });
  }
}

void MainWindow::undo() {
  bool done = false;
  ctx_->run([this, &done] { done = history_->undo(); });
  // The fields came back with their counters of then: everything is redrawn.
  if (done) ctx_->refresh(/*force=*/true);
  show_history_state();
}

void MainWindow::redo() {
  bool done = false;
  ctx_->run([this, &done] { done = history_->redo(); });
  if (done) ctx_->refresh(/*force=*/true);
  show_history_state();
}

void MainWindow::step_tab(int direction) {
  const int count = static_cast<int>(app_.step_tabs.size());
  for (int i = 1; i < count; ++i) {
    const int index = ((app_.selected_tab() + direction * i) % count + count) % count;
    if (!app_.reached(index + 1)) continue;
    ctx_->run([this, index] { app_.select_tab(index); });
    return;
  }
}

QSize MainWindow::minimum_for(const QSize& available) {
  return {std::min(MIN_WIDTH, available.width()), std::min(MIN_HEIGHT, available.height())};
}

void MainWindow::fit_to_screen() {
  const QScreen* on = screen();
  if (!on) return;
  const QSize available = on->availableGeometry().size();
  setMinimumSize(minimum_for(available));
  if (width() > available.width() || height() > available.height())
    resize(std::min(width(), available.width()), std::min(height(), available.height()));
}

void MainWindow::showEvent(QShowEvent* event) {
  fit_to_screen();
  QMainWindow::showEvent(event);
}

void MainWindow::show_about() { show_about_window(this, app_); }

void MainWindow::closeEvent(QCloseEvent* event) {
  // A modified design is saved or discarded first; Cancel keeps the window open.
  bool go_on = true;
  ctx_->run([this, &go_on] { go_on = settle_unsaved_changes(app_, *history_); });
  if (!go_on) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace orvan
