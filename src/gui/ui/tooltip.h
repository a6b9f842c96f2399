#pragma once

// Delayed hover help: opens 450 ms after the pointer enters its widget, 24 px right of
// the widget's left edge and 8 px below its bottom edge; closes on leave or a click.

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace orvan {

class ToolTip : public QObject {
  Q_OBJECT

 public:
  static constexpr int DEFAULT_DELAY_MS = 450;
  static constexpr int DEFAULT_WRAP = 420;

  // Becomes a child of `widget` and lives as long as it.
  ToolTip(QWidget* widget, QString text, int delay_ms = DEFAULT_DELAY_MS,
          int wraplength = DEFAULT_WRAP);
  ~ToolTip() override;

  // The tooltip attached to `widget`, if any.
  static ToolTip* of(const QWidget* widget);

  const QString& text() const { return text_; }
  // Read when the tip next opens; an open tip keeps its text until it closes.
  void set_text(QString text) { text_ = std::move(text); }

  void schedule();
  void cancel();
  void show();
  void hide();

  bool is_pending() const { return timer_.isActive(); }
  bool is_shown() const { return !tip_.isNull(); }
  QLabel* tip_window() const { return tip_.data(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  QString text_;
  int wraplength_;
  QTimer timer_;
  QPointer<QLabel> tip_;
};

}  // namespace orvan
