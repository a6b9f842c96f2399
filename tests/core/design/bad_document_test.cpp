// Documents that must be refused: a clear message naming the file and the problem, and the
// open design left exactly as it was.

#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/design/design_history.h"
#include "core/i18n/catalogue.h"
#include "design_support.h"
#include "hostile_texts.h"

namespace orvan::test {
namespace {

using Json = nlohmann::ordered_json;

// A filled-in project block, to spoil one value of.
Json project_block() {
  return {{"name", "Silo 2 feed"},
          {"item", "SC-101"},
          {"customer", "Example Cement"},
          {"engineer", "A. Engineer"},
          {"date", "2026-12-15"},
          {"revision", "A"},
          {"notes", ""}};
}

struct BadCase {
  const char* name;
  std::function<void(Json&)> change;  // applied to a complete design; unused for raw text
  const char* raw;                    // the whole file, when not null
  const char* key;
  const char* problem;  // the value of {name} in the message
  // applied to the written text, for faults no JSON tree can hold
  std::function<std::string(const std::string&)> edit = {};
};

// A member before the first one of a design's text.
std::string with_first(const std::string& member, const std::string& text) {
  return "{" + member + "," + text.substr(1);
}

const BadCase BAD_CASES[] = {
    {"NotJson",
     {},
     "{\n  \"format\": \"orvan-screw-conveyor-design\",\n  \"version\" 1\n}",
     "design_error_syntax",
     "3:13"},
    {"NotUtf8", {}, "{\"format\": \"\xFF\"}", "design_error_syntax", "1:13"},
    {"Empty", {}, "", "design_error_syntax", "1:1"},
    // A number no double holds: refused with where it stands, not a crash.
    {"NumberTooLarge",
     {},
     "{\"format\": \"orvan-screw-conveyor-design\",\n  \"version\": 13.2828e850}",
     "design_error_number",
     "2:14"},
    {"OtherFormat", [](Json& j) { j["format"] = "something-else"; }, nullptr, "design_error_format",
     ""},
    {"NotAnObject", {}, "[1, 2]", "design_error_format", ""},
    {"NewerVersion", [](Json& j) { j["version"] = 2; }, nullptr, "design_error_version", "2"},
    {"VersionAsText", [](Json& j) { j["version"] = "1"; }, nullptr, "design_error_type_version",
     "“version”"},
    {"NumberAsText", [](Json& j) { j["step2"]["length_m"] = "10"; }, nullptr,
     "design_error_type_number", "“step2.length_m”"},
    {"FractionalCount", [](Json& j) { j["step4"]["bolt_count"] = 2.5; }, nullptr,
     "design_error_type_integer", "“step4.bolt_count”"},
    {"FlagAsText", [](Json& j) { j["step1"]["material"]["from_table"] = "yes"; }, nullptr,
     "design_error_type_boolean", "“step1.material.from_table”"},
    {"StepAsList", [](Json& j) { j["step3"] = Json::array(); }, nullptr, "design_error_type_object",
     "“step3”"},
    {"LengthOutOfRange", [](Json& j) { j["step2"]["length_m"] = 12000; }, nullptr,
     "design_error_range", "step2.length_m = 12000 ∉ [0, 10000]"},
    {"NegativeDensity", [](Json& j) { j["step1"]["density_design_kg_m3"] = -1.5; }, nullptr,
     "design_error_range", "step1.density_design_kg_m3 = -1.5 ∉ [0, 10011.539608725088]"},
    {"TooManySections", [](Json& j) { j["step4"]["section_count"] = 51; }, nullptr,
     "design_error_range", "step4.section_count = 51 ∉ [1, 50]"},
    {"UnknownBearing", [](Json& j) { j["step3"]["bearing"] = "diamond"; }, nullptr,
     "design_error_option", "step3.bearing = “diamond”"},
    {"UnknownDrive",
     [](Json& j) {
       j["step3"]["drive_mechanisms"] = {"vbelt", "warp"};
     },
     nullptr, "design_error_option", "step3.drive_mechanisms = “warp”"},
    {"UnknownSpecialCode",
     [](Json& j) {
       j["step1"]["special_codes"] = {"A", "Z9"};
     },
     nullptr, "design_error_option", "step1.special_codes = “Z9”"},
    {"NonStandardDiameter", [](Json& j) { j["step2"]["diameter_in"] = 7; }, nullptr,
     "design_error_option", "step2.diameter_in = “7”"},
    {"UnknownLanguage", [](Json& j) { j["language"] = "fr"; }, nullptr, "design_error_option",
     "language = “fr”"},
    {"MisspeltName", [](Json& j) { j["step4"]["bolts"] = 2; }, nullptr, "design_error_unknown",
     "“step4.bolts”"},
    {"MissingValue", [](Json& j) { j["step5"].erase("seal"); }, nullptr, "design_error_missing",
     "“step5.seal”"},
    {"StepWithoutThePreviousOne", [](Json& j) { j.erase("step3"); }, nullptr, "design_error_gap",
     "“step4”"},
    {"ProjectAsText", [](Json& j) { j["project"] = "Silo 2 feed"; }, nullptr,
     "design_error_type_object", "“project”"},
    {"ProjectNameAsNumber",
     [](Json& j) {
       j["project"] = project_block();
       j["project"]["name"] = 12;
     },
     nullptr, "design_error_type_text", "“project.name”"},
    {"ProjectUnknownMember",
     [](Json& j) {
       j["project"] = project_block();
       j["project"]["phone"] = "555";
     },
     nullptr, "design_error_unknown", "“project.phone”"},
    {"ProjectMissingMember",
     [](Json& j) {
       j["project"] = project_block();
       j["project"].erase("revision");
     },
     nullptr, "design_error_missing", "“project.revision”"},
    // Hostile texts: each is refused with where it went wrong, never a crash or a guess.
    {"NestedDeepInAnUnknownMember", [](Json&) {}, nullptr, "design_error_depth", "1:73",
     [](const std::string& text) {
       return with_first("\"deep\": " + std::string(100000, '[') + std::string(100000, ']'), text);
     }},
    {"NestedDeepObjects", [](Json&) {}, nullptr, "design_error_depth", "1:325",
     [](const std::string& text) {
       std::string deep;
       for (int i = 0; i < 70; ++i) deep += "{\"a\":";
       return with_first("\"deep\": " + deep + "1" + std::string(70, '}'), text);
     }},
    {"SyntaxFaultBeforeTheDepth", [](Json&) {}, nullptr, "design_error_syntax", "1:10",
     [](const std::string& text) {
       return with_first("\"deep\": ]" + std::string(100, '['), text);
     }},
    {"MemberGivenTwice", [](Json&) {}, nullptr, "design_error_duplicate", "“step2.length_m”",
     [](const std::string& text) {
       const std::size_t at = text.find("\"length_m\"");
       return text.substr(0, at) + "\"length_m\": 9999, " + text.substr(at);
     }},
    {"VersionRepeated", [](Json&) {}, nullptr, "design_error_duplicate", "“version”",
     [](const std::string& text) {
       std::string many;
       for (int i = 0; i < 100000; ++i) many += i == 0 ? "\"version\": 1" : ", \"version\": 1";
       return with_first(many, text);
     }},
    {"NulAndGarbageAfterTheEnd", [](Json&) {}, nullptr, "design_error_syntax", "",
     [](const std::string& text) { return text + std::string(1, '\0') + "garbage"; }},
    {"CountBeyondItsType", [](Json& j) { j["step4"]["bolt_count"] = 18446744073709551615u; },
     nullptr, "design_error_range", "step4.bolt_count = 18446744073709551615 ∉ [1, 3]"},
    {"VersionBeyondItsType", [](Json& j) { j["version"] = 18446744073709551615u; }, nullptr,
     "design_error_version", "18446744073709551615"},
};

class BadDocument : public DesignTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDocument, IsRefusedWithAClearMessageAndChangesNothing) {
  const BadCase& c = GetParam();
  drive({.manual_choices = true, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  std::string text = c.raw ? c.raw : "";
  if (!c.raw) {
    Json j = Json::parse(design_to_json(capture_design(*app)));
    c.change(j);
    text = j.dump(2);
  }
  if (c.edit) text = c.edit(text);
  std::string problem = c.problem;
  // The NUL stands after the whole document: its line is the text's last.
  if (std::string_view(c.name) == "NulAndGarbageAfterTheEnd")
    problem = std::to_string(std::count(text.begin(), text.end(), '\n') + 1) + ":2";
  // The reader names the problem.
  const DesignReadResult read = design_from_json(text);
  ASSERT_TRUE(std::holds_alternative<DesignError>(read));
  const DesignError& error = std::get<DesignError>(read);
  EXPECT_EQ(error.key, c.key);
  EXPECT_EQ(error.name, problem);

  // Opening it shows one error box with the file and the problem, and changes nothing.
  const std::filesystem::path path = f.working() / "bad design.json";
  write_bytes(path, text);
  const DesignDocument before = capture_design(*app);
  const std::string report = app->build_report_text();
  const std::string screens = screens_of(*app);
  prompts.open_paths.push_back(path.string());
  EXPECT_FALSE(open_design(*app));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].kind, "error");
  EXPECT_EQ(prompts.messages[0].title, app->tr("open_design"));
  EXPECT_NE(prompts.messages[0].text.find(path.string()), std::string::npos);
  EXPECT_NE(prompts.messages[0].text.find(error.text("en")), std::string::npos);
  EXPECT_EQ(capture_design(*app), before);
  EXPECT_EQ(app->build_report_text(), report);
  EXPECT_EQ(screens_of(*app), screens);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadDocument, ::testing::ValuesIn(BAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Any bytes at all are refused with a message, never a crash: by the reader, by "Open
// design…", and by what opens a named file (`orvan FILE`, the recent designs), which keeps
// the design's file and history as they were.
class HostileDocument : public DesignTest, public ::testing::WithParamInterface<HostileText> {};

TEST_P(HostileDocument, IsRefusedByTheReaderAndByEveryWayOfOpeningIt) {
  const HostileText& c = GetParam();
  const DesignReadResult read = design_from_json(c.text);
  ASSERT_TRUE(std::holds_alternative<DesignError>(read));
  const DesignError& error = std::get<DesignError>(read);
  EXPECT_EQ(error.key, c.key);
  EXPECT_EQ(error.name, c.problem);

  drive({.last_step = 3});
  ASSERT_FALSE(HasFatalFailure());
  const std::filesystem::path saved = f.working() / "good.orvan";
  DesignHistory history(*app);
  prompts.save_paths.push_back(saved.string());
  ASSERT_TRUE(save_design(*app, history, /*ask=*/true));
  const std::filesystem::path path = f.working() / "hostile.orvan";
  write_bytes(path, c.text);
  const DesignDocument before = capture_design(*app);
  const std::string screens = screens_of(*app);
  const std::string said =
      tr("en", "design_open_failed", {{"path", path.string()}, {"name", error.text("en")}});
  const std::function<bool()> ways[] = {
      [&] {
        prompts.open_paths.push_back(path.string());
        return open_design(*app, history);
      },
      [&] { return open_design_file(*app, history, path); },
  };
  for (const auto& open : ways) {
    prompts.messages.clear();
    EXPECT_FALSE(open());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].kind, "error");
    EXPECT_EQ(prompts.messages[0].text, said);
    EXPECT_EQ(capture_design(*app), before);
    EXPECT_EQ(screens_of(*app), screens);
    EXPECT_EQ(history.file(), saved);
    EXPECT_FALSE(history.modified());
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HostileDocument, ::testing::ValuesIn(hostile_texts()),
                         [](const auto& info) { return std::string(info.param.name); });

// Messages read in the interface language; the names of values stay as the file spells them.
TEST_F(DesignTest, ProblemsReadInTheInterfaceLanguage) {
  const DesignError e{"design_error_range", "step2.length_m = 12000 ∉ [0, 10000]"};
  EXPECT_EQ(e.text("en"),
            "a value is outside its allowed range: step2.length_m = 12000 ∉ [0, 10000].");
  EXPECT_EQ(e.text("pt"),
            "um valor está fora da faixa permitida: step2.length_m = 12000 ∉ [0, 10000].");
}

TEST_F(DesignTest, UnreadableFileIsNamed) {
  const std::filesystem::path missing = f.working() / "no such design.json";
  const DesignReadResult read = read_design_file(missing);
  ASSERT_TRUE(std::holds_alternative<DesignError>(read));
  EXPECT_EQ(std::get<DesignError>(read).key, "design_error_read");
  EXPECT_NE(std::get<DesignError>(read).name.find(missing.string()), std::string::npos);
  // A file the user picks to open is read; a path written inside a document never is.
  prompts.open_paths.push_back(missing.string());
  EXPECT_FALSE(open_design(*app));
  EXPECT_EQ(prompts.count("error"), 1u);
}

// Cancelling either dialog does nothing at all.
TEST_F(DesignTest, CancelledDialogsChangeNothing) {
  const std::string status = app->status.text();
  EXPECT_FALSE(save_design(*app));
  EXPECT_FALSE(open_design(*app));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(app->status.text(), status);
  ASSERT_TRUE(prompts.last_save_request.has_value());
  EXPECT_EQ(prompts.last_save_request->proposed_name, DESIGN_FILE_NAME);
  EXPECT_EQ(prompts.last_save_request->default_extension, ".orvan");
  // Saving offers the design documents' own extension; opening offers it first and still
  // takes .json.
  EXPECT_EQ(prompts.last_save_request->file_types.at(0).second, "*.orvan");
  ASSERT_TRUE(prompts.last_open_request.has_value());
  EXPECT_EQ(prompts.last_open_request->file_types.at(0).second, "*.orvan *.json");
}

// A name typed without an extension gets .orvan, and the document opens again.
TEST_F(DesignTest, SavedDocumentGetsItsOwnExtension) {
  drive({.last_step = 3});
  prompts.save_paths.push_back((f.working() / "silo feed").string());
  ASSERT_TRUE(save_design(*app));
  const std::filesystem::path saved = f.working() / "silo feed.orvan";
  ASSERT_TRUE(std::filesystem::exists(saved));
  const std::string screens = screens_of(*app);
  replay_design(*app, DesignDocument{});
  prompts.open_paths.push_back(saved.string());
  ASSERT_TRUE(open_design(*app));
  EXPECT_EQ(screens_of(*app), screens);
}

// A failed save keeps the old file and says why.
TEST_F(DesignTest, SaveIntoAFolderFails) {
  const std::filesystem::path folder = f.working() / "a folder.json";
  std::filesystem::create_directories(folder);
  prompts.save_paths.push_back(folder.string());
  EXPECT_FALSE(save_design(*app));
  EXPECT_EQ(prompts.count("error"), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Saving over a read-only file asks first: "no" keeps the file and says nothing more, "yes"
// replaces it. Saving to a link writes the link's file and keeps the link.
TEST_F(DesignTest, ReadOnlyTargetsAskAndLinksStayLinks) {
  drive({.last_step = 3});
  ASSERT_FALSE(HasFatalFailure());
  const struct {
    const char* label;
    std::function<void()> save;
    const char* title_key;
    const char* status_key;
  } writers[] = {
      {"design", [this] { save_design(*app); }, "save_design", "design_saved"},
      {"report", [this] { app->export_report(); }, "export", "report_saved"},
  };
  for (const auto& w : writers) {
    SCOPED_TRACE(w.label);
    const std::filesystem::path file = f.working() / (std::string(w.label) + ".out");
    const std::filesystem::path link = f.working() / (std::string(w.label) + "-link.out");
    write_bytes(file, "old");
    ::chmod(file.c_str(), 0444);
    std::filesystem::create_symlink(file.filename(), link);
    for (const bool yes : {false, true}) {
      prompts.messages.clear();
      prompts.answers = {yes};
      prompts.save_paths.push_back(link.string());
      const std::string status = app->status.text();
      w.save();
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0].kind, "question");
      EXPECT_EQ(prompts.messages[0].title, app->tr(w.title_key));
      EXPECT_EQ(prompts.messages[0].text, app->tr("file_read_only", "path", link.string()));
      EXPECT_TRUE(std::filesystem::is_symlink(link));
      if (yes) {
        EXPECT_NE(read_text(file), "old");
        EXPECT_EQ(app->status.text(), app->tr(w.status_key, "path", link.string()));
      } else {
        EXPECT_EQ(read_text(file), "old");
        EXPECT_EQ(app->status.text(), status);
      }
    }
  }
}

}  // namespace
}  // namespace orvan::test
