/*
 * Creates the hub on first use and hands out that one.
 */
#include "gui/ui/language_hub.h"

namespace orvan {

LanguageHub& LanguageHub::instance() {
  // Initialised once even if threads race; callers must not delete it.
  static LanguageHub hub;
  return hub;
}

}  // namespace orvan
