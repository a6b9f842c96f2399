// Screenshots of the Step 5 tab.

#include "shots.h"

namespace orvan {

bool shoot_step5(MainWindow&, ScrewConveyorApp&, const QDir&) { return true; }

}  // namespace orvan
