// Text-list helpers of the suite: splitting a text at a separator and finding a text in a list.
// REAL.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

namespace QzMfc::Fun {

// The pieces between the separators, in order, empty ones included ("a;;b" gives "a", "", "b");
// an empty text gives none. Replaces the contents of parts; returns their number.
int SplitCString(const CString& text, CStringArray& parts, wchar_t separator);

}  // namespace QzMfc::Fun

namespace qzcommon {

// The index of the first entry equal to text (exact), -1 when there is none.
int LookUpStringArray(const CStringArray& list, const CString& text);

}  // namespace qzcommon
