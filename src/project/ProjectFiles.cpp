#include "project/ProjectFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <system_error>

#include "base/text/CaseMatch.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace fs = std::filesystem;

std::string ProjectFiles::Native(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

namespace {

// Reads from fd up to its end into out after what out holds: the rest of a
// regular file comes in one read call into a buffer of its size, then one
// more read finds the end; whatever comes beyond that size (a growing file,
// a pipe) is appended as it arrives.
bool readToEnd(int fd, std::string& out) {
  struct stat st {};
  std::size_t want = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at >= 0 && st.st_size > at) want = static_cast<std::size_t>(st.st_size - at);
  }
  for (;;) {
    if (want > 0) {
      const std::size_t have = out.size();
      out.resize(have + want);
      const ssize_t got = ::read(fd, out.data() + have, want);
      out.resize(have + static_cast<std::size_t>(got < 0 ? 0 : got));
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) return true;
    }
    // The end is seen by a read that returns nothing; what still comes
    // (a file that grew, a pipe) is taken in growing steps.
    char probe[4096];
    const ssize_t got = ::read(fd, probe, sizeof probe);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    out.append(probe, static_cast<std::size_t>(got));
    want = std::max<std::size_t>(65536, out.size() / 2);
  }
}

}  // namespace

bool ProjectFiles::ReadWhole(const std::string& path, std::string& out) {
  std::error_code ec;
  const std::string p = Native(path);
  if (p.empty() || fs::is_directory(p, ec)) return false;
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string text;
  const bool ok = readToEnd(fd, text);
  ::close(fd);
  if (ok) out = std::move(text);
  return ok;
}

FileError ProjectFiles::ErrorFrom(int errnum) {
  switch (errnum) {
    case 0:
      return FileError{};
    case ENOENT:
    case ENOTDIR:
      return FileError{76, "Path not found"};
    case EACCES:
    case EPERM:
      return FileError{70, "Permission denied"};
    case ENOSPC:
    case EDQUOT:
      return FileError{61, "Disk full"};
    case EEXIST:
      return FileError{58, "File already exists"};
    case ETXTBSY:
    case EBUSY:
      return FileError{70, "Permission denied"};
    default:
      return FileError{75, std::string("Path/File access error (") + std::strerror(errnum) + ")"};
  }
}

// ---- file steps ---------------------------------------------------------------

FileError FileOps::WriteNew(const std::string& path, const std::string& data,
                            const std::string& modeOf, bool sync) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return ProjectFiles::ErrorFrom(errno);
  // Keep the permissions of a file that is replaced.
  struct stat st {};
  if (!modeOf.empty() && ::stat(modeOf.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  const char* p = data.data();
  std::size_t left = data.size();
  int err = 0;
  while (left > 0 && err == 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno != EINTR) err = errno;
      continue;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (err == 0 && sync && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(path.c_str());
    return ProjectFiles::ErrorFrom(err);
  }
  return FileError{};
}

FileError FileOps::Link(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return FileError{};
  const int err = errno;
  // A file system without second names gets a copy.
  if (err != EPERM && err != EXDEV && err != ENOTSUP && err != EOPNOTSUPP && err != EMLINK &&
      err != ENOSYS)
    return ProjectFiles::ErrorFrom(err);
  std::string data;
  if (!ProjectFiles::ReadWhole(from, data)) return ProjectFiles::ErrorFrom(EACCES);
  return WriteNew(to, data, from, true);
}

FileError FileOps::Flush(const std::string& path, const std::string&) {
  // On this system a flush through another descriptor of the file also
  // reports a write-back failure that no one has seen yet.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return ProjectFiles::ErrorFrom(errno);
  int err = ::fsync(fd) != 0 ? errno : 0;
  if (::close(fd) != 0 && err == 0) err = errno;
  return err != 0 ? ProjectFiles::ErrorFrom(err) : FileError{};
}

FileError FileOps::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return ProjectFiles::ErrorFrom(errno);
  return FileError{};
}

void FileOps::Remove(const std::string& path) { ::unlink(path.c_str()); }

bool FileOps::Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool FileOps::ReadWhole(const std::string& path, std::string& out) { return ProjectFiles::ReadWhole(path, out); }

bool FileOps::FileExists(const std::string& path) { return ProjectFiles::FileExists(path); }

bool FileOps::FolderExists(const std::string& path) { return ProjectFiles::FolderExists(path); }

bool FileOps::CreateFolders(const std::string& path) { return ProjectFiles::CreateFolders(path); }

std::string FileOps::ResolveCase(const std::string& path) { return ProjectFiles::ResolveCase(path); }

bool FileOps::SameFile(const std::string& a, const std::string& b) {
  const std::string na = ProjectFiles::Native(a), nb = ProjectFiles::Native(b);
  if (na == nb) return true;
  std::error_code ec;
  return fs::equivalent(na, nb, ec);
}

FileOps& FileOps::Real() {
  static FileOps real;
  return real;
}

// ---- files written together ------------------------------------------------------

FileTransaction::FileTransaction(FileOps& ops) : ops_(ops) {}

FileTransaction::~FileTransaction() {
  for (Entry& e : staged_) {
    waitFlush(e);
    ops_.Remove(e.Temp);
  }
  Finish();
}

void FileTransaction::waitFlush(Entry& e) {
  if (!e.Flushing.valid()) return;
  e.Flushed = e.Flushing.get();
  e.Flushing = {};
}

FileError FileTransaction::WaitFlushed() {
  FileError first;
  for (Entry& e : staged_) {
    waitFlush(e);
    if (e.Flushed && !first) {
      first = e.Flushed;
      failedPath_ = e.Target;
    }
  }
  return first;
}

std::string FileTransaction::uniqueName(const std::string& target, const char* ending) const {
  static std::mt19937_64 rng{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(rng()));
  return ProjectFiles::FolderPart(target) + "." + ProjectFiles::FilePart(target) + "." + suffix +
         ending;
}

FileError FileTransaction::Stage(const std::string& target, const std::string& data,
                                 Durability durability) {
  // A flush under way ends before this transaction takes its next file
  // step (how it ended counts at Commit).
  WaitFlushed();
  const std::string path = ProjectFiles::Native(target);
  failedPath_ = path;
  if (path.empty()) return FileError{52, "Bad file name or number"};
  if (ops_.FolderExists(path)) return ProjectFiles::ErrorFrom(EISDIR);
  FileError e;
  std::string temp;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = uniqueName(path, ".tmp");
    e = ops_.WriteNew(temp, data, path, durability == Durability::Synced);
    if (e.Number != 58) break;  // 58: the name is taken; try another
  }
  if (e) return e;
  for (auto it = staged_.begin(); it != staged_.end(); ++it)
    if (it->Target == path) {
      waitFlush(*it);
      ops_.Remove(it->Temp);
      staged_.erase(it);
      break;
    }
  Entry entry{path, temp, "", {}, {}};
  if (durability == Durability::SyncedMeanwhile) {
    FileOps* ops = &ops_;
    try {
      entry.Flushing =
          std::async(std::launch::async, [ops, temp, path] { return ops->Flush(temp, path); }).share();
    } catch (const std::system_error&) {
      entry.Flushed = ops_.Flush(temp, path);  // no thread to spare: flushed here
    }
  }
  staged_.push_back(std::move(entry));
  failedPath_.clear();
  return FileError{};
}

FileError FileTransaction::Commit() {
  // Nothing is put in place before every staged file is on disk.
  if (FileError e = WaitFlushed()) {
    for (const Entry& s : staged_) ops_.Remove(s.Temp);
    staged_.clear();
    return e;
  }
  const std::size_t mark = committed_.size();
  FileError e;
  std::size_t i = 0;
  for (; i < staged_.size(); ++i) {
    Entry& s = staged_[i];
    failedPath_ = s.Target;
    if (ops_.Exists(s.Target)) {
      for (int attempt = 0; attempt < 16; ++attempt) {
        s.Aside = uniqueName(s.Target, ".old");
        e = ops_.Link(s.Target, s.Aside);
        if (e.Number != 58) break;
      }
      if (e) {
        s.Aside.clear();
        break;
      }
    }
    e = ops_.Rename(s.Temp, s.Target);
    if (e) break;
    committed_.push_back(s);
  }
  if (!e) {
    staged_.clear();
    failedPath_.clear();
    return e;
  }
  // Undo this commit: the step that failed, then what was put in place.
  if (!staged_[i].Aside.empty()) ops_.Remove(staged_[i].Aside);
  for (std::size_t k = i; k < staged_.size(); ++k) ops_.Remove(staged_[k].Temp);
  staged_.clear();
  while (committed_.size() > mark) {
    undo(committed_.back());
    committed_.pop_back();
  }
  return e;
}

void FileTransaction::undo(const Entry& e) {
  if (e.Aside.empty()) {
    ops_.Remove(e.Target);
  } else if (ops_.Rename(e.Aside, e.Target)) {
    // The replaced file stays aside under its hidden name rather than lost.
  }
}

void FileTransaction::Finish() {
  for (const Entry& e : committed_)
    if (!e.Aside.empty()) ops_.Remove(e.Aside);
  committed_.clear();
}

void FileTransaction::Rollback() {
  for (Entry& e : staged_) {
    waitFlush(e);
    ops_.Remove(e.Temp);
  }
  staged_.clear();
  while (!committed_.empty()) {
    undo(committed_.back());
    committed_.pop_back();
  }
}

void FileTransaction::Adopt(FileTransaction& other) {
  committed_.insert(committed_.end(), other.committed_.begin(), other.committed_.end());
  other.committed_.clear();
}

// ---- whole files -------------------------------------------------------------------

FileError ProjectFiles::WriteWhole(const std::string& path, const std::string& text, FileOps& ops) {
  FileTransaction tx(ops);
  if (FileError e = tx.Stage(path, text)) return e;
  if (FileError e = tx.Commit()) return e;
  tx.Finish();
  return FileError{};
}

bool ProjectFiles::ReadVetted(const std::string& path, std::string& out,
                              const std::function<bool(const std::string&)>& firstLineOk) {
  constexpr std::size_t kKept = 1024;
  std::error_code ec;
  const std::string p = Native(path);
  if (p.empty() || fs::is_directory(p, ec)) return false;
  // Plain reads, which return what there is: the first line may be all
  // that a pipe or a slow device has sent so far.
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.clear();
  char buf[65536];
  bool ok = true;
  bool vetted = false;  // the first line is read and accepted
  for (;;) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    const std::size_t n = static_cast<std::size_t>(got);
    if (n == 0) break;
    // Only the end of a long first line is kept: that is all its check
    // and the reader of the lines after it need.
    std::size_t end = 0;
    while (end < n && buf[end] != '\r' && buf[end] != '\n') ++end;
    out.append(buf, end);
    if (out.size() > kKept) out.erase(0, out.size() - kKept);
    if (end == n) continue;
    if (!firstLineOk(out)) break;
    vetted = true;
    // An accepted regular file's whole text gets its buffer now, so that
    // the rest is read into it without moving what came first.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
      out.reserve(out.size() + static_cast<std::size_t>(st.st_size));
    out.append(buf + end, n - end);
    break;
  }
  // The rest of an accepted file in one read.
  if (ok && vetted) ok = readToEnd(fd, out);
  ::close(fd);
  return ok;
}

bool ProjectFiles::FileExists(const std::string& path) {
  const std::string p = Native(path);
  std::error_code ec;
  if (p.empty() || !fs::exists(p, ec) || fs::is_directory(p, ec)) return false;
  std::ifstream in(p, std::ios::binary);
  return static_cast<bool>(in);
}

bool ProjectFiles::FolderExists(const std::string& path) {
  std::string p = Native(path);
  if (p.empty()) return false;
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool ProjectFiles::CreateFolders(const std::string& path) {
  std::string p = Native(path);
  if (p.empty()) return false;
  std::error_code ec;
  fs::create_directories(p, ec);
  return !ec && fs::is_directory(p, ec);
}

std::string ProjectFiles::ResolveCase(const std::string& path) {
  const std::string p = Native(path);
  std::error_code ec;
  if (p.empty() || fs::exists(p, ec)) return path;
  std::string folder = FolderPart(p);
  CaseMatch match(FilePart(p));
  fs::directory_iterator it(folder.empty() ? "." : folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) match.Offer(it->path().filename().string());
  return match.Found().empty() ? path : folder + match.Found();
}

std::string ProjectFiles::NonEmptyLines(const std::string& text) {
  const std::string lines = TextConv::ToFileLines(std::string(text)).Text;
  std::string out;
  out.reserve(lines.size());
  for (std::size_t start = 0; start < lines.size();) {
    std::size_t end = lines.find("\r\n", start);
    if (end == std::string::npos) end = lines.size();
    if (end > start) {
      out.append(lines, start, end - start);
      out += "\r\n";
    }
    start = end + 2;
  }
  return out;
}

std::string ProjectFiles::FolderPart(const std::string& name) {
  std::size_t p = name.find_last_of("\\/");
  return p == std::string::npos ? std::string() : name.substr(0, p + 1);
}

std::string ProjectFiles::FilePart(const std::string& name) {
  std::size_t p = name.find_last_of("\\/");
  return p == std::string::npos ? name : name.substr(p + 1);
}

std::string ProjectFiles::RemoveExtension(const std::string& name) {
  std::size_t sep = name.find_last_of("\\/");
  std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return name;
  return name.substr(0, dot);
}

}  // namespace qmx
