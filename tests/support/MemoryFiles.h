// A make's file steps kept in a map: nothing reaches the disk. The tests and
// the fuzz targets make projects in memory through it.
#pragma once

#include <map>
#include <string>
#include <utility>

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
};

}  // namespace qmx::test
