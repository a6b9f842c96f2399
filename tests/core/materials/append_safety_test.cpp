// Saving into custom tables that are damaged, foreign-shaped, full or shared with a
// second instance: a save either reads back or is refused, and never harms older rows.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "core/materials/material_table.h"
#include "test_support.h"

namespace orvan {
namespace {

using test::Fields;
using test::row;

// Text as UTF-16 little-endian, as some spreadsheets save a table; bytes already above
// ASCII (a byte-order mark given as such) are taken as they are.
std::string utf16le(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
      out += text[i];
      continue;
    }
    out += text[i];
    out += '\0';
  }
  return out;
}

std::vector<std::string> files_in(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<MaterialRecord> records_of(std::string_view bytes, TableReadResult* result = nullptr) {
  std::vector<MaterialRecord> out;
  const TableReadResult r = parse_material_table(bytes, SOURCE_CUSTOM, out);
  if (result) *result = r;
  return out;
}

TEST(AppendSafety, FilesWhoseRowsCannotAllBeReadAreRefusedUntouched) {
  const struct {
    const char* label;
    std::string bytes;
    WriteFault fault;
    std::size_t line;
  } cases[] = {
      // A quote opened further up than the last line is damage, not an interrupted save.
      {"a middle row opens a quote",
       test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\nBad,\"never closed\r\nNext\r\n",
       WriteFault::open_quote, 3},
      {"open quote after LF-only lines", test::HEADER_CRLF + "A\nB\n\"x\ny\nz\n",
       WriteFault::open_quote, 4},
      {"header in the wrong case", "bulk material,notes\r\nOld,x\r\n", WriteFault::bad_header, 1},
      {"header without the name column", "Name,Notes\r\nOld,x\r\n", WriteFault::bad_header, 1},
      {"header with undecodable bytes", "Bulk Material\xFF\r\nOld\r\n", WriteFault::bad_utf8, 1},
      {"undecodable bytes in a row", test::HEADER_CRLF + "Old\r\nB\xC3(ad\r\n",
       WriteFault::bad_utf8, 3},
      // The same with what looks like an interrupted save's row at the end: the checks come
      // first, and a refused save moves nothing aside.
      {"a middle row opens a quote, no final break",
       test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\nBad,\"open\r\nNext,,,\r\nLast",
       WriteFault::open_quote, 3},
      {"a quote opened on the line before the last",
       test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\nBad,\"line 1\nline", WriteFault::open_quote, 3},
      {"header without the name column, torn last line", "Name,Notes\r\nOld,x\r\nTorn",
       WriteFault::bad_header, 1},
      {"undecodable bytes in a row, torn last line", test::HEADER_CRLF + "B\xC3(ad\r\nTorn,\"x",
       WriteFault::bad_utf8, 2},
      {"undecodable bytes inside a torn last line", test::HEADER_CRLF + "Old\r\nT\xFFrn,\"x",
       WriteFault::bad_utf8, 3},
      {"UTF-16 with its byte-order mark", utf16le("\xFF\xFE" + test::HEADER_CRLF + "Old\r\n"),
       WriteFault::bad_utf8, 1},
      {"UTF-16 without a byte-order mark", utf16le(test::HEADER_CRLF + "Old\r\n"),
       WriteFault::bad_header, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const auto file = dir / "t.csv";
    test::write_bytes(file, c.bytes);
    const WriteResult r = append_material_row(file, row("New"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fault, c.fault);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(test::read_bytes(file), c.bytes);
    EXPECT_TRUE(r.fragment.empty());
    EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"t.csv"});
  }
}

// What an interrupted save leaves at the end goes whole to a side file beside the table,
// the table is cut back to its last complete row and the new row follows.
TEST(AppendSafety, UnfinishedLastRowIsMovedAsideAndTheSaveGoesOn) {
  const std::string old_rows = test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\n";
  const struct {
    const char* label;
    std::string before;
    std::string fragment;
  } cases[] = {
      {"quote opened on the last line", old_rows, "Bad,\"never closed\r\n"},
      {"quote opened on the last line of a row over two lines", old_rows,
       "Bad,\"line 1\nline 2\",\"never"},
      {"last line without its break and short of columns", old_rows, "Torn,<0.5,<12"},
      {"cut inside a character", old_rows, "Torn,Caf\xC3"},
      {"cut inside a character of a quoted field", old_rows, "Torn,\"\xE2\x80"},
      {"after blank lines", old_rows + "\r\n\r\n", "Torn,\"x"},
      {"after the byte-order mark", std::string(test::BOM) + test::HEADER_CRLF, "Torn,\"ab"},
      {"only the quote of a new field", old_rows, "Torn,x,\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const auto file = dir / "t.csv";
    test::write_bytes(file, c.before + c.fragment);
    const WriteResult r = append_material_row(file, row("New"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(test::read_bytes(file), c.before + "New,,,,,,,,,,,,,\r\n");
    ASSERT_FALSE(r.fragment.empty());
    EXPECT_EQ(r.fragment.parent_path(), dir.path());
    EXPECT_TRUE(r.fragment.filename().string().starts_with("t.csv.unfinished-"));
    EXPECT_EQ(test::read_bytes(r.fragment), c.fragment);
    // The next save finds nothing to move.
    const WriteResult again = append_material_row(file, row("Newer"));
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.fragment.empty());
  }
}

// A last row a person wrote stays a row: one over several lines, or one with every column,
// is no interrupted save even without its final line break.
TEST(AppendSafety, HandWrittenLastRowsStayInTheTable) {
  const struct {
    const char* label;
    std::string before;
  } cases[] = {
      {"a last row over two lines, short of columns", test::HEADER_CRLF + "Sand,\"fine\ndry\""},
      {"a last row with every column", test::HEADER_CRLF + "Sand,,,,,,,,,,,,,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const auto file = dir / "t.csv";
    test::write_bytes(file, c.before);
    const WriteResult r = append_material_row(file, row("New"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.fragment.empty());
    EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"t.csv"});
    EXPECT_EQ(test::read_bytes(file), c.before + "\r\nNew,,,,,,,,,,,,,\r\n");
    const auto back = records_of(test::read_bytes(file));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "Sand");
  }
}

TEST(AppendSafety, RowFollowsTheFilesOwnColumns) {
  const struct {
    const char* label;
    std::string header;
    std::string particle;  // what the new row reads back with
    std::string notes;
  } cases[] = {
      {"other order", "Special Notes,Maximum Particle Size (mm),Bulk Material", "3", "A, B"},
      {"only the name", "Bulk Material", "", ""},
      {"extra unknown column", "Bulk Material,Colour,Special Notes", "", "A, B"},
      {"duplicated column", "Special Notes,Bulk Material,Special Notes", "", "A, B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const auto file = dir / "t.csv";
    // One old row with "Old" under the name column and "o" elsewhere.
    std::string old_row;
    for (std::size_t at = 0; at != std::string::npos;) {
      const std::size_t comma = c.header.find(',', at);
      const std::string name = c.header.substr(at, comma == std::string::npos ? comma : comma - at);
      old_row += (old_row.empty() ? "" : ",") + std::string(name == "Bulk Material" ? "Old" : "o");
      at = comma == std::string::npos ? comma : comma + 1;
    }
    const std::string before = c.header + "\n" + old_row;
    test::write_bytes(file, before);
    const auto old_records = records_of(before);
    ASSERT_TRUE(append_material_row(file, row("New", "3", "A, B")).ok);
    const std::string after = test::read_bytes(file);
    EXPECT_TRUE(after.starts_with(before));
    TableReadResult parsed;
    const auto back = records_of(after, &parsed);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(back.size(), old_records.size() + 1);
    for (std::size_t i = 0; i < old_records.size(); ++i) EXPECT_EQ(back[i], old_records[i]);
    EXPECT_EQ(back.back().name, "New");
    EXPECT_EQ(back.back().particle_mm, c.particle);
    EXPECT_EQ(back.back().special_notes, c.notes);
  }
}

TEST(AppendSafety, ARowThatDoesNotReadBackIsTakenOutAgain) {
  // Bytes that are not UTF-8 in a field would stop every later reading at this row.
  const struct {
    const char* label;
    std::string before;
  } cases[] = {
      {"existing table", std::string(test::BOM) + test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\n"},
      {"new file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const auto file = dir / "t.csv";
    if (!c.before.empty()) test::write_bytes(file, c.before);
    const WriteResult r = append_material_row(file, row("New", "", "bad \xC3("));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fault, WriteFault::not_read_back);
    EXPECT_EQ(test::read_bytes(file), c.before);
  }
}

TEST(AppendSafety, FileWithoutAnyRecordGetsTheHeaderFirst) {
  test::TempDir dir;
  const auto file = dir / "t.csv";
  test::write_bytes(file, "\r\n\n");
  ASSERT_TRUE(append_material_row(file, row("New")).ok);
  const auto back = records_of(test::read_bytes(file));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].name, "New");
}

// Runs `body` in a child process and returns its exit status.
template <typename Body>
int in_child(Body body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(AppendSafety, FullDiskLeavesTheFileAsItWas) {
  const struct {
    const char* label;
    std::string before;
  } cases[] = {
      {"existing table", test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\n"},
      {"new file", ""},
      // The unfinished row stays where it was, and no side file is left.
      {"unfinished last row",
       test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\nTorn,\"" + std::string(300, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const auto file = dir / "t.csv";
    if (!c.before.empty()) test::write_bytes(file, c.before);
    // A file size limit makes the write fail part-way, as a full disk would.
    const int status = in_child([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{c.before.size() + 100, c.before.size() + 100};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      const WriteResult r = append_material_row(file, row("New", "", std::string(5000, 'n')));
      return !r.ok && r.fault == WriteFault::system && !r.error.empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(test::read_bytes(file), c.before);
    if (!c.before.empty()) {
      EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"t.csv"});
    }
    // The next save still gets a complete file.
    ASSERT_TRUE(append_material_row(file, row("Later")).ok);
    const auto back = records_of(test::read_bytes(file));
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back().name, "Later");
  }
}

TEST(AppendSafety, TwoProcessesSavingAtOnceKeepEveryRowAndOneHeader) {
  test::TempDir dir;
  const auto file = dir / "sub" / "Custom_Bulk_Materials.csv";
  constexpr int ROWS = 40;
  // Rows far longer than a stdio buffer, so that split writes would show.
  const auto save_rows = [&](char tag) {
    for (int i = 0; i < ROWS; ++i) {
      const std::string notes(9000 + i, tag);
      if (!append_material_row(file, row(std::string(1, tag) + std::to_string(i), "", notes)).ok)
        return 1;
    }
    return 0;
  };
  const pid_t other = fork();
  if (other == 0) _exit(save_rows('b'));
  const int mine = save_rows('a');
  int status = 0;
  waitpid(other, &status, 0);
  ASSERT_EQ(mine, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const std::string bytes = test::read_bytes(file);
  EXPECT_TRUE(bytes.starts_with(std::string(test::BOM) + test::HEADER_CRLF));
  EXPECT_EQ(bytes.find(test::BOM, 1), std::string::npos);
  EXPECT_EQ(bytes.find(test::header_line(), test::BOM.size() + 1), std::string::npos);
  TableReadResult parsed;
  const auto back = records_of(bytes, &parsed);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  ASSERT_EQ(back.size(), 2u * ROWS);
  int next[2] = {0, 0};
  for (const MaterialRecord& r : back) {
    const int who = r.name[0] == 'a' ? 0 : 1;
    // Each process's rows keep their order and their whole text.
    EXPECT_EQ(r.name, std::string(1, r.name[0]) + std::to_string(next[who]));
    EXPECT_EQ(r.special_notes, std::string(9000 + next[who], r.name[0]));
    ++next[who];
  }
}

TEST(AppendSafety, AFileReplacedWhileWaitingForTheLockGetsTheRow) {
  test::TempDir dir;
  const auto file = dir / "t.csv";
  test::write_bytes(file, test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\n");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // Another instance holds the lock, then replaces the file the way an editor saves.
  const pid_t other = fork();
  if (other == 0) {
    const int fd = open(file.c_str(), O_RDWR);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
    if (write(ready[1], "x", 1) != 1) _exit(1);
    usleep(300 * 1000);
    test::write_bytes(dir / "new.csv", test::HEADER_CRLF + "Replaced,,,,,,,,,,,,,\r\n");
    std::filesystem::rename(dir / "new.csv", file);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_TRUE(append_material_row(file, row("New")).ok);
  int status = 0;
  waitpid(other, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto back = records_of(test::read_bytes(file));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].name, "Replaced");
  EXPECT_EQ(back[1].name, "New");
}

}  // namespace
}  // namespace orvan
