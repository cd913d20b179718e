// The modeless-dialog manager: owns the dialogs that outlive one run of their
// command. One instance while loaded; its destruction destroys its dialogs.
#pragma once

class CManageDlgBan;
extern CManageDlgBan* g_pManageDlgBan;

class CManageDlgBan {
 public:
  virtual ~CManageDlgBan();
  static CManageDlgBan* Instance();
  static void ReleaseInstance();
};
