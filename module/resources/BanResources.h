// The module's resources (its string table now; dialog templates and bitmaps
// join with the dialogs), published under the module's handle while it is attached.
#pragma once

#include "win/wintypes.h"

// String-table entry with the module's name.
constexpr UINT IDS_BAN_MODULE_NAME = 100;

void PublishBanResources(HINSTANCE module);
void WithdrawBanResources(HINSTANCE module);
