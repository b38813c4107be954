/*
 * Hands out the platform in use: the one installed through SetPlatform, or otherwise a headless
 * one made on first use.
 */
#include "workspace/forms/Platform.h"

#include "workspace/forms/HeadlessPlatform.h"

namespace qmx {

namespace {
Platform* g_platform = nullptr;

Platform& headless() {
  static HeadlessPlatform instance;
  return instance;
}
}  // namespace

Platform& platform() { return g_platform ? *g_platform : headless(); }

// Returns the previous platform so the caller can put it back later; passing null returns to the
// headless platform.
Platform* SetPlatform(Platform* p) {
  Platform* old = g_platform;
  g_platform = p;
  return old;
}

}  // namespace qmx
