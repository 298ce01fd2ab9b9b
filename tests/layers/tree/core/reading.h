#pragma once

#include <string>

#include "core/units.h"
#include "window/twips.h"
