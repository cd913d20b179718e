// The cadhost program on what other programs write and on damaged input: drawings that must open,
// keep every record and report what they cannot use; drawings, projects, scripts and arguments that
// must be refused with their message, leaving every file as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "arx/db/database.h"
#include "drawing_io.h"

extern char** environ;

// An object of an application that gave its class no record name: it cannot be written to a file.
class HostTestUnnamed : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(HostTestUnnamed);
};
RX_DEFINE_RUNTIME(HostTestUnnamed, AcDbObject, 0, 0, 0, nullptr, L"HostTest")

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;  // the exit status, or -1 when the program ended by a signal
  std::string out, err;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a program in `dir` with standard output and error caught in files there.
Outcome Spawn(const std::vector<std::string>& argv, const fs::path& dir) {
  const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  std::vector<std::string> copy = argv;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  Outcome o;
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  o.out = ReadAll(out);
  o.err = ReadAll(err);
  return o;
}

const std::string kCadhost = std::string(VORNIK_BIN_DIR) + "/cadhost";
const std::string kPython = "/usr/bin/python3";

bool HaveEzdxf() {
  static const bool have = [] {
    const fs::path dir = fs::temp_directory_path();
    return Spawn({kPython, "-c", "import ezdxf"}, dir).status == 0;
  }();
  return have;
}

// The lines cadhost wrote about FILE on standard error, without the "cadhost: FILE: " before them.
std::vector<std::string> ReportsAbout(const std::string& err, const std::string& file) {
  std::vector<std::string> out;
  std::istringstream in(err);
  const std::string head = "cadhost: " + file + ": ";
  for (std::string line; std::getline(in, line);)
    out.push_back(line.rfind(head, 0) == 0 ? line.substr(head.size()) : line);
  return out;
}

class DrawingInputTest : public ::testing::Test {
 public:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cadhost_input_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }

  fs::path dir;
};

const std::string kForeign = std::string(VORNIK_TEST_DATA) + "/platform/arx/dxf/fixtures/foreign/";

struct ForeignCase {
  const char* fixture;
  std::vector<std::string> reports;  // standard error, one line per cause
  // The other reader refuses the drawing itself; the save must be one it reads, and audits clean.
  bool othersRefuseIt = false;
};

// What other programs write and this host once refused. Each drawing opens, saves with every
// record kept (another reader finds the same kinds and counts, the same extended and xrecord
// data, and nothing new in its audit), and the save opens back into cadhost.
TEST_F(DrawingInputTest, DrawingsOfOtherProgramsOpenAndSaveWithEveryRecord) {
  if (!HaveEzdxf()) GTEST_SKIP() << kPython << " cannot import ezdxf";
  const ForeignCase cases[] = {
      {"xrecord-named-values.dxf", {}},
      {"layer-xdata-app-listed-later.dxf", {}},
      {"dimstyle-text-style-by-name.dxf",
       {"line 3426: group 340 of the DIMSTYLE holds \"Standard\", not a handle; the record keeps it as written "
        "(11 in all)"}},
      {"object-data-1071.dxf", {}},
      {"circle-arc-radius-zero.dxf",
       {"line 2211: the CIRCLE record cannot be used (radius in group 40 must be positive); it is kept as read, "
        "and geometry passes over it",
        "line 2233: the ARC record cannot be used (radius in group 40 must be positive); it is kept as read, and "
        "geometry passes over it"}},
      {"block-name-with-slash.dxf",
       {"line 1981: the BLOCK_RECORD record \"Door/Swing\" cannot be used (its name breaks the naming rule); it is "
        "kept as read, and so is its block"}},
      {"layer-name-with-slash.dxf",
       {"line 1653: the LAYER record \"Doors/Windows\" cannot be used (its name breaks the naming rule); it is "
        "kept as read, and so are the entities on it",
        "line 2197: the entities on layer \"Doors/Windows\" are kept as read, and geometry passes over them: their "
        "layer is not one the drawing can hold (5 in all)"}},
      {"sub-entities-in-every-space.dxf", {}},
      {"layout-block-record-missing.dxf",
       {"line 3393: handle 7FF (group 330) of the LAYOUT points at no record",
        "line 3394: the LAYOUT \"Layout2\" names 7FF as its block record, and the file holds no block record 7FF; "
        "it is given back the block record that names it, 35"},
       true},
      {"layout-block-record-missing-unlisted.dxf",
       {"line 3389: handle 7FF (group 330) of the LAYOUT points at no record"}},
  };
  for (const ForeignCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string in = kForeign + c.fixture;
    const std::string saved = (dir / "saved.dxf").string(), again = (dir / "again.dxf").string();
    Outcome open = Spawn({kCadhost, "--open", in, "--save", saved}, dir);
    EXPECT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(ReportsAbout(open.err, in), c.reports);
    std::vector<std::string> compareArgs = {kPython,
                                            std::string(VORNIK_TEST_DATA) + "/platform/arx/dxf/compare_drawings.py"};
    if (c.othersRefuseIt) compareArgs.push_back("--original-unreadable");
    compareArgs.insert(compareArgs.end(), {in, saved});
    Outcome compare = Spawn(compareArgs, dir);
    EXPECT_EQ(compare.status, 0) << compare.out << compare.err;
    Outcome reopen = Spawn({kCadhost, "--open", saved, "--save", again}, dir);
    EXPECT_EQ(reopen.status, 0) << reopen.err;
    EXPECT_EQ(ReadAll(again), ReadAll(saved)) << "a second save writes the first one again";
  }
}

// The line on which `needle` starts in `text` (counted from 1).
int LineOf(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The demo drawing with the value line after the first `code` group at or after `from` replaced;
// `line` is set to that value's line.
std::string DemoWith(const std::string& from, const std::string& code, const std::string& value, int& line) {
  std::string demo = ReadAll(std::string(VORNIK_TEST_DATA) + "/../examples/demo.dxf");
  const size_t start = demo.find(from);
  const size_t at = demo.find("\n" + code + "\n", start) + code.size() + 2;
  const size_t end = demo.find('\n', at);
  line = LineOf(demo, at);
  return demo.replace(at, end - at, value);
}

const std::string kDamagedValues = std::string(VORNIK_TEST_DATA) + "/platform/arx/dxf/fixtures/damaged-values/";

// The wall those fixtures damage, as an older version wrote it: it opens, so a refusal of one of
// them is the refusal of its value.
TEST_F(DrawingInputTest, AWallOfAnOlderVersionOpens) {
  Outcome o = Spawn({kCadhost, "--open", kDamagedValues + "older-wall.dxf", "--save", (dir / "out.dxf").string()}, dir);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_NE(ReadAll(dir / "out.dxf").find("100\nCQzAcWall\n"), std::string::npos);
}

struct BadInput {
  const char* what;
  // Writes what the case needs into the folder and gives cadhost's arguments after the drawing
  // it opens; `drawing` may be replaced by a damaged one. Returns the message standard error must hold.
  std::function<std::string(DrawingInputTest&, std::string& drawing, std::vector<std::string>& args)> setup;
  int status;
};

// Bad input is refused before anything runs: the message names the file (and its line), nothing
// is written, and the drawing opened is as it was.
TEST_F(DrawingInputTest, BadInputIsRefusedWithItsMessageAndChangesNothing) {
  const std::string demo = ReadAll(std::string(VORNIK_TEST_DATA) + "/../examples/demo.dxf");
  auto project = [](DrawingInputTest& t, const std::string& components, const std::string& attributes) {
    return t.Write("project.sql", "INSERT INTO floors VALUES (1, 'F1', 0.0);\nINSERT INTO components VALUES " +
                                      components + ";\nINSERT INTO component_attributes VALUES " + attributes + ";\n")
        .string();
  };
  // The demo with one value changed; the message follows the "line N: " of that value.
  auto damaged = [](const char* from, const char* code, const char* value, const std::string& message) {
    return [=](DrawingInputTest&, std::string& drawing, std::vector<std::string>&) {
      int line = 0;
      drawing = DemoWith(from, code, value, line);
      return ": line " + std::to_string(line) + ": " + message;
    };
  };
  // A drawing of the damaged-values fixtures; the message follows its name.
  auto fixture = [](const char* name, const std::string& message) {
    return [=](DrawingInputTest&, std::string& drawing, std::vector<std::string>&) {
      drawing = ReadAll(kDamagedValues + name);
      return ": " + message;
    };
  };
  // A script; the message follows its name.
  auto script = [](const std::string& text, const std::string& message) {
    return [=](DrawingInputTest& t, std::string&, std::vector<std::string>& args) {
      args = {"--script", t.Write("bad.scr", text).string()};
      return "cadhost: " + args[1] + message;
    };
  };
  const BadInput cases[] = {
      {"a directory as the project",
       [](DrawingInputTest& t, std::string&, std::vector<std::string>& args) {
         fs::create_directories(t.dir / "project.sql");
         args = {"--project", (t.dir / "project.sql").string()};
         return "cadhost: cannot read " + args[1] + ": it is not a regular file";
       },
       2},
      {"a directory as the project file",
       [](DrawingInputTest& t, std::string&, std::vector<std::string>& args) {
         args = {"--project", t.dir.string()};
         return "cadhost: cannot read " + args[1] + ": it is not a regular file";
       },
       2},
      {"a directory as the script",
       [](DrawingInputTest& t, std::string&, std::vector<std::string>& args) {
         args = {"--script", t.dir.string()};
         return "cadhost: cannot read " + args[1] + ": it is not a regular file";
       },
       2},
      {"an entity without a type", damaged("ENTITIES", "  0", "", "a record without a type"), 2},
      {"a negative vertex width on a wall",
       damaged("CQzAcLineEnt", " 40", "-5.0",
               "the QZACWALL record cannot be read: CQzAcLineEnt: group 40 holds -5, and a vertex width cannot be "
               "negative"),
       2},
      {"a negative vertex width on a wall of an older version",
       fixture("older-wall-negative-vertex-width.dxf",
               "line 60: the QZACWALL record cannot be read: CQzAcLineEnt: group 40 holds -5, and a vertex width "
               "cannot be negative"),
       2},
      {"a wall's end closure at 1e308",
       fixture("wall-closure-140-beyond-limit.dxf",
               "line 120: the QZACWALL record cannot be read: CQzAcWall: group 140 holds 1e+308, beyond the limit of "
               "1e9 for coordinates and bulges"),
       2},
      {"a wall's end closure at -1e308",
       fixture("wall-closure-143-beyond-limit.dxf",
               "line 126: the QZACWALL record cannot be read: CQzAcWall: group 143 holds -1e+308, beyond the limit of "
               "1e9 for coordinates and bulges"),
       2},
      {"a negative label height",
       fixture("label-height-negative.dxf",
               "line 30: the QZACWALL record cannot be read: CQzAcEntity: group 40 holds -1e+09, and a label height "
               "cannot be negative"),
       2},
      {"a bulge of -1e308 on a wall",
       damaged("CQzAcLineEnt", " 42", "-1e308",
               "the QZACWALL record cannot be read: group 42 holds -1e308, beyond the limit of 1e9 for coordinates "
               "and bulges"),
       2},
      {"a wall at 1e308",
       damaged("CQzAcLineEnt", " 20", "1e308", "the QZACWALL record cannot be read: group 20 holds 1e308"), 2},
      {"a point beyond the limit in the script",
       script("DRAW_BAN_RECT\n1e100,0\n", ":2: \"1e100,0\" is beyond the limit of 1e9"), 1},
      {"a number beyond the limit in the script",
       script("DRAW_BAN_CIRCLE\n0,0\n1e308\n", ":3: \"1e308\" is beyond the limit of 1e9"), 1},
      {"a component name holding a NUL",
       [project](DrawingInputTest& t, std::string&, std::vector<std::string>& args) {
         args = {"--project", project(t, "(1, 401, 'B' || char(0) || '-120', 1, NULL)", "(1, 'hd', '120')")};
         return "cadhost: " + args[1] + ": project text refused: component 1: its name holds a NUL character";
       },
       2},
      {"a component layer that is no layer name",
       [project](DrawingInputTest& t, std::string&, std::vector<std::string>& args) {
         args = {"--project", project(t, "(1, 401, 'B-120', 1, 'L''; DROP TABLE components; --')", "(1, 'hd', '120')")};
         return "cadhost: " + args[1] +
                ": project text refused: component 1: its layer \"L'; DROP TABLE components; --\" is not a valid "
                "layer name";
       },
       2},
      {"a negative plank width",
       [project](DrawingInputTest& t, std::string&, std::vector<std::string>& args) {
         args = {"--project", project(t, "(3, 402, 'YB-1', 1, NULL)", "(3, 'kd', '-600'), (3, 'cd', '3900')")};
         return "cadhost: " + args[1] + ": project text refused: component 3: its plank width kd \"-600\" is negative";
       },
       2},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.what);
    std::string drawing = demo;
    std::vector<std::string> more;
    const std::string message = c.setup(*this, drawing, more);
    const fs::path opened = Write("drawing.dxf", drawing);
    std::vector<std::string> args = {kCadhost, "--open", opened.string(), "--save", (dir / "out.dxf").string(),
                                     "--summary", (dir / "summary.txt").string()};
    args.insert(args.end(), more.begin(), more.end());
    Outcome o = Spawn(args, dir);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_NE(o.err.find(message), std::string::npos) << "wanted: " << message << "\ngot: " << o.err;
    EXPECT_EQ(ReadAll(opened), drawing);
    EXPECT_FALSE(fs::exists(dir / "out.dxf"));
    EXPECT_FALSE(fs::exists(dir / "summary.txt"));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
}

// What a save leaves out is said on standard error, naming the file, and the rest is saved.
TEST_F(DrawingInputTest, ASaveSaysWhatItLeavesOut) {
  HostTestUnnamed::rxInit();
  AcDbDatabase db(true);
  AcDbObjectId id;
  auto* obj = new HostTestUnnamed();
  ASSERT_EQ(db.addAcDbObject(id, obj), Acad::eOk);
  obj->close();
  const std::string path = (dir / "out.dxf").string();
  std::string error;
  ::testing::internal::CaptureStderr();
  const bool saved = cadhost::SaveDrawing(db, path, error);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(saved) << error;
  EXPECT_NE(err.find("cadhost: " + path + ": object " + WideToUtf8(id.handle().text().GetString()) +
                     " of class HostTestUnnamed has no record name for the file and is not saved"),
            std::string::npos)
      << err;
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(DrawingInputTest, HelpPrintsTheUsage) {
  Outcome o = Spawn({kCadhost, "--help"}, dir);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out.rfind("usage: cadhost [--module PATH]", 0), 0u) << o.out;
  EXPECT_TRUE(o.err.empty()) << o.err;
}

}  // namespace
