/*
 * Defines the two progress hooks, both empty until the progress window installs them.
 */
#include "base/text/LoadProgress.h"

namespace qmx {

std::function<void()> LoadProgress::Begin;
std::function<void(double)> LoadProgress::Report;

}  // namespace qmx
