// Helpers shared by the input tests: fixture files, byte strings of words,
// records bound to a project type and owner kind, and an owner window that
// records its call-backs and answers the reference-current check.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecordBinding.h"
#include "channels/inputs/InputOwner.h"
#include "channels/inputs/ReferenceCurrentCheck.h"
#include "channels/inputs/clsQMXAnaIn.h"
#include "channels/inputs/clsQMXUniInput.h"
#include "base/ProjectType.h"
#include "project/ModuleKind.h"
#include "project/OwnerKind.h"

namespace qmx::test {

inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/inputs/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Words as the image holds them, low byte first.
inline std::string Words(std::initializer_list<int> words) {
  std::string out;
  for (int w : words) {
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>((w >> 8) & 0xFF);
  }
  return out;
}

inline std::string Padded(const std::string& text, size_t width) {
  std::string t = text;
  t.resize(width, ' ');
  return t;
}

// A master-like owner: three analog and three universal records, counts its
// caption refreshes and sums the reference current as the master does.
class FakeOwner : public InputOwner, public ReferenceCurrentCheck {
 public:
  explicit FakeOwner(ModuleKind kind = ModuleKind::Master) : kind_(kind) {
    for (int i = 0; i < 3; ++i) {
      analog[i].Index = static_cast<int16_t>(i);
      universal[i].Index = static_cast<int16_t>(i);
    }
  }
  // Binds all its records, as an owner module binds the records it hands out.
  void BindRecords(ProjectType type, OwnerKind owner) {
    for (int i = 0; i < 3; ++i) {
      Bind(analog[i], type, owner);
      Bind(universal[i], type, owner);
    }
  }
  ModuleKind OwnerModule() const override { return kind_; }
  void Update_Captions() override { ++captionCalls; }
  bool CheckQMX7MaxCurrent(const ReferenceCurrentCandidate& c) override {
    ++checks;
    return sum(c, 2) <= 250;
  }
  bool CheckQMX710MaxCurrent(const ReferenceCurrentCandidate& c) override {
    ++checks;
    return sum(c, 3) <= 250;
  }

  clsQMXAnaIn analog[3];
  clsQMXUniInput universal[3];
  int captionCalls = 0;
  int checks = 0;

 private:
  int sum(const ReferenceCurrentCandidate& c, int analogCount) {
    const clsQMXAnaIn* a[3] = {&analog[0], &analog[1], &analog[2]};
    const clsQMXUniInput* u[3] = {&universal[0], &universal[1], &universal[2]};
    return SumReferenceCurrent(a, analogCount, u, 3, &c);
  }
  ModuleKind kind_;
};

}  // namespace qmx::test
