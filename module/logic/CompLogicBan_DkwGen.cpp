// Large excavations by rectangle and round selected foundations: the foundation's outline, the
// outward width of its calculation items and a bottom tied below the foundation's by its cushion.
#include <vector>

#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/cal_item_info.h"

namespace {

constexpr int kRtNorm = 5100;

// Why a foundation got no excavation; each is named on its own line of the summary.
enum class Failure { kNoOutline, kNotMade, kAboveTop };

const wchar_t* ReasonText(Failure f) {
  switch (f) {
    case Failure::kNoOutline: return L"读取不到基础轮廓!";
    case Failure::kNotMade: return L"基础轮廓不能形成大开挖!";
    case Failure::kAboveTop: return L"基础底标高不能高于大开挖顶标高!";
  }
  return L"";
}

// The width stays the foundation's when the component refreshes the excavation later.
void MarkWidthFromFoundation(AcDbObjectId id) {
  TQzAcDbOpenAcTion<CQzAcDkw> guard;
  CQzAcDkw* dkw = nullptr;
  if (guard.OpenObject(dkw, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) == Acad::eOk) dkw->SetWskdFromJc(1);
}

}  // namespace

void CCompLogicBan::OutlineThrough(const AcGePoint3dArray& points, AcDbPolyline& outline) {
  outline.reset(false, 0);
  for (int i = 0; i < points.length(); ++i)
    outline.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y));
  outline.setClosed(true);
}

void CCompLogicBan::DrawDkwRect(const AcGePoint3dArray& corners, AcArray<AcDbObjectId>& out) {
  const int comId = GetCurComID();
  AcDbPolyline outline;
  OutlineThrough(corners, outline);
  AcDbObjectId id;
  if (CreateDkw(comId, outline, id) == kRtNorm) out.append(id);
}

int CCompLogicBan::GenDkwFromJc(const AcArray<AcDbObjectId>& foundations, AcArray<AcDbObjectId>& out) {
  const int comId = GetCurComID();
  if (comId == -1) return 0;
  out.setLogicalLength(0);
  std::vector<std::pair<AcDbObjectId, Failure>> failed;
  for (const AcDbObjectId& foundation : foundations) {
    AcDbPolyline outline;
    if (!TKPubFun::GetBound(foundation, outline)) {
      failed.emplace_back(foundation, Failure::kNoOutline);
      continue;
    }
    // One outline the factory refuses (a point, say) is that foundation's failure alone: told,
    // and the others still get theirs rather than being left unprocessed without a summary.
    AcDbObjectId id;
    if (CreateDkw(comId, outline, id) != kRtNorm) {
      acutPrintf(L"\n创建失败！");
      failed.emplace_back(foundation, Failure::kNotMade);
      continue;
    }
    int foundationCom = -1;
    TKPubFun::GetComIdFromObjId(foundation, foundationCom);
    SetDkwWskd(id, CCalItemInfo().GetDcwscd(foundationCom));
    MarkWidthFromFoundation(id);
    const double cushion = GetCushionThick(foundationCom);
    if (!BGOpr::FollowBG(id, CEntBG::kBottom, foundation, CEntBG::kBottom, AcGePoint3d(0, 0, 0), -cushion)) {
      QzFun::ent::Erase(id, true);
      failed.emplace_back(foundation, Failure::kAboveTop);
      continue;
    }
    out.append(id);
  }

  CString summary;
  summary.Format(L"\n 成功%d个,失败%d个", out.length(), foundations.length() - out.length());
  acutPrintf(L"%s", summary.GetString());
  CString lines;
  for (const auto& [foundation, why] : failed)
    lines += L"\n 基础句柄: " + QzFun::cad::Id2Handle(foundation) + L" 生成大开挖失败," + ReasonText(why);
  if (!lines.IsEmpty()) acutPrintf(L"%s", lines.GetString());
  return 1;
}
