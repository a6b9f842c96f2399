/*
 * Checks how a material entered in Step 1 is saved to the user's CSV table, and how the material
 * lists and the table window then show it. The save tests fill Step 1, mostly through
 * enter_manual, call save_custom_material and compare the bytes on disk, the messages recorded by
 * RecordingPrompts and the app's own state. Where a save is refused or fails, they check that the
 * file or the lists keep what they had. A question without a queued answer counts as no, so a save
 * that asks unexpectedly writes nothing and the test fails. The table window tests read its rows
 * and load records by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "core/i18n/catalogue.h"
#include "model_test_support.h"

namespace orvan::test {
namespace {

// Expected title of the save messages while the interface is English; the Portuguese case compares
// with the catalogue instead.
const char* const TITLE = "Save custom material";

class CustomTest : public ::testing::Test {
 protected:
  // The rows serve different lookups: Coal has a comma in its name and only kg/m³ densities, the
  // two Ashes share a name and are told apart by their particle text, Clay has only lb/ft³
  // densities, and Sand is complete.
  void SetUp() override {
    f.write_reference({sand(),
                       {.name = "Coal, anthracite", .min_kg = "800", .max_kg = "1040"},
                       {.name = "Ashes", .particle_mm = "coal dust"},
                       {.name = "Ashes", .particle_mm = "fine"},
                       {.name = "Clay", .particle_mm = "3", .min_lb = "60", .max_lb = "80"}});
    app = f.make_app(&prompts);
  }
  // A complete manual material: every check passes.
  void enter_manual(const std::string& name) {
    // The name is loaded before the values are set: for a listed name such as Clay the load fills
    // the fields from that record, and loading later would overwrite the values below.
    app->step1.view_fields().material_combo.set_text(name);
    app->step1.load_selected_material();
    app->step1.view_fields().particle_spin.set_value(12.7);
    app->step1.view_fields().density_min_spin.set_value(1000);
    app->step1.view_fields().density_max_spin.set_value(1200);
    // The design density may sit on the edge of the range: 1000 within 1000–1200 still passes the
    // check.
    app->step1.view_fields().density_design_spin.set_value(1000);
    app->step1.on_flow_selected(option::Flow::class_iii);
    app->step1.on_abrasion_selected(option::Abrasion::class_i);
    app->step1.on_corrosion_selected(option::Corrosion::class_ii);
    app->step1.on_trough_selected(option::Trough::c30A);
    app->step1.view_fields().mf_selected_spin.set_value(1.5);
    // These codes become the notes cell "A, V, •", which is quoted in the file because of its
    // commas.
    app->step1.apply_special_dialog({"A", "V", "•"});
    app->step1.on_special_review_changed(true);
  }
  std::string file() const { return read_bytes(f.custom_table()); }
  // The search restarts one character after each hit, so overlapping hits count too: "aa" in "aaa"
  // gives 2.
  static std::size_t occurrences(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (auto pos = s.find(what); pos != std::string::npos; pos = s.find(what, pos + 1)) ++n;
    return n;
  }

  // The app is declared last and so destroyed first: it holds a pointer to prompts and works in
  // these folders, which must both outlive it.
  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

TEST_F(CustomTest, FirstSaveWritesMarkHeaderAndRowSecondOnlyARow) {
  enter_manual("My clay");
  // With the forward button on, Step 1 is complete and the save has nothing to ask; the empty
  // message list confirms it.
  ASSERT_TRUE(app->step1.view_fields().next_button.enabled());
  app->save_custom_material();
  EXPECT_TRUE(prompts.messages.empty());
  // The inch and pound cells are derived from the metric fields: 12.7 / 25.4 = 0.5, and 1000 and
  // 1200 kg/m³ times 0.062428 give 62.428 and 74.914. The empty cell after 1.500 is the series,
  // which a manual material lacks.
  const std::string row1 =
      "My clay,<0.5,<12.7,62.428,74.914,1000.000,1200.000,30A,1.500,,I,II,III,\"A, V, •\"\r\n";
  EXPECT_EQ(file(), "\xEF\xBB\xBF" + header_line() + "\r\n" + row1);

  enter_manual("Second");
  // Changed after the review tick, yet the save must not ask: the empty queue would answer no and
  // row2 would be missing. The new size gives 10 / 25.4 = 0.3937 in.
  app->step1.view_fields().particle_spin.set_value(10);
  app->save_custom_material();
  const std::string content = file();
  // The byte order mark and the header belong at the start of the file; a second copy, written by
  // an append, would end up among the material rows.
  EXPECT_EQ(occurrences(content, "\xEF\xBB\xBF"), 1u);
  EXPECT_EQ(occurrences(content, "Bulk Material,"), 1u);
  const std::string row2 =
      "Second,<0.3937,<10,62.428,74.914,1000.000,1200.000,30A,1.500,,I,II,III,\"A, V, •\"\r\n";
  EXPECT_EQ(content, "\xEF\xBB\xBF" + header_line() + "\r\n" + row1 + row2);
}

TEST_F(CustomTest, SavedMaterialJoinsTheListsAtOnce) {
  enter_manual("My clay");
  app->save_custom_material();

  const std::string path = f.custom_table().string();
  EXPECT_EQ(app->status.text(),
            "Material saved in the user data folder: My clay  Saved materials "
            "are stored in: " +
                path);
  EXPECT_EQ(app->status.tone(), Tone::success);
  // The saved material replaces the manual entry as the current record, which is why the modified
  // flag is down again and the data status changes.
  ASSERT_TRUE(app->state().current_record.has_value());
  EXPECT_EQ(app->state().current_record->source, "custom");
  EXPECT_EQ(app->state().current_record->display_name, "My clay");
  EXPECT_FALSE(app->state().step1.user_modified);
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Manual / user-saved material");
  EXPECT_EQ(app->step1.view_fields().material_combo.entries().back(),
            "Custom / material not listed");
  EXPECT_NE(std::find(app->step1.view_fields().material_combo.entries().begin(),
                      app->step1.view_fields().material_combo.entries().end(), "My clay"),
            app->step1.view_fields().material_combo.entries().end());

  app->step1.view_fields().material_combo.set_text("");  // the unfiltered list has it too
  app->step1.filter_material_list();
  // Five reference rows, the new material and the placeholder make 7. The placeholder stands last,
  // outside the alphabetical order, which puts My clay between Coal and Sand at index 4.
  EXPECT_EQ(app->step1.view_fields().material_combo.entries().size(), 7u);
  EXPECT_EQ(app->step1.view_fields().material_combo.entries()[4], "My clay");  // sorted in

  // The filter ignores case, and the placeholder stays in the list although it does not contain
  // "my".
  app->step1.view_fields().material_combo.set_text("my");
  app->step1.filter_material_list();
  EXPECT_EQ(app->step1.view_fields().material_combo.entries(),
            (std::vector<std::string>{"My clay", "Custom / material not listed"}));

  std::vector<std::string> names;
  for (const auto& row : app->material_table_rows("CLAY")) names.push_back(row.display_name);
  EXPECT_EQ(names, (std::vector<std::string>{"Clay", "My clay"}));
}

TEST_F(CustomTest, PortugueseSaveStatusEndsWithTheEnglishStorageNote) {
  app->set_language("pt");
  enter_manual("Argila");
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Manual material entry");
  app->save_custom_material();
  const std::string status = app->status.text();
  // rfind with position 0 can match only at the start, so this is a starts-with check. The two
  // blanks separate the translated half from the storage note.
  EXPECT_EQ(status.rfind(app->tr("custom_saved", "name", "Argila") + "  ", 0), 0u) << status;
  const std::string tail = "Saved materials are stored in: " + f.custom_table().string();
  ASSERT_GE(status.size(), tail.size());
  EXPECT_EQ(status.substr(status.size() - tail.size()), tail);
  EXPECT_EQ(status.find("Material saved"), std::string::npos);  // the first half is Portuguese
}

TEST_F(CustomTest, SavedRowReadsBackAtTheNextStart) {
  enter_manual("My clay");
  app->save_custom_material();
  // Dropping the first app discards what it held in memory, so the second one can know My clay
  // only from the file.
  app.reset();
  auto again = f.make_app(nullptr);
  again->step1.view_fields().material_combo.set_text("My clay");
  again->step1.load_selected_material();
  // The cell was written as <12.7; reading it back has to drop the sign and give a numeric
  // particle size again.
  EXPECT_EQ(again->state().step1.particle_mode_code, option::ParticleMode::numeric);
  EXPECT_EQ(again->step1.view_fields().particle_spin.text(), "12.700");
  EXPECT_EQ(again->step1.view_fields().density_max_spin.text(), "1200.0");
  EXPECT_EQ(again->state().step1.trough_code, option::Trough::c30A);
  EXPECT_EQ(again->step1.view_fields().mf_selected_spin.text(), "1.50");
  // The single notes cell is split into the same three codes on loading.
  EXPECT_EQ(again->state().step1.special_codes, (std::set<std::string>{"A", "V", "•"}));
  EXPECT_EQ(again->step1.view_fields().data_status.text(), "Manual / user-saved material");
}

TEST_F(CustomTest, MissingNameWarnsAndWritesNothing) {
  // Step 1 is incomplete here as well, yet the one message is the warning and not the save-anyway
  // question: a missing name ends the save before the user is asked anything.
  for (const char* name : {"", "   ", "Custom / material not listed"}) {
    SCOPED_TRACE(name);
    prompts.messages.clear();
    app->step1.view_fields().material_combo.set_text(name);
    app->save_custom_material();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].kind, "warning");
    EXPECT_EQ(prompts.messages[0].title, TITLE);
    EXPECT_EQ(prompts.messages[0].text, "Enter a specific material name before saving.");
    EXPECT_FALSE(std::filesystem::exists(f.custom_table()));
  }
  // The Portuguese placeholder, in Portuguese; the warning stays English.
  app->set_language("pt");
  prompts.messages.clear();
  app->step1.view_fields().material_combo.set_text(app->tr("custom_option"));
  app->save_custom_material();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, app->tr("save_custom"));
  // Catches a catalogue entry that is still the English text, which the comparison with tr alone
  // would accept.
  EXPECT_NE(prompts.messages[0].title, TITLE);
  EXPECT_EQ(prompts.messages[0].text, "Enter a specific material name before saving.");
}

TEST_F(CustomTest, IncompleteStep1AsksFirst) {
  app->step1.view_fields().material_combo.set_text("Half done");
  app->mark_step1_dirty();
  // One message in all shows that the no ends the save quietly, without an error or a second
  // question.
  prompts.answers = {false};
  app->save_custom_material();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].kind, "question");
  EXPECT_EQ(prompts.messages[0].title, TITLE);
  EXPECT_EQ(prompts.messages[0].text,
            "Complete the required Step 1 fields before continuing.\n\nSave anyway?");
  EXPECT_FALSE(std::filesystem::exists(f.custom_table()));
  EXPECT_EQ(app->find_material("Half done"), nullptr);

  prompts.answers = {true};
  app->save_custom_material();
  ASSERT_TRUE(std::filesystem::exists(f.custom_table()));
  // Fields left alone are written as they stand: • in both particle cells, 0.000 for the four
  // densities and mf, and nothing for trough, series, the three classes and notes.
  EXPECT_NE(file().find("Half done,•,•,0.000,0.000,0.000,0.000,,0.000,,,,,\r\n"), std::string::npos)
      << file();
  EXPECT_NE(app->find_material("Half done"), nullptr);
}

TEST_F(CustomTest, UnwritableFolderReportsTheSystemTextAndKeepsMemory) {
  // A regular file where the data folder should be: no folder can be made below it, even
  // for root.
  Folders g;
  g.write_reference({sand()});
  write_bytes(g.root / "blocker", "not a folder");
  StartupOptions options = g.options();
  options.user_data_dir = g.root / "blocker" / "data";
  RecordingPrompts p;
  ScrewConveyorApp blocked(options, &p);
  blocked.step1.view_fields().material_combo.set_text("Sand");
  blocked.step1.load_selected_material();
  blocked.step1.on_special_review_changed(true);
  blocked.step1.view_fields().material_combo.set_text("My sand");
  blocked.mark_step1_dirty();
  // Ticked again after the rename so that Step 1 is complete; otherwise the save would ask, get
  // the empty queue's no and stop before it reaches the folder.
  blocked.step1.on_special_review_changed(true);
  // Taken just before the save, so the checks after it show that a failed write adds no material,
  // sets no current record and leaves the status line alone.
  const auto size = blocked.materials().size();
  const std::string status = blocked.status.text();

  blocked.save_custom_material();

  // The system's wording differs between platforms, so the test provokes the same failure itself
  // and looks for that message inside the error text.
  std::error_code ec;
  std::filesystem::create_directories(g.root / "blocker" / "data", ec);
  ASSERT_TRUE(ec);
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_EQ(p.messages[0].kind, "error");
  EXPECT_EQ(p.messages[0].title, TITLE);
  EXPECT_NE(p.messages[0].text.find(ec.message()), std::string::npos) << p.messages[0].text;
  EXPECT_EQ(blocked.materials().size(), size);
  EXPECT_EQ(blocked.find_material("My sand"), nullptr);
  EXPECT_FALSE(blocked.state().current_record.has_value());
  EXPECT_TRUE(blocked.state().step1.user_modified);
  EXPECT_EQ(blocked.status.text(), status);
  EXPECT_EQ(blocked.step1.view_fields().material_combo.text(), "My sand");
}

TEST_F(CustomTest, TableRecordsAnOpenWindowKeepsStayValidAcrossSaves) {
  // The table window keeps the records of its search; saving (a new name, then one that
  // hides a listed record) must not move or free them.
  const std::vector<const MaterialRecord*> shown = app->material_table_records("");
  // The names are copied as strings before the saves; reading them again through the old pointers
  // afterwards must give the same text.
  std::vector<std::string> names;
  for (const MaterialRecord* r : shown) names.push_back(r->display_name);
  for (const char* name : {"My clay", "Clay"}) {
    enter_manual(name);
    app->save_custom_material();
    ASSERT_TRUE(prompts.messages.empty());
  }
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->display_name, names[i]);
  const auto now = app->material_table_records("clay");
  // Two rows and not three: the custom Clay hides the listed one in a new search, while the
  // pointers in shown must still lead to valid records.
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0]->source, "custom");  // the saved Clay replaces the listed one
  EXPECT_EQ(app->material_table_cell(*now[1], 0), "My clay");
  EXPECT_EQ(app->material_table_cell(*now[1], 2), "1000–1200");
}

TEST_F(CustomTest, DamagedCustomFileIsRefusedNamingFileAndLineInBothLanguages) {
  const std::string header = "\xEF\xBB\xBF" + header_line() + "\r\n";
  const struct {
    const char* label;
    const char* language;
    std::string bytes;
    std::vector<std::string> said;  // pieces the message holds
  } cases[] = {
      {"open quote",
       "en",
       header + "Old,,,,,,,,,,,,,\r\nBad,\"open\r\nNext,,,\r\n",
       {"line 3", "never closed", "values stay in Step 1"}},
      {"open quote",
       "pt",
       header + "Old,,,,,,,,,,,,,\r\nBad,\"open\r\nNext,,,\r\n",
       {"linha 3", "nunca é fechado", "continuam na Etapa 1"}},
      {"wrong-case header", "en", "bulk material\r\nOld\r\n", {"\"Bulk Material\" column"}},
      {"undecodable bytes", "pt", header + "Ol\xFF\r\n", {"linha 2", "UTF-8"}},
      // What looks like an interrupted save's row stays too: the save goes nowhere.
      {"undecodable bytes and a torn last row",
       "en",
       header + "Ol\xFF\r\nTorn,\"x",
       {"line 2", "UTF-8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.language);
    // The file is written after the app has started, so the save has to examine what is on disk
    // now and cannot rely on what was read at start-up.
    write_bytes(f.custom_table(), c.bytes);
    prompts.messages.clear();
    app->set_language(c.language);
    enter_manual("Refused clay");
    // Taken after the language switch and enter_manual, so that a difference later can come only
    // from the save.
    const std::string status = app->status.text();
    app->save_custom_material();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].kind, "error");
    const std::string& text = prompts.messages[0].text;
    EXPECT_NE(text.find(f.custom_table().string()), std::string::npos) << text;
    for (const std::string& piece : c.said) EXPECT_NE(text.find(piece), std::string::npos) << text;
    EXPECT_EQ(file(), c.bytes);
    // The table must be the only entry in its folder: a refused save leaves behind neither a
    // temporary file nor a side file.
    for (const auto& e : std::filesystem::directory_iterator(f.custom_table().parent_path()))
      EXPECT_EQ(e.path(), f.custom_table());
    EXPECT_EQ(app->status.text(), status);
    EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Refused clay");
  }
}

// An interrupted save's torn last row goes to a side file; the save goes on and the status
// says where the row went, in the interface language.
TEST_F(CustomTest, TornLastRowIsMovedAsideAndTheSaveGoesOn) {
  const std::string header = "\xEF\xBB\xBF" + header_line() + "\r\n";
  const std::string complete = header + "Old,,,,,,,,,,,,,\r\n";
  // The fragment opens a quote, has no line end and is the last thing in the file. The open quote
  // refused in the test above is followed by further lines, so it does not count as torn. All
  // 200,006 bytes must reach the side file.
  const std::string torn = "Torn,\"" + std::string(200000, 'x');
  for (const char* language : {"en", "pt"}) {
    SCOPED_TRACE(language);
    // Each round starts from the same bytes. The second result holds no "Clay en" row although the
    // app saved one a round earlier: the new row is added to what the file holds, not written out
    // from memory.
    write_bytes(f.custom_table(), complete + torn);
    prompts.messages.clear();
    app->set_language(language);
    enter_manual(std::string("Clay ") + language);
    app->save_custom_material();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(file(), complete + "Clay " + language +
                          ",<0.5,<12.7,62.428,74.914,1000.000,1200.000,30A,1.500,,I,II,III,"
                          "\"A, V, •\"\r\n")
        << file().size();
    // The end of the side file's name is not known beforehand, so it is found by its prefix.
    std::vector<std::filesystem::path> sides;
    for (const auto& e : std::filesystem::directory_iterator(f.custom_table().parent_path()))
      if (e.path().filename().string().starts_with("Custom_Bulk_Materials.csv.unfinished-"))
        sides.push_back(e.path());
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(read_bytes(sides[0]), torn);
    const std::string said = tr(language, "custom_fragment_moved", {{"path", sides[0].string()}});
    EXPECT_NE(app->status.text().find(said), std::string::npos) << app->status.text();
    // Removed so that the next round can again expect exactly one side file.
    std::filesystem::remove(sides[0]);
  }
}

TEST_F(CustomTest, NoDataFolderGivesTheSystemReasonInBothLanguages) {
  write_bytes(f.root / "blocker", "not a folder");
  StartupOptions options = f.options();
  // With no data folder given, the app has to derive one from the environment. Both places on
  // offer, the home itself and XDG_DATA_HOME below it, run into the regular file.
  options.user_data_dir.reset();
  options.environment.home = f.root / "blocker";
  options.environment.variables = {{"XDG_DATA_HOME", (f.root / "blocker" / "xdg").string()}};
  // Making a folder below a regular file fails with this error; its text is taken from the code
  // because the wording depends on the system.
  const std::string reason = std::make_error_code(std::errc::not_a_directory).message();
  for (const char* language : {"en", "pt"}) {
    SCOPED_TRACE(language);
    RecordingPrompts p;
    p.answers = {true};  // save the incomplete material anyway
    ScrewConveyorApp homeless(options, &p);
    homeless.set_language(language);
    homeless.step1.view_fields().material_combo.set_text("My sand");
    homeless.step1.view_fields().particle_spin.set_value(1);
    homeless.save_custom_material();
    ASSERT_FALSE(p.messages.empty());
    const std::string& text = p.messages.back().text;
    EXPECT_NE(text.find(language == std::string("en") ? "No per-user data folder"
                                                      : "Não foi possível criar uma pasta"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
    // The question comes first and the failure second. The exact count also shows that starting
    // without a usable data folder brings up no message of its own.
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_TRUE(p.messages[0].text.ends_with(language == std::string("en") ? "Save anyway?"
                                                                           : "Salvar mesmo assim?"))
        << p.messages[0].text;
  }
}

TEST_F(CustomTest, RowTextsForTroughParticleAndSeries) {
  // Each change is applied on top of enter_manual's 30A and 12.7 mm, so a case shows both what it
  // alters and what must stay: 25 % turns the trough text into 25.0 and leaves the particle cells
  // at <12.7 and <0.5.
  struct Case {
    const char* label;
    std::function<void(ScrewConveyorApp&)> change;
    const char* trough;
    const char* particle_mm;
    const char* particle_in;
    const char* series;
  } cases[] = {
      {"custom 25 %",
       [](ScrewConveyorApp& a) { a.step1.view_fields().trough_percent_spin.set_value(25); }, "25.0",
       "<12.7", "<0.5", ""},
      {"fibrous",
       [](ScrewConveyorApp& a) {
         a.step1.on_particle_mode_selected(option::ParticleMode::fibrous);
       },
       "30A", "Fibers", "Fibers", ""},
      {"not specified",
       [](ScrewConveyorApp& a) {
         a.step1.on_particle_mode_selected(option::ParticleMode::not_specified);
       },
       "30A", "•", "•", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new name for each case keeps it from loading or hiding the record saved by the case
    // before.
    const std::string name = "Row " + std::to_string(++n);
    enter_manual(name);
    c.change(*app);
    // Ticked again after the change: if Step 1 were incomplete, the save would ask and the empty
    // queue's no would stop it.
    app->step1.on_special_review_changed(true);
    app->save_custom_material();
    ASSERT_TRUE(app->state().current_record.has_value());
    EXPECT_EQ(app->state().current_record->trough_loading, c.trough);
    EXPECT_EQ(app->state().current_record->particle_mm, c.particle_mm);
    EXPECT_EQ(app->state().current_record->particle_in, c.particle_in);
    EXPECT_EQ(app->state().current_record->component_bearing_series, c.series);
  }
}

TEST_F(CustomTest, LoadedRecordKeepsItsSeriesAndASameNameHidesTheListedOne) {
  app->step1.view_fields().material_combo.set_text("Sand");
  app->step1.load_selected_material();
  app->step1.on_special_review_changed(true);
  // Only the case of the name changes, and the series B3 of the loaded record is carried into the
  // saved one, unlike the empty series of a manual entry.
  app->step1.view_fields().material_combo.set_text("SAND");
  app->save_custom_material();
  ASSERT_TRUE(app->state().current_record.has_value());
  EXPECT_EQ(app->state().current_record->component_bearing_series, "B3");
  const auto size_before = app->materials().size();
  // The lookup ignores case and prefers the custom record, so "sand" finds SAND and not the listed
  // Sand.
  const MaterialRecord* found = app->find_material("sand");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->source, "custom");
  EXPECT_EQ(found->name, "SAND");
  EXPECT_EQ(app->materials().size(), size_before);
}

TEST_F(CustomTest, TableWindowSearchMatchesNamesNotQualifiers) {
  std::vector<std::string> names;
  // The search text is trimmed and compared without case. Ashes [coal dust] stays out although its
  // display name contains "coal", because the bracketed part is not searched.
  for (const auto& row : app->material_table_rows(" COAL ")) names.push_back(row.display_name);
  EXPECT_EQ(names, std::vector<std::string>{"Coal, anthracite"});

  const auto all = app->material_table_rows("");
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].display_name, "Ashes [coal dust]");
  // Keyed by display name, which the qualifier makes unique here; with the bare name one Ashes row
  // would overwrite the other.
  std::map<std::string, std::array<std::string, 9>> cells;
  for (const auto& row : all) {
    EXPECT_EQ(row.cells[0], row.display_name);
    cells[row.display_name] = row.cells;
  }
  EXPECT_EQ(cells["Coal, anthracite"][2], "800–1040");
  // 60 and 80 times 16.01846 give 961.108 and 1281.48, each shown with six significant digits.
  EXPECT_EQ(cells["Clay"][2], "961.108–1281.48");  // lb/ft³ only: converted, as loading does
  EXPECT_EQ(cells["Clay"][1], "3");
  EXPECT_EQ(cells["Sand"][3], "30B");
  EXPECT_EQ(cells["Sand"][4], "1.7");
  EXPECT_EQ(cells["Sand"][5], "B3");
}

// The density cell shows what loading the record gives; an empty column is never a 0.
TEST(MaterialTableWindow, DensityCellShowsADashForWhatTheRecordLacks) {
  Folders f;
  // "Both units" has 1–2 lb/ft³, about 16–32 kg/m³, beside 800–1040 kg/m³, so its cell reveals
  // which pair of columns wins.
  f.write_reference({
      {.name = "Both units", .min_lb = "1", .max_lb = "2", .min_kg = "800", .max_kg = "1040"},
      {.name = "Pounds only", .min_lb = "50", .max_lb = "60"},
      {.name = "No maximum", .min_kg = "800"},
      {.name = "No minimum", .max_kg = "900"},
      {.name = "No density", .mf = "1.2"},
      {.name = "Zeros", .min_lb = "0", .max_lb = "0", .min_kg = "0", .max_kg = "0"},
  });
  RecordingPrompts prompts;
  const auto app = f.make_app(&prompts);
  std::map<std::string, std::string> cells;
  for (const auto& row : app->material_table_rows("")) cells[row.display_name] = row.cells[2];
  // A missing maximum repeats the minimum, giving 800–800, while a missing minimum stays a dash
  // before 900. Pounds are converted, 50 × 16.01846 = 800.923. Four zeros give the same single
  // dash as no density at all.
  const std::map<std::string, std::string> expected = {
      {"Both units", "800–1040"}, {"Pounds only", "800.923–961.108"},
      {"No maximum", "800–800"},  {"No minimum", "—–900"},
      {"No density", "—"},        {"Zeros", "—"},
  };
  EXPECT_EQ(cells, expected);
}

// A material without a density loads with zero densities for the engineer to fill in, and
// the density row stays required until then.
TEST(MaterialTableWindow, RecordWithoutDensityLeavesTheDensityToTheEngineer) {
  Folders f;
  f.write_reference({{.name = "Carbon, Black, Powder",
                      .particle_mm = "<0.15",
                      .trough = "30A",
                      .mf = "2.0",
                      .series = "B4",
                      .abrasion = "I",
                      .corrosion = "I",
                      .flow = "II"}});
  RecordingPrompts prompts;
  const auto app = f.make_app(&prompts);
  ASSERT_EQ(app->material_table_rows("carbon").at(0).cells[2], "—");
  ASSERT_TRUE(app->use_selected_material("Carbon, Black, Powder"));
  // The spin fields show 0.0 where the table cell shows a dash. The stored design density is 0
  // too, and the summary turns it back into a dash.
  for (const SpinField* spin :
       {&app->step1.view_fields().density_min_spin, &app->step1.view_fields().density_max_spin,
        &app->step1.view_fields().density_design_spin}) {
    EXPECT_EQ(spin->text(), "0.0");
  }
  EXPECT_EQ(app->state().step1.internal_density_design_kg_m3, 0.0);
  EXPECT_EQ(row_status(*app, "check_density"), "● Required");
  EXPECT_NE(app->step1.view_fields().summary.text().find("Design density: —"), std::string::npos);
  EXPECT_EQ(row_status(*app, "check_trough"), "✓ Complete");  // the rest did load

  // With 400 inside 350–450 the density row becomes complete by itself, without the review tick.
  app->step1.view_fields().density_min_spin.set_value(350);
  app->step1.view_fields().density_max_spin.set_value(450);
  app->step1.view_fields().density_design_spin.set_value(400);
  EXPECT_EQ(row_status(*app, "check_density"), "✓ Complete");
}

TEST_F(CustomTest, UseSelectedMaterial) {
  // A name that matches no entry returns false and leaves the current record unset, so a failed
  // pick loads nothing.
  EXPECT_FALSE(app->use_selected_material(""));
  EXPECT_FALSE(app->use_selected_material("Ashes"));  // the bare duplicated name is no entry
  EXPECT_FALSE(app->state().current_record.has_value());
  EXPECT_TRUE(app->use_selected_material("Ashes [fine]"));
  ASSERT_TRUE(app->state().current_record.has_value());
  EXPECT_EQ(app->state().current_record->particle_mm, "fine");
  // The combo keeps the display name with its qualifier, which is what identifies this record
  // among the two Ashes; the status line uses the plain name.
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Ashes [fine]");
  EXPECT_EQ(app->status.text(), "Material loaded: Ashes");
}

}  // namespace
}  // namespace orvan::test
