// The host session: command line, setup, the script loop with its exception boundary, outputs.
#include "cadhost.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>

#include "arx/ap/documents.h"
#include "arx/db/database.h"
#include "arx/ed/command_stack.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/selection.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "drawing_io.h"
#include "mfc/cstring.h"
#include "mfc/module_state.h"
#include "module_loader.h"
#include "script.h"
#include "script_input.h"
#include "suite/QzCommonUi/ui_callbacks.h"
#include "suite/QzLogicKernel/interact_foreign_commands.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/suite_commands.h"
#include "suite/QzLogicKernel/transport_commands.h"
#include "suite/QzProjectDb/component_manager.h"

namespace fs = std::filesystem;

namespace cadhost {
namespace {

// Runs one scripted CAD session and turns its outcome into an exit status. ParseCommandLine fills
// an Options, and RunHost hands it to a Host, whose run() reads the script and project, adopts a
// drawing, connects the script as the source of input, loads the module, plays the script in
// loop(), writes the outputs and tears down. Directives act on the session directly, while typed
// words go through the command stack inside guarded(), so an escaping exception ends one command
// and not the session. The order in run() and teardown() matters, because the platform's globals
// are given raw pointers to objects that Host owns.
const char* const kUsage =
    "usage: cadhost [--module PATH] [--project FILE] [--open DRAWING.dxf] [--script FILE|-]\n"
    "               [--save OUT.dxf] [--svg OUT.svg] [--summary OUT.txt]\n"
    "       cadhost --help\n";

std::string Narrow(const std::wstring& w) { return WideToUtf8(w); }

// The whole of a script or project text. A directory is refused as the drawing reader refuses
// one; a pipe or a terminal is read like a file.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // The message is built before close() is called in the failure branches below, since close()
    // may change errno.
    error = path + ": cannot read: " + std::strerror(errno);
    return false;
  }
  // fstat looks at the descriptor already open, so the check and the reads concern the same file
  // even if the path is replaced meanwhile.
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    error = path + ": cannot read: " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  // Opening a directory read-only succeeds, so it has to be refused here; otherwise the failure
  // would only show up at the first read.
  if (S_ISDIR(info.st_mode)) {
    error = "cannot read " + path + ": it is not a regular file";
    ::close(fd);
    return false;
  }
  text.clear();
  char buf[1 << 16];
  // Reads until end of file instead of trusting a size: a pipe has none, and one read may return
  // less than the 65536 bytes asked for. A read interrupted by a signal is repeated. After a
  // failed read, text may hold the part read so far.
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = path + ": cannot read: " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// Compares the tails byte by byte after lowering the case, so "PLAN.DXF" ends with ".dxf". The
// length check keeps the index s.size() - suffix.size() from wrapping below zero. The casts are
// needed because tolower is undefined for negative char values, which UTF-8 bytes can be.
bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
        std::tolower(static_cast<unsigned char>(suffix[i])))
      return false;
  return true;
}

// Two names of one file: compared after resolving links and dots, so "./a.dxf" is "a.dxf".
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  // weakly_canonical accepts a path whose last parts do not exist yet, so the target of a first
  // save can be compared too. If either path cannot be resolved, the plain strings decide.
  fs::path pa = fs::weakly_canonical(fs::absolute(a), ec1);
  fs::path pb = fs::weakly_canonical(fs::absolute(b), ec2);
  if (ec1 || ec2) return a == b;
  return pa == pb;
}

// "plan.dxf" -> "plan.recover.dxf", beside the original.
std::string RecoveryPathFor(const std::string& drawing) {
  fs::path p(drawing);
  fs::path stem = p;
  // Only a .dxf ending is dropped, in any case: "d/plan.DXF" gives "d/plan.recover.dxf", while
  // "d/plan.v2" keeps its whole name and gives "d/plan.v2.recover.dxf".
  if (EndsWithNoCase(p.filename().string(), ".dxf")) stem = p.parent_path() / p.stem();
  return stem.string() + ".recover.dxf";
}

// One session from start to end. It owns the script, the input built on it, the module and the
// current drawing; run() is called once, and the private methods rely on what it has set up by
// then. From adoptDrawing() on, db_ is set and may be dereferenced, and from the creation of
// input_ on, the directive and command methods may use it.
class Host {
 public:
  Host(const Options& options, std::string executable) : opt_(options), exe_(std::move(executable)) {}
  int run();

 private:
  void scriptError(int line, const std::wstring& message);
  void fileError(const std::string& message);
  bool checkDirectives();
  void loop();
  void runDirective(const ScriptLine& line);
  void runCommand(const std::wstring& typed);
  void guarded(const std::wstring& what, const std::function<void()>& fn);
  bool writeOutputs();
  bool saveTo(const std::string& path, std::string& error);
  bool isProtected(const std::string& path) const;
  bool saveRecovery(AcApDocument& doc);
  void adoptDrawing(std::unique_ptr<AcDbDatabase> db, const std::string& path);
  void teardown();

  Options opt_;
  std::string exe_;
  // Prefix of script messages: the script's path, or "<stdin>" when it came from standard input.
  std::string scriptName_;
  Script script_;
  std::unique_ptr<ScriptInput> input_;
  ModuleLoader module_;
  // Declared after module_, so it is also destroyed before it: members go in reverse order, and
  // the entities still need the module's code at that point.
  std::unique_ptr<AcDbDatabase> db_;
  std::string drawingPath_;                 // where the current drawing came from ("" for new)
  std::vector<std::string> openedPaths_;    // every drawing opened in this session
  // The worst outcome so far. It moves from 0 to 1 or 2 and not back, and run() returns it.
  int status_ = kExitOk;
};

void Host::scriptError(int line, const std::wstring& message) {
  std::fprintf(stderr, "cadhost: %s:%d: %s\n", scriptName_.c_str(), line, Narrow(message).c_str());
  // Raises the status only from a lower one, so a script error that follows a file error leaves
  // the exit status at 2.
  if (status_ < kExitScriptError) status_ = kExitScriptError;
}

void Host::fileError(const std::string& message) {
  std::fprintf(stderr, "cadhost: %s\n", message.c_str());
  // Set without a comparison, because kExitFileError is the highest status.
  status_ = kExitFileError;
}

// Ids of .component and .floor must exist in the project; checked before anything runs.
bool Host::checkDirectives() {
  CTKComponentManager* mgr = CTKComponentManager::Instance();
  for (const ScriptLine& line : script_.lines()) {
    if (!line.isDirective()) continue;
    const Directive& d = line.directive;
    // An id of -1 is not looked up in the project; runDirective later passes it on to the manager
    // as it is. The first missing id ends the check, so one run reports one of them.
    if (d.kind == Directive::kComponent && d.id != -1) {
      QzComponentInfo info;
      if (!mgr->GetComponent(d.id, info)) {
        scriptError(line.number, L"the project has no component " + std::to_wstring(d.id));
        return false;
      }
    }
    if (d.kind == Directive::kFloor && d.id != -1) {
      QzFloorInfo info;
      if (!mgr->GetFloor(d.id, info)) {
        scriptError(line.number, L"the project has no floor " + std::to_wstring(d.id));
        return false;
      }
    }
  }
  return true;
}

bool Host::isProtected(const std::string& path) const {
  // The path given with --save is exempt even when it was also opened: with --open a.dxf --save
  // a.dxf, a directive may save to "./a.dxf". Without that option, each drawing opened in the
  // session is refused as a target, including those replaced by a later one.
  if (!opt_.save.empty() && SameFile(path, opt_.save)) return false;
  for (const auto& opened : openedPaths_)
    if (SameFile(path, opened)) return true;
  return false;
}

// Serves the save directive. writeOutputs() calls SaveDrawing directly, since its target is the
// --save path that isProtected() exempts anyway.
bool Host::saveTo(const std::string& path, std::string& error) {
  if (isProtected(path)) {
    error = path + ": is an opened drawing; only --save may overwrite it";
    return false;
  }
  return SaveDrawing(*db_, path, error);
}

// Writes db_ whichever document is passed in. The name comes from the current drawing, else from
// the --save path, else it is "drawing.recover.dxf" in the working directory. Failure is reported
// here and returned as false, but leaves status_ alone; guarded() raises it for the exception
// itself.
bool Host::saveRecovery(AcApDocument&) {
  std::string target;
  if (!drawingPath_.empty()) target = RecoveryPathFor(drawingPath_);
  else if (!opt_.save.empty()) target = RecoveryPathFor(opt_.save);
  else target = "drawing.recover.dxf";
  std::string error;
  if (!SaveDrawing(*db_, target, error)) {
    std::fprintf(stderr, "cadhost: recovery copy not written: %s\n", error.c_str());
    AcEdSession::instance().write(L"\nThe recovery copy could not be written.\n");
    return false;
  }
  std::fprintf(stderr, "cadhost: recovery copy written to %s\n", target.c_str());
  // The transcript gets the bare file name, while standard error gets the full path.
  AcEdSession::instance().write(L"\nRecovery copy written to " + Utf8ToWide(fs::path(target).filename().string()) +
                                L".\n");
  return true;
}

// Makes db the session's drawing and takes ownership of it. An empty path means a new drawing,
// which has no file to protect.
void Host::adoptDrawing(std::unique_ptr<AcDbDatabase> db, const std::string& path) {
  // The globals are pointed at the new database while the old one is still alive in db_. Moving
  // the unique_ptr afterwards does not move the database, so these raw pointers stay valid.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acDocManager->curDocument()->setDatabase(db.get());
  acDocManager->curDocument()->setFileName(Utf8ToWide(path));
  // The selections and the view belong to the previous drawing, so both are reset before it is
  // destroyed.
  AcEdSelection::clearAll();
  AcEdView::reset();
  db_ = std::move(db);  // the previous drawing goes only once nothing points at it
  drawingPath_ = path;
  // Paths are added and not removed, so after opening a.dxf and then b.dxf, both stay protected
  // from the save directive.
  if (!path.empty()) openedPaths_.push_back(path);
}

// Carries out one directive met at the command prompt. A directive that cannot be done is handed
// to input_->stop() with its line and a reason.
void Host::runDirective(const ScriptLine& line) {
  const Directive& d = line.directive;
  CTKComponentManager* mgr = CTKComponentManager::Instance();
  switch (d.kind) {
    case Directive::kComponent:
      if (!mgr->SetCurComID(d.id))
        input_->stop(line.number, L"the component " + std::to_wstring(d.id) + L" cannot be made current");
      break;
    case Directive::kFloor:
      if (!mgr->SetCurFloorID(d.id))
        input_->stop(line.number, L"the floor " + std::to_wstring(d.id) + L" cannot be made current");
      break;
    case Directive::kView:
      AcEdView::set(d.p1[0], d.p1[1], d.p2[0], d.p2[1]);
      break;
    case Directive::kOpen: {
      std::string path = Narrow(d.path);
      std::unique_ptr<AcDbDatabase> db;
      std::string error;
      if (!OpenDrawing(path, db, error)) {
        // The file error is recorded before the stop, so the status is 2 whatever script error
        // follows. The current drawing stays in place, because adoptDrawing() has not been
        // reached.
        fileError(error);
        input_->stop(line.number, L"the drawing was not opened");
        break;
      }
      adoptDrawing(std::move(db), path);
      break;
    }
    case Directive::kSave: {
      std::string error;
      if (!saveTo(Narrow(d.path), error)) {
        fileError(error);
        input_->stop(line.number, L"the drawing was not saved");
      }
      break;
    }
    case Directive::kPickFirst: {
      std::wstring bad;
      // On failure, bad names the handle that was not found. A selection made here serves the next
      // command, whose end clears it in runCommand().
      if (!AcEdSelection::setPickFirstByHandles(d.handles, bad))
        input_->stop(line.number, L"the drawing has no entity @" + bad + L" to select");
      break;
    }
    case Directive::kBox:
      input_->stop(line.number, L"a message-box answer where no box was shown");
      break;
    case Directive::kShow:  // only inside blocks, where the dialog's answers take it
      input_->stop(line.number, L".show where no dialog was being answered");
      break;
    case Directive::kPending:  // only inside blocks, where a dialog asks for it
      input_->stop(line.number, L"input marked pending where nothing asked whether it was");
      break;
  }
}

// Runs `fn` inside the host's exception boundary: an exception that escapes is reported
// (standard error and transcript), the drawing goes to its recovery copy, and the session goes on.
void Host::guarded(const std::wstring& what, const std::function<void()>& fn) {
  // The text is carried out of the handlers, so that reporting and saving happen after the
  // exception object is gone. An empty string stands for a normal return.
  std::string escaped;
  try {
    // The handlers are tried in order: the platform's own exception first for its wide message,
    // then standard ones, then anything else that can be thrown.
    fn();
  } catch (const AcRxFatalError& e) {
    escaped = Narrow(e.message());
  } catch (const std::exception& e) {
    escaped = e.what();
  } catch (...) {
    escaped = "an exception of unknown type";
  }
  if (escaped.empty()) return;
  // Dialogs the exception left open take no more answers.
  input_->abandonDialogs();
  std::fprintf(stderr, "cadhost: %s:%d: %s ended by an exception: %s\n", scriptName_.c_str(), input_->currentLine(),
               Narrow(what).c_str(), escaped.c_str());
  AcEdSession::instance().write(L"\nThe " + what + L" failed: " + Utf8ToWide(escaped) + L"\n");
  // The copy is asked for through the document, for which run() registered saveRecovery() as the
  // saver.
  acDocManager->curDocument()->saveRecoveryCopy();
  if (status_ < kExitScriptError) status_ = kExitScriptError;
}

// Looks up and runs one typed command. An unknown name is only noted in the transcript: it changes
// no status and begins no command.
void Host::runCommand(const std::wstring& typed) {
  AcEdSession& session = AcEdSession::instance();
  session.write(L"\nCommand: " + typed + L"\n");
  AcEdCommandStack* stack = acedRegCmds;
  AcEdCommand* cmd = nullptr;
  if (stack) {
    // A leading underscore asks for the global name only, so "_LINE" looks up "LINE". Without it
    // the local name wins and the global one is the fallback. A lone "_" is too short for the
    // first branch and is looked up as typed.
    if (typed.size() > 1 && typed[0] == L'_') cmd = stack->lookupGlobalCmd(typed.c_str() + 1);
    else cmd = stack->lookupLocalCmd(typed.c_str()) ? stack->lookupLocalCmd(typed.c_str())
                                                     : stack->lookupGlobalCmd(typed.c_str());
  }
  if (!cmd) {
    CString upper(typed.c_str());
    upper.MakeUpper();
    session.write(L"Unknown command \"" + upper.str() + L"\".\n");
    return;
  }
  // The name and address are copied out first, so nothing after the call reads cmd again.
  const std::wstring name = cmd->globalName();
  const AcRxFunctionPtr fn = cmd->functionAddr();
  session.beginCommand(name, cmd->commandFlags());
  input_->setCommand(name);
  guarded(L"command " + name, [&] {
    // The destructor also runs while an exception unwinds, before the handlers in guarded() are
    // entered. The command has therefore ended, and its preselection is cleared, by the time the
    // failure is reported and the recovery copy is asked for.
    struct EndCommand {  // the command ends however it leaves
      ~EndCommand() {
        AcEdSession::instance().endCommand();
        AcEdSelection::clearPickFirst();
      }
    } end;
    fn();
  });
  input_->setCommand(L"");
  // A dialog the command left without closing (its exception caught inside) takes no more answers.
  input_->abandonDialogs();
}

// Plays the script until nextCommandLine() returns null. Only lines meant for the command prompt
// are handled here; answers that a running command asks for are taken by input_ during
// runCommand().
void Host::loop() {
  while (const ScriptLine* line = input_->nextCommandLine()) {
    switch (line->kind) {
      case ScriptLine::kDirective:
        // Directives run outside guarded(), unlike commands and dialog blocks.
        runDirective(*line);
        continue;
      case ScriptLine::kDialogBegin:
        // A modeless bar worked with at the command prompt.
        guarded(L"action on dialog " + std::to_wstring(line->dialog), [&] { input_->runModelessBlock(*line); });
        continue;
      case ScriptLine::kDialogAction:
      case ScriptLine::kDialogEnd:
        input_->stop(line->number, L"a dialog block line where no dialog was being answered");
        continue;
      case ScriptLine::kAnswer:
        break;
    }
    const AcEdAnswer& a = line->answer;
    switch (a.kind) {
      case AcEdAnswer::kEnter:
        // An empty Enter at the prompt does nothing; it does not repeat the last command.
        break;
      case AcEdAnswer::kCancel:
        AcEdSession::instance().write(L"\nCommand: *Cancel*\n");
        break;
      case AcEdAnswer::kWord:
        runCommand(a.text);
        break;
      // Other kinds of answer cannot start a command, and one that turns up here means the script
      // and the commands are out of step.
      default:
        input_->stop(line->number, std::wstring(a.describe()) + L" (\"" + a.text + L"\") where a command was expected");
        break;
    }
  }
}

// Tries each requested output even if an earlier one failed, so a bad --svg path does not cost the
// summary. Each failure sets the status to 2 through fileError().
bool Host::writeOutputs() {
  bool ok = true;
  std::string error;
  if (!opt_.save.empty() && !SaveDrawing(*db_, opt_.save, error)) {
    fileError(error);
    ok = false;
  }
  if (!opt_.svg.empty() && !WriteSvg(*db_, opt_.svg, error)) {
    fileError(error);
    ok = false;
  }
  if (!opt_.summary.empty() && !WriteSummary(*db_, opt_.summary, error)) {
    fileError(error);
    ok = false;
  }
  return ok;
}

// Undoes what run() installed, both after a full session and when the module fails to load.
void Host::teardown() {
  // The session and the UI driver hold raw pointers to input_, and the recovery saver captures
  // this Host; all three are cut before Host is destroyed.
  AcEdSession::instance().setInputSource(nullptr);
  AfxSetUiDriver(nullptr);
  acDocManager->setRecoverySaver(nullptr);
  AcEdSelection::clearAll();
  // The module's entities need the module's code to be destroyed: the drawing goes first.
  acDocManager->curDocument()->setDatabase(nullptr);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db_.reset();
  module_.unload();
  QzTransportCommands::Unregister();
  QzSuiteCommands::Unregister();
  QzForeignCommands::Unregister();
  QzForeignOps::Unregister();
  SubCallBack::SubUIControl::SetReSetUI_SelComponent(nullptr);
  CTKComponentManager::Instance()->CloseProject();
}

// Returns early on any setup failure. Before adoptDrawing() nothing is installed in the platform,
// so closing the project is cleanup enough; after it, teardown() is needed.
int Host::run() {
  std::string error;
  std::string text;
  if (!opt_.script.empty()) {
    scriptName_ = opt_.script == "-" ? std::string("<stdin>") : opt_.script;
    if (opt_.script == "-") {
      std::ostringstream all;
      // Standard input is read to its end before anything runs, so a script typed or piped in is
      // not carried out line by line.
      all << std::cin.rdbuf();
      text = all.str();
    } else if (!ReadFile(opt_.script, text, error)) {
      fileError(error);
      return status_;
    }
  }
  ScriptError serr;
  // Parsed even without --script, as empty text. A syntax error ends the session before the
  // project or the drawing is touched.
  if (!script_.parse(text, serr)) {
    scriptError(serr.line, serr.message);
    return status_;
  }

  CTKComponentManager* mgr = CTKComponentManager::Instance();
  if (!opt_.project.empty()) {
    CString why;
    bool ok = false;
    // A .sql file is loaded as text; anything else is opened as a project file.
    if (EndsWithNoCase(opt_.project, ".sql")) {
      std::string sql;
      if (!ReadFile(opt_.project, sql, error)) {
        fileError(error);
        return status_;
      }
      ok = mgr->LoadProjectSql(CString(Utf8ToWide(sql)), why);
    } else {
      std::error_code ec;
      // With the error code given, a missing path yields false instead of throwing, and
      // OpenProjectFile is left to report it.
      if (fs::is_directory(opt_.project, ec)) {
        fileError("cannot read " + opt_.project + ": it is not a regular file");
        return status_;
      }
      ok = mgr->OpenProjectFile(CString(Utf8ToWide(opt_.project)), why);
    }
    if (!ok) {
      fileError(opt_.project + ": " + why.ToUtf8());
      return status_;
    }
  }
  // Needs the project loaded, and comes before the drawing is opened, so a wrong id costs little.
  if (!checkDirectives()) {
    mgr->CloseProject();
    return status_;
  }

  std::unique_ptr<AcDbDatabase> db;
  if (!opt_.open.empty()) {
    if (!OpenDrawing(opt_.open, db, error)) {
      fileError(error);
      mgr->CloseProject();
      return status_;
    }
  } else {
    db = std::make_unique<AcDbDatabase>(true);
  }

  AcEdSession& session = AcEdSession::instance();
  acedResetSysVars();
  AfxSetAppName(L"cadhost");
  adoptDrawing(std::move(db), opt_.open);

  // Reports from the input come back through scriptError(), which adds the script's name and
  // raises the status.
  input_ = std::make_unique<ScriptInput>(script_, [this](int line, const std::wstring& m) { scriptError(line, m); });
  session.setInputSource(input_.get());
  AfxSetUiDriver(input_.get());
  acDocManager->setRecoverySaver([this](AcApDocument& doc) { return saveRecovery(doc); });

  // In a full installation the suite's wall, column, beam and pit modules are loaded beside this
  // one; their operations and generic commands stand in, so selections by operation key and by
  // command name reach those entities. The suite's generic editing commands stand in too.
  QzForeignOps::Register();
  QzForeignCommands::Register();
  QzSuiteCommands::Register();
  QzTransportCommands::Register();
  // The suite's main window selects components for the modules that ask it to.
  SubCallBack::SubUIControl::SetReSetUI_SelComponent(&SubCallBack::SubUIControl::SelComponentInProject);

  std::string modulePath = opt_.module;
  // With the executable at /opt/cad/cadhost, the default is /opt/cad/Vornik18_x64.arx.
  if (modulePath.empty()) modulePath = (fs::path(exe_).parent_path() / "Vornik18_x64.arx").string();
  if (!module_.load(modulePath, error)) {
    fileError(error);
    teardown();
    return status_;
  }

  loop();
  writeOutputs();
  teardown();
  return status_;
}

}  // namespace

std::string UsageText() { return kUsage; }

// Parses into a fresh Options. After a false return, options may hold the arguments read before
// the bad one.
bool ParseCommandLine(int argc, char** argv, Options& options, std::string& error) {
  options = Options();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string* target = nullptr;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      // Parsing goes on after --help, so a bad argument further along is still an error.
      continue;
    }
    if (arg == "--module") target = &options.module;
    else if (arg == "--project") target = &options.project;
    else if (arg == "--open") target = &options.open;
    else if (arg == "--script") target = &options.script;
    else if (arg == "--save") target = &options.save;
    else if (arg == "--svg") target = &options.svg;
    else if (arg == "--summary") target = &options.summary;
    else {
      error = "unknown argument \"" + arg + "\"";
      return false;
    }
    // An empty value is refused because an empty string in Options means "not given"; the
    // duplicate test below relies on this as well. The value itself is not inspected, so "--script
    // -" works and "--save --svg" names a file "--svg".
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      error = arg + " needs a value";
      return false;
    }
    if (!target->empty()) {
      error = arg + " is given twice";
      return false;
    }
    *target = argv[++i];
  }
  return true;
}

int RunHost(const Options& options, const std::string& executablePath) {
  Host host(options, executablePath);
  return host.run();
}

}  // namespace cadhost
