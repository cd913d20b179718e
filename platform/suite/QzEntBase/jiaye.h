// CQzAcJiaYe_LB, the beam-slab haunch: a strip along a beam side (its centre line the beam side,
// the width on the slab's side) that records the handle of the slab it belongs to.
// REAL: the handle is filed with the entity and resolved by the caller in its database.
#pragma once

#include "arx/db/handle.h"
#include "arx/db/resbuf.h"
#include "suite/QzEntBase/line_ent.h"

class CQzAcJiaYe_LB : public CQzAcMultiLineEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcJiaYe_LB);
  CQzAcJiaYe_LB() = default;
  CQzAcJiaYe_LB(const CQzAcJiaYe_LB&) = default;
  ~CQzAcJiaYe_LB() override;
  bool AcceptsComType(int comType) const override;

  const AcDbHandle& GetBanHandle() const { return banHandle_; }
  int SetBanHandle(const AcDbHandle& handle);

  static int GetFilterForJiaYe_LB(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcDbHandle banHandle_;
};
