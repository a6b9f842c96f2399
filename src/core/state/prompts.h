#pragma once

// Message boxes and the save dialog, as the model asks for them. The gui answers with
// real dialogs; tests pass a recording fake.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/atomic_file.h"

namespace orvan {

struct SaveRequest {
  std::string title;
  std::string default_extension;                                // ".txt"
  std::vector<std::pair<std::string, std::string>> file_types;  // (label, pattern)
  std::string proposed_name;
};

// "Save / Discard / Cancel" before something would replace a design that was changed.
enum class SaveChoice { save, discard, cancel };
struct SaveChoiceRequest {
  std::string title;
  std::string text;
  std::string save_label, discard_label, cancel_label;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual void warning(const std::string& title, const std::string& text) = 0;
  virtual void error(const std::string& title, const std::string& text) = 0;
  virtual void info(const std::string& title, const std::string& text) = 0;
  virtual bool ask_yes_no(const std::string& title, const std::string& text) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> ask_save_path(const SaveRequest& request) = 0;
  // The file chosen to open (title, types and folder as for saving), nothing when cancelled.
  virtual std::optional<std::string> ask_open_path(const SaveRequest& request) = 0;
  virtual SaveChoice ask_save_choice(const SaveChoiceRequest& request) = 0;
};

// Answers "no" and cancels; shows nothing. Used until a front end plugs in its own.
class SilentPrompts : public Prompts {
 public:
  void warning(const std::string&, const std::string&) override {}
  void error(const std::string&, const std::string&) override {}
  void info(const std::string&, const std::string&) override {}
  bool ask_yes_no(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> ask_save_path(const SaveRequest&) override { return std::nullopt; }
  std::optional<std::string> ask_open_path(const SaveRequest&) override { return std::nullopt; }
  SaveChoice ask_save_choice(const SaveChoiceRequest&) override { return SaveChoice::cancel; }
};

// Asks where to save; a name typed without an extension gets `request.default_extension`,
// as the dialog promises. Nothing when the user cancelled.
inline std::optional<std::filesystem::path> ask_save_file(Prompts& prompts,
                                                          const SaveRequest& request) {
  const std::optional<std::string> chosen = prompts.ask_save_path(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  std::filesystem::path path(*chosen);
  if (!path.has_extension() && !path.filename().empty()) path += request.default_extension;
  return path;
}

// Writes a file the user chose, atomically. A read-only file there is replaced only when
// the user answers yes to `question`; after a no, the result is neither ok nor an error.
inline FileWriteResult write_chosen_file(Prompts& prompts, const std::string& title,
                                         const std::string& question,
                                         const std::filesystem::path& path,
                                         std::string_view content) {
  FileWriteResult written = write_file_atomically(path, content);
  if (written.read_only) {
    if (!prompts.ask_yes_no(title, question)) return {false, {}, true};
    written = write_file_atomically(path, content, true);
  }
  return written;
}

}  // namespace orvan
