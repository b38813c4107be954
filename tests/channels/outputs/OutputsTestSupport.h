// Helpers shared by the output record and dialog tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecordBinding.h"
#include "channels/outputs/OutputDialogOwner.h"
#include "base/ProjectType.h"
#include "base/text/clsLine.h"
#include "project/ModuleKind.h"
#include "project/OwnerKind.h"

namespace qmx::test {

// Reads the whole fixture in binary mode, so bytes reach the test unchanged, with no newline
// translation.
inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/outputs/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline clsLine Parsed(const std::string& text) {
  clsLine l;
  l.SetLine(text);
  return l;
}

// Little-endian words of a memory record.
inline std::vector<int> Words(const std::string& bytes) {
  std::vector<int> w;
  // Each word is a low byte followed by a high byte, and an odd trailing byte is dropped. Casting
  // to unsigned char keeps a byte such as 0x80 from sign-extending into the word.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    w.push_back(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  return w;
}

// The inverse of Words: keeps only each int's low 16 bits, low byte first, so 0x1234 becomes 0x34,
// 0x12.
inline std::string WordBytes(const std::vector<int>& words) {
  std::string s;
  for (int w : words) {
    s += static_cast<char>(w & 0xFF);
    s += static_cast<char>((w >> 8) & 0xFF);
  }
  return s;
}

class FakeOwner : public OutputDialogOwner {
 public:
  explicit FakeOwner(ModuleKind kind = ModuleKind::Master) : kind_(kind) {}
  int Captions = 0;
  // Counts caption refreshes so a test can check how many the dialog asked for.
  void Update_Captions() override { ++Captions; }
  ModuleKind OwnerModule() const override { return kind_; }

 private:
  ModuleKind kind_;
};

}  // namespace qmx::test
