// Right Step 2 panel, "Sizing results and validation": the candidate table, the figures
// of the selected diameter, the notes, the eighteen validation rows and the summary.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step2/candidate_table.h"
#include "gui/steps/step2/step2_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/form_grid.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// Narrower than the other columns' 250 px so that caption and status fit side by side in
// the smallest window, "● Recomendado" included.
constexpr int VALIDATION_CAPTION_WRAP = 200;

}  // namespace

void build_results_panel(ViewContext& ctx, QWidget* inner) {
  ScrewConveyorApp& app = ctx.app();
  Step2Screen& s = app.step2.view_fields();
  FormGrid grid(ctx, inner);

  grid.add_heading("candidate_designs", 6, 4, QStringLiteral("candidate_designs_heading"));
  grid.add_spanning(new CandidateTable(ctx, inner), QMargins(7, 3, 7, 6));

  const std::pair<const char*, const TextField*> results[] = {
      {"calculated_rpm", &s.calculated_rpm},
      {"horizontal_reference_rpm", &s.horizontal_reference_rpm},
      {"inclination_rpm_increase", &s.inclination_rpm_increase},
      {"max_rpm", &s.max_rpm},
      {"capacity_margin", &s.capacity_margin},
      {"speed_margin", &s.speed_margin},
      {"lump_allowance", &s.lump_allowance},
      {"lump_status", &s.lump_status}};
  for (const auto& [key, field] : results)
    grid.add_readonly_row(key, *field, QString::fromLatin1(key) + QStringLiteral("_entry"));
  grid.add_spanning(step2_text_box(ctx, inner, s.notes, "result_notes_label"),
                    QMargins(7, 8, 7, 8));

  grid.add_heading("step2_validation", 12, 4, QStringLiteral("step2_validation_heading"));
  grid.add_validation_rows(s.validation_rows, VALIDATION_CAPTION_WRAP);

  grid.add_heading("step2_summary", 12, 4, QStringLiteral("step2_summary_heading"));
  grid.add_spanning(step2_text_box(ctx, inner, s.summary, "step2_summary_label"),
                    QMargins(7, 3, 7, 8));
  grid.finish();
}

}  // namespace orvan
