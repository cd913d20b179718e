// Every entity class of the suite's entity-base library in one include.
#pragma once

#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/bg_data.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzEntBase/dot_ent.h"
#include "suite/QzEntBase/entity.h"
#include "suite/QzEntBase/finishes.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzEntBase/line_ent.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntBase/stair.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzEntBase/wjx.h"
#include "suite/QzEntData/edge_records.h"
#include "suite/QzEntData/object_data.h"
