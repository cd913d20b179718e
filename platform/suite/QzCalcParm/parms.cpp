// The parameter classes: run-time classes and member listings.
#include "suite/QzCalcParm/area_parm.h"
#include "suite/QzCalcParm/ban_parm.h"
#include "suite/QzCalcParm/dot_parm.h"

IMPLEMENT_DYNAMIC(CQzEntParm, CObject)
IMPLEMENT_DYNAMIC(CAreaEntParm, CQzEntParm)
IMPLEMENT_DYNAMIC(CBanParm, CAreaEntParm)
IMPLEMENT_DYNAMIC(CQBanParm, CBanParm)
IMPLEMENT_DYNAMIC(CGBanParm, CBanParm)
IMPLEMENT_DYNAMIC(CBanHoleParm, CAreaEntParm)
IMPLEMENT_DYNAMIC(CPlaceEntParm, CQzEntParm)
IMPLEMENT_DYNAMIC(CLouTiParm, CPlaceEntParm)
IMPLEMENT_DYNAMIC(CTiBanParm, CPlaceEntParm)
IMPLEMENT_DYNAMIC(CSTJSJParm, CQzEntParm)
IMPLEMENT_DYNAMIC(CWjxParm, CQzEntParm)
IMPLEMENT_DYNAMIC(CJiaye_LBParm, CQzEntParm)
IMPLEMENT_DYNAMIC(CMtjcParm, CAreaEntParm)
IMPLEMENT_DYNAMIC(CDkwParm, CAreaEntParm)
IMPLEMENT_DYNAMIC(CBaseRoomParm, CAreaEntParm)

namespace {
int g_live = 0;
}  // namespace

CQzEntParm::CQzEntParm() { ++g_live; }
CQzEntParm::~CQzEntParm() { --g_live; }
int CQzEntParm::GetLiveCount() { return g_live; }
CAreaEntParm::~CAreaEntParm() = default;
CBanParm::~CBanParm() = default;
CQBanParm::~CQBanParm() = default;
CGBanParm::~CGBanParm() = default;
CBanHoleParm::~CBanHoleParm() = default;
CPlaceEntParm::~CPlaceEntParm() = default;
CLouTiParm::~CLouTiParm() = default;
CTiBanParm::~CTiBanParm() = default;
CSTJSJParm::~CSTJSJParm() = default;
CWjxParm::~CWjxParm() = default;
CJiaye_LBParm::~CJiaye_LBParm() = default;
CMtjcParm::~CMtjcParm() = default;
CDkwParm::~CDkwParm() = default;
CBaseRoomParm::~CBaseRoomParm() = default;

CString CQzEntParm::GetClassName() const { return CString(GetRuntimeClass()->m_lpszClassName); }

void CQzEntParm::GetMembers(CQzParmMembers& out) const {
  out.Add(L"comId", comId_);
  out.Add(L"comType", static_cast<int>(comType_));
  out.Add(L"handle", handle_);
  out.Add(L"bgHighMost", bgHighMost_);
  out.Add(L"bgLowMost", bgLowMost_);
  out.Add(L"bdNum", GetBDNum());
  for (int i = 0; i < GetBDNum(); ++i) out.Put(L"bd" + QzParmText::Num(i), QzParmText::Poly(GetBD(i)));
}

void CBanParm::GetMembers(CQzParmMembers& out) const {
  CAreaEntParm::GetMembers(out);
  out.Add(L"outline", outline);
  out.Add(L"arrBanSub", static_cast<int>(arrBanSub_.size()));
  out.Add(L"beamSlab", beamSlab);
  out.Add(L"elevation", elevation);
  out.Add(L"banKind", banKind);
  out.Add(L"arc1", arc1);
  out.Add(L"arc2", arc2);
  out.Add(L"arcBG", AcGeDoubleArray{arcBG[0], arcBG[1], arcBG[2], arcBG[3]});
  out.Add(L"planePt1", planePt1);
  out.Add(L"planePt2", planePt2);
  out.Add(L"planePt3", planePt3);
  out.Add(L"topMost", topMost);
  out.Add(L"bottomMost", bottomMost);
}

void CQBanParm::GetMembers(CQzParmMembers& out) const {
  CBanParm::GetMembers(out);
  out.Add(L"insertPt", insertPt);
  out.Add(L"mouthRadius", mouthRadius);
  out.Add(L"rise", rise);
}

void CGBanParm::GetMembers(CQzParmMembers& out) const {
  CBanParm::GetMembers(out);
  out.Add(L"regular", regular);
  out.Add(L"beginPt", beginPt);
  out.Add(L"endPt", endPt);
  out.Add(L"bulge", bulge);
  out.Add(L"rise", rise);
  out.Add(L"farPt", farPt);
  out.Add(L"nearPt", nearPt);
}

void CBanHoleParm::GetMembers(CQzParmMembers& out) const {
  CAreaEntParm::GetMembers(out);
  out.Add(L"outline", outline);
  out.Add(L"lowPt", lowPt);
  out.Add(L"highPt", highPt);
  out.Add(L"normal", normal);
}

void CPlaceEntParm::GetMembers(CQzParmMembers& out) const {
  CQzEntParm::GetMembers(out);
  out.Add(L"basePt", basePt);
  out.Add(L"rotateAngle", rotateAngle);
  out.Add(L"vctY", vctY);
}

void CSTJSJParm::AppendPit(SingleJSJInfo* pit) {
  if (pit) pits_.emplace_back(pit);
}

void CSTJSJParm::GetMembers(CQzParmMembers& out) const {
  CQzEntParm::GetMembers(out);
  out.Add(L"pitCount", pitCount);
  for (int i = 0; i < GetPitNum(); ++i) {
    const SingleJSJInfo& pit = GetPit(i);
    const CString at = L"pit" + QzParmText::Num(i) + L" ";
    out.Put(at + L"outline", QzParmText::Poly(pit.outline));
    out.Put(at + L"slopes", QzParmText::Doubles(pit.slopes));
    out.Put(at + L"depth", QzParmText::Num(pit.depth));
    out.Put(at + L"host", QzParmText::Handle(pit.host));
  }
}

void CWjxParm::GetMembers(CQzParmMembers& out) const {
  CQzEntParm::GetMembers(out);
  out.Add(L"data comId", entData.comId);
  out.Add(L"data comType", entData.comType);
  out.Add(L"data handle", entData.handle);
  out.Add(L"data name", entData.name);
  out.Add(L"data outline", entData.outline);
  out.Add(L"data vertices", entData.vertices);
  out.Add(L"data bottoms", entData.bottoms);
  out.Add(L"data tops", entData.tops);
}

void CJiaye_LBParm::GetMembers(CQzParmMembers& out) const {
  CQzEntParm::GetMembers(out);
  out.Add(L"centreLine", centreLine);
  out.Add(L"direction", direction);
}

void CMtjcParm::GetMembers(CQzParmMembers& out) const {
  CAreaEntParm::GetMembers(out);
  out.Add(L"outline", outline);
  out.Add(L"mode", mode);
  out.Add(L"bottomBG", bottomBG);
  out.Add(L"direction", direction);
  out.Add(L"fpTypes", fpTypes);
  out.Add(L"fpA", fpA);
  out.Add(L"fpB", fpB);
  out.Add(L"wtfModes", wtfModes);
  out.Add(L"wtfFirst", wtfFirst);
  out.Add(L"wtfSecond", wtfSecond);
  out.Add(L"bjmRafts", bjmRafts);
  out.Add(L"bjmTop", bjmTop);
  out.Add(L"bjmBottom", bjmBottom);
  out.Add(L"bjmAngles", bjmAngles);
  out.Add(L"qjHeights", qjHeights);
  if (lx_) {
    out.Add(L"lx arc1", lx_->arc1);
    out.Add(L"lx arc2", lx_->arc2);
    out.Add(L"lx bg", AcGeDoubleArray{lx_->bg[0], lx_->bg[1], lx_->bg[2], lx_->bg[3]});
  }
  if (plane_)
    for (int i = 0; i < 5; ++i) out.Put(L"plane pt" + QzParmText::Num(i + 1), QzParmText::Point(plane_->pt[i]));
}

namespace {

CString EdgeInfoText(const CDkwEdgeInfo& e) {
  CString s = L"type " + QzParmText::Num(e.GetType()) + L" zh";
  for (int i = 1; i <= CDkwEdgeInfo::kSupports; ++i) s += L" " + QzParmText::Num(e.GetZh(i));
  s += L" zhys " + QzParmText::Num(e.GetZhys());
  s += L" wtsd " + QzParmText::Num(e.GetWtsd1()) + L" " + QzParmText::Num(e.GetWtsd2()) + L" " +
       QzParmText::Num(e.GetWtsd3());
  s += L" k " + QzParmText::Num(e.GetK1()) + L" " + QzParmText::Num(e.GetK2()) + L" " + QzParmText::Num(e.GetK3());
  s += L" zd " + QzParmText::Num(e.GetZd1()) + L" " + QzParmText::Num(e.GetZd2());
  return s;
}

}  // namespace

void CDkwParm::GetMembers(CQzParmMembers& out) const {
  CAreaEntParm::GetMembers(out);
  out.Add(L"gzmkWidth", gzmkWidth);
  out.Add(L"gzmkOutline", gzmkOutline);
  out.Add(L"outline", outline);
  out.Add(L"edgeInfoNum", static_cast<int>(edgeInfos.GetSize()));
  for (INT_PTR i = 0; i < edgeInfos.GetSize(); ++i)
    out.Put(L"edgeInfo" + QzParmText::Num(static_cast<int>(i)), EdgeInfoText(edgeInfos[i]));
}
