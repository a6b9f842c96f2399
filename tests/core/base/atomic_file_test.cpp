// Whole-file replacement: through links, over read-only files, with its temporary files
// kept short-named and cleaned up after a killed write.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "../support/temp_dir.h"
#include "core/base/atomic_file.h"

namespace orvan::test {
namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// A link keeps being a link; the file it leads to gets the content, written next to itself.
TEST(AtomicFile, WritesWhereALinkLeadsAndKeepsTheLink) {
  const struct {
    const char* label;
    const char* link_text;  // what the link holds; "{dir}" is the scratch folder
    const char* written;    // the file that must get the content, relative to the folder
    bool chain;             // a second link pointing at the first
  } cases[] = {
      {"relative link", "data/report.txt", "data/report.txt", false},
      {"absolute link", "{dir}/data/report.txt", "data/report.txt", false},
      {"chain of links", "data/report.txt", "data/report.txt", true},
      {"link to a file not there yet", "data/new.txt", "data/new.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    write_bytes(dir / "data/report.txt", "old");
    std::string link_text = c.link_text;
    if (const auto at = link_text.find("{dir}"); at != std::string::npos)
      link_text.replace(at, 5, dir.path().string());
    fs::create_symlink(link_text, dir / "link.txt");
    fs::path chosen = dir / "link.txt";
    if (c.chain) {
      fs::create_symlink("link.txt", dir / "outer.txt");
      chosen = dir / "outer.txt";
    }
    const FileWriteResult r = write_file_atomically(chosen, "new");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(fs::read_symlink(dir / "link.txt"), link_text);
    EXPECT_EQ(read_bytes(dir / c.written), "new");
    EXPECT_EQ(resolve_write_target(chosen), fs::path(dir / c.written).lexically_normal());
    // Nothing left over beside the target.
    for (const std::string& name : names_in(dir / "data"))
      EXPECT_FALSE(name.starts_with(TEMPORARY_PREFIX)) << name;
  }
}

// A read-only file is replaced only when the caller allows it, and keeps its permissions.
TEST(AtomicFile, ReadOnlyTargetIsReplacedOnlyWhenAllowed) {
  TempDir dir;
  const fs::path file = dir / "design.json";
  write_bytes(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  fs::create_symlink("design.json", dir / "link.json");
  for (const fs::path& chosen : {file, dir / "link.json"}) {
    const FileWriteResult refused = write_file_atomically(chosen, "new");
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.read_only);
    EXPECT_NE(refused.error.find(chosen.string()), std::string::npos) << refused.error;
    EXPECT_EQ(read_bytes(file), "old");
  }
  const FileWriteResult allowed = write_file_atomically(dir / "link.json", "new", true);
  ASSERT_TRUE(allowed.ok) << allowed.error;
  EXPECT_EQ(read_bytes(file), "new");
  EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A killed write leaves its temporary file; the next write into the folder removes those
// over an hour old and touches nothing else.
TEST(AtomicFile, StaleTemporariesOfItsOwnAreRemoved) {
  TempDir dir;
  const std::string prefix(TEMPORARY_PREFIX);
  const auto two_hours_ago = fs::file_time_type::clock::now() - std::chrono::hours(2);
  const struct {
    std::string name;
    bool old;
    bool stays;
  } files[] = {
      {prefix + "a1B2c3", true, false},     // a killed write's, old: removed
      {prefix + "z9Y8x7", false, true},     // perhaps a write going on now: kept
      {prefix + "a1B2c3.pdf", true, true},  // not the pattern: kept
      {".report.txt.Ab12Cd", true, true},   // someone else's: kept
      {"notes.txt", true, true},
  };
  for (const auto& f : files) {
    write_bytes(dir / f.name, "x");
    if (f.old) fs::last_write_time(dir / f.name, two_hours_ago);
  }
  ASSERT_TRUE(write_file_atomically(dir / "report.txt", "new").ok);
  for (const auto& f : files) EXPECT_EQ(fs::exists(dir / f.name), f.stays) << f.name;
  EXPECT_EQ(read_bytes(dir / "report.txt"), "new");
}

// The temporary name does not grow with the target's: a name at the folder's limit works.
TEST(AtomicFile, LongestNameIsWritable) {
  TempDir dir;
  const long limit = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  const std::string name =
      std::string(static_cast<std::size_t>(limit > 0 ? limit : 255) - 4, 'n') + ".pdf";
  const FileWriteResult r = write_file_atomically(dir / name, "pdf");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{name});
}

}  // namespace
}  // namespace orvan::test
