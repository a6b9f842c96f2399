// Screenshots of the Step 3 tab.

#include "shots.h"

namespace orvan {

bool shoot_step3(MainWindow&, ScrewConveyorApp&, const QDir&) { return true; }

}  // namespace orvan
