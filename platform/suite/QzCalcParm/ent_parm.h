// CQzEntParm: what the suite's calculation gets of one component entity besides its property
// list: the component, the entity's handle, its highest and lowest elevation and the outlines of
// its holes. CAreaEntParm is the common base of the outline components. Every parameter class
// lists its members for a printout (GetMembers) and frees what it owns.
#pragma once

#include <vector>

#include "arx/db/handle.h"
#include "arx/db/polyline.h"
#include "mfc/object.h"
#include "suite/QzCalcParm/parm_text.h"

class CQzEntParm : public CObject {
  DECLARE_DYNAMIC(CQzEntParm)

 public:
  CQzEntParm();
  ~CQzEntParm() override;
  CQzEntParm(const CQzEntParm&) = delete;
  CQzEntParm& operator=(const CQzEntParm&) = delete;

  int GetComId() const { return comId_; }
  void SetComId(int comId) { comId_ = comId; }
  short GetComtype() const { return comType_; }
  void SetComtype(short comType) { comType_ = comType; }
  const AcDbHandle& GetHandle() const { return handle_; }
  void SetHandle(const AcDbHandle& handle) { handle_ = handle; }
  double GetBGHighMost() const { return bgHighMost_; }
  void SetBGHighMost(double bg) { bgHighMost_ = bg; }
  double GetBGLowMost() const { return bgLowMost_; }
  void SetBGLowMost(double bg) { bgLowMost_ = bg; }

  // A hole's outline, copied.
  void AppendBD(const AcDbPolyline& outline) { bds_.push_back(outline); }
  int GetBDNum() const { return static_cast<int>(bds_.size()); }
  const AcDbPolyline& GetBD(int i) const { return bds_.at(static_cast<size_t>(i)); }

  // The run-time class name ("CBanParm").
  CString GetClassName() const;
  // Base members first, then each class's own in declaration order.
  virtual void GetMembers(CQzParmMembers& out) const;

  // How many parameter objects exist now: a calculation that frees what it is given, and a
  // builder that frees what it gives up on, leave none behind.
  static int GetLiveCount();

 private:
  int comId_ = -1;
  short comType_ = 0;
  AcDbHandle handle_;
  double bgHighMost_ = 0.0;
  double bgLowMost_ = 0.0;
  std::vector<AcDbPolyline> bds_;
};

class CAreaEntParm : public CQzEntParm {
  DECLARE_DYNAMIC(CAreaEntParm)

 public:
  CAreaEntParm() = default;
  ~CAreaEntParm() override;
};
