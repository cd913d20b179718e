// One answer the user gives at a prompt, as the host's input source hands it to the editor.
// SCRIPTED: the host reads these from its script; the editor decides what each prompt accepts.
#pragma once

#include <string>
#include <vector>

struct AcEdAnswer {
  enum Kind {
    kEnter,      // an empty line: Enter
    kCancel,     // *cancel*: Esc
    kWord,       // a keyword, a command name or a string answer
    kNumber,     // a real number as typed
    kPoint,      // x,y or x,y,z
    kText,       // a quoted string (may hold blanks)
    kPick,       // one or more picked entities: @HANDLE, optionally with a pick point
    kWindow,     // W x1,y1 x2,y2
    kCrossing,   // C x1,y1 x2,y2
    kDirective,  // a host directive (.box, .floor ...) met where a prompt wanted an answer
    kError,      // *error*: the prompt's input fails (RTERROR), as a host's input can
  };

  struct Pick {
    std::wstring handle;       // hexadecimal, upper case
    bool hasPoint = false;
    double point[3] = {0.0, 0.0, 0.0};
  };

  Kind kind = kEnter;
  int line = 0;                // the script line it came from (0 when not from a script)
  std::wstring text;           // the answer as written, trimmed
  double number = 0.0;         // kNumber
  double point[3] = {0.0, 0.0, 0.0};   // kPoint, and the first corner of kWindow / kCrossing
  bool point3d = false;        // kPoint: z was given
  double corner[3] = {0.0, 0.0, 0.0};  // the second corner of kWindow / kCrossing
  std::vector<Pick> picks;     // kPick

  // What the answer is, for messages ("a point", "a keyword" ...).
  const wchar_t* describe() const;
};

// Parses one answer line (already trimmed, not a comment and not a directive).
// Returns false with `error` set when the line has no valid form; `out.kind` is then undefined.
bool AcEdParseAnswer(const std::wstring& text, AcEdAnswer& out, std::wstring& error);

// Number and point forms shared with the host's directive parser.
bool AcEdParseNumber(const std::wstring& text, double& value);
bool AcEdParsePoint(const std::wstring& text, double pt[3], bool& has3d);
