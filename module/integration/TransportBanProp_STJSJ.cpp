// Sump pits for the data transport: their single pits (outline, per-edge
// slopes, depth, host raft) as indexed properties and as CSTJSJParm. A pit that
// cannot be read gives nothing at all.
#include <memory>
#include <vector>

#include "frame/TypedOpenGuard.h"
#include "integration/TransportBanProp.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCalcParm/dot_parm.h"
#include "suite/QzEntBase/entities.h"

#define OPEN_HERE CString(L"TransportBanProp"), __LINE__

namespace {

struct Pit {
  AcDbPolyline outline;
  AcGeDoubleArray slopes;
  double depth = 0.0;
  CString host;
};

// Every pit of the sump pit, in index order; false when it cannot be opened as one or a pit
// cannot be read.
bool ReadPits(AcDbObjectId id, std::vector<Pit>& pits) {
  TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
  CQzAcSTJSJ* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return false;
  const int count = ent->GetSingleJSJNum();
  pits.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Pit& p = pits[static_cast<size_t>(i)];
    if (!ent->GetPolyline(i, p.outline) || !ent->GetArrPitches(i, p.slopes) || !ent->GetDepthAt(i, p.depth) ||
        !ent->GetMjHdlAt(i, p.host))
      return false;
  }
  return true;
}

CString Key(const wchar_t* base, int i) {
  CString key;
  key.Format((CString(base) + L"%d").GetString(), i);
  return key;
}

}  // namespace

int CTransportBanProp::GetSTJSJComProp(AcDbObjectId id, CPropVariants& props) {
  std::vector<Pit> pits;
  if (!ReadPits(id, pits)) return 0;
  props.AddValue(L"i_SingleJSJNum///", static_cast<int>(pits.size()));
  for (int i = 0; i < static_cast<int>(pits.size()); ++i) {
    const Pit& p = pits[static_cast<size_t>(i)];
    props.AddValue(Key(L"Polyline///", i), p.outline);
    props.AddValue(Key(L"Pitches///", i), p.slopes);
    props.AddValue(Key(L"d_Depth///", i), p.depth);
    props.AddValue(Key(L"str_mj_hdl///", i), p.host);
  }
  return 1;
}

CSTJSJParm* CTransportBanProp::CreateSTJSJParm(int, AcDbObjectId id) {
  std::vector<Pit> pits;
  if (!ReadPits(id, pits)) return nullptr;
  auto parm = std::make_unique<CSTJSJParm>();
  parm->pitCount = static_cast<int>(pits.size());
  for (const Pit& p : pits) {
    auto info = std::make_unique<SingleJSJInfo>();
    QzPoly::AssignPoly(p.outline, info->outline);
    info->slopes = p.slopes;
    info->depth = p.depth;
    info->host = AcDbHandle(p.host.GetString());
    parm->AppendPit(info.release());
  }
  return parm.release();
}
