#pragma once

// Builders of the three Step 3 panels; each fills the inner frame of a scrolling panel.

class QWidget;

namespace orvan {

class ViewContext;

void build_power_inputs_panel(ViewContext& ctx, QWidget* inner);
void build_power_factors_panel(ViewContext& ctx, QWidget* inner);
void build_power_results_panel(ViewContext& ctx, QWidget* inner);

}  // namespace orvan
