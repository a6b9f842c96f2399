#pragma once

// Screenshot helpers shared by the screenshot program and its per-step parts.

#include <QDir>
#include <QString>

class QWidget;

namespace orvan {

class MainWindow;
class ScrewConveyorApp;

// Shows `widget`, lets it paint and writes `out/name.png`; false when it could not.
bool save_shot(QWidget* widget, const QDir& out, const QString& name);

// Each step's pictures: the main window is shown, English, metric and on Step 1 with a
// completed material when these are called; each leaves it so again (English, metric).
bool shoot_step2(MainWindow& window, ScrewConveyorApp& app, const QDir& out);
bool shoot_step3(MainWindow& window, ScrewConveyorApp& app, const QDir& out);
bool shoot_step4(MainWindow& window, ScrewConveyorApp& app, const QDir& out);
bool shoot_step5(MainWindow& window, ScrewConveyorApp& app, const QDir& out);
// A whole walk to Step 4, the engineer's own bolts, a Step 1 change and the walk again: the
// line naming what Step 4 put back, in both languages.
bool shoot_reset_notice(MainWindow& window, ScrewConveyorApp& app, const QDir& out);

}  // namespace orvan
