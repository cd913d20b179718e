// Everything of the drawing database layer in one include.
#pragma once

#include "arx/acad.h"
#include "arx/db/color.h"
#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/dictionary.h"
#include "arx/db/entity.h"
#include "arx/db/filer.h"
#include "arx/db/handle.h"
#include "arx/db/object.h"
#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/db/resbuf.h"
#include "arx/db/tables.h"
#include "arx/db/xrecord.h"
#include "arx/rx/rx.h"
