// Reading and writing a drawing as an ASCII group-code file (version AC1021,
// UTF-8). Real stand-in: the host's open and save go through here.
//
// Reading builds a new database; the caller swaps it in only on success, so a
// bad file leaves the open drawing as it was. Writing is atomic: a temporary
// file beside the target, flushed to disk, then renamed over it; the temporaries
// that killed saves of the same target left are removed first.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arx/dxf/dxf_tags.h"

class AcDbDatabase;

namespace dxf {

struct Status {
  bool ok = false;
  // What failed, in UTF-8: the file (for file calls), then the line, e.g.
  // "plan.dxf: line 212: group 10 needs a real number, not \"1,5\"".
  std::string error;
  // What was kept or repaired while reading (dangling handles, layers that the
  // entities name and the file does not define ...), or left out while writing
  // (objects of a class with no name in the file), one line each.
  std::vector<std::string> warnings;

  explicit operator bool() const { return ok; }
};

// Reads a drawing. On failure `db` is left empty.
Status ReadDrawing(std::string_view text, std::unique_ptr<AcDbDatabase>& db);
// The same from the tags TokenizeDrawing (or DrawingTokenizer) split a file into; they are
// taken as they are read.
Status ReadDrawingTags(TagStream&& tags, std::unique_ptr<AcDbDatabase>& db);
Status ReadDrawingFile(const std::string& path, std::unique_ptr<AcDbDatabase>& db);

// Writes every live object of `db`. Objects must not be open for write by
// anyone else while this runs; the database itself is not changed except that
// handles may be taken for records the file needs and the database lacks.
Status WriteDrawing(AcDbDatabase* db, std::string& text);
Status WriteDrawingFile(AcDbDatabase* db, const std::string& path);

}  // namespace dxf
