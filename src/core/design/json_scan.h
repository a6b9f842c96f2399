#pragma once

// A small strict JSON reader for the common case of a design document: plain objects,
// arrays, numbers, ASCII or well-formed UTF-8 strings with simple escapes. It builds one
// flat array of values with the texts left in place, which costs a fraction of a general
// JSON library's tree.
//
// It gives up (no document) on anything it does not take in exactly the way the JSON
// library does: a syntax error, a \u escape, a byte-order mark, an integer of more than
// 18 digits, a number beyond a double, a member name given twice, very deep nesting. The
// caller then reads the text with the library, which also words any error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvan::json_scan {

// How deep values may nest in a design document, for every reader: a design needs three
// levels; a deeper text is refused before anything recurses through it.
inline constexpr int MAX_DEPTH = 64;

class Value {
 public:
  enum class Kind : std::uint8_t { null, boolean, integer, floating, string, array, object };

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::null; }
  bool is_boolean() const { return kind_ == Kind::boolean; }
  bool is_number() const { return kind_ == Kind::integer || kind_ == Kind::floating; }
  bool is_number_integer() const { return kind_ == Kind::integer; }
  bool is_string() const { return kind_ == Kind::string; }
  bool is_array() const { return kind_ == Kind::array; }
  bool is_object() const { return kind_ == Kind::object; }

  bool boolean() const { return boolean_; }
  std::int64_t integer() const { return integer_; }
  // Any number as a double (an integer converted).
  double number() const {
    return kind_ == Kind::integer ? static_cast<double>(integer_) : floating_;
  }
  std::string_view text() const { return text_; }

  // Elements of an array, members of an object (in document order).
  std::size_t size() const { return count_; }
  const Value& operator[](std::size_t i) const { return children_[i]; }
  // The member's name (for a member of an object).
  std::string_view key() const { return key_; }

 private:
  friend class Scanner;
  Kind kind_ = Kind::null;
  bool boolean_ = false;
  std::int64_t integer_ = 0;
  double floating_ = 0;
  std::string_view text_;
  std::string_view key_;
  const Value* children_ = nullptr;
  std::size_t first_ = 0;  // index of the first child while scanning
  std::size_t count_ = 0;
};

// The scanned values: children before their parent, the whole document last. The texts
// point into the scanned text or into `unescaped`: both must outlive the values, and a
// document is filled where it stands (a moved string could move its characters).
struct Document {
  std::vector<Value> values;
  std::string unescaped;  // texts that held escapes, written out
  const Value& root() const { return values.back(); }
};

// Fills `out` (its earlier contents are dropped, its room reused); false when the text is
// not taken (see above).
bool scan(std::string_view text, Document& out);

}  // namespace orvan::json_scan
