// Drawing files on disk: reading a whole file, and the atomic save (temporary
// file beside the target, fsync, rename) so a failed or interrupted save never
// leaves half a drawing where the old one was.
#include "arx/dxf/dxf_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <string_view>
#include <vector>

#include "arx/db/database.h"
#include "arx/dxf/dxf_tags.h"

namespace dxf {
namespace {

std::string SysError(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

// The directory part of a path, for the temporary file and the directory sync.
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

Status ReadDrawingFile(const std::string& path, std::unique_ptr<AcDbDatabase>& db) {
  db.reset();
  Status st;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    st.error = SysError("open", path);
    return st;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    st.error = SysError("read", path);
    ::close(fd);
    return st;
  }
  if (!S_ISREG(info.st_mode)) {
    st.error = "cannot read " + path + ": it is not a regular file";
    ::close(fd);
    return st;
  }
  // Split into tags as it is read: a large drawing's text is never held whole beside its tags.
  TagStream tags;
  DrawingTokenizer tokenizer(tags);
  std::vector<char> buf(1 << 16);
  bool more = true;
  for (;;) {
    ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      st.error = SysError("read", path);
      ::close(fd);
      return st;
    }
    if (n == 0) break;
    // Read to the end all the same: a file that cannot be read is said as such first.
    if (more) more = tokenizer.Feed(std::string_view(buf.data(), static_cast<size_t>(n)));
  }
  ::close(fd);
  if (!tokenizer.Finish()) {
    st.error = path + ": " + tokenizer.error();
    return st;
  }
  st = ReadDrawingTags(std::move(tags), db);
  if (!st.ok) st.error = path + ": " + st.error;
  return st;
}

Status WriteDrawingFile(AcDbDatabase* db, const std::string& path) {
  std::string text;
  Status st = WriteDrawing(db, text);
  if (!st.ok) {
    st.error = path + ": " + st.error;
    return st;
  }
  st.ok = false;

  // Save through a symbolic link to the file it names, as editors do.
  std::string target = path;
  struct stat info;
  bool exists = ::lstat(path.c_str(), &info) == 0;
  if (exists && S_ISLNK(info.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) target = resolved;
    exists = ::stat(target.c_str(), &info) == 0;
  }
  if (exists && S_ISDIR(info.st_mode)) {
    st.error = "cannot write " + path + ": it is a directory";
    return st;
  }

  std::string temp = DirectoryOf(target) + "/.";
  temp += target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
  temp += ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    st.error = SysError("write", path);
    return st;
  }
  // The new file gets the old one's permissions, or the usual ones for a new file.
  mode_t mode = 0666;
  if (exists) {
    mode = info.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  int saved = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = saved;
    st.error = SysError("write", path);
    return st;
  }
  // The rename itself is durable only once the directory is.
  int dir = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  st.ok = true;
  return st;
}

}  // namespace dxf
