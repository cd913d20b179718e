// The raft layout chosen in a dialog: automatic from the walls' areas, by rectangle or drawn freely.
#include "dialogs/DlgDrawMTJC.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"

void CCmdsBanCommands::MtjcDrawByDlg() {
  int automatic = 0, rect = 0;
  {
    CModuleResourceScope resources;
    CDlgDrawMTJC dlg;
    // A dialog that could not be shown chose nothing either.
    if (dlg.DoModal() != IDOK) return;
    automatic = dlg.m_nAuto;
    rect = dlg.m_nRect;
  }
  if (automatic) MtjcGenAuto();
  else if (rect) MtjcDrawRect();
  else MtjcDrawFree();
}
