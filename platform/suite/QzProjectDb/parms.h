// CParms: a named parameter list of a component (its section drawing's parameters, or the
// attributes it shows), as the suite hands it between the project and the modules. REAL: a plain
// ordered list; a name is held at most once.
#pragma once

#include <vector>

#include "mfc/cstring.h"

class CParm {
 public:
  CParm() = default;
  CParm(const CString& name, const CString& value, const CString& displayName = CString())
      : name_(name), value_(value), displayName_(displayName) {}

  const CString& GetParmName() const { return name_; }
  // The name shown to the user; the key when none was given.
  const CString& GetParmDisName() const { return displayName_.IsEmpty() ? name_ : displayName_; }
  const CString& GetParmValue() const { return value_; }
  void SetParmValue(const CString& value) { value_ = value; }

 private:
  CString name_;
  CString value_;
  CString displayName_;
};

class CParms {
 public:
  int GetSize() const { return static_cast<int>(parms_.size()); }
  // Null for an index outside the list.
  CParm* GetAt(int index);
  const CParm* GetAt(int index) const;
  // The parameter of that name (exact match), null when absent.
  CParm* LookUp(const CString& name);
  const CParm* LookUp(const CString& name) const;
  bool HasParm(const CString& name) const { return LookUp(name) != nullptr; }
  // Appends, or replaces the value (and a given display name) of a parameter already held.
  void Add(const CString& name, const CString& value, const CString& displayName = CString());
  void RemoveAll() { parms_.clear(); }

  // The value's text; empty when absent.
  CString GetValue(const CString& name) const;
  // The value read as a number (leading numeric text; 0.0 when absent or not a number).
  double GetValueAsDouble(const CString& name) const;

  // The list as one text, "name=value;" per parameter in order: style 0 with the names shown to
  // the user, any other style with the keys.
  CString GetParmsInfo(int style) const;

 private:
  std::vector<CParm> parms_;
};
