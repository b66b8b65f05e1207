#pragma once

// The origins of the tags' values are kept with the values by the device.
#include "core/devicevalues.h"
