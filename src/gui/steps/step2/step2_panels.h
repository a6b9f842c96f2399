#pragma once

// Builders of the three Step 2 panels; each fills the inner frame of a scrolling panel.

class QLabel;
class QWidget;

namespace orvan {

class TextField;
class ViewContext;

void build_duty_panel(ViewContext& ctx, QWidget* inner);
void build_configuration_panel(ViewContext& ctx, QWidget* inner);
void build_results_panel(ViewContext& ctx, QWidget* inner);

// A sunken dark box of wrapped text in the field's colour (notes, summary).
QLabel* step2_text_box(ViewContext& ctx, QWidget* parent, const TextField& field, const char* name);

}  // namespace orvan
