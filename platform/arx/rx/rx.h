// Everything of the runtime-class layer in one include.
#pragma once

#include "arx/rx/linker.h"
#include "arx/rx/registry.h"
#include "arx/rx/runtime.h"
