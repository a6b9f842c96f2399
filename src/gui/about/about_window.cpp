#include "gui/about/about_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>
#include <QWindow>

#include "core/app/screw_conveyor_app.h"
#include "gui/about/about_document.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/theme.h"
#include "gui/ui/window_placement.h"

namespace orvan {

namespace {

// The open window; cleared by Qt when it is destroyed.
QPointer<AboutWindow> open_about_window;

struct TagStyle {
  int point_size;
  bool bold;
  bool italic;
  const char* colour;
  int above;
  int below;
  int first_line_indent;  // left margin of the first line
  int wrap_indent;        // left margin of the wrapped lines
};

// Unless a tag says otherwise, every paragraph has 2 px above and 4 px below.
TagStyle style_of(AboutTag tag) {
  switch (tag) {
    case AboutTag::title:
      return {17, true, false, TEXT_COLOR, 2, 8, 0, 0};
    case AboutTag::subtitle:
      return {11, true, false, "#D7D7D7", 2, 10, 0, 0};
    case AboutTag::h1:
      return {13, true, false, TEXT_COLOR, 10, 5, 0, 0};
    case AboutTag::h2:
      return {11, true, false, "#E5E5E5", 7, 3, 0, 0};
    case AboutTag::bullet:
      return {10, false, false, TEXT_COLOR, 2, 4, 18, 36};
    case AboutTag::note:
      return {10, false, true, "#D7D7D7", 5, 7, 14, 14};
    case AboutTag::body:
      break;
  }
  return {10, false, false, TEXT_COLOR, 2, 4, 0, 0};
}

}  // namespace

AboutWindow::AboutWindow(QWidget* main_window, ScrewConveyorApp& app)
    : QWidget(main_window, Qt::Dialog | Qt::WindowCloseButtonHint), captions_(app) {
  setObjectName(QStringLiteral("about_window"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Title and document stay in the language of this moment until the window is reopened.
  setWindowTitle(QString::fromStdString(app.tr("about") + " — " + app.tr("title")));
  resize(1000, 780);
  setMinimumSize(760, 560);
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this,
          [this] { captions_.apply(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(6);

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("about_text"));
  text_->setReadOnly(true);
  // Read-only without a caret; the text can still be selected with the mouse and copied.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setWordWrapMode(QTextOption::WordWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  layout->addWidget(text_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(captions_.button(
      this, "close", [this] { close(); }, 12, QStringLiteral("about_close")));
  layout->addLayout(buttons);

  fill(app.state().language);
  // Escape closes it like its Close button, also from inside the text, which would
  // otherwise take the key for itself.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  text_->installEventFilter(this);
  // Stays above the main window and is minimised and restored with it: the window
  // manager learns that it belongs to the main window.
  winId();
  if (QWindow* handle = windowHandle(); handle && main_window)
    handle->setTransientParent(main_window->window()->windowHandle());
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void AboutWindow::fill(const std::string& language) {
  QTextDocument* doc = text_->document();
  doc->clear();
  doc->setDocumentMargin(0);
  QTextFrameFormat root = doc->rootFrame()->frameFormat();
  root.setLeftMargin(18);
  root.setRightMargin(18);
  root.setTopMargin(16);
  root.setBottomMargin(16);
  doc->rootFrame()->setFrameFormat(root);

  QTextCursor cursor(doc);
  bool first = true;
  for (const AboutParagraph& p : about_document(language)) {
    const TagStyle s = style_of(p.tag);
    QTextBlockFormat block;
    block.setTopMargin(s.above);
    block.setBottomMargin(s.below);
    // A hanging indent: wrapped lines at wrap_indent, the first line at first_line_indent.
    block.setLeftMargin(s.wrap_indent);
    block.setTextIndent(s.first_line_indent - s.wrap_indent);
    QTextCharFormat chars;
    chars.setFont(orvan_font(s.point_size, s.bold, s.italic));
    chars.setForeground(colour(s.colour));
    if (first) {
      cursor.setBlockFormat(block);
      cursor.setBlockCharFormat(chars);
      first = false;
    } else {
      cursor.insertBlock(block, chars);
    }
    cursor.insertText(QString::fromStdString(p.text), chars);
  }
  text_->moveCursor(QTextCursor::Start);
  text_->verticalScrollBar()->setValue(0);
}

void show_about_window(QWidget* main_window, ScrewConveyorApp& app) {
  if (open_about_window) {
    AboutWindow* w = open_about_window;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    w->text_area()->setFocus();
    return;
  }
  open_about_window = new AboutWindow(main_window, app);
  centre_over(open_about_window, main_window);
  open_about_window->show();
  open_about_window->text_area()->setFocus();
}

}  // namespace orvan
