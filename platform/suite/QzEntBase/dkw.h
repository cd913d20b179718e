// CQzAcDkw, the large excavation: its outline as drawn (the foundation's, where the slopes are
// set edge by edge with CDkwEdgeInfo), widened by the working-face width to the excavation's
// bottom; the width is the component's ("gzmk") unless the entity uses its own.
// CQzAcBaseRoom, the basement range: an outline drawn freely or formed from the outer walls.
// REAL: the widened outline is the exact offset of the drawn one, arcs included.
#pragma once

#include <vector>

#include "arx/db/resbuf.h"
#include "mfc/collections.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntData/edge_records.h"

class CQzAcDkw : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcDkw);
  CQzAcDkw() = default;
  CQzAcDkw(const CQzAcDkw&) = default;
  ~CQzAcDkw() override;
  bool AcceptsComType(int comType) const override;

  // The outline as drawn (edge i from vertex i).
  int GetBoundOrignal(AcDbPolyline& pl) const { return CQzAcAreaEnt::GetBound(pl); }
  // The excavation's bottom: the drawn outline moved out by the working-face width.
  int GetBound(AcDbPolyline& pl) const override;

  // The working-face width in use: the entity's own while it uses it, else the component's.
  double GetGZMK() const { return useWskd_ ? wskd_ : comWidth_; }
  double GetWskd() const { return wskd_; }
  int IsUseWskd() const { return useWskd_ ? 1 : 0; }
  // use 0 also forgets where the width came from.
  int SetWskd(double width, int use);
  // 1 while the own width is the one taken from the foundation the excavation was made round:
  // a refresh from the component keeps it then.
  int IsWskdFromJc() const { return useWskd_ && wskdFromJc_ ? 1 : 0; }
  int SetWskdFromJc(int fromJc);
  // Takes the component's name and working-face width.
  int UpdateFromDb(int flag) override;

  // The slope set of edge i of the drawn outline: non-zero with the record, else 0 and a fresh one.
  int GetDKW(int edge, CDkwEdgeInfo& info) const;
  // Takes the place of the edge's record; refused for a negative edge.
  int AddDKW(int edge, const CDkwEdgeInfo& info);
  int RemoveDKW(int edge);
  // Every edge that has a record, in the order they were added.
  void GetDKWEdges(AcArray<int>& edges) const;
  // The bottom outline and one record per edge of it (the record of the drawn edge it comes
  // from; a fresh one for a joint the offset added). 1, or 0 without an outline.
  int GetGzmkBoundEdgeInfo(AcDbPolyline& outline, CArray<CDkwEdgeInfo, CDkwEdgeInfo&>& infos) const;
  int GetGzmkBoundEdgeInfo(AcDbPolyline& outline, CArray<CDkwEdgeInfo>& infos) const;

  static int GetFilterForDkw(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGBoth; }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  // The widened outline with, per edge, the index of the drawn edge it comes from (-1 none).
  bool Widened(AcDbPolyline& out, std::vector<int>* sources) const;

  double wskd_ = 0.0;
  bool useWskd_ = false;
  bool wskdFromJc_ = false;
  double comWidth_ = 0.0;
  std::vector<std::pair<int, CDkwEdgeInfo>> edges_;
};

class CQzAcBaseRoom : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcBaseRoom);
  CQzAcBaseRoom() = default;
  CQzAcBaseRoom(const CQzAcBaseRoom&) = default;
  ~CQzAcBaseRoom() override;
  bool AcceptsComType(int comType) const override;

  // 1 for a range drawn freely (the default), 0 for one formed from the outer walls.
  int IsFreedomDraw() const { return freedom_ ? 1 : 0; }
  int SetFreedomDraw(int freedom);

  static int GetFilterForBaseRoom(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGBoth; }

 private:
  bool freedom_ = true;
};
