// CGjSelBase: the suite's component selector. The user picks entities (by handle, window or
// crossing, ended by Enter); only entities that one of the selector's operations claims
// (CGjOp::IsMyEntity), of an allowed component type, and (when asked) of one component are
// taken. SCRIPTED: the answers come from the editor's input source; what can be picked is what
// the user sees (visible, on a layer that is on, inside the current view).
#pragma once

#include <initializer_list>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CGjOp;

class CGjSelBase {
 public:
  CGjSelBase() = default;
  virtual ~CGjSelBase() = default;
  CGjSelBase(const CGjSelBase&) = delete;
  CGjSelBase& operator=(const CGjSelBase&) = delete;

  // The prompt of every pick; "\n请选择构件:" unless set.
  void SetSelPromp(const CString& prompt) { prompt_ = prompt; }
  // The operations whose entities may be picked, in order (null entries are left out).
  void SetGjOp(const AcArray<CGjOp*>& ops);
  void SetGjOp(std::initializer_list<CGjOp*> ops);
  void SetGjOp(const CArray<CGjOp*, CGjOp*>& ops);
  // By component types: the registered operations that claim any of them, with picks limited to
  // components of those types.
  void SetGjOp(const AcArray<int>& comTypes);
  // Only components of these types can be picked (empty: any type).
  void SetFilterComTypeArr(const AcArray<int>& comTypes) { comTypes_ = comTypes; }
  // Non-zero: everything picked must belong to the component of the first pick.
  void SetOnlyForOneGj(int only) { onlyOne_ = only != 0; }

  // Picks until Enter. A command that takes the pick-first set gets its acceptable entities
  // without being asked. RTNORM with at least one entity, RTNONE for Enter with none, RTCAN
  // for Esc (what was picked is then dropped).
  int DoUserMultiSel();
  // One entity: RTNORM at the first acceptable pick, RTNONE for Enter, RTCAN for Esc.
  int DoUserSingleSel(int flag = 0);

  // Appends the picked ids, in pick order.
  void GetSelIdArr(AcDbObjectIdArray& ids) const { ids.append(ids_); }
  // The point of the first pick (the entity's own point when the pick named none); 0 without one.
  int GetPickPoint(AcGePoint3d& pt) const;
  void GetCurrentOpArr(AcArray<CGjOp*>& ops) const { ops = ops_; }

 protected:
  // Whether the entity may be taken; the operations, types and one-component rule.
  virtual bool Accepts(const AcDbObjectId& id) const;

 private:
  int Select(bool single);
  AcArray<CGjOp*> ops_;
  AcArray<int> comTypes_;
  bool onlyOne_ = false;
  CString prompt_ = L"\n请选择构件:";
  AcDbObjectIdArray ids_;
  bool hasPoint_ = false;
  AcGePoint3d point_;
};
