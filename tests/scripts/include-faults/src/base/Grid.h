#pragma once
#include "shell/Menu.h"
