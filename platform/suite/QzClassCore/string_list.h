// Text-list helpers of the suite: splitting a text at a separator and finding a text in a list.
// REAL.
#pragma once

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

}  // namespace qzcommon
