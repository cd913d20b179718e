// The system-variable table.
#include "arx/ed/sysvars.h"

#include "arx/db/database.h"
#include "arx/db/tables.h"
#include "arx/ed/view.h"

#include <cwctype>
#include <map>
#include <string>


namespace {

struct Var {
  short type = RTSHORT;   // RTSHORT, RTREAL, RTSTR, RT3DPOINT
  bool readOnly = false;
  short i = 0;
  double r = 0.0;
  double p[3] = {0.0, 0.0, 0.0};
  std::wstring s;
};

Var Make(short type, bool ro) {
  Var x;
  x.type = type;
  x.readOnly = ro;
  return x;
}
Var Short(short v, bool ro = false) { Var x = Make(RTSHORT, ro); x.i = v; return x; }
Var Real(double v, bool ro = false) { Var x = Make(RTREAL, ro); x.r = v; return x; }
Var Point(double a, double b, double c, bool ro = true) {
  Var x = Make(RT3DPOINT, ro);
  x.p[0] = a;
  x.p[1] = b;
  x.p[2] = c;
  return x;
}
Var Text(const wchar_t* v, bool ro = false) { Var x = Make(RTSTR, ro); x.s = v; return x; }

// Start values of a new drawing in plan view; the view variables make the user, world and
// display systems coincide.
std::map<std::wstring, Var> Defaults() {
  return {
      {L"OSMODE", Short(4133)},     {L"CMDECHO", Short(1)},       {L"PICKFIRST", Short(1)},
      {L"HIGHLIGHT", Short(1)},     {L"ORTHOMODE", Short(0)},     {L"SNAPMODE", Short(0)},
      {L"FILEDIA", Short(0)},       {L"EXPERT", Short(0)},        {L"ANGDIR", Short(0)},
      {L"LUPREC", Short(4)},        {L"AUPREC", Short(0)},        {L"INSUNITS", Short(4)},
      {L"TILEMODE", Short(1)},      {L"CVPORT", Short(2, true)},
      {L"ANGBASE", Real(0.0)},      {L"ELEVATION", Real(0.0)},    {L"THICKNESS", Real(0.0)},
      {L"LENSLENGTH", Real(50.0, true)}, {L"VIEWTWIST", Real(0.0, true)},
      {L"FRONTZ", Real(0.0, true)}, {L"BACKZ", Real(0.0, true)},
      {L"VIEWDIR", Point(0.0, 0.0, 1.0)}, {L"TARGET", Point(0.0, 0.0, 0.0)},
      {L"CLAYER", Text(L"0")},
  };
}

std::map<std::wstring, Var>& Table() {
  static std::map<std::wstring, Var> table = Defaults();
  return table;
}

// CLAYER lives in the working database.
bool CurrentLayerName(std::wstring& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return false;
  AcDbLayerTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, db->clayer(), AcDb::kForRead) != Acad::eOk) return false;
  CString n;
  rec->getName(n);
  rec->close();
  name = n.str();
  return true;
}

// A frozen layer cannot be made current; neither can a name the drawing does not have.
bool SetCurrentLayer(const ACHAR* name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return false;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId id;
  Acad::ErrorStatus es = table->getAt(name, id);
  table->close();
  if (es != Acad::eOk) return false;
  AcDbLayerTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return false;
  bool frozen = rec->isFrozen();
  rec->close();
  return !frozen && db->setClayer(id) == Acad::eOk;
}

std::wstring Upper(const ACHAR* s) {
  std::wstring out = s ? s : L"";
  for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
  return out;
}

void Fill(resbuf* out, const Var& v) {
  out->restype = v.type;
  switch (v.type) {
    case RTSHORT: out->resval.rint = v.i; break;
    case RTREAL: out->resval.rreal = v.r; break;
    case RT3DPOINT:
      for (int k = 0; k < 3; ++k) out->resval.rpoint[k] = v.p[k];
      break;
    case RTSTR: {
      ACHAR* s = nullptr;
      acutNewString(v.s.c_str(), s);
      out->resval.rstring = s;
      break;
    }
    default: break;
  }
}

}  // namespace

int acedGetVar(const ACHAR* name, resbuf* result) {
  if (!name || !result) return RTERROR;
  std::wstring key = Upper(name);
  auto it = Table().find(key);
  if (it == Table().end()) return RTERROR;
  Var v = it->second;
  if (key == L"CLAYER") CurrentLayerName(v.s);
  // The view variables describe the current view.
  const AcEdView::Window& view = AcEdView::current();
  if (key == L"LENSLENGTH") v.r = view.lensLength;
  if (key == L"VIEWTWIST") v.r = view.twist;
  if (key == L"FRONTZ") v.r = view.frontZ;
  if (key == L"BACKZ") v.r = view.backZ;
  Fill(result, v);
  return RTNORM;
}

int acedSetVar(const ACHAR* name, const resbuf* value) {
  if (!name || !value) return RTERROR;
  std::wstring key = Upper(name);
  auto it = Table().find(key);
  if (it == Table().end() || it->second.readOnly) return RTERROR;
  Var& v = it->second;
  switch (v.type) {
    case RTSHORT: {
      long long n;
      if (value->restype == RTSHORT) n = value->resval.rint;
      else if (value->restype == RTLONG) n = value->resval.rlong;
      else return RTERROR;
      if (n < -32768 || n > 32767) return RTERROR;
      // TILEMODE 0 is a layout with its paper space current (viewport 1); 1 model space.
      if (key == L"TILEMODE") {
        if (n != 0 && n != 1) return RTERROR;
        Table()[L"CVPORT"].i = n == 1 ? 2 : 1;
      }
      v.i = static_cast<short>(n);
      return RTNORM;
    }
    case RTREAL:
      if (value->restype == RTREAL || value->restype == RTANG) v.r = value->resval.rreal;
      else if (value->restype == RTSHORT) v.r = value->resval.rint;
      else return RTERROR;
      return RTNORM;
    case RT3DPOINT:
      if (value->restype != RT3DPOINT && value->restype != RTPOINT) return RTERROR;
      for (int k = 0; k < 3; ++k) v.p[k] = value->resval.rpoint[k];
      if (value->restype == RTPOINT) v.p[2] = 0.0;
      return RTNORM;
    case RTSTR:
      if (value->restype != RTSTR || !value->resval.rstring) return RTERROR;
      if (key == L"CLAYER" && !SetCurrentLayer(value->resval.rstring)) return RTERROR;
      v.s = value->resval.rstring;
      return RTNORM;
    default:
      return RTERROR;
  }
}

void acedResetSysVars() { Table() = Defaults(); }
