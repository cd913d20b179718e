// CParms: lookup, values as numbers and the list's text.
#include "suite/QzProjectDb/parms.h"

#include "win/wide_crt.h"

// Lookup is a linear scan by exact name, and Add goes through it before appending, which keeps
// each name at most once and the parameters in order of first insertion. The value readers use the
// same lookup, so an absent name reads as empty text or 0.0.
CParm* CParms::GetAt(int index) {
  return index >= 0 && index < GetSize() ? &parms_[static_cast<size_t>(index)] : nullptr;
}

const CParm* CParms::GetAt(int index) const {
  return index >= 0 && index < GetSize() ? &parms_[static_cast<size_t>(index)] : nullptr;
}

CParm* CParms::LookUp(const CString& name) {
  for (CParm& p : parms_)
    if (p.GetParmName() == name) return &p;
  return nullptr;
}

const CParm* CParms::LookUp(const CString& name) const {
  for (const CParm& p : parms_)
    if (p.GetParmName() == name) return &p;
  return nullptr;
}

void CParms::Add(const CString& name, const CString& value, const CString& displayName) {
  if (CParm* held = LookUp(name)) {
    *held = CParm(name, value, displayName.IsEmpty() ? held->GetParmDisName() : displayName);
    return;
  }
  // Appending may reallocate the vector, so a pointer from GetAt or LookUp must not be kept across
  // an Add of a new name.
  parms_.emplace_back(name, value, displayName);
}

CString CParms::GetValue(const CString& name) const {
  const CParm* p = LookUp(name);
  return p ? p->GetParmValue() : CString();
}

double CParms::GetValueAsDouble(const CString& name) const { return _wtof(GetValue(name)); }

CString CParms::GetParmsInfo(int style) const {
  CString text;
  for (const CParm& p : parms_) {
    text += style == 0 ? p.GetParmDisName() : p.GetParmName();
    text += L'=';
    text += p.GetParmValue();
    text += L';';
  }
  return text;
}
