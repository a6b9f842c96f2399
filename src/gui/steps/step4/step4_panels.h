#pragma once

// Builders of the three Step 4 panels; each fills the inner frame of a scrolling panel.

class QWidget;

namespace orvan {

class ViewContext;

void build_torque_inputs_panel(ViewContext& ctx, QWidget* inner);
void build_torque_components_panel(ViewContext& ctx, QWidget* inner);
void build_torque_results_panel(ViewContext& ctx, QWidget* inner);

}  // namespace orvan
