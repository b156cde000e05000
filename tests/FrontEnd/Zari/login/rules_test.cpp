// The password rule, the checks of the two password dialogs, and the reject dialog's choice of text.
#include "FrontEnd/Zari/login/PasswordRules.h"
#include "FrontEnd/Zari/login/RejectText.h"
#include "msg/control/LoginMsg.h"

#include <gtest/gtest.h>

using namespace tvl::login;

// Checks the password rules and the choice of reject text without opening a dialog, mostly through
// tables of input and expected verdict. A verdict names the message, its caption and the control
// to focus by id, with a text of 0 for a pass. The reject test works on one growing reply, so each
// expectation rests on the reasons added before it.
TEST(PasswordRule, NewPasswordsNeedEightCharactersALetterADigitAndNoSeparator)
{
    const struct {
        const char* pw;
        bool ok;
    } cases[] = {
        {"abc1234", false},   // 7 characters
        {"abcd1234", true},   // 8, letters and digits
        {"abcdefgh", false},  // letters only
        {"12345678", false},  // digits only
        {"abcd~1234", false}, {"abcd=1234", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidNewPassword(c.pw), c.ok) << c.pw;
}

// A blank confirmation gives 3667 and not the mismatch text 3669, so emptiness is tested before
// the comparison. Focus goes to the field at fault: the confirmation for those two, the new
// password for 3665 and 3668.
TEST(PasswordRule, NewPasswordDialogChecksInOrder)
{
    const struct {
        const char *pw, *confirm;
        unsigned text;
        int focus;
    } cases[] = {
        {"   ", "abcd1234", 3665, kIdcNewPassword},
        {"abcd1234", " ", 3667, kIdcConfirm},
        {"abc1234", "abc1234", 3668, kIdcNewPassword},
        {"abcdefgh", "abcdefgh", 3668, kIdcNewPassword},
        {"abcd~123", "abcd~123", 3668, kIdcNewPassword},
        {"Abcd1234", "abcd1234", 3669, kIdcConfirm},  // differs in letter case only
        {" abcd1234 ", "abcd1234", 0, 0},            // trimmed before the comparison
    };
    for (const auto& c : cases) {
        const PasswordVerdict v = CheckNewPassword(c.pw, c.confirm);
        EXPECT_EQ(v.text, c.text) << c.pw;
        EXPECT_EQ(v.focus, c.focus) << c.pw;
        // The caption is compared for refusals only, as a pass shows no message.
        if (!v.ok())
            EXPECT_EQ(v.caption, 3666u);
    }
}

// The current password is cur1 in each row. A wrong old one is refused under its own caption,
// 6592, while a trimmed match goes on to the new password. Without the strict flag abc passes, but
// a=b is still refused for its separator, with 7341.
TEST(PasswordRule, ChangePasswordDialogFollowsTheStrictPermission)
{
    const struct {
        const char *old, *pw, *confirm;
        bool strict;
        unsigned text, caption;
    } cases[] = {
        {"wrong", "abcd1234", "abcd1234", true, 7383, 6592},
        {" cur1 ", "", "", false, 3665, 3666},
        {"cur1", "abc", "", false, 3667, 3666},
        {"cur1", "abc", "abc", false, 0, 0},             // short passwords pass without the permission
        {"cur1", "a=b", "a=b", false, 7341, 3666},
        {"cur1", "abc", "abc", true, 3668, 3666},
        {"cur1", "abcd1234", "ABCD1234", true, 3669, 3666},
        {"cur1", "abcd1234", "abcd1234", true, 0, 0},
    };
    for (const auto& c : cases) {
        const PasswordVerdict v = CheckEditPassword(c.old, "cur1", c.pw, c.confirm, c.strict);
        EXPECT_EQ(v.text, c.text) << c.old << " " << c.pw;
        EXPECT_EQ(v.caption, c.caption) << c.old << " " << c.pw;
    }
}

TEST(RejectText, FirstKnownReasonAndRetry)
{
    CLoginMsg reply;
    // With no reason added, the fallback text is 3144.
    EXPECT_EQ(RejectReasonTextId(reply), 3144u);
    reply.AddRejectReason(MsgRejectReasons::InvalidPassword);
    EXPECT_EQ(RejectReasonTextId(reply), 3146u);
    reply.AddRejectReason(MsgRejectReasons::DupeLogin);
    EXPECT_EQ(RejectReasonTextId(reply), 3662u);  // duplicate login is tested first
    EXPECT_TRUE(RejectAllowsRetry(reply));
    reply.AddRejectReason(MsgRejectReasons::MaxFailedLogins);
    // The login limit outweighs the two reasons that still allowed a retry.
    EXPECT_FALSE(RejectAllowsRetry(reply));
}
