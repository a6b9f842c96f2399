#pragma once

#include <QObject>

namespace orvan {

// One process-wide signal so every open window re-captions itself after the
// language changes, without the main window knowing which windows exist.
class LanguageHub : public QObject {
  Q_OBJECT

 public:
  static LanguageHub& instance();

 signals:
  void languageChanged();

 private:
  LanguageHub() = default;
};

}  // namespace orvan
