#include "core/design/json_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace orvan::json_scan {

namespace {

constexpr std::size_t MAX_INTEGER_DIGITS = 18;  // always within a 64-bit integer

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Bytes a string takes as they stand: printable ASCII but the quote and the backslash.
constexpr auto PLAIN_BYTES = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// Exact powers of ten: a whole number of at most 2^53 times or divided by one of these is
// rounded once, exactly as reading its decimal text rounds it.
constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Length of the well-formed UTF-8 sequence at `p` (a lead byte of 0x80 or above), or 0.
std::size_t utf8_sequence(const unsigned char* p, const unsigned char* end) {
  auto in = [&](std::size_t i, unsigned lo, unsigned hi) {
    return p + i < end && p[i] >= lo && p[i] <= hi;
  };
  const unsigned c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
  if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
    return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
  if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3)
    return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  return 0;
}

}  // namespace

class Scanner {
 public:
  Scanner(std::string_view text, Document& doc, std::vector<Value>& pending)
      : p_(text.data()), end_(text.data() + text.size()), doc_(doc), pending_(pending) {}

  bool document() {
    // A byte-order mark is the library's to skip.
    if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF) return false;
    Value root;
    if (!value(root, 0)) return false;
    skip_blanks();
    if (p_ != end_) return false;
    doc_.values.push_back(root);
    for (Value& v : doc_.values)
      if (v.kind_ == Value::Kind::array || v.kind_ == Value::Kind::object)
        v.children_ = doc_.values.data() + v.first_;
    return true;
  }

 private:
  void skip_blanks() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() ||
        std::string_view(p_, word.size()) != word)
      return false;
    p_ += word.size();
    return true;
  }

  bool value(Value& out, int depth) {
    skip_blanks();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return container(out, depth, true);
      case '[':
        return container(out, depth, false);
      case '"':
        out.kind_ = Value::Kind::string;
        return string(out.text_);
      case 't':
        out.kind_ = Value::Kind::boolean;
        out.boolean_ = true;
        return literal("true");
      case 'f':
        out.kind_ = Value::Kind::boolean;
        out.boolean_ = false;
        return literal("false");
      case 'n':
        out.kind_ = Value::Kind::null;
        return literal("null");
      default:
        return number(out);
    }
  }

  // Members (or elements) gather on the pending stack and move to the document, side by
  // side, when their object closes; nested containers have moved before their parent.
  bool container(Value& out, int depth, bool object) {
    if (depth >= MAX_DEPTH) return false;
    const char close = object ? '}' : ']';
    ++p_;
    const std::size_t base = pending_.size();
    skip_blanks();
    if (p_ != end_ && *p_ == close) {
      ++p_;
    } else {
      for (;;) {
        Value item;
        if (object) {
          skip_blanks();
          if (p_ == end_ || *p_ != '"' || !string(item.key_)) return false;
          skip_blanks();
          if (p_ == end_ || *p_ != ':') return false;
          ++p_;
        }
        if (!value(item, depth + 1)) return false;
        pending_.push_back(item);
        skip_blanks();
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != close) return false;
        ++p_;
        break;
      }
    }
    const std::size_t count = pending_.size() - base;
    // The library keeps one member of a name given twice; leave such a text to it.
    if (object && repeats_a_name(base)) return false;
    out.kind_ = object ? Value::Kind::object : Value::Kind::array;
    out.first_ = doc_.values.size();
    out.count_ = count;
    doc_.values.insert(doc_.values.end(), pending_.begin() + static_cast<std::ptrdiff_t>(base),
                       pending_.end());
    pending_.resize(base);
    return true;
  }

  bool repeats_a_name(std::size_t base) const {
    const std::size_t count = pending_.size() - base;
    if (count <= 32) {
      for (std::size_t i = base; i < pending_.size(); ++i)
        for (std::size_t j = i + 1; j < pending_.size(); ++j)
          if (pending_[i].key_ == pending_[j].key_) return true;
      return false;
    }
    std::vector<std::string_view> names;
    names.reserve(count);
    for (std::size_t i = base; i < pending_.size(); ++i) names.push_back(pending_[i].key_);
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
  }

  // A string at the opening quote. Without escapes the text stays where it is.
  bool string(std::string_view& out) {
    ++p_;
    const char* start = p_;
    bool escaped = false;
    for (;;) {
      while (p_ != end_ && PLAIN_BYTES[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_ || *p_ == '"') break;
      const auto c = static_cast<unsigned char>(*p_);
      if (c < 0x20) return false;
      if (c == '\\') {
        if (end_ - p_ < 2 || p_[1] == 'u') return false;
        escaped = true;
        p_ += 2;
      } else if (c >= 0x80) {
        const std::size_t n = utf8_sequence(reinterpret_cast<const unsigned char*>(p_),
                                            reinterpret_cast<const unsigned char*>(end_));
        if (n == 0) return false;
        p_ += n;
      } else {
        ++p_;
      }
    }
    if (p_ == end_) return false;
    const std::string_view raw(start, static_cast<std::size_t>(p_ - start));
    ++p_;
    if (!escaped) {
      out = raw;
      return true;
    }
    // The room was reserved for the whole text up front: appending never moves it.
    const std::size_t at = doc_.unescaped.size();
    for (std::size_t i = 0; i < raw.size(); ++i) {
      char c = raw[i];
      if (c == '\\') {
        switch (raw[++i]) {
          case '"': c = '"'; break;
          case '\\': c = '\\'; break;
          case '/': c = '/'; break;
          case 'b': c = '\b'; break;
          case 'f': c = '\f'; break;
          case 'n': c = '\n'; break;
          case 'r': c = '\r'; break;
          case 't': c = '\t'; break;
          default: return false;
        }
      }
      doc_.unescaped.push_back(c);
    }
    out = std::string_view(doc_.unescaped).substr(at);
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, exactly what JSON allows.
  bool number(Value& out) {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_ || !is_digit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    bool integral = true;
    if (p_ != end_ && *p_ == '.') {
      integral = false;
      ++p_;
      if (p_ == end_ || !is_digit(*p_)) return false;
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      integral = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !is_digit(*p_)) return false;
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    if (integral) {
      const std::size_t digits = static_cast<std::size_t>(p_ - start) - (*start == '-' ? 1 : 0);
      if (digits > MAX_INTEGER_DIGITS) return false;
      std::int64_t v = 0;
      for (const char* d = *start == '-' ? start + 1 : start; d != p_; ++d) v = v * 10 + (*d - '0');
      out.kind_ = Value::Kind::integer;
      out.integer_ = *start == '-' ? -v : v;
      return true;
    }
    if (quick_decimal(start, p_, out.floating_)) {
      out.kind_ = Value::Kind::floating;
      return true;
    }
    double v = 0;
    const auto [ptr, ec] = std::from_chars(start, p_, v);
    if (ec != std::errc() || ptr != p_) return false;  // beyond a double: the library says so
    out.kind_ = Value::Kind::floating;
    out.floating_ = v;
    return true;
  }

  // A checked number of at most 15 digits whose exponent, with its decimals, stays within
  // the exact powers of ten: its value without the general reader. False leaves it to that.
  static bool quick_decimal(const char* p, const char* end, double& out) {
    const bool negative = *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int count = 0, exponent = 0;
    for (; p != end && is_digit(*p); ++p, ++count) digits = digits * 10 + std::uint64_t(*p - '0');
    if (p != end && *p == '.') {
      for (++p; p != end && is_digit(*p); ++p, ++count, --exponent)
        digits = digits * 10 + std::uint64_t(*p - '0');
    }
    if (count > 15) return false;
    if (p != end) {  // the exponent: the scan has checked its form
      ++p;
      const bool down = *p == '-';
      if (*p == '+' || *p == '-') ++p;
      int written = 0;
      for (; p != end; ++p) {
        if (written > 1000) return false;
        written = written * 10 + (*p - '0');
      }
      exponent += down ? -written : written;
    }
    if (exponent < -22 || exponent > 22) return false;
    const double whole = static_cast<double>(digits);
    const double value = exponent >= 0 ? whole * EXACT_POWERS_OF_TEN[exponent]
                                       : whole / EXACT_POWERS_OF_TEN[-exponent];
    out = negative ? -value : value;
    return true;
  }

  const char* p_;
  const char* end_;
  Document& doc_;
  std::vector<Value>& pending_;
};

bool scan(std::string_view text, Document& out) {
  out.values.clear();
  out.unescaped.clear();
  out.unescaped.reserve(text.size());
  thread_local std::vector<Value> pending;
  pending.clear();
  Scanner scanner(text, out, pending);
  return scanner.document();
}

}  // namespace orvan::json_scan
