#pragma once
#include "print/Page.h"
