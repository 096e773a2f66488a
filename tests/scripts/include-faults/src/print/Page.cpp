#include "print/Page.h"
#include "print/Sheet.h"
