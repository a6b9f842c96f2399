/*
 * Keeps recent designs and last folders in an INI file, opening a QSettings object in each call
 * that needs one, so a changed ORVAN_SETTINGS_FILE counts from the next call. The recent list is
 * read, edited and written back whole, while each kind of file has its own folder key.
 */
#include "gui/ui/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace orvan {

namespace {
const QString RECENT_KEY = QStringLiteral("recent_designs");

QString folder_key(const QString& kind) {
  // ".json" and "json" both give "folders/json"; an empty kind or a lone dot gives
  // "folders/other".
  QString name = kind;
  if (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  return QStringLiteral("folders/") + (name.isEmpty() ? QStringLiteral("other") : name);
}
}  // namespace

QString UserSettings::file_path() {
  const QString chosen = qEnvironmentVariable("ORVAN_SETTINGS_FILE");
  if (!chosen.isEmpty()) return chosen;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/orvan/orvan.ini");
}

QStringList UserSettings::recent_designs() {
  QSettings settings(file_path(), QSettings::IniFormat);
  QStringList list = settings.value(RECENT_KEY).toStringList();
  // Empty entries go before the list is cut to length, so they cannot push out a real path.
  list.removeAll(QString());
  while (list.size() > RECENT_LIMIT) list.removeLast();
  return list;
}

void UserSettings::add_recent_design(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList list = recent_designs();
  // Removing before prepending moves a known design to the front; a new one added to eight makes
  // nine, and the oldest drops off.
  list.removeAll(absolute);
  list.prepend(absolute);
  while (list.size() > RECENT_LIMIT) list.removeLast();
  QSettings settings(file_path(), QSettings::IniFormat);
  settings.setValue(RECENT_KEY, list);
}

QString UserSettings::last_folder(const QString& kind) {
  QSettings settings(file_path(), QSettings::IniFormat);
  const QString folder = settings.value(folder_key(kind)).toString();
  // A folder deleted since is no place to start in.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::currentPath();
}

void UserSettings::set_last_folder(const QString& kind, const QString& folder) {
  QSettings settings(file_path(), QSettings::IniFormat);
  settings.setValue(folder_key(kind), folder);
}

}  // namespace orvan
