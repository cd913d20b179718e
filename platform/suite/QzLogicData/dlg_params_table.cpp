// The parameter-row fields.
#include "suite/QzLogicData/dlg_params_table.h"

void CSysComParamsSetTable::InitFieldStr() {
  AddField(L"parmid", nftInteger, 0);
  AddField(L"parmdisplayname", nftText, 0);
  AddField(L"parmname", nftText, 0);
  AddField(L"parmvalue", nftText, 0);
  AddField(L"inputmode", nftText, 0);
  // Written only on rows with preset choices; defined here so that every grid may carry them.
  AddField(L"listdata", nftText, 0);
}
