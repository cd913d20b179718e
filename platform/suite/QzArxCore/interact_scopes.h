// Scopes the suite's inputs hold for their span: system variables set and restored (REAL, over
// the editor's variables), command echo off (REAL), the suite's own object snaps hidden
// (RECORDING: the host snaps no point, so the setting is only kept), highlighted entities (RECORDING: the
// highlight notices go to the database's highlight log) and vertex markers (RECORDING: kept in a
// list of the markers on screen, for tests and the host).
#pragma once

#include <vector>

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "mfc/cstring.h"

// Sets system variables for its span and puts back, at the end, the value each had before its
// first change here.
class CQZSystemVar {
 public:
  CQZSystemVar() = default;
  ~CQZSystemVar();
  CQZSystemVar(const CQZSystemVar&) = delete;
  CQZSystemVar& operator=(const CQZSystemVar&) = delete;

  // Running object snaps (OSMODE); 1 done, 0 refused (nothing changes).
  int SetOsMode(int mode);
  int GetOsMode() const;
  // Any integer variable; 1 done, 0 for an unknown or read-only variable or a refused value.
  int SetIntVar(const CString& name, int value);

 private:
  struct Saved {
    CString name;
    int value;
  };
  std::vector<Saved> saved_;
};

namespace QzCls::cad {

// Command echo (CMDECHO) off for the span of the scope, back to its value at the end.
class CCloseCmdEcho {
 public:
  CCloseCmdEcho();
  ~CCloseCmdEcho();
  CCloseCmdEcho(const CCloseCmdEcho&) = delete;
  CCloseCmdEcho& operator=(const CCloseCmdEcho&) = delete;

 private:
  bool saved_ = false;
  int old_ = 1;
};

}  // namespace QzCls::cad

// The suite's object snaps on the points of its component entities hidden for the span of the
// scope; the CAD application's running snaps (OSMODE) are left alone. At the end the setting is
// what the scope found.
class CHideQZOsnap {
 public:
  CHideQZOsnap();
  ~CHideQZOsnap();
  CHideQZOsnap(const CHideQZOsnap&) = delete;
  CHideQZOsnap& operator=(const CHideQZOsnap&) = delete;

  // Whether the suite's snaps are offered now.
  static bool IsQZOsnapOn();

 private:
  bool wasOn_;
};

// Highlights entities for its span; each one it highlighted is unhighlighted at the end.
class CHighLightManager {
 public:
  CHighLightManager() = default;
  explicit CHighLightManager(const AcDbObjectIdArray& ids);
  ~CHighLightManager();
  CHighLightManager(const CHighLightManager&) = delete;
  CHighLightManager& operator=(const CHighLightManager&) = delete;

  // 1 when the entity is highlighted now (also when it was already, by this scope).
  int Append(const AcDbObjectId& id);
  int Append(const AcDbObjectIdArray& ids);
  // Ends the highlight early.
  void Clear();
  const AcDbObjectIdArray& GetIds() const { return ids_; }

 private:
  AcDbObjectIdArray ids_;
};

// Marks points on screen (a small cross of the given size) for its span.
class CVertexManager {
 public:
  CVertexManager() = default;
  ~CVertexManager();
  CVertexManager(const CVertexManager&) = delete;
  CVertexManager& operator=(const CVertexManager&) = delete;

  void AddVertex(const AcGePoint3d& pt, double size = 200.0);
  void Clear();
  int GetCount() const { return static_cast<int>(mine_.size()); }

  struct Marker {
    const CVertexManager* owner;
    AcGePoint3d point;
    double size;
  };
  // The markers on screen now, oldest first.
  static std::vector<Marker> Shown();

 private:
  std::vector<Marker> mine_;
};
