#include "gui/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/base/app_constants.h"
#include "core/design/design_file.h"
#include "core/state/palette.h"
#include "gui/about/about_window.h"
#include "gui/project/project_dialog.h"
#include "gui/steps/step1/step1_page.h"
#include "gui/steps/step2/step2_page.h"
#include "gui/steps/step3/step3_page.h"
#include "gui/steps/step4/step4_page.h"
#include "gui/steps/step5/step5_page.h"
#include "gui/ui/header_bar.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/logo.h"
#include "gui/ui/qt_prompts.h"
#include "gui/ui/status_bar.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"
#include "pdf/pdf_report_writer.h"

namespace orvan {

namespace {
QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainWindow::MainWindow(ScrewConveyorApp& app, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      prompts_(std::make_unique<QtPrompts>(this)),
      ctx_(std::make_unique<ViewContext>(app, this)) {
  if (qApp) apply_orvan_theme(*qApp);
  setObjectName(QStringLiteral("main_window"));
  setWindowTitle(QString::fromLatin1(APP_TITLE));
  const QIcon icon = load_orvan_app_icon();
  if (!icon.isNull()) {
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);  // every later window carries it too
  }
  resize(START_WIDTH, START_HEIGHT);
  setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
  app_.set_prompts(prompts_.get());

  auto* main = new QWidget(this);
  main->setObjectName(QStringLiteral("main"));
  fill_background(main, colour(BACKGROUND_COLOR));
  setCentralWidget(main);
  auto* column = new QVBoxLayout(main);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(0);

  HeaderBar::Actions actions;
  actions.set_language = [this](const std::string& code) { set_language(code); };
  actions.show_about = [this] { show_about(); };
  actions.export_report = [this] { export_report(); };
  actions.open_design = [this] { open_design(); };
  actions.save_design = [this] { save_design(); };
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
    status_bar_->set_status(
        q(app_.status.text()),
        q(app_.status.colour().empty() ? std::string(LIGHT_GREY) : app_.status.colour()));
  });

  build_notebook();
  ctx_->refresh(/*force=*/true);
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
  setWindowTitle(QString::fromLatin1(APP_TITLE));
  emit LanguageHub::instance().languageChanged();
}

void MainWindow::export_report() {
  ctx_->run([this] { app_.export_report(); });
}

void MainWindow::save_design() {
  ctx_->run([this] { orvan::save_design(app_); });
}

void MainWindow::open_design() {
  const std::string language = app_.state().language;
  ctx_->run([this] {
    if (orvan::open_design(app_)) ctx_->captions().apply();
  });
  if (app_.state().language != language) emit LanguageHub::instance().languageChanged();
}

void MainWindow::show_about() { show_about_window(this, app_); }

void MainWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace orvan
