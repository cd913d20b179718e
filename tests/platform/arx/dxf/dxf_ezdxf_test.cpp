// A saved drawing opened by an independent reader (Debian's python3-ezdxf),
// its structure checked by ezdxf_check.py.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "arx/dxf/dxf_file.h"
#include "dxf_test_support.h"

namespace {

// Runs the command through the shell and returns what it prints. status takes the raw wait status
// of pclose, or -1 when popen fails, so it means success at 0 and is not an exit code to compare
// with other numbers.
std::string RunCommand(const std::string& command, int& status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  status = ::pclose(p);
  return out;
}

TEST(DxfEzdxf, SavedDrawingHasTheStructureAnotherReaderExpects) {
  int status = 0;
  RunCommand("/usr/bin/python3 -c 'import ezdxf' 2>&1", status);
  if (status != 0) GTEST_SKIP() << "/usr/bin/python3 cannot import ezdxf";

  auto db = dxftest::MakeFullDrawing();
  // The process id in the name keeps test runs at the same time from writing over each other's
  // drawing.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vornik-ezdxf-" + std::to_string(::getpid()) + ".dxf")).string();
  dxf::Status st = dxf::WriteDrawingFile(db.get(), path);
  ASSERT_TRUE(st.ok) << st.error;
  const std::string script = std::string(VORNIK_TEST_DATA) + "/platform/arx/dxf/ezdxf_check.py";
  std::string out = RunCommand("/usr/bin/python3 '" + script + "' '" + path + "' 2>&1", status);
  // Removed before the result is checked, so a failed check leaves no file behind.
  std::filesystem::remove(path);
  EXPECT_EQ(status, 0) << out;
}

}  // namespace
