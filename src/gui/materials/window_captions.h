#pragma once

// Captions of a secondary window that follow the language: each registered button or
// label shows its catalogue text, and shows it again after every language switch.

#include <QAbstractButton>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

namespace orvan {

class ScrewConveyorApp;

class WindowCaptions : public QObject {
  Q_OBJECT

 public:
  // Lives as a child of `window`; listens to the language hub for as long as it lives.
  WindowCaptions(QWidget* window, ScrewConveyorApp& app);

  QLabel* add(QLabel* label, std::string key);
  QAbstractButton* add(QAbstractButton* button, std::string key);

  void recaption();

 private:
  struct Entry {
    QPointer<QLabel> label;
    QPointer<QAbstractButton> button;
    std::string key;
  };

  void show(const Entry& entry) const;

  ScrewConveyorApp& app_;
  std::vector<Entry> entries_;
};

}  // namespace orvan
