// The headless drag: one scripted answer per drag.
#include "arx/ed/jig.h"

#include <cmath>
#include <cstdarg>
#include <optional>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/ed/editor_session.h"
#include "mfc/cstring.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

AcEdJig::DragStatus AcEdJig::drag() {
  DragStatus s = sampler();
  if (s == kNormal) update();
  return s == kNoChange ? kNormal : s;
}

AcDbObjectId AcEdJig::append() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbEntity* e = entity();
  AcDbObjectId id;
  if (!db || !e || db->appendToModelSpace(id, e) != Acad::eOk) return AcDbObjectId();
  e->close();
  return id;
}

void AcEdJig::setDispPrompt(const ACHAR* prompt, ...) {
  if (!prompt) {
    prompt_.clear();
    return;
  }
  va_list args;
  va_start(args, prompt);
  CString text;
  text.FormatV(prompt, args);
  va_end(args);
  prompt_ = text.str();
}

AcEdJig::DragStatus AcEdJig::acquire(Want want, const AcGePoint3d* base, double v[3]) {
  AcEdSession& session = AcEdSession::instance();
  const AcEdSession::InitGet ig = AcEdSession::parseKeywords(0, keywords_.c_str());
  const wchar_t* what = want == Want::kPoint ? L"a point" : (want == Want::kDist ? L"a distance or a point"
                                                                                  : L"an angle or a point");
  return AcEdAskUntil(prompt_.c_str(), kCancel, [&](const AcEdAnswer& a) -> std::optional<DragStatus> {
    switch (a.kind) {
      case AcEdAnswer::kEnter:
        session.echo(a);
        if (controls_ & kNullResponseAccepted) return kNull;
        return std::nullopt;
      case AcEdAnswer::kPoint: {
        session.echo(a);
        if (want == Want::kPoint) {
          v[0] = a.point[0];
          v[1] = a.point[1];
          v[2] = a.point[2];
        } else if (!base) {
          session.reject(a, L"a number (this drag has no base point)");
          return kCancel;
        } else if (want == Want::kDist) {
          v[0] = std::hypot(a.point[0] - base->x, a.point[1] - base->y);
        } else {
          double ang = std::atan2(a.point[1] - base->y, a.point[0] - base->x);
          v[0] = ang < 0.0 ? ang + 2.0 * kPi : ang;
        }
        return kNormal;
      }
      case AcEdAnswer::kNumber:
        if (want != Want::kPoint) {
          session.echo(a);
          double value = want == Want::kDist ? a.number : a.number * kPi / 180.0;
          if (((controls_ & kNoZeroResponseAccepted) && value == 0.0) ||
              ((controls_ & kNoNegativeResponseAccepted) && value < 0.0)) {
            session.write(L"Value must be positive and nonzero.\n");
            return std::nullopt;
          }
          v[0] = value;
          return kNormal;
        }
        break;
      default:
        break;
    }
    if (a.kind == AcEdAnswer::kWord || a.kind == AcEdAnswer::kNumber || a.kind == AcEdAnswer::kText) {
      int k = AcEdMatchKeyword(ig.local, a.text);
      if (k >= 0 && k < 9) {
        session.echo(a);
        text_ = ig.global[static_cast<size_t>(k)];
        session.setLastKeyword(text_);
        return static_cast<DragStatus>(kKW1 + k);
      }
      if (controls_ & kAcceptOtherInputString) {
        session.echo(a);
        text_ = a.text;
        return kOther;
      }
      if (a.kind == AcEdAnswer::kWord && !ig.local.empty()) {
        session.echo(a);
        session.write(L"Invalid option keyword.\n");
        return std::nullopt;
      }
    }
    session.reject(a, ig.local.empty() ? std::wstring(what) : std::wstring(what) + L" or a keyword");
    session.echoCancel();
    return kCancel;
  });
}

namespace {
bool Same(const double a[3], const double b[3], int n) {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
}  // namespace

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
  double v[3] = {0.0, 0.0, 0.0};
  DragStatus s = acquire(Want::kPoint, nullptr, v);
  if (s != kNormal) return s;
  point.set(v[0], v[1], v[2]);
  bool same = haveLast_ && Same(v, last_, 3);
  last_[0] = v[0];
  last_[1] = v[1];
  last_[2] = v[2];
  haveLast_ = true;
  return same ? kNoChange : kNormal;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d&) { return acquirePoint(point); }

AcEdJig::DragStatus AcEdJig::acquireValue(Want want, const AcGePoint3d* base, double& value) {
  double v[3] = {0.0, 0.0, 0.0};
  DragStatus s = acquire(want, base, v);
  if (s == kNormal) value = v[0];
  return s;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) { return acquireValue(Want::kDist, nullptr, distance); }

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
  return acquireValue(Want::kDist, &basePoint, distance);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) { return acquireValue(Want::kAngle, nullptr, angle); }

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  return acquireValue(Want::kAngle, &basePoint, angle);
}
