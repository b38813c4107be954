#include "workspace/text/clsText.h"
