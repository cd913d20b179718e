// CQzAcMtjc: the raft foundation, an outline entity with three per-edge attribute lists keyed by
// the outline's edge index: boundary forms (CBjsz), earthwork slopes (CTffp) and roll-up heights
// (CQj), at most one record per edge and kind; plus the edge assignments older drawings kept.
// REAL: the lists are filed with the entity.
#pragma once

#include <vector>

#include "arx/db/resbuf.h"
#include "mfc/collections.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntData/edge_records.h"

class CQzAcMtjc : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcMtjc);
  CQzAcMtjc() = default;
  // With a copy of the outline, taken as closed; left empty for fewer than three vertices
  // (two for a loop of arcs) or a coordinate that is not finite.
  explicit CQzAcMtjc(const AcDbPolyline& outline);
  CQzAcMtjc(const CQzAcMtjc&) = default;
  ~CQzAcMtjc() override;
  bool AcceptsComType(int comType) const override;

  int IsXMTJC() const { return IsLean() ? 1 : 0; }
  int SetXMTJC(int sloped) { return SetLean(sloped); }

  // ---- Boundary forms ----
  template <class ARG>
  void GetPD(CArray<CBjsz, ARG>& list) const { Fill(pd_, list); }
  // Non-zero with the edge's record, 0 (record untouched) when the edge has none.
  int GetPD(int edge, CBjsz& record) const { return Find(pd_, edge, record); }
  // Takes the place of the edge's record.
  int AddPD(const CBjsz& record) { return Add(pd_, record); }
  int RemovePD(const AcArray<int>& edges) { return Remove(pd_, edges); }
  template <class ARG>
  int SetPD(const CArray<CBjsz, ARG>& list) { return Replace(pd_, list); }

  // ---- Earthwork slopes ----
  template <class ARG>
  void GetTFFP(CArray<CTffp, ARG>& list) const { Fill(tffp_, list); }
  int GetTFFP(int edge, CTffp& record) const { return Find(tffp_, edge, record); }
  int AddTFFP(const CTffp& record) { return Add(tffp_, record); }
  int RemoveTFFP(const AcArray<int>& edges) { return Remove(tffp_, edges); }
  template <class ARG>
  int SetTFFP(const CArray<CTffp, ARG>& list) { return Replace(tffp_, list); }
  // The earthwork slopes as texts, one entry per record: working-face width, slope coefficient
  // (shortest text that reads back the same number), edge index.
  void GetTFFPSet(CStringArray& widths, CStringArray& coefficients, AcArray<int>& edges) const;

  // ---- Roll-up heights ----
  template <class ARG>
  void GetQj(CArray<CQj, ARG>& list) const { Fill(qj_, list); }
  int GetQj(int edge, CQj& record) const { return Find(qj_, edge, record); }
  int AddQj(const CQj& record) { return Add(qj_, record); }
  int RemoveQj(const AcArray<int>& edges) { return Remove(qj_, edges); }
  template <class ARG>
  int SetQj(const CArray<CQj, ARG>& list) { return Replace(qj_, list); }

  // ---- Edge assignments of older drawings: a boundary-form name per vertex index ----
  void GetPDOld(CStringArray& names, AcArray<int>& vertices) const;
  // Refused (0) when the lists differ in length.
  int SetPDOld(const CStringArray& names, const AcArray<int>& vertices);

  static int GetFilterForMtjc(resbuf*& filter);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  template <class R, class ARG>
  static void Fill(const std::vector<R>& from, CArray<R, ARG>& list) {
    list.SetSize(0);
    for (R r : from) list.Add(r);
  }
  template <class R>
  static int Find(const std::vector<R>& from, int edge, R& record) {
    for (const R& r : from)
      if (r.GetEdge() == edge) {
        record = r;
        return 1;
      }
    return 0;
  }
  template <class R>
  int Add(std::vector<R>& to, const R& record) {
    if (!assertWriteEnabled() || record.GetEdge() < 0) return 0;
    for (R& r : to)
      if (r.GetEdge() == record.GetEdge()) {
        r = record;
        return 1;
      }
    to.push_back(record);
    return 1;
  }
  template <class R>
  int Remove(std::vector<R>& from, const AcArray<int>& edges) {
    if (!assertWriteEnabled()) return 0;
    std::vector<R> kept;
    for (const R& r : from)
      if (!edges.contains(r.GetEdge())) kept.push_back(r);
    from.swap(kept);
    return 1;
  }
  template <class R, class ARG>
  int Replace(std::vector<R>& to, const CArray<R, ARG>& list) {
    if (!assertWriteEnabled()) return 0;
    std::vector<R> read;
    for (const R& r : list) {
      if (r.GetEdge() < 0) continue;
      bool placed = false;
      for (R& x : read)
        if (x.GetEdge() == r.GetEdge()) {
          x = r;
          placed = true;
        }
      if (!placed) read.push_back(r);
    }
    to.swap(read);
    return 1;
  }

  std::vector<CBjsz> pd_;
  std::vector<CTffp> tffp_;
  std::vector<CQj> qj_;
  std::vector<CString> pdOldNames_;
  std::vector<int> pdOldVertices_;
};
