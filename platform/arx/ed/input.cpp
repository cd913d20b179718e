// The command-line input calls over the editor session's answers.
#include "arx/ed/input.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <string>

#include "arx/ed/editor_session.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

AcEdSession& Session() { return AcEdSession::instance(); }

// What became of one answer at a prompt.
enum class Outcome { kTaken, kAskAgain, kReturn };

// Keyword handling shared by the prompts that accept keywords: RTKWORD when the answer names an
// armed keyword (or any text under RSG_OTHER). Returns false when the answer is no keyword.
bool TakeKeyword(const AcEdAnswer& a, const AcEdSession::InitGet& ig, Outcome& outcome, int& status) {
  if (a.kind != AcEdAnswer::kWord && a.kind != AcEdAnswer::kNumber && a.kind != AcEdAnswer::kText) return false;
  int k = AcEdMatchKeyword(ig.local, a.text);
  if (k >= 0) {
    Session().echo(a);
    Session().setLastKeyword(ig.global[static_cast<size_t>(k)]);
    outcome = Outcome::kReturn;
    status = RTKWORD;
    return true;
  }
  if (ig.flags & RSG_OTHER) {
    Session().echo(a);
    Session().setLastKeyword(a.text);
    outcome = Outcome::kReturn;
    status = RTKWORD;
    return true;
  }
  if (a.kind == AcEdAnswer::kWord && !ig.local.empty()) {
    // A word where keywords are offered: the host refuses it and asks again.
    Session().echo(a);
    Session().write(L"Invalid option keyword.\n");
    outcome = Outcome::kAskAgain;
    return true;
  }
  return false;
}

// Enter, a failed input and refused forms, common to every prompt (Esc ends the prompt before).
// Returns true when it decided the outcome.
bool TakeCommon(const AcEdAnswer& a, const AcEdSession::InitGet& ig, Outcome& outcome, int& status) {
  switch (a.kind) {
    case AcEdAnswer::kError:
      Session().echo(a);
      outcome = Outcome::kReturn;
      status = RTERROR;
      return true;
    case AcEdAnswer::kEnter:
      Session().echo(a);
      if (ig.flags & RSG_NONULL) {
        outcome = Outcome::kAskAgain;
      } else {
        outcome = Outcome::kReturn;
        status = RTNONE;
      }
      return true;
    default:
      break;
  }
  if (TakeKeyword(a, ig, outcome, status)) return true;
  return false;
}

int Refuse(const AcEdAnswer& a, const std::wstring& expected) {
  Session().reject(a, expected);
  Session().echoCancel();
  return RTCAN;
}

// Flags that refuse a value of the right form; the host explains and asks again.
bool ValueRefused(double v, int flags) {
  bool zero = (flags & RSG_NOZERO) && v == 0.0;
  bool neg = (flags & RSG_NONEG) && v < 0.0;
  if (!zero && !neg) return false;
  if ((flags & RSG_NOZERO) && (flags & RSG_NONEG))
    Session().write(L"Value must be positive and nonzero.\n");
  else if (zero)
    Session().write(L"Value must be nonzero.\n");
  else
    Session().write(L"Value must be positive.\n");
  return true;
}

std::wstring Expected(const wchar_t* what, const AcEdSession::InitGet& ig) {
  std::wstring s = what;
  if (!ig.local.empty()) s += L" or a keyword";
  return s;
}

void SetPoint(ads_point out, const double in[3]) {
  out[0] = in[0];
  out[1] = in[1];
  out[2] = in[2];
}

// The ask-and-retry loop of a prompt; Esc answers RTCAN.
template <class Take>
int AskUntil(const wchar_t* prompt, Take take) {
  return AcEdAskUntil(prompt, RTCAN, take);
}

// AskUntil for the prompts that honour acedInitGet: Enter, failures and keywords go through
// TakeCommon first, except numbers where the prompt takes a number as its value.
template <class Take>
int AskWithInitGet(const wchar_t* prompt, const AcEdSession::InitGet& ig, bool numberIsValue, Take take) {
  return AskUntil(prompt, [&](const AcEdAnswer& a) -> std::optional<int> {
    Outcome outcome = Outcome::kTaken;
    int status = RTNORM;
    if (!(numberIsValue && a.kind == AcEdAnswer::kNumber) && TakeCommon(a, ig, outcome, status)) {
      if (outcome == Outcome::kReturn) return status;
      return std::nullopt;
    }
    return take(a);
  });
}

// One point answer, for the second point of a distance or an angle. RTNORM, RTCAN.
int AskSecondPoint(const wchar_t* prompt, ads_point out) {
  return AskUntil(prompt, [&](const AcEdAnswer& a) -> std::optional<int> {
    if (a.kind == AcEdAnswer::kEnter) {
      Session().echo(a);
      return std::nullopt;
    }
    if (a.kind != AcEdAnswer::kPoint) return Refuse(a, L"a point");
    Session().echo(a);
    SetPoint(out, a.point);
    return RTNORM;
  });
}

// The two ends a picked point spans for a distance or an angle: from the base point when there
// is one, else from the pick to a second point asked for. RTNORM, RTCAN.
int PointPair(const ads_point base, const AcEdAnswer& a, ads_point from, ads_point to) {
  if (base) {
    SetPoint(from, base);
    SetPoint(to, a.point);
    return RTNORM;
  }
  SetPoint(from, a.point);
  return AskSecondPoint(L"\nSpecify second point: ", to);
}

double Distance(const ads_point a, const ads_point b, bool plan) {
  double dx = b[0] - a[0], dy = b[1] - a[1], dz = plan ? 0.0 : b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double NormalAngle(double radians) {
  double a = std::fmod(radians, 2.0 * kPi);
  if (a < 0.0) a += 2.0 * kPi;
  return a;
}

int CopyText(const std::wstring& text, ACHAR* result, size_t bufsize) {
  if (!result || bufsize == 0 || text.size() + 1 > bufsize) return RTERROR;
  std::wmemcpy(result, text.c_str(), text.size() + 1);
  return RTNORM;
}

int GetPointLike(const ads_point base, const ACHAR* prompt, ads_point result, bool needBase) {
  AcEdSession::InitGet ig = Session().takeInitGet();
  if (needBase && !base) return RTERROR;
  return AskWithInitGet(prompt, ig, false, [&](const AcEdAnswer& a) -> std::optional<int> {
    if (a.kind != AcEdAnswer::kPoint) return Refuse(a, Expected(L"a point", ig));
    Session().echo(a);
    SetPoint(result, a.point);
    return RTNORM;
  });
}

int GetAngleLike(const ads_point base, const ACHAR* prompt, ads_real* result) {
  AcEdSession::InitGet ig = Session().takeInitGet();
  return AskWithInitGet(prompt, ig, true, [&](const AcEdAnswer& a) -> std::optional<int> {
    if (a.kind == AcEdAnswer::kNumber) {
      Session().echo(a);
      double v = a.number * kPi / 180.0;
      if (ValueRefused(v, ig.flags)) return std::nullopt;
      if (result) *result = NormalAngle(v);
      return RTNORM;
    }
    if (a.kind != AcEdAnswer::kPoint) return Refuse(a, Expected(L"an angle or a point", ig));
    Session().echo(a);
    ads_point from, to;
    if (int rc = PointPair(base, a, from, to); rc != RTNORM) return rc;
    if (result) *result = NormalAngle(std::atan2(to[1] - from[1], to[0] - from[0]));
    return RTNORM;
  });
}

}  // namespace

int acedInitGet(int flags, const ACHAR* keywords) {
  Session().armInitGet(flags, keywords);
  return RTNORM;
}

int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result) {
  if (!result) return RTERROR;
  return GetPointLike(base, prompt, result, false);
}

int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point result) {
  if (!result) return RTERROR;
  return GetPointLike(base, prompt, result, true);
}

int acedGetReal(const ACHAR* prompt, ads_real* result) {
  AcEdSession::InitGet ig = Session().takeInitGet();
  return AskWithInitGet(prompt, ig, true, [&](const AcEdAnswer& a) -> std::optional<int> {
    if (a.kind != AcEdAnswer::kNumber) return Refuse(a, Expected(L"a number", ig));
    Session().echo(a);
    if (ValueRefused(a.number, ig.flags)) return std::nullopt;
    if (result) *result = a.number;
    return RTNORM;
  });
}

int acedGetInt(const ACHAR* prompt, int* result) {
  AcEdSession::InitGet ig = Session().takeInitGet();
  return AskWithInitGet(prompt, ig, true, [&](const AcEdAnswer& a) -> std::optional<int> {
    if (a.kind != AcEdAnswer::kNumber) return Refuse(a, Expected(L"an integer", ig));
    Session().echo(a);
    // The command line takes 16-bit integers only.
    if (a.number != std::floor(a.number)) {
      Session().write(L"Requires an integer value.\n");
      return std::nullopt;
    }
    if (a.number < -32768.0 || a.number > 32767.0) {
      Session().write(L"Requires an integer between -32768 and 32767.\n");
      return std::nullopt;
    }
    if (ValueRefused(a.number, ig.flags)) return std::nullopt;
    if (result) *result = static_cast<int>(a.number);
    return RTNORM;
  });
}

int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result) {
  AcEdSession::InitGet ig = Session().takeInitGet();
  return AskWithInitGet(prompt, ig, true, [&](const AcEdAnswer& a) -> std::optional<int> {
    double d = 0.0;
    if (a.kind == AcEdAnswer::kNumber) {
      Session().echo(a);
      d = a.number;
    } else if (a.kind == AcEdAnswer::kPoint) {
      Session().echo(a);
      ads_point from, to;
      if (int rc = PointPair(base, a, from, to); rc != RTNORM) return rc;
      d = Distance(from, to, (ig.flags & RSG_2D) != 0);
    } else {
      return Refuse(a, Expected(L"a distance or a point", ig));
    }
    if (ValueRefused(d, ig.flags)) return std::nullopt;
    if (result) *result = d;
    return RTNORM;
  });
}

int acedGetAngle(const ads_point base, const ACHAR* prompt, ads_real* result) {
  return GetAngleLike(base, prompt, result);
}

// Angles are measured from the east, counter-clockwise, so orientation and angle agree here.
int acedGetOrient(const ads_point base, const ACHAR* prompt, ads_real* result) {
  return GetAngleLike(base, prompt, result);
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufsize) {
  Session().takeInitGet();
  return AskUntil(prompt, [&](const AcEdAnswer& a) -> std::optional<int> {
    if (a.kind == AcEdAnswer::kDirective) return Refuse(a, L"a text");
    std::wstring text = a.kind == AcEdAnswer::kEnter ? std::wstring() : a.text;
    if (!cronly && text.find_first_of(L" \t") != std::wstring::npos)
      return Refuse(a, L"a text without blanks");
    if (!result || text.size() + 1 > bufsize)
      return Refuse(a, L"a text of at most " + std::to_wstring(bufsize ? bufsize - 1 : 0) + L" characters");
    Session().echo(a);
    return CopyText(text, result, bufsize);
  });
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufsize) {
  AcEdSession::InitGet ig = Session().takeInitGet();
  int rc = AskWithInitGet(prompt, ig, false, [&](const AcEdAnswer& a) -> std::optional<int> {
    return Refuse(a, L"a keyword");
  });
  if (rc != RTKWORD) return rc;
  // The keyword prompt returns its keyword with RTNORM, not RTKWORD.
  std::wstring kw;
  Session().lastKeyword(kw);
  if (CopyText(kw, result, bufsize) != RTNORM) return RTERROR;
  return RTNORM;
}

int acedGetInput(ACHAR* result, size_t bufsize) {
  std::wstring kw;
  if (!Session().lastKeyword(kw)) return RTERROR;
  return CopyText(kw, result, bufsize);
}
