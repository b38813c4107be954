#include "project/ProjectFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "base/text/TextConv.h"

namespace qmx {

namespace fs = std::filesystem;

std::string ProjectFiles::Native(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

bool ProjectFiles::ReadWhole(const std::string& path, std::string& out) {
  std::error_code ec;
  const std::string p = Native(path);
  if (p.empty() || fs::is_directory(p, ec)) return false;
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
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
    case ETXTBSY:
    case EBUSY:
      return FileError{70, "Permission denied"};
    default:
      return FileError{75, std::string("Path/File access error (") + std::strerror(errnum) + ")"};
  }
}

FileError ProjectFiles::WriteWhole(const std::string& path, const std::string& text) {
  const std::string target = Native(path);
  if (target.empty()) return FileError{52, "Bad file name or number"};
  std::error_code ec;
  if (fs::is_directory(target, ec)) return ErrorFrom(EISDIR);
  const std::string folder = FolderPart(target);
  static std::mt19937_64 rng{std::random_device{}()};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(rng()));
    temp = folder + "." + FilePart(target) + "." + suffix + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return ErrorFrom(errno);
  }
  if (fd < 0) return ErrorFrom(EEXIST);

  // Keep the permissions of a file that is replaced.
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);

  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return ErrorFrom(err);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return ErrorFrom(err);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return ErrorFrom(err);
  }
  return FileError{};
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
  const std::string file = FilePart(p);
  fs::directory_iterator it(folder.empty() ? "." : folder, ec), end;
  std::string found;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (TextConv::EqualsNoCase(n, file)) {
      if (!found.empty()) return path;  // ambiguous: keep the exact name
      found = n;
    }
  }
  return found.empty() ? path : folder + found;
}

std::string ProjectFiles::NonEmptyLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t lf = text.find('\n', start);
    std::size_t end = lf == std::string::npos ? text.size() : lf;
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    if (stop > start) {
      out.append(text, start, stop - start);
      out += "\r\n";
    }
    if (lf == std::string::npos) break;
    start = lf + 1;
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
