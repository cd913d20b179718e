// The module's commands as one static table, and the frame every command
// callback runs: crash filter, current-component guard, then the method.
#pragma once

#include <cstddef>
#include <functional>

class CCmdsBanCommands;

namespace BanCommands {

enum class Filter { None, Crash };       // body under the crash filter or not
enum class Component { Any, Required };  // needs a current component
enum class Missing { Silent, Tell };     // without one: end silently or say so

// One row: group, name (global = local), frame and the method it calls.
struct Row {
  const wchar_t* group;
  const wchar_t* name;
  Filter filter;
  Component component;
  Missing missing;
  void (*call)(CCmdsBanCommands&);  // null: the frame has no body
};

// Registration order; see CommandTable.cpp.
const Row* Table();
std::size_t TableSize();

// The three groups in the order unload removes them.
extern const wchar_t* const kGroups[3];

// Command flags: transparent (1) plus the pick-first set (2).
constexpr int kCommandFlags = 3;

// The callback registered for row i.
using Callback = void (*)();
Callback CallbackOf(std::size_t i);

// Runs one command's frame around body (which may be empty). A fault that
// escapes body goes to the suite's crash handler; its answer 1 ends the
// command quietly, 0 passes the fault on.
void RunFrame(const Row& row, const std::function<void(CCmdsBanCommands&)>& body);

// Registers every row in table order; removes the groups again.
void RegisterAll();
void RemoveAll();

}  // namespace BanCommands
