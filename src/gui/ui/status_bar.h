#pragma once

// The foot of the main window: the status message on the left, the maker's logo and
// the disclaimer on the right. Fixed height, so a small window never squeezes it.

#include <QFrame>
#include <QString>

class QLabel;

namespace orvan {

class OrvanStatusBar : public QFrame {
  Q_OBJECT

 public:
  explicit OrvanStatusBar(QWidget* parent = nullptr, const QString& text = QStringLiteral("Ready."),
                          const QString& colour = QStringLiteral("#D3D3D3"), int height = 46);

  // Without a colour the previous colour stays.
  void set_status(const QString& text, const QString& colour = QString());

  QLabel* status_label() const { return status_; }
  QLabel* logo_label() const { return logo_; }

 private:
  QLabel* status_;
  QLabel* logo_;
};

}  // namespace orvan
