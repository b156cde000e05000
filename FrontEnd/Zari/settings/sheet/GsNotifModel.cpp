// The notification groups with their keys, the Defaults that leave the account-status group alone,
// and the wave-file checks on leaving.
#include "FrontEnd/Zari/settings/sheet/GsNotifModel.h"

namespace tvl::sheet {

namespace {
// Holds the control ids, keys and message of each notification group in one table, which the
// defaults, the checks and the page all index by group number. Sound, beep and wave file are kept
// under "General" for every group; only the second check names its own section.
constexpr const char* kGen = "General";
constexpr const char* kMisc = "OES-Misc";
} // namespace

// The rows must stay in the order of the Group enum. The index is not checked, so g must lie from
// 0 to kGroups - 1.
const NotifGroup& CGsNotifModel::GroupOf(int g)
{
    static const NotifGroup groups[kGroups] = {
        {1062, "MailSound", 1063, kGen, "MailPopup", 1113, "MailBeep", 1064, 1065, "MsgWavFile", 3637},
        {1067, "TradeSound", 1066, kGen, "TradePopup", 1114, "TradeBeep", 1068, 1069, "TradeWavFile", 4663},
        {1075, "RejectSound", 1070, kMisc, "RejectBox", 1115, "RejectBeep", 1076, 1081, "RejectWavFile", 3638},
        {1077, "DeskSound", 1071, kGen, "DeskBox", 1116, "DeskBeep", 1078, 1082, "DeskWavFile", 3639},
        {1079, "AcctStatusSound", 2326, kMisc, "AcctStatusBox", 1117, "AcctStatusBeep", 1080, 1083,
         "AcctStatusWavFile", 0},
    };
    return groups[g];
}

void CGsNotifModel::SetDefaults()
{
    for (int g = kMail; g <= kDesk; ++g) {
        const NotifGroup& n = GroupOf(g);
        values.Set(kGen, n.soundKey, false);
        // Of these four groups, only rejects have their second check on by default.
        values.Set(n.secondSection, n.secondKey, g == kReject);
        values.Set(kGen, n.beepKey, false);
        values.Set(kGen, n.wavKey, std::string());
    }
    values.Set(kMisc, "AlertBox", false);
    values.Set(kMisc, "PriceChangeBox", true);
}

PageCheck CGsNotifModel::Validate() const
{
    for (int g = kMail; g <= kDesk; ++g) {
        const NotifGroup& n = GroupOf(g);
        // A hidden desk group is skipped, since the user could not reach its browse button to
        // supply the file.
        if (g == kDesk && !deskVisible)
            continue;
        if (values.Bool(kGen, n.soundKey) && values.Text(kGen, n.wavKey).empty())
            return {n.missingWavText, {}, 3623, n.browseCtrl};
    }
    return {};
}

} // namespace tvl::sheet
