// Open and save of drawings through the platform's drawing-file filer.
#include <cstdio>

#include "arx/db/database.h"
#include "arx/dxf/dxf_file.h"
#include "drawing_io.h"

namespace cadhost {

bool OpenDrawing(const std::string& path, std::unique_ptr<AcDbDatabase>& db, std::string& error) {
  dxf::Status st = dxf::ReadDrawingFile(path, db);
  if (!st) {
    error = st.error.empty() ? path + ": cannot be read" : st.error;
    db.reset();
    return false;
  }
  // What the reader kept or repaired is worth knowing, but the drawing opened.
  for (const auto& w : st.warnings) std::fprintf(stderr, "cadhost: %s: %s\n", path.c_str(), w.c_str());
  return true;
}

bool SaveDrawing(AcDbDatabase& db, const std::string& path, std::string& error) {
  dxf::Status st = dxf::WriteDrawingFile(&db, path);
  if (!st) {
    error = st.error.empty() ? path + ": cannot be written" : st.error;
    return false;
  }
  // What a save left out is said, so nothing leaves a drawing without a word.
  for (const auto& w : st.warnings) std::fprintf(stderr, "cadhost: %s: %s\n", path.c_str(), w.c_str());
  return true;
}

}  // namespace cadhost
