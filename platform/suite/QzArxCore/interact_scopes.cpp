// System-variable, command-echo, highlight and vertex-marker scopes.
#include "suite/QzArxCore/interact_scopes.h"

#include <algorithm>

#include "arx/db/entity.h"
#include "arx/db/resbuf.h"
#include "arx/ed/sysvars.h"

namespace {

bool GetInt(const ACHAR* name, int& value) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM) return false;
  if (rb.restype == RTSHORT) {
    value = rb.resval.rint;
    return true;
  }
  if (rb.restype == RTLONG) {
    value = rb.resval.rlong;
    return true;
  }
  if (rb.restype == RTSTR) acutDelString(rb.resval.rstring);
  return false;
}

bool SetInt(const ACHAR* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);
  return acedSetVar(name, &rb) == RTNORM;
}

bool& QZOsnapOn() {
  static bool on = true;
  return on;
}

std::vector<CVertexManager::Marker>& Markers() {
  static std::vector<CVertexManager::Marker> shown;
  return shown;
}

}  // namespace

CQZSystemVar::~CQZSystemVar() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) SetInt(it->name.GetString(), it->value);
}

int CQZSystemVar::SetIntVar(const CString& name, int value) {
  int old = 0;
  if (!GetInt(name.GetString(), old)) return 0;
  if (!SetInt(name.GetString(), value)) return 0;
  bool known = std::any_of(saved_.begin(), saved_.end(), [&](const Saved& s) { return s.name.CompareNoCase(name) == 0; });
  if (!known) saved_.push_back(Saved{name, old});
  return 1;
}

CHideQZOsnap::CHideQZOsnap() : wasOn_(QZOsnapOn()) { QZOsnapOn() = false; }

CHideQZOsnap::~CHideQZOsnap() { QZOsnapOn() = wasOn_; }

bool CHideQZOsnap::IsQZOsnapOn() { return QZOsnapOn(); }

int CQZSystemVar::SetOsMode(int mode) { return SetIntVar(L"OSMODE", mode); }

int CQZSystemVar::GetOsMode() const {
  int v = 0;
  return GetInt(L"OSMODE", v) ? v : 0;
}

namespace QzCls::cad {

CCloseCmdEcho::CCloseCmdEcho() {
  if (GetInt(L"CMDECHO", old_)) saved_ = SetInt(L"CMDECHO", 0);
}

CCloseCmdEcho::~CCloseCmdEcho() {
  if (saved_) SetInt(L"CMDECHO", old_);
}

}  // namespace QzCls::cad

CHighLightManager::CHighLightManager(const AcDbObjectIdArray& ids) { Append(ids); }

CHighLightManager::~CHighLightManager() { Clear(); }

int CHighLightManager::Append(const AcDbObjectId& id) {
  if (ids_.contains(id)) return 1;
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return 0;
  const bool ok = e->highlight() == Acad::eOk;
  e->close();
  if (ok) ids_.append(id);
  return ok ? 1 : 0;
}

int CHighLightManager::Append(const AcDbObjectIdArray& ids) {
  int n = 0;
  for (const AcDbObjectId& id : ids) n += Append(id);
  return n;
}

void CHighLightManager::Clear() {
  for (const AcDbObjectId& id : ids_) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead, true) != Acad::eOk) continue;
    e->unhighlight();
    e->close();
  }
  ids_.removeAll();
}

CVertexManager::~CVertexManager() { Clear(); }

void CVertexManager::AddVertex(const AcGePoint3d& pt, double size) {
  Marker m{this, pt, size};
  mine_.push_back(m);
  Markers().push_back(m);
}

void CVertexManager::Clear() {
  auto& all = Markers();
  all.erase(std::remove_if(all.begin(), all.end(), [this](const Marker& m) { return m.owner == this; }), all.end());
  mine_.clear();
}

std::vector<CVertexManager::Marker> CVertexManager::Shown() { return Markers(); }
