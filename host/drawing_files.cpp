// Open and save of drawings through the platform's drawing-file filer.
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "arx/db/database.h"
#include "arx/dxf/dxf_file.h"
#include "drawing_io.h"

namespace cadhost {
namespace {

// A large drawing's tags fill some three times its size of fresh memory, and the kernel
// faulting and clearing it a small page at a time is a tenth of the open. Room for them is
// made once at the heap's top with huge pages advised, so it comes in 2 MB at a time; the
// room is address space only until it is used, and is not trimmed away between reads.
void MakeRoomForDrawing(const std::string& path) {
  static size_t made = 0;
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  constexpr size_t kHuge = size_t{2} << 20;
  const size_t want = static_cast<size_t>(info.st_size) * 4;
  if (want < 8 * kHuge || want <= made) return;
  const int pad = static_cast<int>(std::min<size_t>(want, INT32_MAX / 2));
  ::mallopt(M_TRIM_THRESHOLD, 2 * pad);
  ::mallopt(M_TOP_PAD, pad);
  // The heap grows by the pad at its next extension: blocks below the mapping threshold are
  // taken until one asks for it, then given back to the top they came from.
  const auto before = reinterpret_cast<uintptr_t>(::sbrk(0));
  std::vector<void*> blocks;
  while (blocks.size() < 64 && reinterpret_cast<uintptr_t>(::sbrk(0)) - before < want / 2)
    blocks.push_back(std::malloc(64 * 1024));
  const auto top = reinterpret_cast<uintptr_t>(::sbrk(0));
  for (void* b : blocks) std::free(b);
  const uintptr_t from = (before + kHuge - 1) & ~(kHuge - 1);
  if (top > from) ::madvise(reinterpret_cast<void*>(from), top - from, MADV_HUGEPAGE);
  ::mallopt(M_TOP_PAD, 128 * 1024);
  made = want;
}

}  // namespace

bool OpenDrawing(const std::string& path, std::unique_ptr<AcDbDatabase>& db, std::string& error) {
  MakeRoomForDrawing(path);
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
