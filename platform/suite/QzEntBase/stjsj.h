// CQzAcSTJSJ, the sump pit: one entity holding one or more single pits, each with its closed
// outline, one side slope per outline edge (radians; pi/2 is a vertical side), its bottom as
// stored by the component container, and the handle text of the raft it lies on.
// CQzAcPitOfWell, the well pit of another module that sump pits are generated from.
// REAL: single pits are filed with the entity; Split and Merge copy them whole.
#pragma once

#include <vector>

#include "arx/db/resbuf.h"
#include "mfc/collections.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntBase/dot_ent.h"

class CQzAcSTJSJ : public CQzAcDotEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcSTJSJ);
  // The slope of a vertical side.
  static constexpr double kVertical = 1.5707963267948966;

  // No single pit (Merge fills it).
  CQzAcSTJSJ() = default;
  // One single pit. An outline that is not closed leaves the entity without pits.
  CQzAcSTJSJ(const AcDbPolyline& outline, const AcArray<double>& slopes, double bottom);
  // One single pit with vertical sides and bottom 0.
  explicit CQzAcSTJSJ(const AcDbPolyline* outline);
  CQzAcSTJSJ(const CQzAcSTJSJ&) = default;
  ~CQzAcSTJSJ() override;
  bool AcceptsComType(int comType) const override;

  int GetSingleJSJNum() const { return static_cast<int>(pits_.size()); }
  // Each getter and setter gives 1, or 0 for an index that is no pit (outputs untouched).
  // GetPolyline also gives 0 for a pit whose filed outline is no closed outline (a damaged
  // record: the drawing keeps it, but the pit cannot be read).
  int GetPolyline(int i, AcDbPolyline& outline) const;
  // A closed outline only.
  int SetPolyline(int i, const AcDbPolyline& outline);
  int GetArrPitches(int i, AcArray<double>& slopes) const;
  int SetArrPitches(int i, const AcArray<double>& slopes);
  int GetDepthAt(int i, double& bottom) const;
  int SetDepthAt(int i, double bottom);
  int GetMjHdlAt(int i, CString& handle) const;
  int SetMjHdlAt(int i, const CString& handle);

  // Appends the other entity's single pits as they are stored. 0 for a null pointer.
  int Merge(const CQzAcSTJSJ* other);
  // A new entity (not in a database) with single pit index under component comId, with this
  // entity's layer, colour and name; nullptr for an index that is no pit or a refused component.
  CQzAcSTJSJ* Split(int index, int comId) const;
  // The single pits' outlines as regions.
  template <class ARG>
  int GetBoundAll(CArray<CGeArea, ARG>& areas) const {
    areas.SetSize(0);
    for (const Pit& p : pits_) {
      CGeArea a;
      if (a.ResignFrom(p.outline)) areas.Add(a);
    }
    return areas.GetSize() > 0 ? 1 : 0;
  }
  // One pit: its outline; several: the rectangle around all of them.
  int GetBound(AcDbPolyline& pl) const override;
  // Inside the first single pit.
  AcGePoint3d CalTextPos() const override;

  static int GetFilterForSTJSJ(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  struct Pit {
    AcDbPolyline outline;
    AcArray<double> slopes;
    double bottom = 0.0;
    CString host;
  };
  bool Valid(int i) const { return i >= 0 && i < static_cast<int>(pits_.size()); }
  void PlaceAtFirstPit();

  std::vector<Pit> pits_;
};

class CQzAcPitOfWell : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcPitOfWell);
  CQzAcPitOfWell() = default;
  CQzAcPitOfWell(const CQzAcPitOfWell&) = default;
  ~CQzAcPitOfWell() override;
  bool AcceptsComType(int comType) const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGDi; }
};
