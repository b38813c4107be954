/*
 * Holds the screen size, 15360 x 11520 twips until it is set, which makes the default window 10138
 * x 7603 twips.
 */
#include "logic/ScreenSize.h"

#include "base/text/TextConv.h"

namespace qmx {

int32_t ScreenSize::WidthTwips = 1024 * 15;
int32_t ScreenSize::HeightTwips = 768 * 15;

int32_t ScreenSize::DefaultWindowWidth() { return TextConv::RoundToInt32(WidthTwips * 0.66); }
int32_t ScreenSize::DefaultWindowHeight() { return TextConv::RoundToInt32(HeightTwips * 0.66); }

}  // namespace qmx
