#pragma once

// The little the desktop program keeps between runs: the recent designs and the folder
// last used for each kind of file. Kept in one INI file; ORVAN_SETTINGS_FILE names
// another (tests point it into their own temporary folder).

#include <QString>
#include <QStringList>

namespace orvan {

class UserSettings {
 public:
  static constexpr int RECENT_LIMIT = 8;

  // Newest first, at most RECENT_LIMIT.
  static QStringList recent_designs();
  // `path` first, without duplicates.
  static void add_recent_design(const QString& path);
  // The folder a file dialog for `kind` (".json", ".txt", ".pdf") starts in: the one last
  // used for that kind, else the working folder.
  static QString last_folder(const QString& kind);
  static void set_last_folder(const QString& kind, const QString& folder);

  static QString file_path();
};

}  // namespace orvan
