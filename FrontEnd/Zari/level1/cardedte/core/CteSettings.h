// The "CardedTe-%d" section of a carded trade entry window: the five defaults, the acronym list,
// placement, control bars and the frame switches that the template section "-0" does not hold.
#pragma once
#include <string>
#include <vector>

struct CCteWindowSettings {
    std::string Section = "CardedTe-0";
    std::string DefQty, DefSym, DefContra, DefAck, DefAcct;
    std::vector<std::string> Acronyms;
    int Tabstop = 0, Topmost = 0, SnapParent = 0, SnapGroup = 0, SnapSide = 0;
    bool HasControlBars = false;
    int ControlBars[4] = {0, 0, 0, 0};
    int WindowPosCount = 0; // 2 or more: x and y apply
    int WindowPos[4] = {0, 0, 0, 0};

    bool IsTemplate() const { return Section.find("-0") != std::string::npos; }
};

namespace cte {
void LoadSettings(CCteWindowSettings& s, const char* file);
// toTemplate writes into "CardedTe-0" and only from "CardedTe-1"; answers whether it wrote.
bool SaveSettings(const CCteWindowSettings& s, const char* file, bool toTemplate, bool hasCaption, bool hasMenu,
                  bool minimisedOrMaximised);
// WindowPos into the own section and into "CardedTe-0".
void SaveWindowPos(const CCteWindowSettings& s, const char* file);
} // namespace cte
