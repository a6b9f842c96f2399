// orvan-batch --pdf DIR: one PDF per design, in the design's language, named after the input
// file and line only.

#include <sys/stat.h>
#include <sys/wait.h>

#include "../core/design/design_support.h"
#include "batch/batch_pdf.h"
#include "core/i18n/catalogue.h"
#include "pdf_support.h"

namespace orvan::test {
namespace {

TEST(BatchPdfName, ComesFromTheInputNameOnly) {
  struct Case {
    const char* source;
    int line;
    const char* name;
  };
  const Case cases[] = {
      {"designs.jsonl", 3, "designs-line-3.pdf"},
      {"/plant/jobs/silo feed.orvan.json", 0, "silo_feed.orvan.pdf"},
      {"../../etc/x;rm -rf.json", 0, "x_rm_-rf.pdf"},
      {".hidden.json", 0, "_hidden.pdf"},
      {"..", 0, "__.pdf"},
      {"<stdin>", 12, "stdin-line-12.pdf"},
      {"projeto_ração.json", 0, "projeto_ração.pdf"},
      {"", 0, "design.pdf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BatchPdfWriter::file_name(c.source, c.line), c.name) << c.source;
}

// A stem too long for the folder is cut so that its line and number stay whole, never
// inside a character.
TEST(BatchPdfName, FitsTheFoldersLimit) {
  const struct {
    std::string stem, tail;
    std::size_t limit;
    std::string name;
  } cases[] = {
      {"designs", "-line-3.pdf", 255, "designs-line-3.pdf"},
      {std::string(250, 'a'), "-line-3.pdf", 255, std::string(244, 'a') + "-line-3.pdf"},
      {std::string(250, 'a'), "-2.pdf", 255, std::string(249, 'a') + "-2.pdf"},
      {"ração", "-line-1.pdf", 14, "ra-line-1.pdf"},  // "ç" is two bytes: not cut in half
      {"x", "-line-1.pdf", 5, "-line-1.pdf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BatchPdfWriter::fit_name(c.stem, c.tail, c.limit), c.name) << c.stem;
}

class BatchPdfTest : public DesignTest {
 protected:
  struct Run {
    int exit_code;
    std::string out;
  };
  // The built program, from the working folder, standard error into out.err.
  Run run(const std::string& arguments) {
    const std::string command = "cd " + quoted(f.working()) + " && " + ORVAN_BATCH_EXE + " " +
                                arguments + " 2>" + quoted(f.working() / "out.err");
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
  }
  std::string err() { return read_text(f.working() / "out.err"); }
};

TEST_F(BatchPdfTest, WritesOnePdfPerDesignInItsLanguage) {
  drive({.last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  const std::string complete = design_to_json_line(capture_design(*app));
  replay_design(*app, DesignDocument{});
  drive({.language = "pt", .units = "imperial", .capacity = 30.0, .last_step = 3});
  ASSERT_FALSE(HasFatalFailure());
  const std::string stopped = design_to_json_line(capture_design(*app));
  write_bytes(f.working() / "designs.jsonl", complete + "\n\n" + stopped + "\n");
  std::filesystem::create_directories(f.working() / "a");
  std::filesystem::create_directories(f.working() / "b");
  write_bytes(f.working() / "a" / "x.json", complete);
  write_bytes(f.working() / "b" / "x.json", stopped);

  const Run r = run("--pdf pdfs designs.jsonl a/x.json b/x.json");
  EXPECT_EQ(r.exit_code, 1) << err();  // some designs stopped
  EXPECT_EQ(r.out, "");                // --pdf alone prints no report
  const std::filesystem::path dir = f.working() / "pdfs";
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"designs-line-1.pdf", "designs-line-3.pdf", "x.pdf",
                                          "x-2.pdf"}));
  const std::string english = pdf_text(dir / "designs-line-1.pdf");
  EXPECT_NE(english.find(tr("en", "step5")), std::string::npos);
  EXPECT_NE(pdf_info(dir / "designs-line-1.pdf", "Page size").find("(A4)"), std::string::npos);
  const std::string portuguese = pdf_text(dir / "x-2.pdf");
  EXPECT_NE(portuguese.find(tr("pt", "step3")), std::string::npos);
  EXPECT_EQ(portuguese.find(tr("pt", "step4")), std::string::npos);
  EXPECT_NE(pdf_info(dir / "x-2.pdf", "Page size").find("(letter)"), std::string::npos);
  // Qt's notes stay out of the program's error output.
  EXPECT_EQ(err().find("QStandardPaths"), std::string::npos) << err();

  // With --json the objects still come, one per design.
  const Run j = run("--json --pdf pdfs2 designs.jsonl");
  EXPECT_EQ(std::count(j.out.begin(), j.out.end(), '\n'), 2) << j.out;
  EXPECT_TRUE(std::filesystem::is_regular_file(f.working() / "pdfs2" / "designs-line-3.pdf"));
}

TEST_F(BatchPdfTest, AFolderThatCannotBeMadeIsBadInput) {
  drive({.last_step = 2});
  ASSERT_FALSE(HasFatalFailure());
  write_bytes(f.working() / "d.json", design_to_json(capture_design(*app)));
  write_bytes(f.working() / "taken", "a file, not a folder");
  const Run r = run("--pdf taken d.json");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(err().find("taken: error:"), std::string::npos) << err();
  EXPECT_EQ(read_text(f.working() / "taken"), "a file, not a folder");
}

TEST_F(BatchPdfTest, APdfThatCannotBeWrittenIsReportedWithExitCode3) {
  drive({.last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  write_bytes(f.working() / "d.json", design_to_json(capture_design(*app)));
  // The name the PDF would take is held by a folder.
  std::filesystem::create_directories(f.working() / "pdfs" / "d.pdf");
  const Run r = run("--pdf pdfs d.json");
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_NE(err().find("d.json: error: the PDF could not be written"), std::string::npos) << err();
  EXPECT_TRUE(std::filesystem::is_directory(f.working() / "pdfs" / "d.pdf"));
  std::size_t entries = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(f.working() / "pdfs")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);  // no temporary file left beside it
}

// The longest legal input names still give PDFs, one per design, with the -2 rule; a
// read-only PDF in the way is refused with exit code 3 and left as it was; an empty folder
// name is refused.
TEST_F(BatchPdfTest, LongNamesFitAndReadOnlyFilesAreNotReplaced) {
  drive({.last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  const std::string line = design_to_json_line(capture_design(*app));
  // The longest names a folder takes: 255 bytes with the extension.
  const std::string stem(250, 'n');
  write_bytes(f.working() / (stem + ".json"), line);
  write_bytes(f.working() / (stem.substr(1) + ".jsonl"), line + "\n" + line + "\n");
  std::filesystem::create_directories(f.working() / "other");
  write_bytes(f.working() / "other" / (stem + ".json"), line);
  const Run r =
      run("--pdf pdfs " + stem + ".json " + stem.substr(1) + ".jsonl other/" + stem + ".json");
  EXPECT_EQ(r.exit_code, 0) << err();
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(f.working() / "pdfs"))
    names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{stem + ".pdf", std::string(244, 'n') + "-line-1.pdf",
                                          std::string(244, 'n') + "-line-2.pdf",
                                          std::string(249, 'n') + "-2.pdf"}));

  write_bytes(f.working() / "d.json", line);
  write_bytes(f.working() / "locked" / "d.pdf", "kept");
  ASSERT_EQ(::chmod((f.working() / "locked" / "d.pdf").c_str(), 0444), 0);
  const Run locked = run("--pdf locked d.json");
  EXPECT_EQ(locked.exit_code, 3);
  EXPECT_NE(err().find("d.json: error: the PDF could not be written (the file is read-only"),
            std::string::npos)
      << err();
  EXPECT_EQ(read_text(f.working() / "locked" / "d.pdf"), "kept");

  const Run empty = run("--pdf '' d.json");
  EXPECT_EQ(empty.exit_code, 2);
  EXPECT_NE(err().find("the folder name is empty"), std::string::npos) << err();
}

}  // namespace
}  // namespace orvan::test
