// CQzAcWjx, the roof ridge line: straight 3D segments where sloped roof slabs meet. Two ridge
// lines touch when they share an end point; one takes the other's segments with Join.
// REAL: the segments are filed; the insertion point is where the label sits.
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "arx/db/resbuf.h"
#include "suite/QzEntBase/dot_ent.h"

class CQzAcWjx : public CQzAcDotEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcWjx);
  // End points closer than this count as the same point (mm).
  static constexpr double kSamePoint = 1e-3;

  CQzAcWjx() = default;
  CQzAcWjx(const CQzAcWjx&) = default;
  ~CQzAcWjx() override;
  bool AcceptsComType(int comType) const override;

  // Refused (0) for a segment without length.
  int AddBorder(const AcGePoint3d& start, const AcGePoint3d& end);
  int GetBorderNum() const { return static_cast<int>(segs_.size()); }
  int GetBorder(int i, AcGePoint3d& start, AcGePoint3d& end) const;
  // 1 when an end point of this ridge line is an end point of the other.
  int HasSamePtWith(const CQzAcWjx* other) const;
  int HasSamePtWith(const CQzAcWjx& other) const { return HasSamePtWith(&other); }
  // Appends the other's segments, but for those this one held already.
  int Join(const CQzAcWjx* other);
  int Join(const CQzAcWjx& other) { return Join(&other); }
  // The same as Join, but the other's segments are moved, not copied: the other is left with
  // none. For a ridge line that is erased next; both open for write.
  int JoinTaking(CQzAcWjx* other);
  // The distinct end points in the order the segments give them.
  int GetVertex(int i, AcGePoint3d& pt) const;
  int GetVertexAll(AcGePoint3dArray& points) const;

  // The segments joined end to end when they form one chain, else 0.
  int GetBound(AcDbPolyline& pl) const override;
  int GetEntData(CQzEntityData* data) const override;

  static int GetFilterForWjx(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGDing; }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  class Ends;
  // The end points by grid cell, built on first need and kept up to date as segments are added;
  // never copied with the ridge line.
  struct EndCache {
    EndCache();
    EndCache(const EndCache&);
    EndCache(EndCache&&) noexcept;
    EndCache& operator=(const EndCache&);
    EndCache& operator=(EndCache&&) noexcept;
    ~EndCache();
    std::unique_ptr<Ends> p;
  };
  const Ends& EndsOf() const;
  void Append(const AcGePoint3d& start, const AcGePoint3d& end);

  std::deque<std::pair<AcGePoint3d, AcGePoint3d>> segs_;
  mutable EndCache ends_;
};
