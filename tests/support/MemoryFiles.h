// A save's and a make's file steps kept in a map: nothing reaches the disk,
// nothing on it is read or looked at. The tests and the fuzz targets save
// and make projects in memory through it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/text/CaseMatch.h"
#include "project/ProjectFiles.h"

namespace qmx::test {

class MemoryFiles : public FileOps {
 public:
  std::map<std::string, std::string> Files;

  FileError WriteNew(const std::string& path, const std::string& data, const std::string&,
                     bool) override {
    if (Files.count(path)) return FileError{58, "File already exists"};
    Files[path] = data;
    return {};
  }
  FileError Flush(const std::string& path, const std::string&) override {
    return Files.count(path) ? FileError{} : FileError{53, "File not found"};
  }
  FileError Link(const std::string& from, const std::string& to) override {
    auto it = Files.find(from);
    if (it == Files.end()) return FileError{53, "File not found"};
    if (Files.count(to)) return FileError{58, "File already exists"};
    Files[to] = it->second;
    return {};
  }
  FileError Rename(const std::string& from, const std::string& to) override {
    auto it = Files.find(from);
    if (it == Files.end()) return FileError{53, "File not found"};
    std::string data = std::move(it->second);
    Files.erase(it);
    Files[to] = std::move(data);
    return {};
  }
  void Remove(const std::string& path) override { Files.erase(path); }
  bool Exists(const std::string& path) override { return Files.count(path) != 0; }

  bool ReadWhole(const std::string& path, std::string& out) override {
    auto it = Files.find(ProjectFiles::Native(path));
    if (it == Files.end()) return false;
    out = it->second;
    return true;
  }
  bool FileExists(const std::string& path) override { return Files.count(ProjectFiles::Native(path)) != 0; }
  // A folder is there when a file is kept in it.
  bool FolderExists(const std::string& path) override {
    std::string folder = ProjectFiles::Native(path);
    if (folder.empty()) return false;
    if (folder.back() != '/') folder += '/';
    auto it = Files.lower_bound(folder);
    return it != Files.end() && it->first.compare(0, folder.size(), folder) == 0;
  }
  bool CreateFolders(const std::string& path) override { return !path.empty(); }
  std::string ResolveCase(const std::string& path) override {
    const std::string p = ProjectFiles::Native(path);
    if (p.empty() || Files.count(p)) return path;
    // The folder's entries: its files and the folders that hold them, by
    // the disk's rule of letter case.
    const std::string folder = ProjectFiles::FolderPart(p);
    CaseMatch match(ProjectFiles::FilePart(p));
    for (const auto& [name, data] : Files) {
      if (name.compare(0, folder.size(), folder) != 0) continue;
      const std::string rest = name.substr(folder.size());
      match.Offer(rest.substr(0, rest.find('/')));
    }
    return match.Found().empty() ? path : folder + match.Found();
  }
  bool SameFile(const std::string& a, const std::string& b) override {
    return ProjectFiles::Native(a) == ProjectFiles::Native(b);
  }
};

}  // namespace qmx::test
