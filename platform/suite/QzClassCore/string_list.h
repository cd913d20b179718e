// Text-list helpers of the suite: splitting a text at a separator, finding a text in a list, and
// the "name\value;" list texts of the project (component lists, bill sections). REAL.
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

namespace QzMfc::Fun {

// qzcommon::Split at one character: "a;;b" gives "a", "", "b", and "a;" gives "a". Replaces the
// contents of parts; returns their number.
int SplitCString(const CString& text, CStringArray& parts, wchar_t separator);

}  // namespace QzMfc::Fun

namespace qzcommon {

// The pieces of `text` between `separator`s, in order; empty pieces are kept, except the one a
// final separator would give, and an empty text gives none. Returns the number of pieces.
int Split(const CString& text, const CString& separator, CStringArray& pieces);

// The index of the first entry equal to text (exact), -1 when there is none.
int LookUpStringArray(const CStringArray& list, const CString& text);

// The name that follows `name` in a numbered series: its trailing number plus one, keeping the
// number's width ("WJX-1" -> "WJX-2", "A09" -> "A10", "B99" -> "B100"); a name without a trailing
// number gets "1" ("屋脊线" -> "屋脊线1").
CString IncreaseName(const CString& name);

// The index of the first element equal to value, -1 when there is none.
template <class List, class T>
int Find(const List& list, const T& value) {
  for (int i = 0; i < static_cast<int>(list.length()); ++i)
    if (list[i] == value) return i;
  return -1;
}

// One item of a "name\value;" list text; a component list gives the component id as the value.
struct NameValueItem {
  CString name;
  CString value;
};

// A name or value as it is written into a list text: "%", "\" and ";" become "%25", "%5C" and
// "%3B", so a name that holds a separator stays one field.
CString EscapeListField(const CString& field);
// The items of a list text in order, their fields unescaped. An item that is not exactly one name,
// one "\" and one value is left out, as are empty items.
std::vector<NameValueItem> ParseNameValueList(const CString& text);

}  // namespace qzcommon
