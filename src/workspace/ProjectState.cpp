#include "workspace/ProjectState.h"

namespace qmx {

// Made on the first call, after which every caller shares this one ProjectState for the life of
// the process.
ProjectState& projectState() {
  static ProjectState state;
  return state;
}

}  // namespace qmx
