// The program's version as the about box shows it and the main window's title ends.
#pragma once

inline constexpr const char* kVersionText = "Version 060212";
