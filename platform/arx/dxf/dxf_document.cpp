// Splits the tag stream into sections and records and checks what every record
// shares: its handle, its 102 groups and its extended data.
#include "arx/dxf/dxf_document.h"

#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace dxf {

const Tag* Record::Find(int code, size_t from) const {
  for (size_t k = from; k < tags.size(); ++k)
    if (tags[k].code == code) return &tags[k];
  return nullptr;
}

size_t Record::FindSubclass(std::string_view marker) const {
  for (size_t k = 0; k < tags.size(); ++k)
    if (tags[k].code == 100 && TrimSpaces(tags[k].value) == marker) return k;
  return tags.size();
}

const HeaderVar* Document::Header(std::string_view name) const {
  for (const HeaderVar& v : header)
    if (v.name == name) return &v;
  return nullptr;
}

const Table* Document::FindTable(std::string_view name) const {
  for (const Table& t : tables)
    if (t.name == name) return &t;
  return nullptr;
}

void Reports::Add(const std::string& cause, int line, const std::string& message) {
  auto [it, fresh] = index_.emplace(cause, entries_.size());
  if (fresh) entries_.push_back({line, message, 0});
  ++entries_[it->second].count;
}

void Reports::AppendTo(std::vector<std::string>& out) const {
  for (const Entry& e : entries_) {
    std::string line = "line " + std::to_string(e.line) + ": " + e.message;
    if (e.count > 1) line += " (" + std::to_string(e.count) + " in all)";
    out.push_back(std::move(line));
  }
}

namespace {

std::string At(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// The groups of a record's data that point at another record by its handle.
bool IsPointerCode(int code) {
  return (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481;
}

std::string Show(const Tag& t) { return std::to_string(t.code) + " " + std::string(TrimSpaces(t.value).substr(0, 40)); }

class Parser {
 public:
  Parser(TagStream& tags, Document& doc, std::string& error, Reports& reports)
      : tags_(tags), doc_(doc), error_(error), reports_(reports) {
    handles_.reserve(tags.size() / 12);  // about a record in a dozen tags
  }

  bool Run() {
    while (i_ < tags_.size()) {
      if (!Is(0, "SECTION")) return Fail(At(tags_[i_].line, "expected \"0 SECTION\", found \"" + Show(tags_[i_]) + "\""));
      const int section_line = tags_[i_].line;
      ++i_;
      if (i_ >= tags_.size() || tags_[i_].code != 2)
        return Fail(At(section_line, "the section has no \"2\" name group"));
      const std::string name(TrimSpaces(tags_[i_].value));
      ++i_;
      if (!InOrder(name, section_line)) return false;
      bool ok;
      if (name == "HEADER") ok = ReadHeader();
      else if (name == "CLASSES") ok = ReadRecords(doc_.classes);
      else if (name == "TABLES") ok = ReadTables();
      else if (name == "BLOCKS") ok = ReadBlocks();
      else if (name == "ENTITIES") ok = ReadRecords(doc_.entities, true);
      else if (name == "OBJECTS") ok = ReadRecords(doc_.objects, true);
      else ok = ReadRaw(name);
      if (!ok) return false;
      if (i_ >= tags_.size())
        return Fail(At(section_line, "the " + name + " section is not closed by \"0 ENDSEC\""));
      ++i_;  // ENDSEC
      Consumed();
    }
    CheckReferences();
    return true;
  }

 private:
  bool Is(int code, std::string_view value) const {
    return i_ < tags_.size() && tags_[i_].code == code && TrimSpaces(tags_[i_].value) == value;
  }
  bool AtEndSec() const { return Is(0, "ENDSEC"); }

  // The sections this reader structures come once each, in the file format's order; a file
  // may leave some out (older versions have no CLASSES or OBJECTS). Others may stand anywhere.
  bool InOrder(const std::string& name, int line) {
    static const char* const kOrder[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
    for (int k = 0; k < static_cast<int>(std::size(kOrder)); ++k) {
      if (name != kOrder[k]) continue;
      if (k == last_section_) return Fail(At(line, "a second " + name + " section"));
      if (k < last_section_)
        return Fail(At(line, "the " + name + " section comes after the " + kOrder[last_section_] + " section"));
      last_section_ = k;
    }
    return true;
  }
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  bool ReadHeader() {
    while (i_ < tags_.size() && !AtEndSec()) {
      Tag& t = tags_[i_];
      if (t.code == 0) return Fail(At(t.line, "\"" + Show(t) + "\" inside the HEADER section"));
      if (t.code == 9) {
        doc_.header.push_back({std::string(TrimSpaces(t.value)), {}, t.line});
      } else {
        if (doc_.header.empty()) return Fail(At(t.line, "header value before any \"9\" variable name"));
        doc_.header.back().values.push_back(std::move(t));
      }
      ++i_;
    }
    return true;
  }

  bool ReadRaw(const std::string& name) {
    RawSection s{name, {}};
    while (i_ < tags_.size() && !AtEndSec()) s.tags.push_back(std::move(tags_[i_++]));
    doc_.other_sections.push_back(std::move(s));
    return true;
  }

  // Reads one record at i_ (which holds its 0 tag) and checks it.
  bool ReadRecord(Record& r) {
    r.type = std::string(TrimSpaces(tags_[i_].value));
    r.line = tags_[i_].line;
    // A record without a type could only be written back as a damaged one.
    if (r.type.empty()) return Fail(At(r.line + 1, "a record without a type (an empty line after \"0\")"));
    ++i_;
    // Counted first, so the record holds no spare room.
    const auto first = tags_.begin() + static_cast<std::ptrdiff_t>(i_);
    auto stop = first;
    while (stop != tags_.end() && stop->code != 0) ++stop;
    r.tags.reserve(static_cast<size_t>(stop - first));
    for (auto it = first; it != stop; ++it) r.tags.push_back(std::move(*it));
    i_ += r.tags.size();
    Consumed();
    return Scan(r);
  }

  // The tags read so far are in records now.
  void Consumed() {
    tags_.erase(tags_.begin(), tags_.begin() + static_cast<std::ptrdiff_t>(i_));
    i_ = 0;
  }

  // `large`: a section that may hold most of the file's records (entities, objects). Room is
  // made for as many as the tags left could make, a dozen tags each, so it is not moved as it
  // grows; room not used is never touched.
  bool ReadRecords(std::vector<Record>& into, bool large = false) {
    if (large) into.reserve(into.size() + (tags_.size() - i_) / 12);
    while (i_ < tags_.size() && !AtEndSec()) {
      if (tags_[i_].code != 0) return Fail(At(tags_[i_].line, "\"" + Show(tags_[i_]) + "\" outside any record"));
      Record r;
      if (!ReadRecord(r)) return false;
      into.push_back(std::move(r));
    }
    return true;
  }

  bool ReadTables() {
    while (i_ < tags_.size() && !AtEndSec()) {
      if (!Is(0, "TABLE")) return Fail(At(tags_[i_].line, "expected \"0 TABLE\", found \"" + Show(tags_[i_]) + "\""));
      Table t;
      if (!ReadRecord(t.head)) return false;
      const Tag* name = t.head.Find(2);
      if (!name) return Fail(At(t.head.line, "the table has no \"2\" name group"));
      t.name = std::string(TrimSpaces(name->value));
      while (i_ < tags_.size() && !Is(0, "ENDTAB") && !AtEndSec()) {
        Record e;
        if (!ReadRecord(e)) return false;
        t.entries.push_back(std::move(e));
      }
      if (!Is(0, "ENDTAB")) return Fail(At(t.head.line, "the " + t.name + " table is not closed by \"0 ENDTAB\""));
      ++i_;
      doc_.tables.push_back(std::move(t));
    }
    return true;
  }

  bool ReadBlocks() {
    while (i_ < tags_.size() && !AtEndSec()) {
      if (!Is(0, "BLOCK")) return Fail(At(tags_[i_].line, "expected \"0 BLOCK\", found \"" + Show(tags_[i_]) + "\""));
      BlockDef b;
      if (!ReadRecord(b.begin)) return false;
      while (i_ < tags_.size() && !Is(0, "ENDBLK") && !AtEndSec()) {
        if (Is(0, "BLOCK")) return Fail(At(tags_[i_].line, "a block starts inside the block at line " + std::to_string(b.begin.line)));
        Record e;
        if (!ReadRecord(e)) return false;
        b.entities.push_back(std::move(e));
      }
      if (!Is(0, "ENDBLK")) return Fail(At(b.begin.line, "the block is not closed by \"0 ENDBLK\""));
      if (!ReadRecord(b.end)) return false;
      doc_.blocks.push_back(std::move(b));
    }
    return true;
  }

  // The checks every record gets, and its handle, owner and extension dictionary.
  bool Scan(Record& r) {
    bool seen_subclass = false, in_group = false, in_xdata = false;
    const Tag* group = nullptr;
    const Tag* app = nullptr;
    int braces = 0;
    std::unordered_set<std::string> apps;
    const int handle_code = r.type == "DIMSTYLE" ? 105 : 5;
    r.xdata_at = r.tags.size();
    for (size_t k = 0; k < r.tags.size(); ++k) {
      const Tag& t = r.tags[k];
      if (in_xdata) {
        if (t.code < 1000) return Fail(At(t.line, "group " + std::to_string(t.code) + " after the extended data"));
        if (t.code == 1001) {
          if (braces != 0) return Fail(At(app->line, "the 1002 braces of application " + app->value + " do not balance"));
          if (!NewApp(t, apps)) return false;
          app = &t;
        } else if (t.code == 1002) {
          std::string_view v = TrimSpaces(t.value);
          if (v == "{") ++braces;
          else if (v == "}" && braces > 0) --braces;
          else if (v == "}") return Fail(At(t.line, "1002 \"}\" closes no brace"));
          else return Fail(At(t.line + 1, "1002 holds \"" + std::string(v) + "\", not a brace"));
        }
        continue;
      }
      if (t.code == 1001) {
        if (in_group) return Fail(At(group->line, "102 group " + group->value + " is not closed"));
        if (!NewApp(t, apps)) return false;
        in_xdata = true;
        app = &t;
        r.xdata_at = k;
        continue;
      }
      // Before the first 1001, groups 1000-1071 are the record's own data
      // (parameters of dynamic blocks carry 1071 values); only 1001 starts extended data.
      if (!seen_subclass && t.code == 102) {
        std::string_view v = TrimSpaces(t.value);
        if (!v.empty() && v[0] == '{') {
          if (in_group) return Fail(At(t.line, "102 group opens inside the group at line " + std::to_string(group->line)));
          in_group = true;
          group = &t;
        } else if (v == "}") {
          if (!in_group) return Fail(At(t.line, "102 \"}\" closes no group"));
          in_group = false;
        } else {
          return Fail(At(t.line + 1, "102 holds \"" + std::string(v) + "\", neither \"{name\" nor \"}\""));
        }
        continue;
      }
      if (t.code == 100) {
        if (in_group) return Fail(At(group->line, "102 group " + group->value + " is not closed"));
        seen_subclass = true;
        continue;
      }
      if (seen_subclass) continue;
      if (t.code == handle_code && r.handle == 0 && !in_group) {
        uint64_t h;
        if (!ParseHandle(t.value, h) || h == 0)
          return Fail(At(t.line + 1, "\"" + std::string(TrimSpaces(t.value).substr(0, 40)) + "\" is not a valid handle"));
        auto [it, fresh] = handles_.emplace(h, t.line);
        if (!fresh)
          return Fail(At(t.line, "handle " + FormatHandle(h) + " is already used by the record at line " +
                                     std::to_string(it->second)));
        r.handle = h;
      } else if (t.code == 330 && !in_group && r.owner == 0) {
        ParseHandle(t.value, r.owner);
      } else if (t.code == 360 && in_group && TrimSpaces(group->value) == "{ACAD_XDICTIONARY") {
        ParseHandle(t.value, r.xdict);
      }
    }
    if (in_group) return Fail(At(group->line, "102 group " + group->value + " is not closed"));
    if (braces != 0) return Fail(At(app->line, "the 1002 braces of application " + app->value + " do not balance"));
    return true;
  }

  bool NewApp(const Tag& t, std::unordered_set<std::string>& apps) {
    std::string name(TrimSpaces(t.value));
    if (name.empty()) return Fail(At(t.line + 1, "1001 names no application"));
    if (!apps.insert(name).second)
      return Fail(At(t.line, "application " + name + " has a second set of extended data in one record"));
    return true;
  }

  // Owner, hard-owner and dictionary-entry pointers to records the file does
  // not hold are reported; the layer that builds objects must not follow them.
  // So is a pointer group that holds something else than a handle (a text
  // style given by name): a kept record writes it back as it came.
  void CheckReferences() {
    if (handles_.empty()) return;  // a file without handles
    std::vector<const Record*> all;
    for (const Record& r : doc_.classes) all.push_back(&r);
    for (const Table& t : doc_.tables) {
      all.push_back(&t.head);
      for (const Record& r : t.entries) all.push_back(&r);
    }
    for (const BlockDef& b : doc_.blocks) {
      all.push_back(&b.begin);
      for (const Record& r : b.entities) all.push_back(&r);
      all.push_back(&b.end);
    }
    for (const Record& r : doc_.entities) all.push_back(&r);
    for (const Record& r : doc_.objects) all.push_back(&r);
    for (const Record* r : all) {
      for (size_t k = 0; k < r->xdata_at; ++k) {
        const Tag& t = r->tags[k];
        const bool entry = t.code == 350 && r->type == "DICTIONARY";
        const bool pointer = IsPointerCode(t.code);
        if (!pointer && t.code != 330 && t.code != 360 && !entry) continue;
        const std::string group = std::to_string(t.code);
        uint64_t h;
        if (pointer && !ParseHandle(t.value, h)) {
          reports_.Add("text " + r->type + " " + group, t.line + 1,
                       "group " + group + " of the " + r->type + " holds \"" +
                           std::string(TrimSpaces(t.value).substr(0, 40)) +
                           "\", not a handle; the record keeps it as written");
          continue;
        }
        if (t.code != 330 && t.code != 360 && !entry) continue;
        if (ParseHandle(t.value, h) && h != 0 && !handles_.count(h))
          reports_.Add("dangling " + r->type + " " + group, t.line,
                       "handle " + FormatHandle(h) + " (group " + group + ") of the " + r->type +
                           " points at no record");
      }
    }
  }

  TagStream& tags_;
  Document& doc_;
  std::string& error_;
  Reports& reports_;
  size_t i_ = 0;
  int last_section_ = -1;  // index in InOrder's list of the last structured section read
  std::unordered_map<uint64_t, int> handles_;
};

}  // namespace

bool ParseDocument(TagStream&& tags, Document& doc, std::string& error, Reports& reports) {
  doc = Document{};
  error.clear();
  const bool ok = Parser(tags, doc, error, reports).Run();
  tags.clear();
  return ok;
}

bool ParseDocument(const Tags& tags, Document& doc, std::string& error, Reports& reports) {
  return ParseDocument(TagStream(tags.begin(), tags.end()), doc, error, reports);
}

}  // namespace dxf
