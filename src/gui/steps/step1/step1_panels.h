#pragma once

// Builders of the three Step 1 panels; each fills the inner frame of a scrolling panel.

class QWidget;

namespace orvan {

class ViewContext;

void build_material_panel(ViewContext& ctx, QWidget* inner);
void build_characteristics_panel(ViewContext& ctx, QWidget* inner);
void build_recommendations_panel(ViewContext& ctx, QWidget* inner);

}  // namespace orvan
