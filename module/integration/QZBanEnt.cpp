// The elevation record: reading and writing it by entity class, and the
// upgrade of the settings older versions kept in extension-dictionary records.
#include "integration/QZBanEnt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "arx/db/dictionary.h"
#include "arx/db/resbuf.h"
#include "arx/db/xrecord.h"
#include "arx/ed/print.h"
#include "frame/TypedOpenGuard.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzClassCore/string_list.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/mtjc_dataset.h"
#include "win/wide_crt.h"

namespace {

// The older records, in the order they are read.
enum LegacyRecord { kRecVersion, kRecCommon, kRecTffp, kRecQxBan, kRecGxBan, kRecXxBan, kRecLxBan, kRecXMtjc, kLegacyCount };
constexpr const wchar_t* kLegacyNames[kLegacyCount] = {L"VERSION", L"COMMON", L"TFFP",  L"QXBAN",
                                                       L"GXBAN",   L"XXBAN",  L"LXBAN", L"XMTJC"};

int Bit(LegacyRecord r) { return 1 << r; }

// Reads a record's values by position and type. Any value missing or of another type makes the
// whole record unreadable; nothing is taken from it then.
class ChainReader {
 public:
  explicit ChainReader(const resbuf* rb) : rb_(rb) {}
  bool Short(int& v) {
    if (!Take(AcRbKind::kInt16)) return false;
    v = last_->resval.rint;
    return true;
  }
  bool Real(double& v) {
    if (!Take(AcRbKind::kReal) || !std::isfinite(last_->resval.rreal)) return false;
    v = last_->resval.rreal;
    return true;
  }
  bool Text(CString& v) {
    if (!Take(AcRbKind::kString)) return false;
    v = last_->resval.rstring ? CString(last_->resval.rstring) : CString();
    return true;
  }
  // Values left for n groups of `perGroup` values each (a count from the file is checked
  // against what follows before anything is read).
  bool Holds(int n, int perGroup) const {
    if (n < 0) return false;
    int left = 0;
    for (const resbuf* p = rb_; p; p = p->rbnext) ++left;
    return left >= n * perGroup;
  }

 private:
  bool Take(AcRbKind kind) {
    if (!rb_ || acutRbKind(rb_->restype) != kind) return false;
    last_ = rb_;
    rb_ = rb_->rbnext;
    return true;
  }
  const resbuf* rb_;
  const resbuf* last_ = nullptr;
};

void ReportDamaged(const wchar_t* name) {
  acutPrintf(L"\n旧版标高数据\"%s\"已损坏，未读取。", name);
}

// The record's chain, read with read opens only; nullptr when the dictionary or the record
// cannot be opened or has no such entry. The caller frees it.
resbuf* LegacyChain(AcDbObjectId dictId, const wchar_t* name, bool& found) {
  found = false;
  AcDbObjectId recordId;
  {
    TQzAcDbOpenAcTion<AcDbDictionary> guard;
    AcDbDictionary* dict = nullptr;
    if (guard.OpenObject(dict, dictId, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk)
      return nullptr;
    if (dict->getAt(name, recordId) != Acad::eOk) return nullptr;
  }
  AcDbXrecord* record = nullptr;
  if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk) return nullptr;
  found = true;
  resbuf* chain = nullptr;
  record->rbChain(&chain);
  record->close();
  return chain;
}

// Opens an entity of class T for one read; `read` runs while it is open.
template <class T, class Read>
bool ReadOpen(AcDbObjectId id, Read read) {
  T* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
  read(ent);
  ent->close();
  return true;
}

template <class T, class Write>
bool WriteOpen(AcDbObjectId id, Write write) {
  T* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return false;
  write(ent);
  ent->close();
  return true;
}

// Sets the project's mode and stores `bg` as the elevation that mode holds (top for 2, bottom
// for 1, nothing for other modes); `bottomToo` says whether the class stores a bottom at all.
void StoreByMode(CQzAcEntity* ent, double bg, bool bottomToo) {
  const int mode = ent->GetBGModeProject();
  ent->SetBGMode(mode);
  if (mode == OdBGData::kBGDing)
    ent->SetDingBG(bg);
  else if (mode == OdBGData::kBGDi && bottomToo)
    ent->SetDiBG(bg);
}

}  // namespace

CQZBanEnt::CQZBanEnt()
    : kind(kPlain),
      useDefault(1),
      bg(0.0),
      qbanBottom(0.0),
      gbanStartBG(0.0),
      gbanEndBG(0.0),
      gbanRise(0.0),
      planeZ1(0.0),
      planeZ2(0.0),
      planeZ3(0.0),
      pdTypes(0, 8),
      pdA(0, 8),
      pdB(0, 8),
      lxBottomBG(0.0),
      lxTopBG(0.0),
      tffpValues1(0, 8),
      tffpValues2(0, 8) {}

CQZBanEnt::~CQZBanEnt() = default;

int CQZBanEnt::Reserved() { return 0; }

int CQZBanEnt::ReadFromId(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  obj->close();
  return ReadFromObj(obj);
}

int CQZBanEnt::WriteToObj(AcDbObject* object) { return WriteToId(object ? object->objectId() : AcDbObjectId()); }

int CQZBanEnt::ReadFromObj(AcDbObject*) { return 1; }

int CQZBanEnt::WriteToId(AcDbObjectId) { return 1; }

int CQZBanEnt::ClearExtDict(AcDbObjectId id, int) { return RemoveExtDict(id); }

int CQZBanEnt::RemoveExtDict(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) return 0;
  obj->releaseExtensionDictionary();
  obj->close();
  ResetBGToDefault(id);
  return 1;
}

// ---- Reading and writing by entity class ----

int CQZBanEnt::ReadFromEnt(AcDbObjectId id) {
  const auto ownData = [this](const CQzAcEntity* ent) -> const OdBGData* {
    const OdBGData* data = ent->GetBGData();
    useDefault = data->IsDefault() ? 1 : 0;
    return useDefault ? nullptr : data;
  };
  if (QzFun::ent::IsKindOf(id, CQzAcQBan::desc())) {
    ReadOpen<CQzAcQBan>(id, [&](CQzAcQBan* ent) {
      kind = kQBan;
      if (const OdBGData* data = ownData(ent)) qbanBottom = data->GetBG();
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcGBan::desc())) {
    ReadOpen<CQzAcGBan>(id, [&](CQzAcGBan* ent) {
      kind = kGBan;
      const OdBGData* data = ownData(ent);
      if (!data) return;
      if (ent->IsRegular()) {
        gbanStartBG = gbanEndBG = data->GetDiBG();
        gbanRise = 0.0;
      } else {
        gbanStartBG = ent->GetStartBGSelf();
        gbanEndBG = ent->GetEndBGSelf();
        gbanRise = ent->GetGGSelf();
      }
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcBan::desc())) {
    ReadOpen<CQzAcBan>(id, [&](CQzAcBan* ent) {
      kind = kPlain;
      const OdBGData* data = ownData(ent);
      if (!data) return;
      if (data->IsLean()) {
        kind = kXBan;
        planeZ1 = ent->GetPtOn1().z;
        planeZ2 = ent->GetPtOn2().z;
        planeZ3 = ent->GetPtOn3().z;
        return;
      }
      bg = data->GetBG();
      // An "LX" slab's top and bottom are read from (and written to) the slab itself: held only in
      // the record, they would be lost whenever the slab's own elevations were set.
      if (ent->IsLx()) {
        kind = kLxBan;
        lxBottomBG = data->GetDiBG();
        lxTopBG = data->GetDingBG();
      }
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcMtjc::desc())) {
    ReadOpen<CQzAcMtjc>(id, [&](CQzAcMtjc* ent) {
      const OdBGData* data = ownData(ent);
      if (!data) return;
      if (data->IsLean()) {
        kind = kXMtjc;
        planeZ1 = ent->GetPtOn1().z;
        planeZ2 = ent->GetPtOn2().z;
        planeZ3 = ent->GetPtOn3().z;
      } else {
        bg = data->GetBG();
      }
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcLouTi::desc())) {
    ReadOpen<CQzAcLouTi>(id, [&](CQzAcLouTi* ent) {
      if (const OdBGData* data = ownData(ent)) bg = data->GetBG();
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcTiBan::desc())) {
    ReadOpen<CQzAcTiBan>(id, [&](CQzAcTiBan* ent) {
      if (const OdBGData* data = ownData(ent)) bg = data->GetBG();
    });
  }
  return 1;
}

int CQZBanEnt::WriteToEnt(AcDbObjectId id) {
  if (QzFun::ent::IsKindOf(id, CQzAcQBan::desc())) {
    if (useDefault) {
      ResetBGToDefault(id);
      return 1;
    }
    WriteOpen<CQzAcQBan>(id, [&](CQzAcQBan* ent) {
      ent->SetBGMode(ent->GetBGModeProject());
      ent->SetDiBG(qbanBottom);
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcGBan::desc())) {
    int regular = 0;
    ReadOpen<CQzAcGBan>(id, [&](CQzAcGBan* ent) { regular = ent->IsRegular(); });
    // An irregular arched slab has no component shape to fall back on: it keeps its own values.
    if (useDefault && regular) {
      ResetBGToDefault(id);
      return 1;
    }
    WriteOpen<CQzAcGBan>(id, [&](CQzAcGBan* ent) {
      ent->SetBGMode(ent->GetBGModeProject());
      ent->SetDiBG(gbanStartBG);
      ent->SetStartBGSelf(gbanStartBG);
      ent->SetEndBGSelf(gbanEndBG);
      if (!regular) ent->SetGGSelf(gbanRise);
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcBan::desc())) {
    // A sloped slab's heights live in its plane, which the slope operations set.
    if (kind == kXBan) return 1;
    if (useDefault) {
      ResetBGToDefault(id);
      return 1;
    }
    WriteOpen<CQzAcBan>(id, [&](CQzAcBan* ent) {
      if (kind == kLxBan && ent->IsLx()) {
        ent->SetBGMode(OdBGData::kBGBoth);
        ent->SetDingBG(lxTopBG);
        ent->SetDiBG(lxBottomBG);
      } else {
        StoreByMode(ent, bg, true);
      }
    });
  } else if (QzFun::ent::IsKindOf(id, CQzAcMtjc::desc())) {
    if (kind == kXMtjc) return 1;
    if (useDefault) {
      ResetBGToDefault(id);
      return 1;
    }
    WriteOpen<CQzAcMtjc>(id, [&](CQzAcMtjc* ent) { StoreByMode(ent, bg, false); });
  } else if (QzFun::ent::IsKindOf(id, CQzAcLouTi::desc()) || QzFun::ent::IsKindOf(id, CQzAcTiBan::desc())) {
    if (useDefault) {
      ResetBGToDefault(id);
      return 1;
    }
    WriteOpen<CQzAcDotEnt>(id, [&](CQzAcDotEnt* ent) { StoreByMode(ent, bg, true); });
  }
  return 1;
}

void CQZBanEnt::ResetBGToDefault(AcDbObjectId id) {
  WriteOpen<CQzAcEntity>(id, [](CQzAcEntity* ent) {
    if (CQzAcBan::cast(ent) || CQzAcMtjc::cast(ent) || CQzAcDotEnt::cast(ent))
      ent->ResetBGToDefault(OdBGData::kBGBoth);
  });
}

// ---- Older records ----

int CQZBanEnt::ReadFromXData(AcDbObjectId id) {
  legacyRead_ = 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  const int read = ReadFromExtDict(obj);
  obj->close();
  return read;
}

int CQZBanEnt::ReadFromExtDict(AcDbObject* object) {
  legacyRead_ = 0;
  if (!object) return 0;
  const bool raft = CQzAcMtjc::cast(object) != nullptr;
  const AcDbObjectId dictId = object->extensionDictionary();
  if (dictId.isNull()) return 0;
  {
    TQzAcDbOpenAcTion<AcDbDictionary> guard;
    AcDbDictionary* dict = nullptr;
    if (guard.OpenObject(dict, dictId, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  }
  // Each record is checked whole before any of its values is taken.
  const auto read = [&](LegacyRecord which, auto parse) {
    bool found = false;
    AcRbHolder chain(LegacyChain(dictId, kLegacyNames[which], found));
    if (!found) return;
    ChainReader reader(chain.get());
    if (parse(reader))
      legacyRead_ |= Bit(which);
    else
      ReportDamaged(kLegacyNames[which]);
  };
  read(kRecVersion, [](ChainReader& r) {
    int version = 0;
    return r.Short(version);
  });
  read(kRecCommon, [&](ChainReader& r) {
    int k = 0, def = 0, n = 0;
    double value = 0.0;
    if (!r.Short(k) || k < kPlain || k > kLxBan || !r.Short(def) || !r.Real(value) || !r.Short(n) || !r.Holds(n, 4))
      return false;
    CStringArray names;
    AcArray<int> types;
    AcArray<double> a, b;
    for (int i = 0; i < n; ++i) {
      CString name;
      int type = 0;
      double va = 0.0, vb = 0.0;
      if (!r.Text(name) || !r.Short(type) || !r.Real(va) || !r.Real(vb)) return false;
      names.Add(name);
      types.append(type);
      a.append(va);
      b.append(vb);
    }
    kind = k;
    useDefault = def != 0 ? 1 : 0;
    bg = value;
    pdNames.RemoveAll();
    pdNames.Append(names);
    pdTypes = types;
    pdA = a;
    pdB = b;
    return true;
  });
  if (raft) {
    read(kRecTffp, [&](ChainReader& r) {
      int n = 0;
      if (!r.Short(n) || !r.Holds(n, 2)) return false;
      AcArray<double> first, second;
      for (int i = 0; i < n; ++i) {
        double v1 = 0.0, v2 = 0.0;
        if (!r.Real(v1) || !r.Real(v2)) return false;
        first.append(v1);
        second.append(v2);
      }
      tffpValues1 = first;
      tffpValues2 = second;
      return true;
    });
  }
  const auto reals = [&](LegacyRecord which, int wanted, std::initializer_list<double*> into) {
    if (kind != wanted) return;
    read(which, [&](ChainReader& r) {
      std::vector<double> values;
      for (size_t i = 0; i < into.size(); ++i) {
        double v = 0.0;
        if (!r.Real(v)) return false;
        values.push_back(v);
      }
      size_t i = 0;
      for (double* target : into) *target = values[i++];
      return true;
    });
  };
  reals(kRecQxBan, kQBan, {&qbanBottom});
  reals(kRecGxBan, kGBan, {&gbanStartBG, &gbanEndBG, &gbanRise});
  reals(kRecXxBan, kXBan, {&planeZ1, &planeZ2, &planeZ3});
  reals(kRecLxBan, kLxBan, {&lxBottomBG, &lxTopBG});
  reals(kRecXMtjc, kXMtjc, {&planeZ1, &planeZ2, &planeZ3});
  return 1;
}

void CQZBanEnt::UpgradeMtjcPD(AcDbObjectId id) {
  const int n = std::min({static_cast<int>(pdNames.GetSize()), pdTypes.length(), pdA.length(), pdB.length()});
  CStringArray names;
  AcArray<int> vertices;
  int count = 0;
  if (!ReadOpen<CQzAcMtjc>(id, [&](CQzAcMtjc* raft) {
        count = static_cast<int>(raft->numVerts());
        raft->GetPDOld(names, vertices);
      }))
    return;
  CArray<CBjsz, const CBjsz&> forms;
  for (int i = 0; i < vertices.length() && i < names.GetSize(); ++i) {
    const int vertex = vertices[i];
    if (vertex < 0 || vertex >= count) continue;
    const int k = qzcommon::LookUpStringArray(pdNames, names[i]);
    if (k < 0 || k >= n) continue;
    CBjsz form;
    form.Set(vertex, names[i], pdTypes[k], pdA[k], pdB[k]);
    forms.Add(form);
  }
  // The older forms take the place of the raft's whole list; none clears it.
  WriteOpen<CQzAcMtjc>(id, [&](CQzAcMtjc* raft) { raft->SetPD(forms); });
}

void CQZBanEnt::UpgradeMtjcTFFP(AcDbObjectId id) {
  QzData::CMTJCXDataset data;
  data.InitFieldStr();
  int count = 0;
  if (!ReadOpen<CQzAcMtjc>(id, [&](CQzAcMtjc* raft) {
        count = static_cast<int>(raft->numVerts());
        for (int i = 0; i < count; ++i) data.InsertRow(0);
        QzData::CMTJCGraphiGJDataOp::GetDataFrom(raft, data);
      }))
    return;
  CArray<CTffp, const CTffp&> slopes;
  for (int row = 1; row <= count; ++row) {
    const CString width = data.GetAsString(QzData::CMTJCXDataset::Field_TFGZM, row);
    const CString coefficient = data.GetAsString(QzData::CMTJCXDataset::Field_TFFPXS, row);
    if (width.IsEmpty() || coefficient.IsEmpty()) continue;
    CTffp slope;
    slope.Set(row - 1, _wtof(width), _wtof(coefficient));
    slopes.Add(slope);
  }
  WriteOpen<CQzAcMtjc>(id, [&](CQzAcMtjc* raft) { raft->SetTFFP(slopes); });
}

int CQZBanEnt::UpgradeFromXData(AcDbObjectId id) {
  ReadFromXData(id);
  const bool settings = legacyRead_ & Bit(kRecCommon);
  const bool raft = QzFun::ent::IsKindOf(id, CQzAcMtjc::desc());
  const bool slopes = raft && (legacyRead_ & Bit(kRecTffp));
  if (!settings && !slopes) return 0;
  int taken = 0;
  if (settings) {
    // A sloped kind gets nothing here: its plane is set by the slope operations, so the plane
    // heights it kept stay behind with it.
    WriteToEnt(id);
    taken |= legacyRead_ & (Bit(kRecVersion) | Bit(kRecCommon) | Bit(kRecQxBan) | Bit(kRecGxBan) | Bit(kRecLxBan));
    if (raft) UpgradeMtjcPD(id);
  }
  if (slopes) {
    UpgradeMtjcTFFP(id);
    taken |= Bit(kRecTffp);
  }
  // What was carried into the entity leaves the dictionary, so a later upgrade cannot undo what
  // the user changed since; what was not (a damaged record, plane heights) stays.
  AcDbObjectId dictId;
  ReadOpen<AcDbObject>(id, [&](AcDbObject* obj) { dictId = obj->extensionDictionary(); });
  TQzAcDbOpenAcTion<AcDbDictionary> guard;
  AcDbDictionary* dict = nullptr;
  if (guard.OpenObject(dict, dictId, AcDb::kForWrite, false, CString(__FILE__), __LINE__) == Acad::eOk) {
    for (int r = 0; r < kLegacyCount; ++r) {
      AcDbObjectId recordId;
      if (!(taken & (1 << r)) || dict->remove(kLegacyNames[r], recordId) != Acad::eOk) continue;
      AcDbObject* record = nullptr;
      if (acdbOpenObject(record, recordId, AcDb::kForWrite) == Acad::eOk) {
        record->erase();
        record->close();
      }
    }
  }
  return 1;
}
