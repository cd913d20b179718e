// Drag input (jigs): a command shows an entity that follows the cursor until the user picks.
// SCRIPTED: the host has no cursor, so a drag is the user's final answer: each drag() calls the
// jig's sampler once, the sampler's acquire call takes one answer from the script (a point, a
// distance, an angle, a keyword, Enter or Esc), update() runs for a new sample, and drag() ends
// with that answer's status.
#pragma once

#include <string>

#include "arx/acad.h"
#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"

class AcDbEntity;

class AcEdJig {
 public:
  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kCancel = -4,
    kOther = -3,
    kNull = -1,
    kNormal = 0,
    kKW1 = 1,
    kKW2,
    kKW3,
    kKW4,
    kKW5,
    kKW6,
    kKW7,
    kKW8,
    kKW9,
  };
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0000,
    kNullResponseAccepted = 0x0001,
    kDontEchoCancelForCtrlC = 0x0002,
    kDontUpdateLastPoint = 0x0004,
    kNoDwgLimitsChecking = 0x0008,
    kNoZeroResponseAccepted = 0x0010,
    kNoNegativeResponseAccepted = 0x0020,
    kAccept3dCoordinates = 0x0040,
    kAcceptMouseUpAsPoint = 0x0080,
    kAnyBlankTerminatesInput = 0x0100,
    kInitialBlankTerminatesInput = 0x0200,
    kAcceptOtherInputString = 0x0400,
  };

  AcEdJig() = default;
  virtual ~AcEdJig() = default;

  // Runs the drag; see the file comment. Returns kNormal, kNull, kCancel, kOther or kKWn.
  DragStatus drag();
  virtual DragStatus sampler() = 0;
  virtual Adesk::Boolean update() = 0;
  virtual AcDbEntity* entity() const = 0;
  // Appends entity() to the working drawing's model space (closed afterwards); a null id on failure.
  AcDbObjectId append();

  const ACHAR* dispPrompt() const { return prompt_.c_str(); }
  void setDispPrompt(const ACHAR* prompt, ...);
  const ACHAR* keywordList() const { return keywords_.c_str(); }
  void setKeywordList(const ACHAR* keywords) { keywords_ = keywords ? keywords : L""; }
  UserInputControls userInputControls() const { return controls_; }
  void setUserInputControls(UserInputControls controls) { controls_ = controls; }

  // Inside sampler(): one answer of the drag. kNormal with the value, kNoChange when the value
  // equals the previous sample, or the status of Enter, Esc, a keyword or other text.
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
  // The text of the latest kOther or keyword answer.
  const std::wstring& acquiredText() const { return text_; }

 private:
  enum class Want { kPoint, kDist, kAngle };
  DragStatus acquire(Want want, const AcGePoint3d* base, double v[3]);
  // A distance or an angle: acquire's first value, set only for kNormal.
  DragStatus acquireValue(Want want, const AcGePoint3d* base, double& value);

  std::wstring prompt_;
  std::wstring keywords_;
  UserInputControls controls_ = kGovernedByOrthoMode;
  std::wstring text_;
  bool haveLast_ = false;
  double last_[3] = {0.0, 0.0, 0.0};
};
