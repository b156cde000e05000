// The rules of the notifications page without a window: five event groups of sound, second check,
// beep and wave file, the desk group shown only with the desk feature, Defaults and leave checks.
#pragma once
#include "FrontEnd/Zari/settings/PageValues.h"
#include "FrontEnd/Zari/settings/sheet/PageRules.h"

#include <vector>

namespace tvl::sheet {

struct NotifGroup {
    int soundCtrl; const char* soundKey;
    int secondCtrl; const char* secondSection; const char* secondKey;
    int beepCtrl; const char* beepKey;
    int browseCtrl, fileCtrl; const char* wavKey;
    int missingWavText; // the message when the sound is on without a file; 0 for no check
};

class CGsNotifModel {
public:
    enum Group { kMail, kTrade, kReject, kDesk, kAcctStatus, kGroups };
    static const NotifGroup& GroupOf(int g);
    // The desk controls shown or hidden together.
    static std::vector<int> DeskCtrls() { return {1116, 1071, 1619, 1077, 1082, 1078}; }

    tvl::settings::PageValues values;
    bool deskVisible = false; // the login's desk feature

    bool BrowseEnabled(int g) const { return values.Bool("General", GroupOf(g).soundKey); }
    void SetDefaults();
    PageCheck Validate() const;
};

} // namespace tvl::sheet
