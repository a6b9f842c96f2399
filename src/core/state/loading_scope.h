#pragma once

namespace orvan {

// Raises the loading flag for a scope and clears it however the scope is left, so a
// failing write never leaves every change handler switched off.
class LoadingScope {
 public:
  explicit LoadingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~LoadingScope() { flag_ = false; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace orvan
