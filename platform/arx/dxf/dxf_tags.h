// Group-code tags of an ASCII drawing file: the value type of each code, a
// tokenizer that checks every line, and a writer in the host's column layout.
// Real stand-in: the drawing reader and writer are built on these.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dxf {

// What the value line of a group code holds; decided by the code's range.
enum class ValueType {
  kString,   // text (UTF-8 inside the process)
  kDouble,   // real number
  kInt16,    // 16-bit integer (also the 8-bit 280-289 and boolean 290-299 groups)
  kInt32,    // 32-bit integer
  kInt64,    // 64-bit integer
  kHandle,   // hexadecimal handle, at most 16 digits
  kBinary,   // hexadecimal bytes, an even number of digits
  kComment,  // 999: ignored by readers
};

// The type of a group code, or false for a code no drawing file may hold.
bool TypeOfCode(int code, ValueType& type);

// A tag's value text in 16 bytes: up to 15 bytes (nearly every number and name of a
// drawing) are held in place, longer text on the heap. A large drawing holds millions.
class TagText {
 public:
  TagText() noexcept { small_.len = 0; }
  TagText(std::string_view v) { Assign(v); }
  TagText(const std::string& v) { Assign(v); }
  TagText(const char* v) { Assign(v); }
  TagText(const TagText& o) { Assign(o.view()); }
  TagText(TagText&& o) noexcept : raw_(o.raw_) { o.small_.len = 0; }
  TagText& operator=(const TagText& o) {
    if (this != &o) TagText(o).swap(*this);
    return *this;
  }
  TagText& operator=(TagText&& o) noexcept {
    TagText(std::move(o)).swap(*this);
    return *this;
  }
  TagText& operator=(std::string_view v) {
    TagText(v).swap(*this);
    return *this;
  }
  TagText& operator=(const std::string& v) { return *this = std::string_view(v); }
  TagText& operator=(const char* v) { return *this = std::string_view(v); }
  ~TagText() {
    if (OnHeap()) delete[] heap_.block;
  }
  void swap(TagText& o) noexcept { std::swap(raw_, o.raw_); }

  const char* data() const noexcept { return OnHeap() ? heap_.block + sizeof(size_t) : small_.text; }
  size_t size() const noexcept {
    if (!OnHeap()) return small_.len;
    size_t n;
    std::memcpy(&n, heap_.block, sizeof n);
    return n;
  }
  bool empty() const noexcept { return size() == 0; }
  std::string_view view() const noexcept { return {data(), size()}; }
  operator std::string_view() const noexcept { return view(); }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }
  char operator[](size_t k) const noexcept { return data()[k]; }
  std::string_view substr(size_t pos, size_t n = std::string_view::npos) const { return view().substr(pos, n); }
  size_t find_first_of(std::string_view chars, size_t pos = 0) const noexcept {
    return view().find_first_of(chars, pos);
  }
  size_t find(std::string_view what, size_t pos = 0) const noexcept { return view().find(what, pos); }
  size_t find(char c, size_t pos = 0) const noexcept { return view().find(c, pos); }
  std::string str() const { return std::string(view()); }

  friend bool operator==(const TagText& a, const TagText& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const TagText& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const TagText& a, const char* b) noexcept { return a.view() == std::string_view(b); }
  friend bool operator==(const TagText& a, const std::string& b) noexcept { return a.view() == b; }
  friend std::string operator+(std::string a, const TagText& b) { return a.append(b.view()); }
  friend std::string operator+(const char* a, const TagText& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const TagText& a, std::string_view b) { return a.str().append(b); }

 private:
  static constexpr unsigned char kHeap = 0xFF;
  bool OnHeap() const noexcept { return small_.len == kHeap; }
  void Assign(std::string_view v) {
    if (v.size() < sizeof(small_.text) + 1) {
      std::memcpy(small_.text, v.data(), v.size());
      small_.len = static_cast<unsigned char>(v.size());
      return;
    }
    char* block = new char[sizeof(size_t) + v.size()];
    const size_t n = v.size();
    std::memcpy(block, &n, sizeof n);
    std::memcpy(block + sizeof n, v.data(), n);
    heap_.block = block;
    heap_.len = kHeap;
  }
  struct Small {
    char text[15];
    unsigned char len;
  };
  struct Heap {
    char* block;  // the size, then the text
    char unused[7];
    unsigned char len;  // kHeap
  };
  struct Raw {
    alignas(8) unsigned char bytes[16];
  };
  union {
    Small small_;
    Heap heap_;
    Raw raw_;
  };
};
static_assert(sizeof(TagText) == 16);

// One group: its code, the value exactly as the file spells it (UTF-8), and
// the line of the code in the source (0 for tags built in memory).
struct Tag {
  int code = 0;
  int line = 0;  // beside the code, so a drawing's millions of tags hold no padding
  TagText value;

  Tag() = default;
  Tag(int c, std::string_view v, int l = 0) : code(c), line(l), value(v) {}
  Tag(int c, const std::string& v, int l = 0) : code(c), line(l), value(v) {}
  Tag(int c, const char* v, int l = 0) : code(c), line(l), value(v) {}
  bool operator==(const Tag& o) const { return code == o.code && value == o.value; }
};

using Tags = std::vector<Tag>;
// The tags of a whole file on their way into records: taken from the front as they are
// parsed, so the file's tags and its records are not held twice.
using TagStream = std::deque<Tag>;

// Value parsing shared by the tokenizer and the record readers. Each returns
// false when the text is not a value of that type; spaces around it are allowed.
inline bool ParseDouble(std::string_view text, double& out);
inline bool ParseInt(std::string_view text, int64_t min, int64_t max, int64_t& out);
bool ParseHandle(std::string_view text, uint64_t& out);
bool IsHexBytes(std::string_view text);
// Inline: every value of a drawing is trimmed, some several times.
inline std::string_view TrimSpaces(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

// Every number of a drawing is read at least twice: the plain forms nearly all take are read
// inline, the rest by the library's conversions.
namespace detail {
bool ParseDoubleRest(std::string_view text, double& out);
bool ParseIntRest(std::string_view text, int64_t min, int64_t max, int64_t& out);

// "-123.25" with at most 15 digits: the digits as an integer and the power of ten below them
// are both exact doubles, so one division rounds the decimal as a full conversion does.
inline bool ShortDecimal(std::string_view text, double& out) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t k = !text.empty() && text[0] == '-' ? 1 : 0;
  const bool negative = k == 1;
  uint64_t digits = 0;
  int count = 0, fraction = 0;
  const size_t intStart = k;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k, ++count) digits = digits * 10 + (text[k] - '0');
  if (k == intStart) return false;
  if (k < text.size()) {
    if (text[k] != '.') return false;
    const size_t fracStart = ++k;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k, ++count) digits = digits * 10 + (text[k] - '0');
    fraction = static_cast<int>(k - fracStart);
    if (fraction == 0 || k != text.size()) return false;
  }
  if (count > 15) return false;
  const double v = static_cast<double>(digits) / kTens[fraction];
  out = negative ? -v : v;
  return true;
}
}  // namespace detail

inline bool ParseDouble(std::string_view text, double& out) {
  text = TrimSpaces(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  return detail::ShortDecimal(text, out) || detail::ParseDoubleRest(text, out);
}

inline bool ParseInt(std::string_view text, int64_t min, int64_t max, int64_t& out) {
  text = TrimSpaces(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  // Up to 18 digits cannot overflow: read in place, as nearly every integer of a file is.
  if (text.size() <= 19) {
    size_t k = text[0] == '-' ? 1 : 0;
    const bool negative = k == 1;
    if (k < text.size() && text.size() - k <= 18) {
      int64_t v = 0;
      for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) v = v * 10 + (text[k] - '0');
      if (k == text.size()) {
        out = negative ? -v : v;
        return out >= min && out <= max;
      }
    }
  }
  return detail::ParseIntRest(text, min, max, out);
}

// Value formatting for the writer.
std::string FormatDouble(double v);  // shortest text that reads back to the same double
std::string FormatHandle(uint64_t h);  // upper-case hex, no leading zeros

// Splits a file into tags. Checks every group code (an integer of a known
// range) and every value against its code's type but the handles and
// pointers, which the record readers check, and decodes the text:
// AC1021 and later files are UTF-8; older ones are converted from their
// $DWGCODEPAGE and their \U+XXXX and \M+nXXXX escapes are decoded. Comments
// (999) are dropped. On failure `error` names the line, e.g.
// "line 12: group code \"abc\" is not a number".
bool TokenizeDrawing(std::string_view text, Tags& out, std::string& error);
bool TokenizeDrawing(std::string_view text, TagStream& out, std::string& error);

// The same for a file given piece by piece as it is read, so the whole text is never held:
// Feed every piece (false once an error was found or "0 EOF" was seen: the rest is not
// needed), then Finish (false with error() naming the line, as TokenizeDrawing does).
class DrawingTokenizer {
 public:
  explicit DrawingTokenizer(TagStream& out);
  ~DrawingTokenizer();
  DrawingTokenizer(const DrawingTokenizer&) = delete;
  DrawingTokenizer& operator=(const DrawingTokenizer&) = delete;

  bool Feed(std::string_view piece);
  bool Finish();
  const std::string& error() const { return error_; }

 private:
  struct Impl;
  bool Lines(std::string_view piece);
  std::string error_;
  std::unique_ptr<Impl> impl_;
};

// True when `version` ($ACADVER, e.g. "AC1021") stores its text as UTF-8.
bool VersionIsUtf8(std::string_view version);

// Decodes \U+XXXX (and surrogate pairs of them) and \M+nXXXX escapes in text
// that is already UTF-8; unknown or malformed escapes are left as they are.
std::string DecodeEscapes(std::string_view utf8);

// Converts text of a $DWGCODEPAGE code page (e.g. "ANSI_936") to UTF-8;
// false when the page is unknown or the bytes are not valid in it.
bool CodePageToUtf8(std::string_view codepage, std::string_view bytes, std::string& out);

bool IsValidUtf8(std::string_view text);

// A value line cannot hold a line break, so text going into the file writes
// control characters as ^ and the character 64 above (^J for a line feed) and
// a caret as "^ "; reading text into an object undoes it. Raw records keep
// their text as the file spells it and need neither.
std::string EncodeControlChars(std::string_view utf8);
std::string DecodeControlChars(std::string_view text);

// Appends tags to a text buffer: codes right-aligned in three columns, one
// line each, '\n' line ends.
class TagWriter {
 public:
  explicit TagWriter(std::string& out) : out_(out) {}

  void Raw(int code, std::string_view value);
  void Raw(const Tag& tag) { Raw(tag.code, tag.value); }
  void String(int code, std::string_view utf8) { Raw(code, utf8); }
  void Double(int code, double v) { Raw(code, FormatDouble(v)); }
  void Int(int code, int64_t v);
  void Handle(int code, uint64_t h) { Raw(code, FormatHandle(h)); }
  void Point(int code, double x, double y) { Double(code, x); Double(code + 10, y); }
  void Point(int code, double x, double y, double z) {
    Double(code, x); Double(code + 10, y); Double(code + 20, z);
  }

 private:
  std::string& out_;
};

}  // namespace dxf
