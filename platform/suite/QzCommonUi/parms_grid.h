// The common-UI library's parameter-value grid: the data-set grid the slope dialogs use.
// REAL, as suite/QzAxisGrid/grid.h.
#pragma once

#include "suite/QzAxisGrid/grid.h"

class CGridCtrl_ParmsValue : public CGridCtrlForDataSet {};
