#include "base/text/clsText.h"
