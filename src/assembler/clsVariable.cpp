#include "assembler/clsVariable.h"
