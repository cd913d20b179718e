// Per-edge attribute records of rafts and large excavations: boundary form (CBjsz), earthwork
// slope (CTffp), roll-up height (CQj) and the excavation's tiered slope set (CDkwEdgeInfo).
// REAL: plain values with their filing; the entities keep them in lists keyed by edge index.
#pragma once

#include "arx/db/filer.h"
#include "mfc/cstring.h"
#include "suite/QzEntData/record_filing.h"

// How a raft edge slopes out: a named form with a slope-out type (0 none, 1 chamfer at the
// upper corner, 2 at the lower corner) and its sizes a and b (mm).
class CBjsz {
 public:
  CBjsz() = default;
  CBjsz(int edge, const CString& name, int type, double a, double b) { Set(edge, name, type, a, b); }

  void Set(int edge, const CString& name, int type, double a, double b);
  int GetEdge() const { return edge_; }
  void SetEdge(int edge) { edge_ = edge; }
  const CString& GetBjsz() const { return name_; }
  void SetBjsz(const CString& name) { name_ = name; }
  int GetFpType() const { return type_; }
  void SetFpType(int type) { type_ = type; }
  double GetA() const { return a_; }
  void SetA(double a) { a_ = a; }
  double GetB() const { return b_; }
  void SetB(double b) { b_ = b; }

  bool operator==(const CBjsz& o) const;
  bool operator!=(const CBjsz& o) const { return !(*this == o); }

  void dwgOut(AcDbDwgFiler* filer) const;
  bool dwgIn(QzFile::DwgIn& in);
  void dxfOut(AcDbDxfFiler* filer) const;
  bool dxfIn(QzFile::DxfIn& in);

 private:
  int edge_ = 0;
  CString name_;
  int type_ = 0;
  double a_ = 0.0;
  double b_ = 0.0;
};

// The earthwork slope of a raft edge: working-face width and slope coefficient.
class CTffp {
 public:
  CTffp() = default;
  CTffp(int edge, double width, double coefficient) { Set(edge, width, coefficient); }

  void Set(int edge, double width, double coefficient);
  int GetEdge() const { return edge_; }
  void SetEdge(int edge) { edge_ = edge; }
  double GetTFGZ() const { return width_; }
  void SetTFGZ(double width) { width_ = width; }
  double GetTFFPXS() const { return coefficient_; }
  void SetTFFPXS(double coefficient) { coefficient_ = coefficient; }

  bool operator==(const CTffp& o) const;
  bool operator!=(const CTffp& o) const { return !(*this == o); }

  void dwgOut(AcDbDwgFiler* filer) const;
  bool dwgIn(QzFile::DwgIn& in);
  void dxfOut(AcDbDxfFiler* filer) const;
  bool dxfIn(QzFile::DxfIn& in);

 private:
  int edge_ = 0;
  double width_ = 0.0;
  double coefficient_ = 0.0;
};

// The height a raft edge turns up (mm; negative turns down).
class CQj {
 public:
  CQj() = default;
  CQj(int edge, double height) { Set(edge, height); }

  void Set(int edge, double height);
  int GetEdge() const { return edge_; }
  void SetEdge(int edge) { edge_ = edge; }
  double GetQj() const { return height_; }
  void SetQj(double height) { height_ = height; }

  bool operator==(const CQj& o) const;
  bool operator!=(const CQj& o) const { return !(*this == o); }

  void dwgOut(AcDbDwgFiler* filer) const;
  bool dwgIn(QzFile::DwgIn& in);
  void dxfOut(AcDbDxfFiler* filer) const;
  bool dxfIn(QzFile::DxfIn& in);

 private:
  int edge_ = 0;
  double height_ = 0.0;
};

// The slope set of one excavation edge: one to three tiers. Per stage: two support types
// (0 none, 1..4), the stage's depth and slope coefficient; a walkway between stages.
class CDkwEdgeInfo {
 public:
  enum { kMaxTiers = 3, kSupports = 6 };

  CDkwEdgeInfo() = default;

  // Number of tiers minus one: 0, 1 or 2.
  int GetType() const { return type_; }
  void SetType(int type);
  // Back to a fresh record (one tier, all values 0).
  void ClearInfo();
  // The depths of the tiers in use, added.
  double GetTotalHeight() const;

  int GetZh1() const { return zh_[0]; }
  int GetZh2() const { return zh_[1]; }
  int GetZh3() const { return zh_[2]; }
  int GetZh4() const { return zh_[3]; }
  int GetZh5() const { return zh_[4]; }
  int GetZh6() const { return zh_[5]; }
  void SetZh1(int v) { zh_[0] = v; }
  void SetZh2(int v) { zh_[1] = v; }
  void SetZh3(int v) { zh_[2] = v; }
  void SetZh4(int v) { zh_[3] = v; }
  void SetZh5(int v) { zh_[4] = v; }
  void SetZh6(int v) { zh_[5] = v; }
  // Support i of 1..6 (0 for another index).
  int GetZh(int i) const { return i >= 1 && i <= kSupports ? zh_[i - 1] : 0; }
  double GetZhys() const { return zhys_; }
  void SetZhys(double v) { zhys_ = v; }
  double GetWtsd1() const { return wtsd_[0]; }
  double GetWtsd2() const { return wtsd_[1]; }
  double GetWtsd3() const { return wtsd_[2]; }
  void SetWtsd1(double v) { wtsd_[0] = v; }
  void SetWtsd2(double v) { wtsd_[1] = v; }
  void SetWtsd3(double v) { wtsd_[2] = v; }
  double GetK1() const { return k_[0]; }
  double GetK2() const { return k_[1]; }
  double GetK3() const { return k_[2]; }
  void SetK1(double v) { k_[0] = v; }
  void SetK2(double v) { k_[1] = v; }
  void SetK3(double v) { k_[2] = v; }
  double GetZd1() const { return zd_[0]; }
  double GetZd2() const { return zd_[1]; }
  void SetZd1(double v) { zd_[0] = v; }
  void SetZd2(double v) { zd_[1] = v; }
  // How far the top of the slope reaches out beyond its foot: each tier's depth times its
  // coefficient, plus the walkways between the tiers in use.
  double GetOutReach() const;

  bool operator==(const CDkwEdgeInfo& o) const;
  bool operator!=(const CDkwEdgeInfo& o) const { return !(*this == o); }

  void dwgOut(AcDbDwgFiler* filer) const;
  bool dwgIn(QzFile::DwgIn& in);
  void dxfOut(AcDbDxfFiler* filer) const;
  bool dxfIn(QzFile::DxfIn& in);

 private:
  int type_ = 0;
  int zh_[kSupports] = {0, 0, 0, 0, 0, 0};
  double zhys_ = 0.0;
  double wtsd_[kMaxTiers] = {0.0, 0.0, 0.0};
  double k_[kMaxTiers] = {0.0, 0.0, 0.0};
  double zd_[kMaxTiers - 1] = {0.0, 0.0};
};
