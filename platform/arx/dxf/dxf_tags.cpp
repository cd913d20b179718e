// Group-code typing, the line tokenizer with its text decoding, and the tag writer.
#include "arx/dxf/dxf_tags.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <cctype>

namespace dxf {

namespace {

// The tokenizer asks twice for every tag of a file: a call the library cannot have replaced.
inline bool CodeType(int code, ValueType& type) {
  struct Range { int lo, hi; ValueType type; };
  // The ranges the file format defines; codes between them are refused.
  static constexpr Range kRanges[] = {
      {0, 4, ValueType::kString},      {5, 5, ValueType::kHandle},
      {6, 9, ValueType::kString},      {10, 59, ValueType::kDouble},
      {60, 79, ValueType::kInt16},     {90, 99, ValueType::kInt32},
      {100, 102, ValueType::kString},  {105, 105, ValueType::kHandle},
      {110, 149, ValueType::kDouble},  {160, 169, ValueType::kInt64},
      {170, 179, ValueType::kInt16},   {210, 239, ValueType::kDouble},
      {270, 299, ValueType::kInt16},   {300, 309, ValueType::kString},
      {310, 319, ValueType::kBinary},  {320, 369, ValueType::kHandle},
      {370, 389, ValueType::kInt16},   {390, 399, ValueType::kHandle},
      {400, 409, ValueType::kInt16},   {410, 419, ValueType::kString},
      {420, 429, ValueType::kInt32},   {430, 439, ValueType::kString},
      {440, 459, ValueType::kInt32},   {460, 469, ValueType::kDouble},
      {470, 479, ValueType::kString},  {480, 481, ValueType::kHandle},
      {999, 999, ValueType::kComment}, {1000, 1003, ValueType::kString},
      {1004, 1004, ValueType::kBinary}, {1005, 1005, ValueType::kHandle},
      {1006, 1009, ValueType::kString}, {1010, 1059, ValueType::kDouble},
      {1060, 1070, ValueType::kInt16}, {1071, 1071, ValueType::kInt32},
  };
  // Every tag of a file asks, so the ranges are spread into a table when this is compiled.
  static constexpr int kCodes = 1072;
  static constexpr auto kTable = [] {
    std::array<signed char, kCodes> table{};
    table.fill(-1);
    for (const Range& r : kRanges)
      for (int c = r.lo; c <= r.hi; ++c) table[static_cast<size_t>(c)] = static_cast<signed char>(r.type);
    return table;
  }();
  if (code < 0 || code >= kCodes || kTable[static_cast<size_t>(code)] < 0) return false;
  type = static_cast<ValueType>(kTable[static_cast<size_t>(code)]);
  return true;
}

}  // namespace

bool TypeOfCode(int code, ValueType& type) { return CodeType(code, type); }


namespace detail {

bool ParseDoubleRest(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
  // Infinities and NaNs are not coordinates; a file holding them is damaged.
  return ec == std::errc() && p == end && std::isfinite(out);
}

bool ParseIntRest(std::string_view text, int64_t min, int64_t max, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && out >= min && out <= max;
}

}  // namespace detail

bool ParseHandle(std::string_view text, uint64_t& out) {
  text = TrimSpaces(text);
  if (text.empty() || text.size() > 16) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out, 16);
  return ec == std::errc() && p == end;
}

bool IsHexBytes(std::string_view text) {
  if (text.size() % 2 != 0) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string FormatDouble(double v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, ec == std::errc() ? p : buf);
  // Readers take "1" as well, but a decimal point keeps the column readable as a real.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

std::string FormatHandle(uint64_t h) {
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, h, 16);
  std::string s(buf, p);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void TagWriter::Raw(int code, std::string_view value) {
  char buf[16];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, code);
  size_t n = static_cast<size_t>(p - buf);
  if (n < 3) out_.append(3 - n, ' ');
  out_.append(buf, n);
  out_ += '\n';
  out_.append(value);
  out_ += '\n';
}

void TagWriter::Int(int code, int64_t v) {
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  Raw(code, std::string_view(buf, static_cast<size_t>(p - buf)));
}

bool IsValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size(), i = 0;
  while (i < n) {
    unsigned c = s[i];
    if (c < 0x80) { ++i; continue; }
    size_t len;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
    else return false;
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string EncodeControlChars(std::string_view s) {
  size_t special = 0;
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == '^') ++special;
  if (special == 0) return std::string(s);
  std::string out;
  out.reserve(s.size() + special);
  for (char c : s) {
    if (c == '^') {
      out += "^ ";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += '^';
      out += static_cast<char>(c + 0x40);
    } else {
      out += c;
    }
  }
  return out;
}

std::string DecodeControlChars(std::string_view s) {
  if (s.find('^') == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '^' && i + 1 < s.size()) {
      char n = s[i + 1];
      if (n == ' ') {
        out += '^';
        ++i;
        continue;
      }
      if (n >= 0x40 && n <= 0x5F) {
        out += static_cast<char>(n - 0x40);
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

namespace {

void AppendUtf8(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The iconv name of a $DWGCODEPAGE value: ANSI_936 -> CP936, DOS850 -> CP850.
std::string IconvName(std::string_view page) {
  std::string p(TrimSpaces(page));
  for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (p.rfind("ANSI_", 0) == 0) return "CP" + p.substr(5);
  if (p.rfind("DOS", 0) == 0) return "CP" + p.substr(3);
  return p;
}

// One iconv descriptor for every string of a file.
class Converter {
 public:
  explicit Converter(const std::string& from) : cd_(iconv_open("UTF-8", from.c_str())) {}
  ~Converter() { if (ok()) iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  bool Convert(std::string_view in, std::string& out) {
    out.clear();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string buf(in);
    char* src = buf.data();
    size_t left = buf.size();
    char chunk[512];
    while (left > 0) {
      char* dst = chunk;
      size_t room = sizeof chunk;
      size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(chunk, static_cast<size_t>(dst - chunk));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Hex4(std::string_view s, size_t at, uint32_t& v) {
  if (at + 4 > s.size()) return false;
  v = 0;
  for (size_t k = 0; k < 4; ++k) {
    int d = HexDigit(s[at + k]);
    if (d < 0) return false;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  return true;
}

// The multibyte pages that \M+n names: 1 Japanese, 2 traditional Chinese,
// 3 Korean, 4 Korean Johab, 5 simplified Chinese.
const char* MultibytePage(char n) {
  switch (n) {
    case '1': return "CP932";
    case '2': return "CP950";
    case '3': return "CP949";
    case '4': return "CP1361";
    case '5': return "CP936";
    default: return nullptr;
  }
}

}  // namespace

bool CodePageToUtf8(std::string_view codepage, std::string_view bytes, std::string& out) {
  Converter conv(IconvName(codepage));
  return conv.ok() && conv.Convert(bytes, out);
}

std::string DecodeEscapes(std::string_view s) {
  if (s.find('\\') == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    uint32_t cp;
    if (s[i] == '\\' && i + 2 < s.size() && (s[i + 1] == 'U' || s[i + 1] == 'u') && s[i + 2] == '+' &&
        Hex4(s, i + 3, cp)) {
      size_t next = i + 7;
      uint32_t lo;
      if (cp >= 0xD800 && cp <= 0xDBFF && next + 2 < s.size() && s[next] == '\\' &&
          (s[next + 1] == 'U' || s[next + 1] == 'u') && s[next + 2] == '+' && Hex4(s, next + 3, lo) &&
          lo >= 0xDC00 && lo <= 0xDFFF) {
        AppendUtf8(0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00), out);
        i = next + 7;
        continue;
      }
      if (cp < 0xD800 || cp > 0xDFFF) {
        AppendUtf8(cp, out);
        i = next;
        continue;
      }
    }
    if (s[i] == '\\' && i + 3 < s.size() && (s[i + 1] == 'M' || s[i + 1] == 'm') && s[i + 2] == '+' &&
        MultibytePage(s[i + 3]) && Hex4(s, i + 4, cp)) {
      char bytes[2] = {static_cast<char>(cp >> 8), static_cast<char>(cp & 0xFF)};
      std::string text;
      if (CodePageToUtf8(MultibytePage(s[i + 3]), std::string_view(bytes, 2), text) && !text.empty()) {
        out += text;
        i += 8;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

bool VersionIsUtf8(std::string_view version) {
  version = TrimSpaces(version);
  // AC1021 (2007) and every later version store text as UTF-8.
  return version.size() == 6 && version.substr(0, 2) == "AC" && version.substr(2) >= "1021";
}

namespace {

std::string LineError(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// A real in the form a writer gives nearly every one ("-12.5", "3000.0"): it reads, and is
// finite, without being converted. Anything else is left to ParseDouble.
bool PlainDecimal(std::string_view text) {
  text = TrimSpaces(text);
  if (text.size() > 64) return false;
  size_t k = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const size_t intStart = k;
  while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
  if (k == intStart) return false;
  if (k == text.size()) return true;
  if (text[k] != '.') return false;
  const size_t fracStart = ++k;
  while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
  return k > fracStart && k == text.size();
}

bool CheckValue(int code, int line, std::string_view value, ValueType type, std::string& error) {
  const int vline = line + 1;
  int64_t i;
  uint64_t h;
  double d;
  auto bad = [&](const char* kind) {
    error = LineError(vline, "group " + std::to_string(code) + " needs " + kind + ", not \"" +
                                 std::string(value.substr(0, 40)) + "\"");
    return false;
  };
  switch (type) {
    case ValueType::kDouble:
      return PlainDecimal(value) || ParseDouble(value, d) || bad("a real number");
    case ValueType::kInt16:
      return ParseInt(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), i) ||
             bad("a 16-bit integer");
    case ValueType::kInt32:
      return ParseInt(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), i) ||
             bad("a 32-bit integer");
    case ValueType::kInt64:
      return ParseInt(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), i) ||
             bad("a 64-bit integer");
    case ValueType::kHandle:
      return ParseHandle(value, h) || bad("a hexadecimal handle");
    case ValueType::kBinary:
      return IsHexBytes(value) || bad("hexadecimal bytes");
    case ValueType::kString:
    case ValueType::kComment:
      return true;
  }
  return true;
}

// $ACADVER and $DWGCODEPAGE (and the line of its value) from the HEADER section, if the file
// opens with one.
template <class TagList>
void FindEncoding(const TagList& tags, std::string& version, std::string& codepage, int& codepageLine) {
  if (tags.size() < 2 || !(tags[0].code == 0 && tags[0].value == "SECTION") ||
      !(tags[1].code == 2 && TrimSpaces(tags[1].value) == "HEADER"))
    return;
  for (size_t k = 2; k + 1 < tags.size(); ++k) {
    if (tags[k].code == 0) return;
    if (tags[k].code != 9) continue;
    std::string_view name = TrimSpaces(tags[k].value);
    if (name == "$ACADVER") version = std::string(TrimSpaces(tags[k + 1].value));
    if (name == "$DWGCODEPAGE") {
      codepage = std::string(TrimSpaces(tags[k + 1].value));
      codepageLine = tags[k + 1].line + 1;
    }
  }
}

// A code of one to four plain digits, as every writer spells them; anything else goes through
// ParseInt, which takes the same and more.
bool ShortCode(std::string_view text, int64_t& code) {
  if (text.empty() || text.size() > 4) return false;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  code = v;
  return true;
}

// The first pass over a file's lines: each code line checked and paired with its value line,
// up to "0 EOF". Lines come one at a time, so a file can be split as it is read.
template <class TagList>
class LinePairs {
 public:
  LinePairs(TagList& out, std::string& error) : out_(out), error_(error) {}

  // One line, without its line feed. False on an error, and once "0 EOF" was seen.
  bool Line(std::string_view l) {
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    ++line_;
    if (!haveCode_) {
      codeAt_ = line_;
      std::string_view code_text = TrimSpaces(l);
      if (!ShortCode(code_text, code_) &&
          !ParseInt(code_text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), code_)) {
        error_ = LineError(codeAt_, "group code \"" + std::string(code_text.substr(0, 40)) + "\" is not a number");
        return false;
      }
      if (!CodeType(static_cast<int>(code_), type_)) {
        error_ = LineError(codeAt_, "group code " + std::to_string(code_) + " is not a valid code");
        return false;
      }
      haveCode_ = true;
      return true;
    }
    haveCode_ = false;
    if (type_ == ValueType::kComment) return true;
    if (code_ == 0 && TrimSpaces(l) == "EOF") {
      sawEof_ = true;
      return false;
    }
    NoteValue(l);
    out_.emplace_back(static_cast<int>(code_), l, codeAt_);
    return true;
  }

  // What the second pass would find, worked out while each value is at hand: the first number,
  // handle or bytes that do not fit their code (pointer groups aside, as there), and whether
  // every text is UTF-8. When the file says it is UTF-8 and every text is, that is all.
  const std::string& valueError() const { return valueError_; }
  bool textsAreUtf8() const { return textsAreUtf8_; }

  // Every line of a whole text.
  bool Text(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
      // Lines of a drawing file are a few bytes long: a plain scan beats a call per line.
      const char* const begin = text.data() + pos;
      const char* const stop = text.data() + text.size();
      const char* p = begin;
      while (p != stop && *p != '\n') ++p;
      pos = p == stop ? text.size() : static_cast<size_t>(p - text.data()) + 1;
      if (!Line(std::string_view(begin, static_cast<size_t>(p - begin)))) return false;
    }
    return true;
  }

  void NoteValue(std::string_view l) {
    if (type_ != ValueType::kString) {
      if (valueError_.empty() && !(type_ == ValueType::kHandle && code_ != 1005))
        CheckValue(static_cast<int>(code_), codeAt_, l, type_, valueError_);
      return;
    }
    if (!textsAreUtf8_) return;
    for (char c : l)
      if (static_cast<unsigned char>(c) >= 0x80) {
        textsAreUtf8_ = IsValidUtf8(l);
        return;
      }
  }

  // The lines ended: true when they made a whole drawing.
  bool End() {
    if (!error_.empty()) return false;
    if (haveCode_) {
      error_ = LineError(codeAt_, "group code " + std::to_string(code_) + " has no value line");
      return false;
    }
    if (!sawEof_) {
      error_ = LineError(line_ + 1, "the file ends before \"0 EOF\" (truncated?)");
      return false;
    }
    return true;
  }

 private:
  TagList& out_;
  std::string& error_;
  int line_ = 0;
  bool haveCode_ = false, sawEof_ = false;
  int64_t code_ = 0;
  ValueType type_ = ValueType::kString;
  int codeAt_ = 0;
  std::string valueError_;
  bool textsAreUtf8_ = true;
};

// The second pass: the file's encoding from its header, every value checked against its code
// and every text decoded to UTF-8.
template <class TagList>
bool CheckAndDecode(TagList& out, const LinePairs<TagList>& pairs, std::string& error) {
  std::string version, codepage;
  int codepageLine = 0;
  FindEncoding(out, version, codepage, codepageLine);
  const bool utf8 = VersionIsUtf8(version);
  // Nothing to convert or decode: the first pass checked every value.
  if (utf8 && pairs.textsAreUtf8()) {
    if (pairs.valueError().empty()) return true;
    error = pairs.valueError();
    return false;
  }
  std::unique_ptr<Converter> conv;
  if (!utf8 && !codepage.empty()) {
    conv = std::make_unique<Converter>(IconvName(codepage));
    if (!conv->ok()) {
      error = LineError(codepageLine, "the code page \"" + codepage + "\" of the file is not known");
      return false;
    }
  }
  std::string converted;
  for (Tag& t : out) {
    // Known valid from the first pass; asked again rather than held for every tag.
    ValueType type = ValueType::kString;
    CodeType(t.code, type);
    if (type != ValueType::kString) {
      // Code 5 is a handle everywhere but in old dimension styles (a block
      // name there), so the record reader checks it where it is a handle.
      // Pointer groups are checked where a class reads them: other programs
      // put names there at times (a text style by name), which a record kept
      // as it came writes back unchanged.
      const bool pointer = type == ValueType::kHandle && t.code != 1005;
      if (!pointer && !CheckValue(t.code, t.line, t.value, type, error)) return false;
      continue;
    }
    bool ascii = true;
    for (char c : t.value)
      if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (!ascii) {
      if (conv) {
        if (!conv->Convert(t.value, converted)) {
          error = LineError(t.line + 1, "text is not valid in the code page " + codepage);
          return false;
        }
        t.value = converted;
      } else if (!IsValidUtf8(t.value)) {
        if (utf8) {
          error = LineError(t.line + 1, "text is not valid UTF-8");
          return false;
        }
        // An old file that names no code page: take its bytes as Windows Latin-1.
        if (!CodePageToUtf8("ANSI_1252", t.value, converted)) {
          error = LineError(t.line + 1, "text is in an unknown encoding");
          return false;
        }
        t.value = converted;
      }
    }
    if (!utf8) t.value = DecodeEscapes(t.value);
  }
  return true;
}

template <class TagList>
bool Tokenize(std::string_view text, TagList& out, std::string& error) {
  out.clear();
  error.clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  LinePairs<TagList> pairs(out, error);
  pairs.Text(text);
  return pairs.End() && CheckAndDecode(out, pairs, error);
}

}  // namespace

bool TokenizeDrawing(std::string_view text, Tags& out, std::string& error) { return Tokenize(text, out, error); }
bool TokenizeDrawing(std::string_view text, TagStream& out, std::string& error) { return Tokenize(text, out, error); }

struct DrawingTokenizer::Impl {
  Impl(TagStream& tags, std::string& message) : out(tags), pairs(tags, message) {}
  TagStream& out;
  LinePairs<TagStream> pairs;
  std::string carry;  // the start of a line the last piece cut off
  bool started = false, stopped = false;
};

DrawingTokenizer::DrawingTokenizer(TagStream& out) : impl_(std::make_unique<Impl>(out, error_)) { out.clear(); }

DrawingTokenizer::~DrawingTokenizer() = default;

bool DrawingTokenizer::Feed(std::string_view piece) {
  Impl& im = *impl_;
  if (im.stopped) return false;
  if (!im.started) {
    // The byte order mark, once the first three bytes are in.
    im.carry.append(piece);
    if (im.carry.size() < 3) return true;
    im.started = true;
    piece = im.carry;
    if (piece.substr(0, 3) == "\xEF\xBB\xBF") piece.remove_prefix(3);
    std::string first(piece);
    im.carry.clear();
    return Lines(first);
  }
  return Lines(piece);
}

bool DrawingTokenizer::Lines(std::string_view piece) {
  Impl& im = *impl_;
  size_t pos = 0;
  while (pos < piece.size()) {
    // Lines of a drawing file are a few bytes long: a plain scan beats a call per line.
    size_t nl = pos;
    while (nl < piece.size() && piece[nl] != '\n') ++nl;
    if (nl == piece.size()) {
      im.carry.append(piece.substr(pos));
      return true;
    }
    bool more;
    if (!im.carry.empty()) {
      im.carry.append(piece.substr(pos, nl - pos));
      more = im.pairs.Line(im.carry);
      im.carry.clear();
    } else {
      more = im.pairs.Line(piece.substr(pos, nl - pos));
    }
    pos = nl + 1;
    if (!more) {
      im.stopped = true;
      return false;
    }
  }
  return true;
}

bool DrawingTokenizer::Finish() {
  Impl& im = *impl_;
  if (!im.stopped) {
    std::string rest = std::move(im.carry);
    im.carry.clear();
    if (!im.started && rest.substr(0, 3) == "\xEF\xBB\xBF") rest.erase(0, 3);
    if (!rest.empty()) im.pairs.Line(rest);
  }
  return im.pairs.End() && CheckAndDecode(im.out, im.pairs, error_);
}

}  // namespace dxf
