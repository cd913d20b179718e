// "-boundary": its command-line options read in order, the tracer asked for every internal point,
// and the outlines appended only when every point found one.
#include "arx/ed/boundary_cmd.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "arx/db/database.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/host_commands.h"
#include "arx/ed/selection.h"

namespace {

// Reads the argument chain with a small state machine that gathers internal points and, if asked
// for, a boundary set of its own. All points are traced before the first outline is appended, so a
// point that fails leaves the drawing as it was. The tracer lives in a function-local static,
// built on first use, so it can be installed even while other files' static objects are still
// being initialised. The command registers itself during that same phase.
AcEdBoundaryTracer& Tracer() {
  static AcEdBoundaryTracer tracer;
  return tracer;
}

// Trims white space at both ends before raising the case, so a string of blanks counts as the
// empty string that ends an option. A null pointer gives the empty string too.
std::wstring Upper(const ACHAR* s) {
  std::wstring r = s ? s : L"";
  const auto notSpace = [](wchar_t c) { return !std::iswspace(c); };
  r.erase(r.begin(), std::find_if(r.begin(), r.end(), notSpace));
  r.erase(std::find_if(r.rbegin(), r.rend(), notSpace).base(), r.end());
  for (auto& c : r) c = static_cast<wchar_t>(std::towupper(c));
  return r;
}

// Returns RTERROR so that a caller can report and leave in one statement.
int Refuse(const std::wstring& message) {
  AcEdSession::instance().write(L"\n" + message + L"\n");
  return RTERROR;
}

// The set keeps its order; the hash beside it keeps adding one id at a time linear.
void AddOnce(AcDbObjectIdArray& set, std::unordered_set<AcDbObjectId>& held, const AcDbObjectId& id) {
  // insert().second is false for an id already held, so a repeated entity keeps its first place.
  if (!id.isNull() && held.insert(id).second) set.append(id);
}

// The comma expression runs the registration as part of initialising the constant; the value true
// itself carries nothing.
const bool kRegistered = (acedRegisterHostCommand(L"-boundary", acedBoundaryCommand), true);

}  // namespace

void acedSetBoundaryTracer(AcEdBoundaryTracer tracer) { Tracer() = std::move(tracer); }

int acedBoundaryCommand(const resbuf* args) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return Refuse(L"-boundary: no drawing is open.");

  enum class State { kMain, kAdvanced, kBoundarySet, kSelecting };
  State state = State::kMain;
  // Tells an explicit set from the default. After "N" with nothing selected, the tracer gets an
  // empty set, not all of model space.
  bool ownSet = false;
  AcDbObjectIdArray set;
  std::unordered_set<AcDbObjectId> held;
  std::vector<AcGePoint3d> points;
  for (const resbuf* rb = args; rb != nullptr; rb = rb->rbnext) {
    const bool isText = rb->restype == RTSTR;
    const std::wstring text = isText ? Upper(rb->resval.rstring) : std::wstring();
    const bool isPoint = rb->restype == RTPOINT || rb->restype == RT3DPOINT;
    switch (state) {
      case State::kMain:
        if (isPoint) {
          // Points are taken in this state only; one that arrives while the options are still open
          // is refused.
          points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
        } else if (isText && (text == L"A" || text == L"ADVANCED")) {
          state = State::kAdvanced;
        } else if (!(isText && text.empty())) {
          return Refuse(L"-boundary: unknown option.");
        }
        break;
      case State::kAdvanced:
        if (isText && text.empty()) state = State::kMain;
        else if (isText && (text == L"B" || text == L"BOUNDARY")) state = State::kBoundarySet;
        else return Refuse(L"-boundary: unknown advanced option.");
        break;
      case State::kBoundarySet:
        if (isText && (text == L"N" || text == L"NEW")) {
          ownSet = true;
          set.setLogicalLength(0);
          // The hash must be emptied together with the set, or ids chosen for an earlier set would
          // count as present and be left out of the new one.
          held.clear();
          state = State::kSelecting;
        } else if (isText && (text == L"E" || text == L"EVERYTHING")) {
          ownSet = false;
          state = State::kAdvanced;
        } else if (isText && text.empty()) {
          state = State::kAdvanced;
        } else {
          return Refuse(L"-boundary: unknown boundary set option.");
        }
        break;
      case State::kSelecting:
        if (rb->restype == RTPICKS) {
          for (const AcDbObjectId& id : AcEdSelection::members(rb->resval.rlname)) AddOnce(set, held, id);
        } else if (rb->restype == RTENAME) {
          AcDbObjectId id;
          // An entity name that gives no object id is passed over without ending the command.
          if (acdbGetObjectId(id, rb->resval.rlname) == Acad::eOk) AddOnce(set, held, id);
        } else if (isText && text.empty()) {
          // This closes only the selection, so a second empty string is needed to leave the
          // advanced options: "A", "B", "N", picks, "", "", point.
          state = State::kAdvanced;
        } else {
          return Refuse(L"-boundary: expected objects for the boundary set.");
        }
        break;
    }
  }
  // Tested before the tracer, so a call without points succeeds even when no tracer is installed.
  if (points.empty()) return RTNORM;
  if (!Tracer()) return Refuse(L"-boundary: no boundary tracer is installed.");
  if (!ownSet) db->modelSpaceIds(set);

  // Until they are appended the outlines belong to this vector: if the third point fails, the
  // first two are freed on return.
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  for (const AcGePoint3d& pt : points) {
    auto outline = std::make_unique<AcDbPolyline>();
    if (!Tracer()(set, pt, *outline) || outline->numVerts() < 2)
      return Refuse(L"-boundary: no closed boundary round the point.");
    outline->setClosed(true);
    outlines.push_back(std::move(outline));
  }
  for (auto& outline : outlines) {
    outline->setDatabaseDefaults(db);
    AcDbObjectId id;
    // Ownership leaves the unique_ptr before the append. Once that succeeds the outline must be
    // closed, not deleted; if it fails, it must be deleted here.
    AcDbPolyline* pl = outline.release();
    if (db->appendToModelSpace(id, pl) != Acad::eOk) {
      delete pl;
      return Refuse(L"-boundary: the outline could not be added to the drawing.");
    }
    pl->close();
  }
  return RTNORM;
}
