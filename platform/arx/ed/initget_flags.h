// acedInitGet's input-control flags (the result codes and ads types are in arx/acad.h).
#pragma once

constexpr int RSG_NONULL = 0x0001;   // Enter is not an answer
constexpr int RSG_NOZERO = 0x0002;   // zero is refused
constexpr int RSG_NONEG = 0x0004;    // negative values are refused
constexpr int RSG_NOLIM = 0x0008;
constexpr int RSG_GETZ = 0x0010;
constexpr int RSG_DASH = 0x0020;
constexpr int RSG_2D = 0x0040;       // distances measured in the plan only
constexpr int RSG_OTHER = 0x0080;    // any typed text comes back as RTKWORD
