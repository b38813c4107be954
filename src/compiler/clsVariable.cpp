#include "compiler/clsVariable.h"
