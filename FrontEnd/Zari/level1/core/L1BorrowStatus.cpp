// Borrow-status request text and reply fields.
#include "FrontEnd/Zari/level1/core/L1BorrowStatus.h"

#include <vector>

std::string L1BorrowRequestText(const std::string& acct, const std::string& root)
{
    // The empty result tells the caller to ask nothing.
    if (acct.empty() || acct == "*" || root.empty())
        return {};
    return acct + "," + root;
}

CL1BorrowAnswer ParseL1BorrowReply(const std::string& text, const std::string& acct, const std::string& root)
{
    std::vector<std::string> f;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = text.find(',', start);
        // An empty field is kept, so "A1,ABC,,Y" still has its TPP flag in the fourth place.
        f.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            break;
        start = p + 1;
    }
    // Pads a short reply with empty fields, so reading f[3] stays in range and a missing flag
    // counts as no.
    f.resize(4);
    CL1BorrowAnswer a;
    a.Etb = f[0] == acct && f[1] == root && f[2] == "Y";
    a.Tpp = f[1] == root && f[3] == "Y";
    return a;
}
