#include <QApplication>
#include <QMainWindow>

#include "core/app/base/app_constants.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8(orvan::APP_TITLE));
  window.resize(1540, 930);
  window.show();
  return app.exec();
}
