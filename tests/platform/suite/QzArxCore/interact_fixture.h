// Shared by the tests of the interactive helpers (platform and module): answers fed to the editor
// line by line as a script would, its transcript, a project with the components the inputs use,
// and a working drawing with a few builders.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/answer.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "mfc/cstring.h"
#include "suite/QzEntBase/entity.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzProjectDb/component_manager.h"

namespace interact_test {

// Script lines as answers; a refused answer ends them, as the host's script does.
class LineAnswers : public AcEdInputSource {
 public:
  explicit LineAnswers(std::vector<std::wstring> lines) : lines_(std::move(lines)) {}
  bool next(AcEdAnswer& answer) override {
    if (next_ >= lines_.size()) {
      ranOut = true;
      return false;
    }
    std::wstring error;
    const std::wstring& text = lines_[next_++];
    if (!AcEdParseAnswer(text, answer, error)) ADD_FAILURE() << "bad answer line: " << WideToUtf8(text);
    answer.line = static_cast<int>(next_);
    return true;
  }
  void fail(int line, const std::wstring& message) override {
    failures.push_back(WideToUtf8(message));
    next_ = lines_.size();
  }
  size_t used() const { return next_; }
  bool ranOut = false;
  std::vector<std::string> failures;

 private:
  std::vector<std::wstring> lines_;
  size_t next_ = 0;
};

// Components: slab 1, precast slab 3 (planks 600 wide, 3900 long), raft 12, excavation 15,
// basement range 16 (with a layer of its own), walls 31 and 32, beam 34.
inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.6);"
         L"INSERT INTO components VALUES"
         L" (1, 401, 'B-120', 1, NULL), (2, 401, 'B-100', 2, 'QZ_板二'), (3, 402, 'YB-1', 1, NULL),"
         L" (12, 507, 'MJ-1', 1, NULL), (15, 1301, 'DKW-1', 1, NULL), (16, 1302, 'DXS-1', 1, 'QZ_自定义'),"
         L" (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, NULL), (34, 101, 'KL-300', 1, 'QZ_框架梁');"
         L"INSERT INTO component_attributes VALUES (3, 'kd', '600'), (3, 'cd', '3900');";
}

class InteractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AcEdSession::instance().reset();
    acedResetSysVars();
    AcEdView::reset();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << WideToUtf8(error.GetString());
    CTKComponentManager::Instance()->SetCurFloorID(1);
    CTKComponentManager::Instance()->SetCurComID(1);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ownForeignOps = !QzForeignOps::IsRegistered();
    QzForeignOps::Register();
  }
  void TearDown() override {
    EXPECT_EQ(db.countOpenObjects(), 0) << "an open was not closed";
    AcEdSession::instance().reset();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CTKComponentManager::Instance()->CloseProject();
    AcEdView::reset();
    if (ownForeignOps) QzForeignOps::Unregister();
  }

  // The answers of the prompts to come, one script line each.
  void Answers(std::initializer_list<std::wstring> lines) {
    answers = std::make_unique<LineAnswers>(std::vector<std::wstring>(lines.begin(), lines.end()));
    AcEdSession::instance().setInputSource(answers.get());
  }

  AcDbObjectId Append(AcDbEntity* e) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, e), Acad::eOk);
    e->close();
    return id;
  }
  AcDbObjectId Component(CQzAcEntity* e, int comId) {
    EXPECT_TRUE(e->SetComId(comId));
    return Append(e);
  }
  AcDbObjectId Line(double x1, double y1, double x2, double y2) {
    return Append(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  static AcDbPolyline Rect(double x1, double y1, double x2, double y2) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(x1, y1));
    pl.addVertexAt(1, AcGePoint2d(x2, y1));
    pl.addVertexAt(2, AcGePoint2d(x2, y2));
    pl.addVertexAt(3, AcGePoint2d(x1, y2));
    pl.setClosed(true);
    return pl;
  }
  AcDbObjectId Poly(const AcDbPolyline& pl) { return Append(new AcDbPolyline(pl)); }
  std::wstring Handle(const AcDbObjectId& id) const { return std::wstring(L"@") + id.handle().text().GetString(); }

  // The live model-space entities, in creation order.
  AcDbObjectIdArray Live() const {
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    return ids;
  }

  AcDbDatabase db;
  std::unique_ptr<LineAnswers> answers;
  std::string transcript;
  bool ownForeignOps = false;
};

}  // namespace interact_test
