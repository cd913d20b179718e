// Selection sets, filters, picks and the entity walk.
#include "arx/ed/selection.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/ed/command_stack.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/entity_geometry.h"
#include "arx/ed/view.h"

namespace {

// Selection-set names carry this tag in their second word, so an entity name is never taken
// for a set and the other way round.
constexpr Adesk::Int64 kSetTag = 0x5353454C;  // "SSEL"

// A set's members in the order they were added, with a hash of them so that adding one id at a
// time stays linear in the set's size.
struct SelSet {
  std::vector<AcDbObjectId> ids;
  std::unordered_set<AcDbObjectId> members;

  SelSet() = default;
  explicit SelSet(std::vector<AcDbObjectId> from) : ids(std::move(from)), members(ids.begin(), ids.end()) {}
  void add(AcDbObjectId id) {
    if (members.insert(id).second) ids.push_back(id);
  }
  bool holds(AcDbObjectId id) const { return members.count(id) != 0; }
  void remove(AcDbObjectId id) {
    members.erase(id);
    ids.erase(std::find(ids.begin(), ids.end(), id));
  }
};

struct Registry {
  std::map<Adesk::Int64, SelSet> sets;
  Adesk::Int64 nextSet = 1;
  std::vector<AcDbObjectId> pickFirst;
  std::vector<AcDbObjectId> previous;
};

Registry& Reg() {
  static Registry reg;
  return reg;
}

AcDbDatabase* Db() { return acdbHostApplicationServices()->workingDatabase(); }

SelSet* FindSet(const ads_name ss) {
  if (!ss || ss[1] != kSetTag) return nullptr;
  auto it = Reg().sets.find(ss[0]);
  return it == Reg().sets.end() ? nullptr : &it->second;
}

void NewSet(std::vector<AcDbObjectId> ids, ads_name ss) {
  Adesk::Int64 n = Reg().nextSet++;
  Reg().sets[n] = SelSet(std::move(ids));
  ss[0] = n;
  ss[1] = kSetTag;
}

bool IdFromName(const ads_name name, AcDbObjectId& id) {
  if (!name || name[1] != 0 || name[0] == 0) return false;
  id.setFromOldId(static_cast<Adesk::IntPtr>(name[0]));
  return !id.isNull();
}

void NameFromId(AcDbObjectId id, ads_name name) {
  name[0] = static_cast<Adesk::Int64>(id.asOldId());
  name[1] = 0;
}

std::wstring Upper(const std::wstring& s) {
  std::wstring out = s;
  for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
  return out;
}

// ---- Wildcards -------------------------------------------------------------------------

bool IsAlpha(wchar_t c) { return std::iswalpha(c) != 0; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool MatchOne(const wchar_t* t, const wchar_t* p, const wchar_t* pend) {
  while (p < pend) {
    wchar_t pc = *p;
    if (pc == L'*') {
      while (p < pend && *p == L'*') ++p;
      if (p == pend) return true;
      for (const wchar_t* s = t; *s; ++s)
        if (MatchOne(s, p, pend)) return true;
      return MatchOne(t + std::wcslen(t), p, pend);
    }
    if (!*t) return false;
    if (pc == L'`' && p + 1 < pend) {
      if (*t != p[1]) return false;
      p += 2;
      ++t;
      continue;
    }
    if (pc == L'[') {
      const wchar_t* q = p + 1;
      bool negate = q < pend && *q == L'~';
      if (negate) ++q;
      bool hit = false;
      const wchar_t* start = q;
      while (q < pend && (*q != L']' || q == start)) {
        if (q + 2 < pend && q[1] == L'-' && q[2] != L']') {
          if (*t >= q[0] && *t <= q[2]) hit = true;
          q += 3;
        } else {
          if (*t == *q) hit = true;
          ++q;
        }
      }
      if (q >= pend) return false;  // no closing bracket: nothing matches
      if (hit == negate) return false;
      p = q + 1;
      ++t;
      continue;
    }
    bool ok;
    switch (pc) {
      case L'?': ok = true; break;
      case L'#': ok = IsDigit(*t); break;
      case L'@': ok = IsAlpha(*t); break;
      case L'.': ok = !IsAlpha(*t) && !IsDigit(*t); break;
      default: ok = *t == pc; break;
    }
    if (!ok) return false;
    ++p;
    ++t;
  }
  return *t == 0;
}

bool WcMatch(const std::wstring& text, const std::wstring& patterns) {
  size_t start = 0;
  for (;;) {
    size_t comma = start;
    // A quoted comma belongs to the pattern.
    while (comma < patterns.size() && patterns[comma] != L',') comma += (patterns[comma] == L'`') ? 2 : 1;
    comma = std::min(comma, patterns.size());
    const wchar_t* p = patterns.c_str() + start;
    const wchar_t* pend = patterns.c_str() + comma;
    bool negate = p < pend && *p == L'~';
    if (negate) ++p;
    bool m = MatchOne(text.c_str(), p, pend);
    if (m != negate) return true;
    if (comma >= patterns.size()) return false;
    start = comma + 1;
  }
}

// ---- Filters ---------------------------------------------------------------------------

struct EntityFacts {
  std::wstring type, layer, linetype;
  int color = 256;
  std::vector<std::wstring> apps;
};

struct Filter {
  enum Op { kTest, kAnd, kOr, kNot, kXor };
  Op op = kAnd;
  int code = 0;
  std::wstring text;
  int number = 0;
  std::vector<std::unique_ptr<Filter>> kids;

  bool eval(const EntityFacts& f) const {
    switch (op) {
      case kTest:
        switch (code) {
          case 0: return WcMatch(Upper(f.type), Upper(text));
          case 8: return WcMatch(Upper(f.layer), Upper(text));
          case 6: return WcMatch(Upper(f.linetype), Upper(text));
          case 62: return f.color == number;
          case 1001:
            for (const auto& a : f.apps)
              if (WcMatch(Upper(a), Upper(text))) return true;
            return false;
        }
        return false;
      case kAnd:
        for (const auto& k : kids)
          if (!k->eval(f)) return false;
        return true;
      case kOr:
        for (const auto& k : kids)
          if (k->eval(f)) return true;
        return false;
      case kNot:
        return !kids.front()->eval(f);
      case kXor:
        return kids[0]->eval(f) != kids[1]->eval(f);
    }
    return false;
  }
};

// Parses the chain into a tree; false for a group it cannot test or unbalanced brackets.
bool ParseFilter(const resbuf* rb, Filter& root, std::wstring& why) {
  std::vector<Filter*> stack{&root};
  std::vector<std::wstring> closers;
  for (; rb; rb = rb->rbnext) {
    Filter* top = stack.back();
    if (rb->restype == -4) {
      std::wstring op = Upper(rb->resval.rstring ? rb->resval.rstring : L"");
      auto open = [&](Filter::Op kind, const wchar_t* closer) {
        auto f = std::make_unique<Filter>();
        f->op = kind;
        stack.push_back(f.get());
        top->kids.push_back(std::move(f));
        closers.push_back(closer);
      };
      if (op == L"<AND") open(Filter::kAnd, L"AND>");
      else if (op == L"<OR") open(Filter::kOr, L"OR>");
      else if (op == L"<NOT") open(Filter::kNot, L"NOT>");
      else if (op == L"<XOR") open(Filter::kXor, L"XOR>");
      else {
        if (closers.empty() || closers.back() != op) {
          why = L"the filter's -4 \"" + op + L"\" closes nothing that is open";
          return false;
        }
        Filter* done = stack.back();
        if ((done->op == Filter::kNot && done->kids.size() != 1) ||
            (done->op == Filter::kXor && done->kids.size() != 2) || done->kids.empty()) {
          why = L"the filter's \"" + op + L"\" group has the wrong number of terms";
          return false;
        }
        stack.pop_back();
        closers.pop_back();
      }
      continue;
    }
    auto t = std::make_unique<Filter>();
    t->op = Filter::kTest;
    // Group 0 travels as RTDXF0 in built lists, since 0 ends them.
    t->code = rb->restype == RTDXF0 ? 0 : rb->restype;
    switch (t->code) {
      case 0:
      case 8:
      case 6:
      case 1001:
        t->text = rb->resval.rstring ? rb->resval.rstring : L"";
        break;
      case 62:
        t->number = rb->resval.rint;
        break;
      default:
        why = L"the filter group " + std::to_wstring(rb->restype) + L" cannot be tested";
        return false;
    }
    top->kids.push_back(std::move(t));
  }
  if (!closers.empty()) {
    why = L"the filter leaves a -4 group open";
    return false;
  }
  return true;
}

EntityFacts Facts(const AcDbEntity& e) {
  EntityFacts f;
  AcRxClass* cls = e.isA();
  f.type = cls && cls->dxfName() && *cls->dxfName() ? cls->dxfName() : (cls ? cls->name() : L"");
  f.layer = e.layerName().str();
  f.linetype = e.linetypeName().str();
  f.color = e.colorIndex();
  f.apps = e.xDataApplications();
  return f;
}

// ---- Candidates ------------------------------------------------------------------------

enum class Reach {
  kAll,      // every live model-space entity ("X")
  kVisible,  // what the user sees: visible, layer on and thawed
  kInView,   // and inside the current view
};

struct Candidate {
  AcDbObjectId id;
  EntityFacts facts;
  AcEdEntityGeometry geometry;
};

bool Usable(AcDbEntity& e, Reach reach) {
  if (reach == Reach::kAll) return true;
  if (e.visibility() != AcDb::kVisible || !AcEdLayerShown(e)) return false;
  return true;
}

std::vector<Candidate> Candidates(Reach reach, bool wantGeometry) {
  std::vector<Candidate> out;
  AcDbDatabase* db = Db();
  if (!db) return out;
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    if (Usable(*e, reach)) {
      Candidate c;
      c.id = ids[i];
      c.facts = Facts(*e);
      if (wantGeometry || reach == Reach::kInView) AcEdCollectGeometry(*e, c.geometry);
      if (reach != Reach::kInView || c.geometry.touchesView()) out.push_back(std::move(c));
    }
    e->close();
  }
  return out;
}

// Entities inside (window) or inside or crossing (crossing) the rectangle.
std::vector<AcDbObjectId> InRectangle(const double a[3], const double b[3], bool crossing, const Filter* filter) {
  double minX = std::min(a[0], b[0]), maxX = std::max(a[0], b[0]);
  double minY = std::min(a[1], b[1]), maxY = std::max(a[1], b[1]);
  std::vector<AcDbObjectId> out;
  AcDbDatabase* db = Db();
  if (!db) return out;
  const AcDbPlanBox rect{minX, minY, maxX, maxY};
  AcDbObjectIdArray ids;
  std::vector<bool> within;
  db->modelSpaceIdsMeeting(rect, ids, &within);
  const AcEdView::Window& view = AcEdView::current();
  // What it draws lies inside the rectangle (and the view): inside it and meeting it both, with
  // no need to draw it again (a whole plan in a window, say).
  auto drawnInside = [&](const AcDbObjectId& id) {
    bool draws = false;
    AcDbPlanBox box;
    return acdbEntityDrawsInPlan(id, draws) && draws &&
           (!view.bounded || (acdbEntityPlanBox(id, box) && box.minX >= view.minX && box.maxX <= view.maxX &&
                              box.minY >= view.minY && box.maxY <= view.maxY));
  };
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    bool hit = false;
    if (Usable(*e, Reach::kInView)) {
      if (within[static_cast<size_t>(i)] && drawnInside(ids[i])) {
        hit = true;
      } else {
        AcEdEntityGeometry g;
        AcEdCollectGeometry(*e, g);
        hit = g.touchesView() && (crossing ? g.crossesRectangle(minX, minY, maxX, maxY)
                                           : g.insideRectangle(minX, minY, maxX, maxY));
      }
    }
    if (hit && (!filter || filter->eval(Facts(*e)))) out.push_back(ids[i]);
    e->close();
  }
  return out;
}


// The live, visible model-space entity with this handle, or a null id.
AcDbObjectId Pickable(const std::wstring& handleText, Reach reach) {
  AcDbDatabase* db = Db();
  AcDbHandle h;
  if (!db || !AcDbHandle::fromText(handleText.c_str(), h)) return AcDbObjectId();
  AcDbObjectId id;
  if (db->getAcDbObjectId(id, false, h) != Acad::eOk) return AcDbObjectId();
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  bool ok = e->ownerId() == db->modelSpaceId() && Usable(*e, reach);
  if (ok && reach == Reach::kInView) {
    AcEdEntityGeometry g;
    AcEdCollectGeometry(*e, g);
    ok = g.touchesView();
  }
  e->close();
  return ok ? id : AcDbObjectId();
}

bool FilterPasses(const Filter* filter, AcDbObjectId id) {
  if (!filter) return true;
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  bool ok = filter->eval(Facts(*e));
  e->close();
  return ok;
}

std::wstring Found(size_t found, size_t filtered) {
  std::wstring s = std::to_wstring(found) + L" found";
  if (filtered) s += L", " + std::to_wstring(filtered) + L" filtered out";
  return s + L"\n";
}

// Adds the ids the filter passes; the line telling how many were found and filtered out.
std::wstring AddPassing(const std::vector<AcDbObjectId>& ids, const Filter* filter, SelSet& out) {
  size_t found = 0, filtered = 0;
  for (AcDbObjectId id : ids) {
    if (!FilterPasses(filter, id)) {
      ++filtered;
      continue;
    }
    ++found;
    out.add(id);
  }
  return Found(found + filtered, filtered);
}

// The user's selection from the script.
int AskSelection(bool single, const Filter* filter, SelSet& out) {
  AcEdSession& session = AcEdSession::instance();
  session.takeInitGet();
  return AcEdAskUntil(L"\nSelect objects: ", RTCAN, [&](const AcEdAnswer& a) -> std::optional<int> {
    switch (a.kind) {
      case AcEdAnswer::kEnter:
        session.echo(a);
        return out.ids.empty() ? RTERROR : RTNORM;
      case AcEdAnswer::kPick: {
        session.echo(a);
        std::vector<AcDbObjectId> picked;
        for (const auto& p : a.picks) {
          AcDbObjectId id = Pickable(p.handle, Reach::kInView);
          if (!id.isNull()) picked.push_back(id);
        }
        session.write(AddPassing(picked, filter, out));
        break;
      }
      case AcEdAnswer::kWindow:
      case AcEdAnswer::kCrossing: {
        session.echo(a);
        const bool crossing = a.kind == AcEdAnswer::kCrossing;
        session.write(AddPassing(InRectangle(a.point, a.corner, crossing, nullptr), filter, out));
        break;
      }
      default:
        session.reject(a, L"a pick (@HANDLE), a window (W), a crossing (C) or Enter");
        session.echoCancel();
        return RTCAN;
    }
    if (single && !out.ids.empty()) return RTNORM;
    return std::nullopt;
  });
}

}  // namespace

int acutWcMatch(const ACHAR* text, const ACHAR* patterns) {
  if (!text || !patterns) return RTERROR;
  return WcMatch(text, patterns) ? RTNORM : RTERROR;
}

int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
  if (!ss) return RTERROR;
  ss[0] = ss[1] = 0;
  Filter tree;
  const Filter* f = nullptr;
  if (filter) {
    std::wstring why;
    if (!ParseFilter(filter, tree, why)) {
      std::fprintf(stderr, "cadhost: selection refused: %ls\n", why.c_str());
      return RTERROR;
    }
    f = &tree;
  }
  std::wstring m = Upper(mode ? mode : L"");
  while (!m.empty() && (m[0] == L'_' || m[0] == L'+' || m[0] == L'.')) m.erase(0, 1);

  std::vector<AcDbObjectId> ids;
  int rc = RTNORM;
  if (m.empty() || m == L":S") {
    AcEdSession& session = AcEdSession::instance();
    bool usePick = (session.commandFlags() & ACRX_CMD_USEPICKSET) != 0 && !Reg().pickFirst.empty();
    SelSet asked;
    if (usePick) {
      for (AcDbObjectId id : Reg().pickFirst)
        if (FilterPasses(f, id)) asked.add(id);
      Reg().pickFirst.clear();
    }
    if (asked.ids.empty()) rc = AskSelection(m == L":S", f, asked);
    ids = std::move(asked.ids);
  } else if (m == L"X") {
    for (const Candidate& c : Candidates(Reach::kAll, false))
      if (!f || f->eval(c.facts)) ids.push_back(c.id);
  } else if (m == L"W" || m == L"C") {
    if (!pt1 || !pt2) return RTERROR;
    ids = InRectangle(static_cast<const double*>(pt1), static_cast<const double*>(pt2), m == L"C", f);
  } else if (m == L"I") {
    for (AcDbObjectId id : Reg().pickFirst)
      if (!id.isErased() && FilterPasses(f, id)) ids.push_back(id);
  } else if (m == L"P") {
    for (AcDbObjectId id : Reg().previous)
      if (!id.isErased() && FilterPasses(f, id)) ids.push_back(id);
  } else if (m == L"L") {
    std::vector<Candidate> all = Candidates(Reach::kVisible, false);
    if (!all.empty() && (!f || f->eval(all.back().facts))) ids.push_back(all.back().id);
  } else {
    std::fprintf(stderr, "cadhost: selection mode \"%ls\" is not supported\n", m.c_str());
    return RTERROR;
  }
  if (rc != RTNORM) return rc;
  if (ids.empty()) return RTERROR;
  Reg().previous = ids;
  NewSet(std::move(ids), ss);
  return RTNORM;
}

int acedSSFree(const ads_name ss) {
  if (!FindSet(ss)) return RTERROR;
  Reg().sets.erase(ss[0]);
  return RTNORM;
}

int acedSSLength(const ads_name ss, Adesk::Int32* length) {
  auto* set = FindSet(ss);
  if (!set || !length) return RTERROR;
  *length = static_cast<Adesk::Int32>(set->ids.size());
  return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 index, ads_name entity) {
  auto* set = FindSet(ss);
  if (!set || !entity || index < 0 || static_cast<size_t>(index) >= set->ids.size()) return RTERROR;
  NameFromId(set->ids[static_cast<size_t>(index)], entity);
  return RTNORM;
}

int acedSSAdd(const ads_name entity, const ads_name ss, ads_name result) {
  if (!result) return RTERROR;
  AcDbObjectId id;
  bool haveEntity = entity && (entity[0] != 0 || entity[1] != 0);
  if (haveEntity && !IdFromName(entity, id)) return RTERROR;
  if (!ss || (ss[0] == 0 && ss[1] == 0)) {
    std::vector<AcDbObjectId> ids;
    if (haveEntity) ids.push_back(id);
    NewSet(std::move(ids), result);
    return RTNORM;
  }
  auto* set = FindSet(ss);
  if (!set) return RTERROR;
  if (haveEntity) set->add(id);
  result[0] = ss[0];
  result[1] = ss[1];
  return RTNORM;
}

int acedSSDel(const ads_name entity, const ads_name ss) {
  auto* set = FindSet(ss);
  AcDbObjectId id;
  if (!set || !IdFromName(entity, id)) return RTERROR;
  if (!set->holds(id)) return RTERROR;
  set->remove(id);
  return RTNORM;
}

int acedSSMemb(const ads_name entity, const ads_name ss) {
  auto* set = FindSet(ss);
  AcDbObjectId id;
  if (!set || !IdFromName(entity, id)) return RTERROR;
  return set->holds(id) ? RTNORM : RTERROR;
}

int acedSSSetFirst(const ads_name pickSet, const ads_name) {
  if (!pickSet || (pickSet[0] == 0 && pickSet[1] == 0)) {
    Reg().pickFirst.clear();
    return RTNORM;
  }
  auto* set = FindSet(pickSet);
  if (!set) return RTERROR;
  Reg().pickFirst = set->ids;
  return RTNORM;
}

int acedSSGetFirst(resbuf** gripSet, resbuf** pickSet) {
  if (gripSet) *gripSet = nullptr;
  if (!pickSet) return RTERROR;
  *pickSet = nullptr;
  std::vector<AcDbObjectId> live;
  for (AcDbObjectId id : Reg().pickFirst)
    if (!id.isErased()) live.push_back(id);
  if (live.empty()) return RTNORM;
  resbuf* rb = acutNewRb(RTPICKS);
  NewSet(std::move(live), rb->resval.rlname);
  *pickSet = rb;
  return RTNORM;
}

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickPoint) {
  AcEdSession& session = AcEdSession::instance();
  AcEdSession::InitGet ig = session.takeInitGet();
  AcEdAnswer a;
  if (!session.ask(prompt ? prompt : L"\nSelect object: ", a)) {
    session.echoCancel();
    return RTCAN;
  }
  switch (a.kind) {
    case AcEdAnswer::kCancel:
      session.echoCancel();
      return RTCAN;
    case AcEdAnswer::kEnter:
      session.echo(a);
      return RTNONE;
    case AcEdAnswer::kWord: {
      int k = AcEdMatchKeyword(ig.local, a.text);
      if (k >= 0) {
        session.echo(a);
        session.setLastKeyword(ig.global[static_cast<size_t>(k)]);
        return RTKWORD;
      }
      break;
    }
    case AcEdAnswer::kPick: {
      if (a.picks.size() != 1) break;
      session.echo(a);
      AcDbObjectId id = Pickable(a.picks[0].handle, Reach::kInView);
      if (id.isNull()) return RTERROR;
      if (entity) NameFromId(id, entity);
      if (pickPoint) {
        AcGePoint3d pt;
        if (a.picks[0].hasPoint) {
          pt.set(a.picks[0].point[0], a.picks[0].point[1], a.picks[0].point[2]);
        } else {
          AcDbEntity* e = nullptr;
          if (acdbOpenObject(e, id, AcDb::kForRead) == Acad::eOk) {
            pt = AcEdPointOnEntity(*e);
            e->close();
          }
        }
        pickPoint[0] = pt.x;
        pickPoint[1] = pt.y;
        pickPoint[2] = pt.z;
      }
      return RTNORM;
    }
    default:
      break;
  }
  session.reject(a, ig.local.empty() ? L"one pick (@HANDLE [x,y])" : L"one pick (@HANDLE [x,y]) or a keyword");
  session.echoCancel();
  return RTCAN;
}

int acdbEntNext(const ads_name entity, ads_name next) {
  AcDbDatabase* db = Db();
  if (!db || !next) return RTERROR;
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids, true);
  int from = 0;
  if (entity && (entity[0] != 0 || entity[1] != 0)) {
    AcDbObjectId id;
    if (!IdFromName(entity, id)) return RTERROR;
    from = -1;
    for (int i = 0; i < ids.length(); ++i)
      if (ids[i] == id) from = i + 1;
    if (from < 0) return RTERROR;
  }
  for (int i = from; i < ids.length(); ++i) {
    if (!ids[i].isErased()) {
      NameFromId(ids[i], next);
      return RTNORM;
    }
  }
  return RTERROR;
}

int acdbEntLast(ads_name entity) {
  AcDbDatabase* db = Db();
  if (!db || !entity) return RTERROR;
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  if (ids.length() == 0) return RTERROR;
  NameFromId(ids[ids.length() - 1], entity);
  return RTNORM;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  AcDbObjectId found;
  if (!IdFromName(name, found)) return Acad::eInvalidInput;
  id = found;
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id) {
  if (id.isNull()) return Acad::eNullObjectId;
  NameFromId(id, name);
  return Acad::eOk;
}

void AcEdSelection::clearAll() {
  Reg().sets.clear();
  Reg().pickFirst.clear();
  Reg().previous.clear();
}

void AcEdSelection::clearPickFirst() { Reg().pickFirst.clear(); }

bool AcEdSelection::setPickFirstByHandles(const std::vector<std::wstring>& handles, std::wstring& bad) {
  SelSet ids;
  for (const auto& h : handles) {
    AcDbObjectId id = Pickable(h, Reach::kVisible);
    if (id.isNull()) {
      bad = h;
      return false;
    }
    ids.add(id);
  }
  Reg().pickFirst = std::move(ids.ids);
  return true;
}

std::vector<AcDbObjectId> AcEdSelection::pickFirst() { return Reg().pickFirst; }

size_t AcEdSelection::liveSets() { return Reg().sets.size(); }

std::vector<AcDbObjectId> AcEdSelection::members(const ads_name ss) {
  auto* set = FindSet(ss);
  return set ? set->ids : std::vector<AcDbObjectId>();
}
