// The section structure of a drawing file: header variables, classes, tables,
// blocks, entities and objects, each record as its tags with the handle, owner
// and extension dictionary picked out. Parsing checks what every record must
// satisfy whatever its type (handles, 102 groups, extended data), so the layer
// that builds database objects only deals with the fields of known types.
// Real stand-in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "arx/dxf/dxf_tags.h"

namespace dxf {

// One record: "0 TYPE" and the tags up to the next code 0.
struct Record {
  std::string type;        // LINE, LAYER, DICTIONARY, ...
  Tags tags;               // after the 0 tag
  int line = 0;            // line of the 0 tag
  uint64_t handle = 0;     // 5 (105 for DIMSTYLE); 0 when the record has none
  uint64_t owner = 0;      // the 330 outside any 102 group; 0 for none
  uint64_t xdict = 0;      // the 360 of its {ACAD_XDICTIONARY group
  size_t xdata_at = 0;     // index in tags of the first 1001, tags.size() without extended data

  // The first value of `code` at or after `from`, or nullptr.
  const Tag* Find(int code, size_t from = 0) const;
  // Index of the first "100 marker", or tags.size().
  size_t FindSubclass(std::string_view marker) const;
};

// A header variable: "9 $NAME" and the groups after it.
struct HeaderVar {
  std::string name;
  Tags values;
  int line = 0;
};

struct Table {
  std::string name;        // the 2 of "0 TABLE"
  Record head;             // the TABLE record itself
  std::vector<Record> entries;
};

struct BlockDef {
  Record begin;            // BLOCK
  std::vector<Record> entities;
  Record end;              // ENDBLK
};

// A section this reader does not structure (THUMBNAILIMAGE, ACDSDATA, ...).
struct RawSection {
  std::string name;
  Tags tags;
};

struct Document {
  std::vector<HeaderVar> header;
  std::vector<Record> classes;
  std::vector<Table> tables;
  std::vector<BlockDef> blocks;
  std::vector<Record> entities;
  std::vector<Record> objects;
  std::vector<RawSection> other_sections;

  const HeaderVar* Header(std::string_view name) const;
  const Table* FindTable(std::string_view name) const;
};

// What a reader kept or left unused, reported once per cause: the line of the
// first record it concerns and how many there were, so a file with a thousand
// like records gives one line, not a thousand.
class Reports {
 public:
  // `cause` groups the reports; `message` is given for the first of a cause only.
  void Add(const std::string& cause, int line, const std::string& message);
  // "line 12: message", with " (3 in all)" when a cause came up more than once.
  void AppendTo(std::vector<std::string>& out) const;

 private:
  struct Entry {
    int line;
    std::string message;
    int count;
  };
  std::map<std::string, size_t> index_;
  std::vector<Entry> entries_;  // in the order the causes first came up
};

// Builds the sections from the tokenized file. Refuses (false, `error` with the
// line) a structure that is not a drawing: sections not closed, records outside
// a section or without a type, invalid or duplicate handles, unbalanced 102
// groups or 1002 braces, data after extended data. Pointers that name no record
// (330 owners, 360 hard owners, dictionary entries) and pointer groups that hold
// no handle are not errors: they go to `reports`, once per cause.
bool ParseDocument(const Tags& tags, Document& doc, std::string& error, Reports& reports);
// The same, taking the tags from the stream as they go into records.
bool ParseDocument(TagStream&& tags, Document& doc, std::string& error, Reports& reports);

}  // namespace dxf
