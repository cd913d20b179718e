// The few Windows types, constants and macros the module's code is written against.
// Handles are opaque pointers; nothing here talks to a window system.
#pragma once

#include <cstdint>
#include <cwchar>

using BOOL = int;
using BYTE = unsigned char;
using WORD = unsigned short;
using DWORD = unsigned int;
using UINT = unsigned int;
using LONG = int;
using ULONG = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using WCHAR = wchar_t;
using TCHAR = wchar_t;
using ACHAR = wchar_t;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPVOID = void*;
using COLORREF = DWORD;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#ifndef _T
#define _T(x) L##x
#endif
#ifndef _TEXT
#define _TEXT(x) L##x
#endif
#ifndef TEXT
#define TEXT(x) L##x
#endif
#ifndef ACRX_T
#define ACRX_T(x) L##x
#endif

struct HINSTANCE__ { int unused; };
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HWND__ { int unused; };
using HWND = HWND__*;
struct HCURSOR__ { int unused; };
using HCURSOR = HCURSOR__*;
struct HBRUSH__ { int unused; };
using HBRUSH = HBRUSH__*;
struct HICON__ { int unused; };
using HICON = HICON__*;
struct HMENU__ { int unused; };
using HMENU = HMENU__*;
struct HBITMAP__ { int unused; };
using HBITMAP = HBITMAP__*;

// DllMain reasons.
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

// Stand-in for the structured-exception record handed to a crash filter.
// On this platform a "fault" is a C++ exception; the record names it.
struct EXCEPTION_RECORD {
  DWORD ExceptionCode = 0;
  const char* what = nullptr;   // the exception's message, when it had one
};
struct CONTEXT {};
struct EXCEPTION_POINTERS {
  EXCEPTION_RECORD* ExceptionRecord = nullptr;
  CONTEXT* ContextRecord = nullptr;
};
constexpr DWORD EXCEPTION_CPP_THROW = 0xE06D7363u;
constexpr int EXCEPTION_EXECUTE_HANDLER = 1;
constexpr int EXCEPTION_CONTINUE_SEARCH = 0;
