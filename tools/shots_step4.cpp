// Screenshots of the Step 4 tab.

#include "shots.h"

namespace orvan {

bool shoot_step4(MainWindow&, ScrewConveyorApp&, const QDir&) { return true; }

}  // namespace orvan
