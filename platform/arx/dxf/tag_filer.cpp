// The tag filer: items to tags on write, tags to items on read.
#include "arx/dxf/tag_filer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "arx/db/database.h"

namespace {

// A code's file type and item kind, asked for every tag read or held against a class's
// writing: looked up in a table made when the library is loaded rather than worked out by
// two calls each time.
struct CodeKind {
  bool valid;  // a code a drawing file may hold
  dxf::ValueType type;
  // The type says how the file spells the value, the kind which resbuf member carries it. The two
  // are not interchangeable: a code of type kHandle can have kind kString, and its handle then
  // travels as text.
  AcRbKind kind;
};

// The table answers for codes 0 to 1071. Other codes, such as -1 or 1072, are worked out on the
// spot by KindOf and get the same answer, only slower.
constexpr int kTabled = 1072;

std::array<CodeKind, kTabled> MakeKinds() {
  // Zero-filled first, so the type of an invalid code has a defined value even if TypeOfCode
  // leaves it alone.
  std::array<CodeKind, kTabled> t{};
  for (int c = 0; c < kTabled; ++c) {
    t[c].valid = dxf::TypeOfCode(c, t[c].type);
    t[c].kind = acutRbKind(c);
  }
  return t;
}

// Filled during dynamic initialisation, so static initialisers in other source files must not
// depend on it: they may run first and find it still zeroed, with every code invalid.
const std::array<CodeKind, kTabled> kKinds = MakeKinds();

inline CodeKind KindOf(int code) {
  if (code >= 0 && code < kTabled) return kKinds[static_cast<size_t>(code)];
  CodeKind k{};
  k.valid = dxf::TypeOfCode(code, k.type);
  k.kind = acutRbKind(code);
  return k;
}

// The same answer as dxf::TypeOfCode.
inline bool TypeOf(int code, dxf::ValueType& type) {
  const CodeKind k = KindOf(code);
  // For an invalid code `type` stays as the caller had it, possibly uninitialised, so callers test
  // the result before they look at it.
  if (k.valid) type = k.type;
  return k.valid;
}

// Codes whose x, y and z travel as code, code+10, code+20 and read as one item.
inline bool IsPointCode(int code) { return KindOf(code).kind == AcRbKind::kPoint; }

std::string At(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Whether UTF-8 `utf8` spells `wide`; markers are plain ASCII, so nothing is converted for them.
bool SameText(std::string_view utf8, const ACHAR* wide) {
  size_t k = 0;
  for (; wide[k]; ++k) {
    // The first non-ASCII character hands the whole comparison over to a conversion of `wide`;
    // what was matched so far is simply compared again.
    if (static_cast<unsigned>(wide[k]) >= 0x80) return utf8 == WideToUtf8(wide);
    if (k >= utf8.size() || static_cast<unsigned char>(utf8[k]) != static_cast<unsigned>(wide[k])) return false;
  }
  // Both texts must end together, so "AcDbLine2" does not match "AcDbLine".
  return k == utf8.size();
}

// Text of the file as the process holds it, into `out` (its room kept for the next value).
void WideText(std::string_view utf8, std::wstring& out) {
  // Widening byte by byte is right only for plain ASCII. One byte of a multi-byte character, or a
  // '^' that may begin an encoded control character, sends the whole text through decoding and
  // conversion instead.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '^') {
      out = Utf8ToWide(dxf::DecodeControlChars(utf8));
      return;
    }
  out.assign(utf8.begin(), utf8.end());
}

// Expects a hexadecimal digit: 'F' gives 15, but any other character gives a meaningless number.
// TagsToItem checks the text with IsHexBytes before it calls this.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

}  // namespace

// A writing filer has no tags, so atEOF is true and readItem answers eEndOfFile.
AcDbDxfTagFiler::AcDbDxfTagFiler(AcDbDatabase* db, std::string& out) : db_(db), writer_(out) {}

// The tags are kept by pointer and must outlive the filer. An `end` past the list is cut to its
// size. The writer needs some target even here, so it gets scratch_, which must stay declared
// ahead of writer_ to be constructed first.
AcDbDxfTagFiler::AcDbDxfTagFiler(AcDbDatabase* db, const dxf::Tags& tags, size_t begin, size_t end)
    : db_(db), writer_(scratch_), tags_(&tags), pos_(begin), end_(end < tags.size() ? end : tags.size()) {}

AcDbDxfTagFiler::~AcDbDxfTagFiler() = default;

// Clears the error only, not the position: the next readItem tries the same tag that failed again.
void AcDbDxfTagFiler::resetFilerStatus() {
  status_ = Acad::eOk;
  message_.clear();
}

void AcDbDxfTagFiler::recordError(Acad::ErrorStatus es, const std::wstring& message) {
  if (status_ != Acad::eOk) return;  // the first error is the one worth reporting
  status_ = es;
  message_ = message;
}

int AcDbDxfTagFiler::currentLine() const {
  if (!tags_ || tags_->empty()) return 0;
  // At the end of the range this falls back to its last tag: with pos_ and end_ both 12, the line
  // of tag 11 is given.
  size_t at = pos_ < end_ ? pos_ : (end_ > 0 ? end_ - 1 : 0);
  return (*tags_)[at].line;
}

// `at` must be a valid index, as it is read unchecked. `end` bounds the look-ahead for y and z, so
// a point at the end of a record never takes tags from the next one.
size_t AcDbDxfTagFiler::TagsToItem(AcDbDatabase* db, const dxf::Tags& tags, size_t at, size_t end, resbuf& item,
                                   std::wstring& text, std::string& bytes, std::string& error) {
  const dxf::Tag& t = tags[at];
  // Callers may pass an uninitialised item; this also clears rbnext, so the item carries no stray
  // link.
  std::memset(&item, 0, sizeof item);
  item.restype = static_cast<short>(t.code);
  const CodeKind ck = KindOf(t.code);
  const dxf::ValueType type = ck.type;
  if (!ck.valid) {
    error = At(t.line, "group code " + std::to_string(t.code) + " is not valid here");
    return 0;
  }
  if (ck.kind == AcRbKind::kPoint) {
    double v[3] = {0, 0, 0};
    size_t used = 1;
    if (!dxf::ParseDouble(t.value, v[0])) {
      error = At(t.line + 1, "group " + std::to_string(t.code) + " needs a real number");
      return 0;
    }
    // Codes 10, 20, 30 use three tags. Codes 10, 20, 40 use two and leave z at 0. Code 10 followed
    // directly by 40 is an error, since y is required.
    for (int k = 1; k < 3; ++k) {
      if (at + used < end && tags[at + used].code == t.code + 10 * k) {
        if (!dxf::ParseDouble(tags[at + used].value, v[k])) {
          error = At(tags[at + used].line + 1, "group " + std::to_string(t.code + 10 * k) + " needs a real number");
          return 0;
        }
        ++used;
      } else if (k == 1) {
        error = At(t.line, "point group " + std::to_string(t.code) + " has no " + std::to_string(t.code + 10) +
                               " after it");
        return 0;
      } else {
        break;  // a point without z lies in the plane
      }
    }
    for (int k = 0; k < 3; ++k) item.resval.rpoint[k] = v[k];
    return used;
  }
  int64_t i = 0;
  uint64_t h = 0;
  // Sets the error and yields 0, the failure result, so that a case can report and leave in one
  // statement.
  auto bad = [&](const char* kind) {
    error = At(t.line + 1, "group " + std::to_string(t.code) + " needs " + kind);
    return size_t{0};
  };
  switch (ck.kind) {
    case AcRbKind::kString:
      if (type == dxf::ValueType::kHandle) {
        if (!dxf::ParseHandle(t.value, h)) return bad("a hexadecimal handle");
        text = Utf8ToWide(dxf::TrimSpaces(t.value));
      } else {
        WideText(t.value, text);
      }
      // The item borrows the buffer of `text`; the next conversion into the same string overwrites
      // or frees it.
      item.resval.rstring = text.data();
      return 1;
    case AcRbKind::kReal:
      if (!dxf::ParseDouble(t.value, item.resval.rreal)) return bad("a real number");
      return 1;
    case AcRbKind::kInt16:
      // The range is checked before the cast, so 40000 under a 16-bit code is refused rather than
      // wrapped to a negative number.
      if (!dxf::ParseInt(t.value, INT16_MIN, INT16_MAX, i)) return bad("a 16-bit integer");
      item.resval.rint = static_cast<short>(i);
      return 1;
    case AcRbKind::kInt32:
      if (!dxf::ParseInt(t.value, INT32_MIN, INT32_MAX, i)) return bad("a 32-bit integer");
      item.resval.rlong = static_cast<Adesk::Int32>(i);
      return 1;
    case AcRbKind::kInt64:
      if (!dxf::ParseInt(t.value, INT64_MIN, INT64_MAX, i)) return bad("a 64-bit integer");
      item.resval.mnInt64 = i;
      return 1;
    case AcRbKind::kName: {
      if (!dxf::ParseHandle(t.value, h)) return bad("a hexadecimal handle");
      AcDbObjectId id;
      // Handle 0, or reading without a database, leaves the id null and is not an error.
      if (h != 0 && db) db->getAcDbObjectId(id, true, AcDbHandle(static_cast<Adesk::UInt64>(h)));
      item.resval.rlname[0] = id.asOldId();
      return 1;
    }
    case AcRbKind::kBinary: {
      std::string_view hex = dxf::TrimSpaces(t.value);
      // The length goes into clen, a short, which can count no more than 32767 bytes.
      if (!dxf::IsHexBytes(hex) || hex.size() / 2 > 32767) return bad("hexadecimal bytes");
      bytes.resize(hex.size() / 2);
      // Two digits make a byte: "4F" becomes 4 * 16 + 15 = 79.
      for (size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<char>(HexValue(hex[2 * k]) * 16 + HexValue(hex[2 * k + 1]));
      item.resval.rbinary.clen = static_cast<short>(bytes.size());
      item.resval.rbinary.buf = bytes.data();
      return 1;
    }
    default:
      break;
  }
  error = At(t.line, "group code " + std::to_string(t.code) + " is not valid here");
  return 0;
}

Acad::ErrorStatus AcDbDxfTagFiler::readItem(resbuf* pItem) {
  if (!pItem) return Acad::eNullObjectPointer;
  // An error sticks: nothing more is read until resetFilerStatus is called.
  if (status_ != Acad::eOk) return status_;
  // Running out of tags is not recorded as an error, so filerStatus still says eOk afterwards.
  if (!tags_ || pos_ >= end_) return Acad::eEndOfFile;
  std::string error;
  size_t used = TagsToItem(db_, *tags_, pos_, end_, *pItem, text_, bytes_, error);
  // pos_ has not moved yet, so currentLine still names the tag that failed.
  if (used == 0) return setError(Acad::eInvalidDxfCode, L"%s", Utf8ToWide(error).c_str());
  // The start of the item is remembered, not its length, so pushing back a point returns all two
  // or three of its tags.
  last_ = pos_;
  pos_ += used;
  canPushBack_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfTagFiler::pushBackItem() {
  // Only one step back is possible: a second call without a read in between is refused.
  if (!canPushBack_) return Acad::eInvalidInput;
  pos_ = last_;
  canPushBack_ = false;
  return Acad::eOk;
}

bool AcDbDxfTagFiler::atSubclassData(const ACHAR* subClassName) {
  if (!tags_ || pos_ >= end_ || !subClassName) return false;
  const dxf::Tag& t = (*tags_)[pos_];
  // A marker that does not match is left in place, so the caller can go on to test for another
  // class.
  if (t.code != 100 || !SameText(dxf::TrimSpaces(t.value), subClassName)) return false;
  last_ = pos_++;
  canPushBack_ = true;
  return true;
}

// Also true at the end of the fields, so a loop that reads until extended data stops for a record
// that has none.
bool AcDbDxfTagFiler::atExtendedData() { return !tags_ || pos_ >= end_ || (*tags_)[pos_].code >= 1000; }

bool AcDbDxfTagFiler::ItemToTags(const resbuf& item, dxf::TagWriter& w) {
  const int code = item.restype;
  dxf::ValueType type;
  // Comments have a valid code but are no data of an item, so they are refused like unknown codes.
  if (!dxf::TypeOfCode(code, type) || type == dxf::ValueType::kComment) return false;
  if (IsPointCode(code)) {
    // An item does not tell whether its point had a z in the file; one read without it is passed
    // on with z 0.
    w.Point(code, item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
    return true;
  }
  switch (acutRbKind(code)) {
    case AcRbKind::kString: {
      std::string v = WideToUtf8(item.resval.rstring ? item.resval.rstring : L"");
      if (type == dxf::ValueType::kHandle) {
        uint64_t h;
        // Text that is no handle fails before anything reaches the writer.
        if (!dxf::ParseHandle(v, h)) return false;
        w.Handle(code, h);
      } else {
        w.String(code, dxf::EncodeControlChars(v));
      }
      return true;
    }
    case AcRbKind::kReal:
      w.Double(code, item.resval.rreal);
      return true;
    case AcRbKind::kInt16:
      w.Int(code, item.resval.rint);
      return true;
    case AcRbKind::kInt32:
      w.Int(code, item.resval.rlong);
      return true;
    case AcRbKind::kInt64:
      w.Int(code, item.resval.mnInt64);
      return true;
    case AcRbKind::kName: {
      AcDbObjectId id;
      id.setFromOldId(static_cast<Adesk::IntPtr>(item.resval.rlname[0]));
      w.Handle(code, id.handle().value());
      return true;
    }
    case AcRbKind::kBinary: {
      static const char kHex[] = "0123456789ABCDEF";
      std::string hex;
      // Unsigned, because a negative char shifted right would index kHex out of range.
      const auto* b = reinterpret_cast<const unsigned char*>(item.resval.rbinary.buf);
      // A null buffer gives an empty value.
      for (int k = 0; b && k < item.resval.rbinary.clen; ++k) {
        hex += kHex[b[k] >> 4];
        hex += kHex[b[k] & 15];
      }
      w.Raw(code, hex);
      return true;
    }
    default:
      return false;
  }
}

// The item is written as text and split back into tags, so that both ways of output share the
// conversions in ItemToTags. `out` is untouched when the code is refused.
bool AcDbDxfTagFiler::ItemToTagList(const resbuf& item, dxf::Tags& out) {
  std::string text;
  dxf::TagWriter w(text);
  if (!ItemToTags(item, w)) return false;
  // The writer's layout: a right-aligned code line, then the value line.
  size_t pos = 0;
  // With the text "  8", newline, "WALLS", newline: nl is 3, nl2 is 9, the tag becomes (8,
  // "WALLS") and pos moves to 10, the end. The pairing holds only while each value takes exactly
  // one line.
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    size_t nl2 = text.find('\n', nl + 1);
    int code = std::stoi(text.substr(pos, nl - pos));
    out.emplace_back(code, text.substr(nl + 1, nl2 - nl - 1));
    pos = nl2 + 1;
  }
  return true;
}

Acad::ErrorStatus AcDbDxfTagFiler::writeRawTag(const dxf::Tag& tag) {
  if (status_ != Acad::eOk) return status_;
  // Neither code nor value is checked here, unlike in writeItem.
  writer_.Raw(tag);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfTagFiler::writeItem(const resbuf& item) {
  if (status_ != Acad::eOk) return status_;
  if (!ItemToTags(item, writer_))
    return setError(Acad::eInvalidDxfCode, L"group code %d cannot be written to a drawing file", item.restype);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfTagFiler::writePoint2d(int code, const AcGePoint2d& value, int) {
  if (status_ != Acad::eOk) return status_;
  writer_.Point(code, value.x, value.y);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfTagFiler::writeString(int code, const ACHAR* value) {
  if (status_ != Acad::eOk) return status_;
  dxf::ValueType type;
  const std::string text = WideToUtf8(value ? value : L"");
  uint64_t h;
  if (dxf::TypeOfCode(code, type) && type == dxf::ValueType::kHandle && dxf::ParseHandle(text, h)) {
    writer_.Handle(code, h);  // handles travel as text in items
    return Acad::eOk;
  }
  // A handle code whose text did not parse also arrives here and is refused, not written as plain
  // text.
  if (!dxf::TypeOfCode(code, type) || type != dxf::ValueType::kString)
    return setError(Acad::eInvalidDxfCode, L"group code %d does not hold text", code);
  writer_.String(code, dxf::EncodeControlChars(text));
  return Acad::eOk;
}

// Precision is ignored on purpose: the shortest exact form reads back to the
// same double, which fewer digits would not.
Acad::ErrorStatus AcDbDxfTagFiler::writeDouble(int code, double value, int) {
  if (status_ != Acad::eOk) return status_;
  dxf::ValueType type;
  if (!dxf::TypeOfCode(code, type) || type != dxf::ValueType::kDouble)
    return setError(Acad::eInvalidDxfCode, L"group code %d does not hold a real number", code);
  writer_.Double(code, value);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfTagFiler::writePoint3d(int code, const AcGePoint3d& value, int) {
  if (status_ != Acad::eOk) return status_;
  writer_.Point(code, value.x, value.y, value.z);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfTagFiler::writeObjectId(int code, const AcDbObjectId& id) {
  if (status_ != Acad::eOk) return status_;
  dxf::ValueType type;
  if (!dxf::TypeOfCode(code, type) || type != dxf::ValueType::kHandle)
    return setError(Acad::eInvalidDxfCode, L"group code %d does not hold a reference", code);
  writer_.Handle(code, id.handle().value());
  return Acad::eOk;
}

// The caller owns the chain and releases it with acutRelRb. An empty range also gives nullptr, and
// `error` is set only on failure, so pass it in empty to tell the two apart. `end` is not cut to
// the list's size here.
resbuf* DxfTagsToChain(AcDbDatabase* db, const dxf::Tags& tags, size_t begin, size_t end, std::string& error) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  std::wstring text;
  std::string bytes;
  for (size_t at = begin; at < end;) {
    resbuf item;
    size_t used = AcDbDxfTagFiler::TagsToItem(db, tags, at, end, item, text, bytes, error);
    if (used == 0) {
      // The items converted before the bad one are released; no partial chain is handed out.
      acutRelRb(head);
      return nullptr;
    }
    // acutRbCopyOne copies the string and bytes, which live in text/bytes only until the next tag.
    resbuf* copy = acutRbCopyOne(item);
    *tail = copy;
    tail = &copy->rbnext;
    at += used;
  }
  return head;
}

// The tags are held by reference and must outlive the filer, as must any use of the pointer from
// differing().
AcDbDxfReadBackFiler::AcDbDxfReadBackFiler(AcDbDatabase* db, const dxf::Tags& tags, size_t begin, size_t end)
    : db_(db), tags_(tags), at_(begin), end_(end < tags.size() ? end : tags.size()) {}

// The comparison's own state (position, otherGroups_, differing_) is not reset, so each comparison
// needs a new filer.
void AcDbDxfReadBackFiler::resetFilerStatus() {
  status_ = Acad::eOk;
  message_.clear();
}

void AcDbDxfReadBackFiler::recordError(Acad::ErrorStatus es, const std::wstring& message) {
  if (status_ != Acad::eOk) return;
  status_ = es;
  message_ = message;
}

inline const dxf::Tag* AcDbDxfReadBackFiler::Next(int code) {
  if (otherGroups_) return nullptr;
  // One group out of step ends the comparison for good, since later tags could no longer be paired
  // with what the class writes.
  if (at_ >= end_ || tags_[at_].code != code) {
    otherGroups_ = true;
    return nullptr;
  }
  // The position moves on even after a difference was found, so sameGroups still covers the whole
  // record; the nullptr returned then keeps a later difference from replacing the first.
  const dxf::Tag* t = &tags_[at_++];
  return differing_ ? nullptr : t;
}

// As a save writes `v` under `code` and a reader compares the two lines: the same when the
// texts read as the same number of the code's type, or either is no such number.
inline void AcDbDxfReadBackFiler::Real(int code, double v) {
  const dxf::Tag* t = Next(code);
  dxf::ValueType type;
  if (!t || !TypeOf(code, type)) return;
  // The saved text of a finite real reads back to it exactly; an integer group cannot read it.
  double a;
  // A file value "1.50" against 1.5 is the same number, so a different spelling is no difference;
  // "1.5001" is one. Text that does not parse and values that are not finite are passed over.
  if (type != dxf::ValueType::kDouble || !std::isfinite(v) || !dxf::ParseDouble(t->value, a) || a == v) return;
  differing_ = t;
  written_ = dxf::FormatDouble(v);
}

inline void AcDbDxfReadBackFiler::Integer(int code, int64_t v) {
  const dxf::Tag* t = Next(code);
  dxf::ValueType type;
  if (!t || !TypeOf(code, type)) return;
  bool same = true;
  if (type == dxf::ValueType::kDouble) {
    double a;
    same = !dxf::ParseDouble(t->value, a) || a == static_cast<double>(v);
  } else if (type == dxf::ValueType::kInt16 || type == dxf::ValueType::kInt32 || type == dxf::ValueType::kInt64) {
    int64_t a;
    // Parsed with the 64-bit limits, not the code's own, so a number too large for a 16-bit code
    // is still compared rather than passed over as unreadable.
    same = !dxf::ParseInt(t->value, INT64_MIN, INT64_MAX, a) || a == v;
  }
  if (same) return;
  differing_ = t;
  written_ = std::to_string(v);
}

// The checks and groups of AcDbDxfTagFiler's writing, item for item.
Acad::ErrorStatus AcDbDxfReadBackFiler::writeItem(const resbuf& item) {
  if (status_ != Acad::eOk) return status_;
  const int code = item.restype;
  auto refuse = [&] {
    return setError(Acad::eInvalidDxfCode, L"group code %d cannot be written to a drawing file", code);
  };
  dxf::ValueType type;
  if (!TypeOf(code, type) || type == dxf::ValueType::kComment) return refuse();
  if (IsPointCode(code)) {
    // A point item counts as three groups. If the file gave only 10 and 20, the step for 30 finds
    // another code and sameGroups becomes false.
    for (int k = 0; k < 3; ++k) Real(code + 10 * k, item.resval.rpoint[k]);
    return Acad::eOk;
  }
  switch (KindOf(code).kind) {
    case AcRbKind::kString:
      if (type == dxf::ValueType::kHandle) {
        uint64_t h;
        // Checked before Next, so a refused item does not use up a tag.
        if (!dxf::ParseHandle(WideToUtf8(item.resval.rstring ? item.resval.rstring : L""), h)) return refuse();
      }
      Next(code);
      return Acad::eOk;
    case AcRbKind::kReal:
      Real(code, item.resval.rreal);
      return Acad::eOk;
    case AcRbKind::kInt16:
      Integer(code, item.resval.rint);
      return Acad::eOk;
    case AcRbKind::kInt32:
      Integer(code, item.resval.rlong);
      return Acad::eOk;
    case AcRbKind::kInt64:
      Integer(code, item.resval.mnInt64);
      return Acad::eOk;
    case AcRbKind::kName:
    case AcRbKind::kBinary:
      Next(code);
      return Acad::eOk;
    default:
      return refuse();
  }
}

Acad::ErrorStatus AcDbDxfReadBackFiler::writePoint2d(int code, const AcGePoint2d& value, int) {
  if (status_ != Acad::eOk) return status_;
  // Only two groups are matched here, so a z tag in the file would be left over and put the next
  // write out of step.
  Real(code, value.x);
  Real(code + 10, value.y);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfReadBackFiler::writeString(int code, const ACHAR* value) {
  if (status_ != Acad::eOk) return status_;
  dxf::ValueType type;
  const bool known = TypeOf(code, type);
  if (known && type == dxf::ValueType::kHandle) {
    uint64_t h;
    // Text that is no handle falls through to the refusal below, the same outcome as in
    // AcDbDxfTagFiler::writeString.
    if (dxf::ParseHandle(WideToUtf8(value ? value : L""), h)) {
      Next(code);
      return Acad::eOk;
    }
  }
  if (!known || type != dxf::ValueType::kString)
    return setError(Acad::eInvalidDxfCode, L"group code %d does not hold text", code);
  Next(code);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfReadBackFiler::writeDouble(int code, double value, int) {
  if (status_ != Acad::eOk) return status_;
  dxf::ValueType type;
  if (!TypeOf(code, type) || type != dxf::ValueType::kDouble)
    return setError(Acad::eInvalidDxfCode, L"group code %d does not hold a real number", code);
  Real(code, value);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfReadBackFiler::writePoint3d(int code, const AcGePoint3d& value, int) {
  if (status_ != Acad::eOk) return status_;
  Real(code, value.x);
  Real(code + 10, value.y);
  Real(code + 20, value.z);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfReadBackFiler::writeObjectId(int code, const AcDbObjectId&) {
  if (status_ != Acad::eOk) return status_;
  dxf::ValueType type;
  if (!TypeOf(code, type) || type != dxf::ValueType::kHandle)
    return setError(Acad::eInvalidDxfCode, L"group code %d does not hold a reference", code);
  // The id itself is not compared: a reference to another object under the same code passes.
  Next(code);
  return Acad::eOk;
}
