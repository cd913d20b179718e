// Dispatch of acedCommand to the host's own commands.
#include "arx/ed/host_commands.h"

#include <cstdarg>
#include <cwctype>
#include <map>
#include <string>

#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"

namespace {

// Built on first use, so a command can be registered even from another file's static initialiser.
// Keys are upper case.
std::map<std::wstring, AcEdHostCommandFn>& Commands() {
  static std::map<std::wstring, AcEdHostCommandFn> commands;
  return commands;
}

std::wstring Upper(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

bool CommandEcho() {
  resbuf rb;
  // Echo is on unless CMDECHO can be read as a short and is 0.
  if (acedGetVar(L"CMDECHO", &rb) != RTNORM || rb.restype != RTSHORT) return true;
  return rb.resval.rint != 0;
}

// Builds the chain from the variadic items; nullptr (and `ok` false) on an unknown type.
resbuf* BuildFromArgs(int rtype, va_list args, bool& ok) {
  ok = true;
  resbuf* head = nullptr;
  // Points at the link to fill next, so the first item and later ones are appended alike.
  resbuf** tail = &head;
  while (rtype != RTNONE && rtype != 0) {
    resbuf* rb = nullptr;
    switch (rtype) {
      case RTSTR: {
        // Each value must be fetched with exactly the type the caller passed, or all later items
        // are misread.
        const ACHAR* s = va_arg(args, const ACHAR*);
        rb = acutNewRb(RTSTR);
        acutNewString(s ? s : L"", rb->resval.rstring);
        break;
      }
      case RTPOINT:
      case RT3DPOINT: {
        const ads_real* p = va_arg(args, const ads_real*);
        rb = acutNewRb(rtype);
        for (int k = 0; k < 3; ++k) rb->resval.rpoint[k] = p ? p[k] : 0.0;
        break;
      }
      case RTREAL:
      case RTANG:
      case RTORINT:
        rb = acutNewRb(rtype);
        rb->resval.rreal = va_arg(args, double);
        break;
      case RTSHORT:
        rb = acutNewRb(RTSHORT);
        // A short travels as int through variadic arguments and is cut back here: 70000 becomes
        // 4464.
        rb->resval.rint = static_cast<short>(va_arg(args, int));
        break;
      case RTLONG:
        rb = acutNewRb(RTLONG);
        rb->resval.rlong = va_arg(args, int);
        break;
      case RTENAME:
      case RTPICKS: {
        const Adesk::Int64* n = va_arg(args, const Adesk::Int64*);
        rb = acutNewRb(rtype);
        rb->resval.rlname[0] = n ? n[0] : 0;
        rb->resval.rlname[1] = n ? n[1] : 0;
        break;
      }
      default:
        // The size of an unknown value is unknown, so the next item cannot be found. The flag
        // tells this apart from an empty list, which is also nullptr.
        ok = false;
        acutRelRb(head);
        return nullptr;
    }
    *tail = rb;
    tail = &rb->rbnext;
    rtype = va_arg(args, int);
  }
  return head;
}

// Both variadic forms: the chain built from the items, run as acedCmd, and freed.
int CommandFromArgs(int rtype, va_list args) {
  bool ok = true;
  resbuf* rb = BuildFromArgs(rtype, args, ok);
  if (!ok) return RTERROR;
  int rc = acedCmd(rb);
  acutRelRb(rb);
  return rc;
}

}  // namespace

void acedRegisterHostCommand(const ACHAR* name, AcEdHostCommandFn fn) {
  // Register names without a leading "_" or ".", since acedCmd strips those before its lookup.
  std::wstring key = Upper(name ? name : L"");
  if (key.empty()) return;
  if (fn) Commands()[key] = std::move(fn);
  else Commands().erase(key);
}

int acedCmd(const resbuf* rb) {
  if (!rb || rb->restype != RTSTR || !rb->resval.rstring) return RTERROR;
  std::wstring name = rb->resval.rstring;
  // "_NAME" asks for the command under its global name, ".NAME" for the built-in one; both are the same here.
  while (!name.empty() && (name[0] == L'_' || name[0] == L'.')) name.erase(0, 1);
  // The key serves the lookup, while the echo keeps the caller's case: "_.line" finds LINE and
  // shows "Command: line".
  std::wstring key = Upper(name);
  auto it = Commands().find(key);
  if (it == Commands().end()) {
    AcEdSession::instance().write(L"\nUnknown command \"" + key + L"\".\n");
    return RTERROR;
  }
  if (CommandEcho()) AcEdSession::instance().write(L"\nCommand: " + name + L"\n");
  // The command gets nullptr when no items follow the name. The list stays the caller's, and the
  // variadic forms free it right after this returns, so a command must copy what it wants to keep.
  return it->second(rb->rbnext);
}

int acedCmdS(const resbuf* rb) { return acedCmd(rb); }

int acedCommand(int rtype, ...) {
  va_list args;
  va_start(args, rtype);
  int rc = CommandFromArgs(rtype, args);
  va_end(args);
  return rc;
}

int acedCommandS(int rtype, ...) {
  va_list args;
  va_start(args, rtype);
  int rc = CommandFromArgs(rtype, args);
  va_end(args);
  return rc;
}
