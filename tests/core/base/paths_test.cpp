#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/base/app_constants.h"
#include "core/base/paths.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

// A fresh folder per test; HOME and the variables point below it, never at the real home.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orvan_base_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x\n";
  }
  fs::path root_;
};

using UserDataDirectory = TempDir;

TEST_F(UserDataDirectory, BaseFolderPerPlatform) {
  struct Case {
    const char* name;
    Platform platform;
    std::map<std::string, std::string> variables;  // values relative to the temp root
    fs::path expected;                             // relative to the temp root
  };
  const std::string app = APP_NAME;
  const Case cases[] = {
      {"other with XDG_DATA_HOME",
       Platform::other,
       {{"XDG_DATA_HOME", "xdg"}},
       fs::path("xdg") / app},
      {"other without XDG_DATA_HOME", Platform::other, {}, fs::path("home/.local/share") / app},
      {"other ignores LOCALAPPDATA",
       Platform::other,
       {{"LOCALAPPDATA", "local"}},
       fs::path("home/.local/share") / app},
      {"windows with LOCALAPPDATA",
       Platform::windows,
       {{"LOCALAPPDATA", "local"}},
       fs::path("local") / app},
      {"windows without LOCALAPPDATA", Platform::windows, {}, fs::path("home/AppData/Local") / app},
      {"windows ignores XDG_DATA_HOME",
       Platform::windows,
       {{"XDG_DATA_HOME", "xdg"}},
       fs::path("home/AppData/Local") / app},
      {"macos",
       Platform::macos,
       {{"XDG_DATA_HOME", "xdg"}},
       fs::path("home/Library/Application Support") / app},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = root_ / c.name;
    Environment env;
    env.platform = c.platform;
    env.home = root / "home";
    for (const auto& [k, v] : c.variables) env.variables[k] = (root / v).string();
    const auto dir = user_data_directory(env);
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, root / c.expected);
    EXPECT_TRUE(fs::is_directory(*dir));
  }
}

TEST_F(UserDataDirectory, EmptyOrRelativeVariableCountsAsUnset) {
  for (const char* value : {"", "relative/data"}) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=\"") + value + "\"");
    Environment env;
    env.home = root_ / "home";
    env.variables["XDG_DATA_HOME"] = value;
    const auto dir = user_data_directory(env);
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, root_ / "home/.local/share" / APP_NAME);
  }
}

TEST_F(UserDataDirectory, ExistingFolderIsKeptWithItsContents) {
  Environment env;
  env.home = root_ / "home";
  const auto first = user_data_directory(env);
  ASSERT_TRUE(first.has_value());
  touch(*first / CUSTOM_DATABASE_NAME);
  const auto second = user_data_directory(env);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, *first);
  EXPECT_TRUE(fs::exists(*second / CUSTOM_DATABASE_NAME));
}

TEST_F(UserDataDirectory, FallsBackToHiddenFolderInHome) {
  // A regular file where the base folder should be makes the preferred folder impossible.
  for (Platform platform : {Platform::other, Platform::windows, Platform::macos}) {
    SCOPED_TRACE(static_cast<int>(platform));
    const fs::path root = root_ / std::to_string(static_cast<int>(platform));
    Environment env;
    env.platform = platform;
    env.home = root / "home";
    touch(root / "blocked");
    env.variables["XDG_DATA_HOME"] = (root / "blocked").string();
    env.variables["LOCALAPPDATA"] = (root / "blocked").string();
    if (platform == Platform::macos) touch(env.home / "Library");
    const auto dir = user_data_directory(env);
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, env.home / USER_DATA_FALLBACK_NAME);
    EXPECT_TRUE(fs::is_directory(*dir));
  }
}

TEST_F(UserDataDirectory, NothingWhenFallbackFailsToo) {
  Environment env;
  env.home = root_ / "home-is-a-file";
  touch(env.home);
  EXPECT_FALSE(user_data_directory(env).has_value());

  Environment no_home;  // no home and no variable: nowhere sensible to go
  EXPECT_FALSE(user_data_directory(no_home).has_value());
}

TEST_F(UserDataDirectory, VariableWithoutHomeStillWorks) {
  Environment env;
  env.variables["XDG_DATA_HOME"] = (root_ / "xdg").string();
  const auto dir = user_data_directory(env);
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(*dir, root_ / "xdg" / APP_NAME);
}

using LocateFile = TempDir;

TEST_F(LocateFile, FirstFolderHoldingTheFileWins) {
  const fs::path resource = root_ / "resource";
  const fs::path program = root_ / "program";
  const fs::path work = root_ / "work";
  for (const auto& d : {resource, program, work}) fs::create_directories(d);
  touch(program / MATERIAL_DATABASE_NAME);
  touch(work / MATERIAL_DATABASE_NAME);

  EXPECT_EQ(locate_file(MATERIAL_DATABASE_NAME, {resource, program, work}),
            program / MATERIAL_DATABASE_NAME);
  EXPECT_EQ(locate_file(MATERIAL_DATABASE_NAME, {resource, work}), work / MATERIAL_DATABASE_NAME);
  touch(resource / MATERIAL_DATABASE_NAME);
  EXPECT_EQ(locate_file(MATERIAL_DATABASE_NAME, {resource, program, work}),
            resource / MATERIAL_DATABASE_NAME);
  EXPECT_FALSE(locate_file("Other.csv", {resource, program, work}).has_value());
  EXPECT_FALSE(locate_file(MATERIAL_DATABASE_NAME, {}).has_value());
}

TEST_F(LocateFile, FolderOfTheSameNameIsNoTable) {
  const fs::path program = root_ / "program";
  const fs::path work = root_ / "work";
  fs::create_directories(program / MATERIAL_DATABASE_NAME);
  touch(work / MATERIAL_DATABASE_NAME);
  EXPECT_EQ(locate_file(MATERIAL_DATABASE_NAME, {program, work}), work / MATERIAL_DATABASE_NAME);
}

TEST_F(LocateFile, OnlyBareFileNames) {
  const fs::path program = root_ / "program";
  touch(root_ / "secret.csv");
  touch(program / "sub" / "t.csv");
  fs::create_directories(program);
  for (const std::string& name :
       {std::string("../secret.csv"), (root_ / "secret.csv").string(), std::string("sub/t.csv"),
        std::string(""), std::string("."), std::string("..")}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(locate_file(name, {program}).has_value());
  }
}

TEST(ProgramDirectory, HoldsThisTestProgram) {
  const fs::path dir = program_directory();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(fs::exists(dir / "test_base"));
}

TEST(ReferenceTableSearchDirs, ResourceThenProgramThenWorkingFolder) {
  const auto dirs = reference_table_search_dirs("/opt/orvan/share");
  ASSERT_EQ(dirs.size(), 3u);
  EXPECT_EQ(dirs[0], fs::path("/opt/orvan/share"));
  EXPECT_EQ(dirs[1], program_directory());
  EXPECT_EQ(dirs[2], fs::current_path());
  EXPECT_EQ(reference_table_search_dirs().size(), 2u);
}

TEST(EnvironmentFromProcess, ReadsHomeAndTheTwoVariables) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const std::string saved = old_xdg ? old_xdg : "";
  setenv("XDG_DATA_HOME", "/tmp/orvan-xdg-probe", 1);
  const Environment env = Environment::from_process();
  if (old_xdg) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(env.platform, Platform::other);
  EXPECT_FALSE(env.home.empty());
  EXPECT_EQ(env.variables.at("XDG_DATA_HOME"), "/tmp/orvan-xdg-probe");
  for (const auto& [name, value] : env.variables) {
    EXPECT_TRUE(name == "XDG_DATA_HOME" || name == "LOCALAPPDATA") << name;
  }
}

}  // namespace
}  // namespace orvan
