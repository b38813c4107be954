// The bytes of a file as they stand on disk (read and written whole), and
// of a file of tests/fixtures.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qmx::test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// tests/fixtures/folder/name.
inline std::string FixtureText(const std::string& folder, const std::string& name) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / folder / name);
}

}  // namespace qmx::test
