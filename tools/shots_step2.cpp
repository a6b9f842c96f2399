// Screenshots of the Step 2 tab.

#include "shots.h"

namespace orvan {

bool shoot_step2(MainWindow&, ScrewConveyorApp&, const QDir&) { return true; }

}  // namespace orvan
