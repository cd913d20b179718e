// The per-edge records and their filing (each record writes its fields in one fixed order).
#include "suite/QzEntData/edge_records.h"

void CBjsz::Set(int edge, const CString& name, int type, double a, double b) {
  edge_ = edge;
  name_ = name;
  type_ = type;
  a_ = a;
  b_ = b;
}

bool CBjsz::operator==(const CBjsz& o) const {
  return edge_ == o.edge_ && name_ == o.name_ && type_ == o.type_ && a_ == o.a_ && b_ == o.b_;
}

void CBjsz::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(edge_);
  filer->writeString(name_);
  filer->writeInt32(type_);
  filer->writeDouble(a_);
  filer->writeDouble(b_);
}

bool CBjsz::dwgIn(QzFile::DwgIn& in) {
  CBjsz r;
  if (!in.Int(r.edge_, 0) || !in.Text(r.name_) || !in.Int(r.type_) || !in.Real(r.a_) || !in.Real(r.b_)) return false;
  *this = r;
  return true;
}

void CBjsz::dxfOut(AcDbDxfFiler* filer) const {
  filer->writeInt32(90, edge_);
  filer->writeString(1, name_);
  filer->writeInt16(70, static_cast<Adesk::Int16>(type_));
  filer->writeDouble(40, a_);
  filer->writeDouble(41, b_);
}

bool CBjsz::dxfIn(QzFile::DxfIn& in) {
  CBjsz r;
  if (!in.Int(90, r.edge_, 0) || !in.Text(1, r.name_) || !in.Int(70, r.type_) || !in.Real(40, r.a_) ||
      !in.Real(41, r.b_))
    return false;
  *this = r;
  return true;
}

void CTffp::Set(int edge, double width, double coefficient) {
  edge_ = edge;
  width_ = width;
  coefficient_ = coefficient;
}

bool CTffp::operator==(const CTffp& o) const {
  return edge_ == o.edge_ && width_ == o.width_ && coefficient_ == o.coefficient_;
}

void CTffp::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(edge_);
  filer->writeDouble(width_);
  filer->writeDouble(coefficient_);
}

bool CTffp::dwgIn(QzFile::DwgIn& in) {
  CTffp r;
  if (!in.Int(r.edge_, 0) || !in.Real(r.width_) || !in.Real(r.coefficient_)) return false;
  *this = r;
  return true;
}

void CTffp::dxfOut(AcDbDxfFiler* filer) const {
  filer->writeInt32(90, edge_);
  filer->writeDouble(40, width_);
  filer->writeDouble(41, coefficient_);
}

bool CTffp::dxfIn(QzFile::DxfIn& in) {
  CTffp r;
  if (!in.Int(90, r.edge_, 0) || !in.Real(40, r.width_) || !in.Real(41, r.coefficient_)) return false;
  *this = r;
  return true;
}

void CQj::Set(int edge, double height) {
  edge_ = edge;
  height_ = height;
}

bool CQj::operator==(const CQj& o) const { return edge_ == o.edge_ && height_ == o.height_; }

void CQj::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(edge_);
  filer->writeDouble(height_);
}

bool CQj::dwgIn(QzFile::DwgIn& in) {
  CQj r;
  if (!in.Int(r.edge_, 0) || !in.Real(r.height_)) return false;
  *this = r;
  return true;
}

void CQj::dxfOut(AcDbDxfFiler* filer) const {
  filer->writeInt32(90, edge_);
  filer->writeDouble(40, height_);
}

bool CQj::dxfIn(QzFile::DxfIn& in) {
  CQj r;
  if (!in.Int(90, r.edge_, 0) || !in.Real(40, r.height_)) return false;
  *this = r;
  return true;
}

void CDkwEdgeInfo::SetType(int type) {
  if (type >= 0 && type < kMaxTiers) type_ = type;
}

void CDkwEdgeInfo::ClearInfo() { *this = CDkwEdgeInfo(); }

double CDkwEdgeInfo::GetTotalHeight() const {
  double total = 0.0;
  for (int i = 0; i <= type_; ++i) total += wtsd_[i];
  return total;
}

double CDkwEdgeInfo::GetOutReach() const {
  double reach = 0.0;
  for (int i = 0; i <= type_; ++i) reach += wtsd_[i] * k_[i];
  for (int i = 0; i < type_; ++i) reach += zd_[i];
  return reach;
}

bool CDkwEdgeInfo::operator==(const CDkwEdgeInfo& o) const {
  if (type_ != o.type_ || zhys_ != o.zhys_) return false;
  for (int i = 0; i < kSupports; ++i)
    if (zh_[i] != o.zh_[i]) return false;
  for (int i = 0; i < kMaxTiers; ++i)
    if (wtsd_[i] != o.wtsd_[i] || k_[i] != o.k_[i]) return false;
  for (int i = 0; i < kMaxTiers - 1; ++i)
    if (zd_[i] != o.zd_[i]) return false;
  return true;
}

void CDkwEdgeInfo::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(type_);
  for (int v : zh_) filer->writeInt32(v);
  filer->writeDouble(zhys_);
  for (double v : wtsd_) filer->writeDouble(v);
  for (double v : k_) filer->writeDouble(v);
  for (double v : zd_) filer->writeDouble(v);
}

bool CDkwEdgeInfo::dwgIn(QzFile::DwgIn& in) {
  CDkwEdgeInfo r;
  if (!in.Int(r.type_, 0, kMaxTiers - 1)) return false;
  for (int& v : r.zh_)
    if (!in.Int(v, 0, 4)) return false;
  if (!in.Real(r.zhys_)) return false;
  for (double& v : r.wtsd_)
    if (!in.Real(v)) return false;
  for (double& v : r.k_)
    if (!in.Real(v)) return false;
  for (double& v : r.zd_)
    if (!in.Real(v)) return false;
  *this = r;
  return true;
}

// DXF: 70 tiers, 71-76 supports, 40 zhys, 41-43 depths, 44-46 coefficients, 47-48 walkways.
void CDkwEdgeInfo::dxfOut(AcDbDxfFiler* filer) const {
  filer->writeInt16(70, static_cast<Adesk::Int16>(type_));
  for (int i = 0; i < kSupports; ++i) filer->writeInt16(71 + i, static_cast<Adesk::Int16>(zh_[i]));
  filer->writeDouble(40, zhys_);
  for (int i = 0; i < kMaxTiers; ++i) filer->writeDouble(41 + i, wtsd_[i]);
  for (int i = 0; i < kMaxTiers; ++i) filer->writeDouble(44 + i, k_[i]);
  for (int i = 0; i < kMaxTiers - 1; ++i) filer->writeDouble(47 + i, zd_[i]);
}

bool CDkwEdgeInfo::dxfIn(QzFile::DxfIn& in) {
  CDkwEdgeInfo r;
  if (!in.Int(70, r.type_, 0, kMaxTiers - 1)) return false;
  for (int i = 0; i < kSupports; ++i)
    if (!in.Int(71 + i, r.zh_[i], 0, 4)) return false;
  if (!in.Real(40, r.zhys_)) return false;
  for (int i = 0; i < kMaxTiers; ++i)
    if (!in.Real(41 + i, r.wtsd_[i])) return false;
  for (int i = 0; i < kMaxTiers; ++i)
    if (!in.Real(44 + i, r.k_[i])) return false;
  for (int i = 0; i < kMaxTiers - 1; ++i)
    if (!in.Real(47 + i, r.zd_[i])) return false;
  *this = r;
  return true;
}
