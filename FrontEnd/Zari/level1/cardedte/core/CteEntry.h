// One card of the carded trade entry: its checks, the contra format, the trade maintenance
// request it becomes, the acronym list kept most recently used first, the two keypads and the
// side box colours. No widgets.
#pragma once
#include <string>
#include <vector>

class CTradeMaintRqstMsg;

enum class CteField { Side, Qty, Symbol, Price, Acct, Contra, Acronym };

struct CCteCard {
    std::string Side, Qty, Symbol, Price, Contra, Acronym, Acct;
    void Trim();
};

struct CCteCheck {
    int MessageId = 0; // 0: the card may be sent
    CteField Field = CteField::Side;
};

namespace cte {
// The leading decimal digits of a quantity text ("12x" is 12; "abc" and "-5" are not above 0).
int LeadingInt(const std::string& text);
// The checks of Send in order: side 4421, quantity 4423, symbol 4422, price 4425, account 4426.
CCteCheck CheckCard(const CCteCard& card);
// "GS/JOE" -> "GS,GS,JOE,JOE"; an empty part becomes a blank; a text without '/' stays.
std::string FormatContra(const std::string& text);
// The request of a card: Action 'A', limit price at the day, the trade flags, source 'T'.
void BuildRequest(const CCteCard& card, const std::string& now, const std::string& dest, char instrument,
                  CTradeMaintRqstMsg& out);
// A used acronym goes to the top of the list (its old entry removed).
void MoveToTop(std::vector<std::string>& list, const std::string& acronym);
std::vector<std::string> SplitAcronyms(const std::string& key);
std::string JoinAcronyms(const std::vector<std::string>& list); // each followed by a comma
// The quantity and price keypads: the box text after a button (ids of the window).
bool IsQtyKeypad(int id);
bool IsPriceKeypad(int id);
std::string QtyKeypad(int id, const std::string& text);
std::string PriceKeypad(int id, const std::string& text);
// The side box: blue for the bought word, red for the sold word, else the window colours (false).
bool SideColour(const std::string& side, unsigned& background);
// Whether a reply of this type opens the rejected-trade popup.
bool ReplyShowsPopup(int msgType, bool hasRejectReasons);
// The sections of the closing save and of the template copy: fixed names, not translated texts.
constexpr const char* kTemplateSection = "CardedTe-0";
constexpr const char* kTemplateSource = "CardedTe-1";
} // namespace cte
