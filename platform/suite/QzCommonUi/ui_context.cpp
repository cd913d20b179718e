// The suite's own dialogs, answered by installed handlers.
#include "suite/QzCommonUi/ui_context.h"

#include "win/wintypes.h"

CQZUI_Context* CQZUI_Context::Instance() {
  static CQZUI_Context context;
  return &context;
}

int CQZUI_Context::Open_GJXX(int comId, int comType) {
  calls_.push_back({Call::kGjxx, comId, comType});
  return gjxx_ ? gjxx_(comId, comType) : IDCANCEL;
}

int CQZUI_Context::GetSelectVectorDlg(int comId, int graphId, int& chosen, int) {
  calls_.push_back({Call::kSelectVector, comId, graphId});
  return selectVector_ ? selectVector_(comId, graphId, chosen) : 0;
}

void CQZUI_Context::Reset() {
  calls_.clear();
  gjxx_ = nullptr;
  selectVector_ = nullptr;
}
