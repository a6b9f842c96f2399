/*
 * Starts the app on prepared folders and checks what the user finds: material list, status text,
 * mode, validation rows and tabs. The tests vary which tables exist, in which folder, and whether
 * they can be read. Without a usable reference table the app falls into manual entry, yet it still
 * lists whatever materials it did read. Files must be written before the app is made, because the
 * tables are read while it starts.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "model_test_support.h"

namespace orvan::test {
namespace {

// Written out in full instead of looked up through tr, so a change of wording shows up as a
// failure.
const char* const READY =
    "Ready. Enter the material name and properties manually, or load a previously saved "
    "material.";
const char* const DATABASE_MISSING =
    "No reference material database is installed. Manual material entry is active.";

TEST(Startup, FreshStateWithReferenceTable) {
  Folders f;
  f.write_reference({sand()});
  RecordingPrompts prompts;
  auto app = f.make_app(&prompts);

  EXPECT_EQ(app->state().language, "en");
  EXPECT_EQ(app->state().unit_system, "metric");
  EXPECT_TRUE(app->reference_database_available());
  EXPECT_TRUE(std::filesystem::is_directory(f.user_data()));
  EXPECT_EQ(app->custom_database_path(), f.custom_table());
  EXPECT_EQ(app->status.text(), READY);
  EXPECT_EQ(app->status.tone(), Tone::neutral);
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "");
  EXPECT_FALSE(app->state().custom_material_mode);

  // The expected rows of an empty form. Particle size already counts as complete and lumps as not
  // required, so the other six are what keeps the next button disabled.
  struct Row {
    const char* key;
    const char* text;
    Tone tone;
  } rows[] = {
      {"check_material", "● Required", Tone::warning},
      {"check_particle", "✓ Complete", Tone::success},
      {"check_density", "● Required", Tone::warning},
      {"check_classification", "● Required", Tone::warning},
      {"check_trough", "● Required", Tone::warning},
      {"check_mf", "● Required", Tone::warning},
      {"check_special", "● Required", Tone::warning},
      {"check_lumps", "Not required", Tone::neutral},
  };
  // Stops the test on a different row count, since the loop indexes the app's rows by the size of
  // this table.
  ASSERT_EQ(app->step1.view_fields().validation_rows.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].key);
    EXPECT_EQ(app->step1.view_fields().validation_rows[i].key, rows[i].key);  // display order
    EXPECT_EQ(shown(*app, app->step1.view_fields().validation_rows[i].status), rows[i].text);
    EXPECT_EQ(tone_of(app->step1.view_fields().validation_rows[i].status.status()), rows[i].tone);
  }

  EXPECT_FALSE(app->step1.view_fields().next_button.enabled());
  EXPECT_FALSE(app->step1.view_fields().special_review_check.enabled());
  EXPECT_TRUE(app->step_tabs[0].enabled());
  // Starts at index 1, because Step 1 is the one tab open at startup.
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(app->step_tabs[static_cast<std::size_t>(i)].enabled());
  EXPECT_EQ(app->step_tabs[0].caption(), "Step 1 — Bulk Material Characteristics");
  EXPECT_EQ(app->step_tabs[4].caption(), "Step 5 — Component Selection");
  EXPECT_EQ(app->selected_tab(), 0);
  EXPECT_EQ(app->header.unit_combo.text(), "Metric (SI)");
  EXPECT_TRUE(app->step1.view_fields().view_table_button.enabled());
  // The entry for unlisted materials comes after the ones from the table.
  EXPECT_EQ(app->step1.view_fields().material_combo.entries(),
            (std::vector<std::string>{"Sand", "Custom / material not listed"}));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(Startup, WithoutAnyTableStartsInManualEntryMode) {
  Folders f;
  RecordingPrompts prompts;
  auto app = f.make_app(&prompts);

  EXPECT_FALSE(app->reference_database_available());
  EXPECT_EQ(app->status.text(), DATABASE_MISSING);
  EXPECT_EQ(app->status.tone(), Tone::neutral);
  // Nobody chose manual entry here; the missing reference table alone switches it on, and
  // user_modified with it.
  EXPECT_TRUE(app->state().custom_material_mode);
  EXPECT_TRUE(app->state().step1.user_modified);
  EXPECT_FALSE(app->state().current_record.has_value());
  // Even with no materials the list is not empty: the manual choice remains.
  EXPECT_EQ(app->step1.view_fields().material_combo.entries(),
            std::vector<std::string>{"Custom / material not listed"});
  EXPECT_FALSE(app->step1.view_fields().view_table_button.enabled());
  EXPECT_EQ(app->step1.view_fields().material_code.text(), "Manual entry / no reference code");
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Manual material entry");
  // The same two rows as in a fresh start with a table are already settled, so manual mode does
  // not change them.
  EXPECT_EQ(row_status(*app, "check_particle"), "✓ Complete");
  EXPECT_EQ(row_status(*app, "check_lumps"), "Not required");
}

TEST(Startup, CustomTableAloneKeepsTheTableButtonAvailable) {
  Folders f;
  write_bytes(f.custom_table(), table_text({{.name = "My clay", .particle_mm = "3"}}));
  RecordingPrompts prompts;
  auto app = f.make_app(&prompts);

  // A custom table does not count as the reference database, so the missing-database message stays
  // although a material is listed.
  EXPECT_FALSE(app->reference_database_available());
  EXPECT_EQ(app->status.text(), DATABASE_MISSING);
  // One readable table of either kind is enough for the table button.
  EXPECT_TRUE(app->step1.view_fields().view_table_button.enabled());
  EXPECT_EQ(app->step1.view_fields().material_combo.entries(),
            (std::vector<std::string>{"My clay", "Custom / material not listed"}));
  // The lookup ignores case: "my clay" finds "My clay". The assertion comes first because the next
  // line dereferences the pointer.
  ASSERT_NE(app->find_material("my clay"), nullptr);
  EXPECT_EQ(app->find_material("my clay")->source, "custom");
}

TEST(Startup, ReferenceTableSearchOrder) {
  // Together the cases fix the order: resource folder, then share/orvan, then the program folder,
  // then the working folder. The third case fills all four and resource wins; the fourth drops
  // resource and share beats the remaining two.
  struct Case {
    const char* label;
    bool in_program, in_working, in_resource, in_share;
    const char* expected;  // which copy was read, or "" for none
  } cases[] = {
      {"program folder wins over working folder", true, true, false, false, "program"},
      {"working folder when the program folder has none", false, true, false, false, "working"},
      {"resource folder comes first", true, true, true, true, "resource"},
      {"installed share/orvan beside the program's folder", true, true, false, true, "share"},
      {"none", false, false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Folders f;
    // Each copy holds a single material named after its folder, so the name that was loaded tells
    // which file was read.
    auto put = [](const std::filesystem::path& dir, const char* name) {
      write_bytes(dir / "Bulk_Material_Table.csv", table_text({{.name = name}}));
    };
    // Files and options are both set up before the constructor below, which does the search.
    StartupOptions options = f.options();
    if (c.in_program) put(f.program(), "program");
    if (c.in_working) put(f.working(), "working");
    // The program folder is <root>/program: an installed layout's bin.
    if (c.in_share) put(f.root / "share" / "orvan", "share");
    // resource_dir is optional and stays as the default options give it unless the case asks for
    // it.
    if (c.in_resource) {
      options.resource_dir = f.root / "resources";
      put(*options.resource_dir, "resource");
    }
    ScrewConveyorApp app(options, nullptr);
    // An empty expected name marks the case without a table, where there is no record to look at.
    if (*c.expected == '\0') {
      EXPECT_FALSE(app.database_path().has_value());
      EXPECT_TRUE(app.materials().empty());
      continue;
    }
    // Exactly one record also shows that the search stops at the first table found and does not
    // merge the copies.
    ASSERT_EQ(app.materials().size(), 1u);
    EXPECT_EQ(app.materials().records()[0].name, c.expected);
    EXPECT_EQ(app.status.text(), READY);
  }
}

TEST(Startup, UnreadableReferenceTableSaysWhereAndFallsBackToManualEntry) {
  const struct {
    const char* label;
    const char* language;
    // The bytes FF and FE cannot occur in UTF-8. In the second case the open quote swallows the
    // following line too, yet the reported line is 3, where the quote began.
    std::string bad_row;
    std::string status_end;  // after the table's path
  } cases[] = {
      {"bytes that are not UTF-8", "en", "Bad\xFF\xFE,,,,,,,,,,,,,\r\n",
       ", line 3 (bytes that are not UTF-8 text). Materials before that line are listed; manual "
       "material entry is active."},
      {"quote never closed", "en", "Bad,\"open,,,,\r\nmore\r\n",
       ", line 3 (a quoted field is never closed). Materials before that line are listed; manual "
       "material entry is active."},
      {"quote never closed", "pt", "Bad,\"open,,,,\r\n",
       ", linha 3 (um campo entre aspas nunca é fechado). Os materiais antes dessa linha estão na "
       "lista; a entrada manual está ativa."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.language);
    Folders f;
    // A valid first row, then the bad one: the row read before the failure stays.
    const auto table = f.program() / "Bulk_Material_Table.csv";
    write_bytes(table, header_line() + "\r\nCement,,,,,,,,,,,,,\r\n" + c.bad_row);
    auto app = f.make_app(nullptr);
    // The language changes after startup, so the message about the failed read must be put into
    // the new language and not stay as first written.
    app->set_language(c.language);
    // A partly read table does not count as available, although Cement from before the failure can
    // still be found.
    EXPECT_FALSE(app->reference_database_available());
    // Searches for the path and what follows it, leaving the words in front of the path unchecked;
    // the full status is printed on failure.
    EXPECT_NE(app->status.text().find(table.string() + c.status_end), std::string::npos)
        << app->status.text();
    EXPECT_TRUE(app->state().custom_material_mode);
    EXPECT_NE(app->find_material("Cement"), nullptr);
    EXPECT_TRUE(app->step1.view_fields().view_table_button.enabled());
  }
}

// Something that is not a file where the table belongs is named for what it is, not taken
// for a missing table.
TEST(Startup, NotAFileWhereTheReferenceTableBelongsIsNamed) {
  // The same file name is taken by a folder or a named pipe, and the status must say which.
  const struct {
    const char* kind;
    const char* language;
    const char* shown;
  } cases[] = {{"folder", "en", " is a folder, not a file."},
               {"fifo", "en", " is a named pipe (FIFO), not a file."},
               {"folder", "pt", " é uma pasta, não um arquivo."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.language);
    Folders f;
    const auto table = f.program() / "Bulk_Material_Table.csv";
    // Compared through string_view because == on two char pointers would compare addresses. The
    // pipe has no writer, so an app that simply opened it for reading would block and hang the
    // test; it has to look at the file type first.
    if (std::string_view(c.kind) == "folder")
      std::filesystem::create_directories(table);
    else
      ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
    auto app = f.make_app(nullptr);
    app->set_language(c.language);
    EXPECT_FALSE(app->reference_database_available());
    EXPECT_NE(app->status.text().find(table.string() + c.shown), std::string::npos)
        << app->status.text();
    // As with a missing table, the app remains usable through manual entry.
    EXPECT_TRUE(app->state().custom_material_mode);
  }
}

TEST(Startup, ResetMaterialButtonKeepsManualModeWithoutReferenceTable) {
  Folders f;
  auto app = f.make_app(nullptr);
  // No table lists Gravel or anything else, so this is a name typed by hand.
  app->step1.view_fields().material_combo.set_text("Gravel");
  app->mark_step1_dirty();
  app->step1.reset(/*clear_material=*/true);
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "");
  EXPECT_TRUE(app->state().custom_material_mode);  // re-entered after the reset
  // With a reference table a reset ends on the ready text; here re-entering manual mode brings
  // back the missing-database message.
  EXPECT_EQ(app->status.text(), DATABASE_MISSING);
}

}  // namespace
}  // namespace orvan::test
