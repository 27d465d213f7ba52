/*
 * Holds a named mutex from construction to destruction on Windows, without taking ownership of it;
 * elsewhere both do nothing.
 */
#include "ui/running_mark.h"

#ifdef _WIN32
#include <windows.h>

// The same name stands in scripts/windows/installer.nsi.
static constexpr wchar_t kMutexName[] = L"SolviraRunning";

RunningMark::RunningMark() : handle_(CreateMutexW(nullptr, FALSE, kMutexName)) {}

RunningMark::~RunningMark() {
    if (handle_) CloseHandle(handle_);
}
#else
RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;
#endif
