// The project type: which master controller the project is built for. It
// decides the master's layout, several record and image layouts, and whether
// the images carry a preamble and trailer. Stored in project files as the
// codes 101 (710), 7 (707) and 0 (10); the enum's values are those codes.
#pragma once

#include <cstdint>
#include <optional>

namespace qmx {

enum class ProjectType : int16_t {
  Qmx710 = 101,
  Qmx707 = 7,
  Qmx10 = 0,
};

// The code that project files and the older project-type checks use.
constexpr int16_t StoredCode(ProjectType type) { return static_cast<int16_t>(type); }

// The type a stored code names; none for a code this tool does not build.
constexpr std::optional<ProjectType> ProjectTypeFromCode(int code) {
  switch (code) {
    case 101: return ProjectType::Qmx710;
    case 7: return ProjectType::Qmx707;
    case 0: return ProjectType::Qmx10;
    default: return std::nullopt;
  }
}

}  // namespace qmx
