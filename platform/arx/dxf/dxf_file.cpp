// Drawing files on disk: reading a whole file, and the atomic save (temporary
// file beside the target, fsync, rename) so a failed or interrupted save never
// leaves half a drawing where the old one was.
#include "arx/dxf/dxf_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name mkstemp gives a save's temporary: "." + the target's name + "." + six letters or digits.
bool IsTemporaryOf(const std::string& name, const std::string& base) {
  const std::string head = "." + base + ".";
  if (name.size() != head.size() + 6 || name.compare(0, head.size(), head) != 0) return false;
  for (size_t k = head.size(); k < name.size(); ++k) {
    const char c = name[k];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Removes the temporaries that earlier saves of `target` left when they were killed. A save
// holds a lock on its temporary until it is renamed, so one that is still running keeps its
// own; an empty one made in the last ten seconds may be one that is not locked yet.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string dirPath = DirectoryOf(target), base = BaseName(target);
  DIR* dir = ::opendir(dirPath.c_str());
  if (!dir) return;
  const int dfd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryOf(name, base)) continue;
    const int fd = ::openat(dfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        !(held.st_size == 0 && std::time(nullptr) - held.st_mtime < 10) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dfd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
      ::unlinkat(dfd, name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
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

  RemoveStaleTemporaries(target);
  std::string temp = DirectoryOf(target) + "/." + BaseName(target) + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    st.error = SysError("write", path);
    return st;
  }
  // Held until the rename, through a second descriptor of the same open file, so another
  // save of this target knows the temporary is in use.
  ::flock(fd, LOCK_EX);
  const int lock = ::dup(fd);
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
  if (!ok) ::unlink(temp.c_str());
  if (lock >= 0) ::close(lock);
  if (!ok) {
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
