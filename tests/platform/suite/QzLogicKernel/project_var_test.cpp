// The project's database reactor is suspended for the span of the outermost scope, also when an
// exception leaves it.
#include "suite/QzLogicKernel/project_var.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ProjectVarTest, ReactorReactsAgainWhenTheOutermostScopeEnds) {
  CProjectVar* project = CProjectVar::Instance();
  ASSERT_TRUE(project->IsDbReactorOn());
  {
    CProjectVar::CDbReactorHide outer;
    {
      CProjectVar::CDbReactorHide inner;
      EXPECT_FALSE(project->IsDbReactorOn());
    }
    EXPECT_FALSE(project->IsDbReactorOn());
  }
  EXPECT_TRUE(project->IsDbReactorOn());
  try {
    CProjectVar::CDbReactorHide hide;
    throw std::runtime_error("fault");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(project->IsDbReactorOn());
}

}  // namespace
