// The borrow-status question of an order entry window: the request text for an account and a
// symbol root, and the ETB and TPP answers read from the reply's text.
#pragma once
#include <string>

// "account,root", or empty when nothing may be asked (no account, "*", or no root).
std::string L1BorrowRequestText(const std::string& acct, const std::string& root);

struct CL1BorrowAnswer {
    bool Etb = false, Tpp = false;
};
// Reply text "account,symbol,etb,tpp": ETB for this account and root with "Y", TPP for this root
// with "Y" whatever the account.
CL1BorrowAnswer ParseL1BorrowReply(const std::string& text, const std::string& acct, const std::string& root);
