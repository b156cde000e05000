// The program-level command-line reader: splits arguments into switches ("/x" or "-x") and file
// names and hands each to ParseParam, which derived classes extend with their own switches.
#pragma once
#include <string>

class CCommandLineInfo {
public:
    virtual ~CCommandLineInfo() = default;
    // `param` has its leading "/" or "-" removed when `flag` is true.
    virtual void ParseParam(const char* param, bool flag, bool last);

    std::string m_strFileName; // the first argument that is not a switch
};

// Calls info.ParseParam for argv[1..argc-1].
void ParseCommandLine(CCommandLineInfo& info, int argc, const char* const* argv);
