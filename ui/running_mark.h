#pragma once

// While Solvira runs on Windows it holds a named mutex. Its installer and
// uninstaller look for that mutex, so that they never replace or remove the
// files of a running program. Elsewhere the mark is nothing.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#endif
};
