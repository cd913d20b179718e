// The slab family: cast-in-place slab CQzAcBan (flat, sloped or "LX", with its hole list), the
// precast plank CQzAcYzBan, the arched slab CQzAcGBan, the spherical slab CQzAcQBan, and the
// slab hole CQzAcBanHole.
// REAL: shapes that a class builds from its component (plank size, arch chord, dome mouth and
// rise) are read from the project's component attributes; an outline given with SetBound (the
// pieces of a split) is kept instead.
#pragma once

#include "arx/db/resbuf.h"
#include "arx/ge/arrays.h"
#include "suite/QzEntBase/area_ent.h"

class CQzAcBan : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcBan);
  CQzAcBan();
  CQzAcBan(const CQzAcBan&) = default;
  ~CQzAcBan() override;
  bool AcceptsComType(int comType) const override;

  // The outline through the points (z of the first as elevation) with one bulge per point.
  // 1, or 0 (nothing changes) when the counts differ or the outline is not valid.
  int Create(const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges);

  // ---- Holes ----
  void GetHole(AcDbObjectIdArray& holes) const { holes = holes_; }
  // Null ids and ids already listed are left out. 1 when the entity could be changed.
  int AppendHole(const AcDbObjectId& hole);
  int AppendHole(const AcDbObjectIdArray& holes);
  int RemoveHole(const AcDbObjectId& hole);
  int RemoveHole(const AcDbObjectIdArray& holes);
  int RemoveAllHole();
  // The plan area less what of each listed hole lies on the outline (a hole another component
  // carries is left out); never below 0. The holes are read from the slab's database.
  double GetNetAreaValue() const;

  // ---- Slope and form ----
  int IsXBan() const { return IsLean() ? 1 : 0; }
  int SetXBan(int sloped) { return SetLean(sloped); }
  // Whether the slab counts as a beam slab in the calculation.
  int IsBanLiangZS() const { return liangZS_; }
  int SetBanLiangZS(int flag);

  // A selection filter for the slab and every kind derived from it (caller frees it).
  static int GetFilterForBan(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcDbObjectIdArray holes_;
  int liangZS_ = 0;
};

// A precast plank: its base edge is centred on the position and the plank reaches along the
// step vector (whose length is the plank width); the plank length lies along the base edge.
class CQzAcYzBan : public CQzAcBan {
 public:
  RX_DECLARE_RUNTIME(CQzAcYzBan);
  CQzAcYzBan() = default;
  CQzAcYzBan(const AcGePoint3d& position, const AcGeVector3d& step);
  CQzAcYzBan(const CQzAcYzBan&) = default;
  ~CQzAcYzBan() override;
  bool AcceptsComType(int comType) const override;

  const AcGePoint3d& GetPosition() const { return position_; }
  const AcGeVector3d& GetStep() const { return step_; }
  double GetLength() const { return length_; }
  // The plank width and length; the outline is rebuilt. Refused for sizes not above 0.
  int SetSize(double width, double length);
  // Rebuilds the plank from the component's width "kd" and length "cd" (those it has).
  int UpdateFromDb(int flag) override;

  static int GetFilterForYzBan(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  void Rebuild();

  AcGePoint3d position_;
  AcGeVector3d step_;
  double length_ = 0.0;
};

// An arched slab. Regular: drawn from a start and an end point, the outline is the rectangle
// with that edge first and the component's chord "gc" to its left. Irregular: made from a flat
// slab, it keeps that outline with its own start and end points, elevations and rise.
class CQzAcGBan : public CQzAcBan {
 public:
  RX_DECLARE_RUNTIME(CQzAcGBan);
  CQzAcGBan() = default;
  CQzAcGBan(const AcGePoint3d& begin, const AcGePoint3d& end);
  // Irregular, with the slab's outline, holes, component, layer and label; without its slope.
  explicit CQzAcGBan(const CQzAcBan& ban);
  CQzAcGBan(const CQzAcGBan&) = default;
  ~CQzAcGBan() override;
  bool AcceptsComType(int comType) const override;

  int IsRegular() const { return regular_ ? 1 : 0; }
  int SetRegular(int regular);
  const AcGePoint3d& GetPtOnBegin() const { return begin_; }
  const AcGePoint3d& GetPtOnEnd() const { return end_; }
  int SetPtOnBegin(const AcGePoint3d& pt);
  int SetPtOnEnd(const AcGePoint3d& pt);
  double GetStartBGSelf() const { return startBG_; }
  double GetEndBGSelf() const { return endBG_; }
  double GetGGSelf() const { return rise_; }
  int SetStartBGSelf(double v);
  int SetEndBGSelf(double v);
  int SetGGSelf(double v);
  // The chord a regular slab spans (from the component's "gc").
  double GetChord() const { return chord_; }
  int SetChord(double chord);

  int SetComId(int comId) override;
  int UpdateFromDb(int flag) override;

  static int GetFilterForGBan(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGDi; }
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  void RebuildRegular();
  void ChordFromComponent();

  bool regular_ = false;
  AcGePoint3d begin_, end_;
  double startBG_ = 0.0, endBG_ = 0.0, rise_ = 0.0;
  double chord_ = 0.0;
};

// A spherical slab: a dome over a circle. Its first vertex is the centre of the mouth; the mouth
// radius and the rise come from the component ("zj" the mouth diameter, "gg" the rise) or are set.
class CQzAcQBan : public CQzAcBan {
 public:
  RX_DECLARE_RUNTIME(CQzAcQBan);
  CQzAcQBan() = default;
  CQzAcQBan(const CQzAcQBan&) = default;
  ~CQzAcQBan() override;
  bool AcceptsComType(int comType) const override;

  AcGePoint3d GetCenter() const;
  double GetMouthRadius() const { return mouthRadius_; }
  double GetGG() const { return rise_; }
  // The radius of the sphere through the mouth circle and the top.
  double GetRadius() const;
  int SetMouthRadius(double r);
  int SetGG(double rise);
  // The circle of the mouth about the centre (0 before the radius is known).
  int GetBound(AcDbPolyline& pl) const override;

  int SetComId(int comId) override;
  int UpdateFromDb(int flag) override;

  static int GetFilterForQBan(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGDi; }
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  void SizeFromComponent();

  double mouthRadius_ = 0.0;
  double rise_ = 0.0;
};

// A hole in a slab. The slab it belongs to is named in the hole's extended data "BANHOLE"
// (written by the logic); a sub-entity hole is one that another component carries.
class CQzAcBanHole : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcBanHole);
  CQzAcBanHole() = default;
  CQzAcBanHole(const CQzAcBanHole&) = default;
  ~CQzAcBanHole() override;
  bool AcceptsComType(int comType) const override;

  int IsSubEnt() const { return subEnt_ ? 1 : 0; }
  int SetSubEnt(int subEnt);
  // The slabs named by the hole's "BANHOLE" link that exist in its database.
  int GetBan(AcDbObjectIdArray& slabs) const;

  static int GetFilterForBanHole(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  bool subEnt_ = false;
};
