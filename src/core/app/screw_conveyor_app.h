#pragma once

// The application: start-up, the material tables, gating and locks of the five steps,
// the unit and language switches across all steps, the status bar and the prompts. Each
// step's fields, handlers and calculations live in its own screen model (Step1Model ...
// Step5Model), which reaches the application only through StepHost.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/paths.h"
#include "core/explorer/explorer_row.h"
#include "core/materials/material_database.h"
#include "core/report/report_document.h"
#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/prompts.h"
#include "core/state/reset_notice.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step3/model/step3_model.h"
#include "core/steps/step4/model/step4_model.h"
#include "core/steps/step5/model/step5_model.h"

namespace orvan {

class ReportRenderer;

// The process's working folder, empty when it cannot be told.
std::filesystem::path working_directory();

// Where the program looks for things. The defaults are the running program's own
// folders; tests build one around temporary folders.
struct StartupOptions {
  Environment environment = Environment::from_process();
  std::optional<std::filesystem::path> resource_dir;  // packaged distribution's folder
  std::filesystem::path program_dir = program_directory();
  std::filesystem::path working_dir = working_directory();
  // Defaults to the real per-user folder of `environment` when empty.
  std::optional<std::filesystem::path> user_data_dir;
};

struct HeaderFields {
  ComboField unit_combo;  // entries: metric, imperial texts
};

// The design explorer's alternatives of the design as it stands, for the report.
using AlternativesSource = std::function<std::vector<ExplorerRow>()>;

// One row of the material table window.
struct MaterialTableRow {
  std::string display_name;  // identifies the row
  std::array<std::string, 9> cells;
};

// Everything opening a design can change in the program: the state record, every field
// model and the last Step 2 run. Field revisions come back with the fields, so a session
// is for a program without a display (orvan-batch).
struct SavedSession {
  DesignState state;
  int selected_tab = 0;
  HeaderFields header;
  std::array<TabField, 5> step_tabs;
  TextField status;
  Step1Screen step1;
  Step2Screen step2;
  Step2Result step2_result;
  Step3Screen step3;
  Step4Screen step4;
  Step5Screen step5;
};

class ScrewConveyorApp final : private StepHost {
  // Declared first: the step models below hold references into them.
  DesignState state_;
  std::filesystem::path user_data_dir_;
  MaterialDatabase materials_;  // material_records + material_by_name
  std::optional<std::filesystem::path> database_path_;
  bool reference_database_available_ = false;
  std::filesystem::path custom_database_path_;
  std::string no_data_folder_reason_;  // why user_data_dir_ is empty, when it is
  TableReadResult reference_read_;     // how reading the reference table ended
  // Something that is not a file where the reference table was looked for: its path and
  // the catalogue key saying what it is (file_kind_*).
  std::optional<std::pair<std::filesystem::path, std::string>> reference_blocked_;
  int selected_tab_ = 0;
  std::uint64_t selected_tab_revision_ = 0;
  std::uint64_t language_revision_ = 0;
  bool status_bar_ready_ = false;
  std::array<ResetNotice, 5> reset_notices_;  // Steps 2 to 5 use theirs
  Prompts* prompts_;
  SilentPrompts silent_prompts_;
  StartupOptions options_;
  AlternativesSource alternatives_source_;
  // The explorer's rows for the report when the engineer included them, else none.
  std::optional<std::vector<ExplorerRow>> report_alternatives() const;

 public:
  explicit ScrewConveyorApp(StartupOptions options = {}, Prompts* prompts = nullptr);
  ScrewConveyorApp(const ScrewConveyorApp&) = delete;
  ScrewConveyorApp& operator=(const ScrewConveyorApp&) = delete;

  // ---- what the steps may ask (StepHost), also open to the front end ----
  DesignState& state() override { return state_; }
  const DesignState& state() const override { return state_; }
  Prompts& prompts() override { return *prompts_; }
  void set_prompts(Prompts* prompts);
  void set_status(const std::string& text, Tone tone = Tone::neutral) override;
  // "ready", or why the reference table is missing or where it could not be read.
  std::string database_status() const;
  const MaterialDatabase& materials() const override { return materials_; }
  bool reference_database_available() const override { return reference_database_available_; }
  using StepHost::tooltip_text;
  using StepHost::tr;

  // ---- language and units ----
  void set_language(const std::string& code);
  void apply_language();
  // Moves with every change of language: what the front end renders from the catalogue
  // itself (the validation rows' statuses) is redrawn when it moves.
  const std::uint64_t& language_revision() const { return language_revision_; }
  void on_unit_changed();
  // The first half of a unit switch: the shown values captured, the system switched and
  // the numeric fields rewritten, without the re-rendering and recalculation that
  // on_unit_changed goes on with. For a caller that re-renders and recalculates
  // everything next anyway (apply_language). False when the system stays.
  bool switch_unit_system();

  // ---- material data ----
  const MaterialRecord* find_material(std::string_view text) const { return materials_.find(text); }
  const std::optional<std::filesystem::path>& database_path() const { return database_path_; }
  const std::filesystem::path& custom_database_path() const { return custom_database_path_; }
  const std::filesystem::path& user_data_dir() const { return user_data_dir_; }
  // The material table window: rows matching `search`, headings, "Use selected material".
  std::vector<MaterialTableRow> material_table_rows(std::string_view search) const;
  // The same without building the cells: the records whose name holds the search text, in
  // list order. The pointers stay valid while the program runs (saving a material adds
  // a record and never moves one), so a window may keep them.
  std::vector<const MaterialRecord*> material_table_records(std::string_view search) const;
  // One cell of a record's table row (column as in material_table_headings).
  static std::string material_table_cell(const MaterialRecord& record, std::size_t column);
  static std::array<std::string, 9> material_table_headings(std::string_view language);
  bool use_selected_material(const std::string& display_name);  // true when applied
  void save_custom_material();

  // ---- report ----
  void export_report();
  // The whole workflow as the text report, Step 1 read as shown.
  std::string build_report_text() const;
  // The report as data, for the PDF layout (Step 1 as shown, like the text report).
  ReportDocument build_report_document() const;
  // "Export PDF…": the save dialog, then `renderer`'s bytes written atomically.
  void export_pdf(const ReportRenderer& renderer);
  // The project dialog's Apply.
  void set_project_info(const ProjectInfo& project);
  // Where the design explorer's rows come from: the explorer window shows them, the
  // report's "Alternatives considered" lists the best. The desktop program and orvan-batch
  // give theirs the same sweep (use_explorer_alternatives). Without one there are none, and
  // the report has no such section.
  void set_alternatives_source(AlternativesSource source) {
    alternatives_source_ = std::move(source);
  }
  std::vector<ExplorerRow> alternatives() const;
  // Where this program looks for things: another program for the same user (the
  // explorer's) starts with the same.
  const StartupOptions& startup_options() const { return options_; }

  // ---- gating ----
  // Confirms, as Return would, a numeric field whose typed text is not confirmed yet, so
  // that a save, an export, a forward button or a switch never works from an older value
  // than the screen shows. A text that is no number comes back with the usual message.
  void commit_pending_edits();
  void go_to_step2();
  void go_to_step3();
  void go_to_step4();
  void go_to_step5();
  void complete_step5();
  // As the forward button of `step` (1 to 4) once `step` has validated: for opening a
  // design, whose replay has just validated `step` and then writes all of the next step's
  // inputs and recalculates it itself, so the next step is only opened.
  void open_next_step(int step);
  void go_back(int to_index);  // back buttons: select a tab, nothing else
  // The Recalculate buttons of Steps 2, 4 and 5: the step's own recalculation, after which
  // a step whose inputs or results moved is handled as changed.
  void on_recalculate_requested(int step);
  void mark_step1_dirty(bool data_changed = true);
  void mark_step2_dirty(bool recalculate = true);
  void mark_step3_dirty();
  void mark_step4_dirty();
  void mark_step5_dirty();
  // Locks every step after `step` (a step model asks when its own inputs change).
  void lock_steps_after(int step) override { lock_from(step); }
  void review_withdrawn(int step) override;
  // Tab captions with the ✓ of each completed step, in the current language.
  void refresh_tab_captions();
  void select_tab(int index);
  int selected_tab() const { return selected_tab_; }
  // Whether the design has got as far as `step` (1 to 5): its tab is open. Step 1 always is.
  bool reached(int step) const { return step_tabs[static_cast<std::size_t>(step - 1)].enabled(); }
  // A reference: the main window binds to the counter itself and reads it at each refresh.
  const std::uint64_t& selected_tab_revision() const { return selected_tab_revision_; }

  // ---- a session copied out and back (see SavedSession) ----
  SavedSession save_session() const;
  // Puts back a session saved from this very program: the fields' callbacks are its own.
  void restore_session(const SavedSession& session);

  // ---- field models that span the steps ----
  HeaderFields header;
  std::array<TabField, 5> step_tabs;
  TextField status{Tone::neutral};  // the status bar: grey until something is said

  // ---- the five screen models ----
  Step1Model step1{*this};
  Step2Model step2{*this, step1};
  Step3Model step3{*this, step1, step2};
  Step4Model step4{*this, step1, step2, step3};
  Step5Model step5{*this, step1, step2, step3, step4};

 private:
  // What the steps after a step take from it: its inputs and its results, Steps 2 to 5.
  struct StepOutcomes {
    DesignStep2 step2;
    std::vector<CandidateResult> step2_candidates;
    std::optional<CandidateResult> selected_candidate;
    DesignStep3 step3;
    std::optional<PowerResult> step3_results;
    DesignStep4 step4;
    std::optional<TorqueResult> step4_results;
    DesignStep5 step5;
    std::optional<Step5Results> step5_results;
    bool same(int step, const StepOutcomes& other) const;
  };
  StepOutcomes step_outcomes() const;
  // After steps were recalculated outside their own change handling (a forward button
  // pressed again, a Recalculate button, a unit or language switch): the first open step
  // from `from` on whose inputs or results moved since `before` is handled as an edit of it
  // would be, so that no later step keeps results of what it no longer is.
  void settle_moved_steps(const StepOutcomes& before, int from);
  // Step `step` (2 to 5) changed: its review withdrawn, the later steps locked, as its
  // change handling does.
  void handle_step_changed(int step);

  // StepHost
  void mark_step_dirty(int step) override;
  void mark_step2_dirty_without_recalculation() override { mark_step2_dirty(false); }
  void mark_step1_reviewed() override { mark_step1_dirty(/*data_changed=*/false); }
  void update_step5_numeric_displays() override;

  std::string picked_unit_system() const;  // what the unit selector shows
  // Reads the reference and custom tables found at start-up into the material list.
  void load_material_database();
  void lock_from(int changed_step);
  // A change of `step` (2 to 4): when it was completed or the next step is open, it opens
  // again and the steps after it lock, with the step's "changed" status.
  void lock_after_change(int step);
  void go_forward(int step);
  // Completes the validated `step` and opens the next one; `work_out_next` also sets the
  // next step's defaults from the earlier steps and recalculates it (the forward buttons).
  void advance(int step, bool work_out_next);
  void untick_review(int step);  // step 2 to 5
  // The choices of `step` (2 to 5) that its forward reset puts back, and the line that
  // names those the reset changed.
  ChoiceValues resettable_choices(int step);
  void render_reset_notice(int step);
  void clear_reset_notice(int step);
  // Steps 3 to 5 follow the earlier steps again without resetting what the user entered
  // (power density, motor, joint, Step 5 choices).
  void recalculate_steps3_to_5_keeping_entries();
};

}  // namespace orvan
