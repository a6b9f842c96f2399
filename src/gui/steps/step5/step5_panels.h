#pragma once

// Builders of the three Step 5 panels; each fills the inner frame of a scrolling panel.

#include <QString>

class QLabel;
class QWidget;

namespace orvan {

class TextField;
class ViewContext;

// A read-only value that wraps instead of being cut off (sentences such as the deflection
// assessment or the wear recommendation), drawn like the one-line fields.
QLabel* wrapping_value(ViewContext& ctx, QWidget* parent, const TextField& field,
                       const QString& name);

void build_component_panel(ViewContext& ctx, QWidget* inner);
void build_checks_panel(ViewContext& ctx, QWidget* inner);
void build_construction_panel(ViewContext& ctx, QWidget* inner);

}  // namespace orvan
