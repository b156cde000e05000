// The order parameter rows that the settings sheet's general page and the import dialog both show,
// in one order (destination to locate broker), each control carrying its control id.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"
#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"

#include <QString>
#include <QTime>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QTimeEdit;
class QWidget;

// What differs between the two windows.
struct AoeParamFieldsIn {
    std::vector<std::string> Destinations, Accounts, Aggressions, PriceWords;
    CAoePriceIncs PriceIncs;
    std::vector<std::string> LocateBrokers;
    unsigned SlicesLabel = 0;        // the two windows word the slice count differently
    bool ListsTakeTyping = false;    // the account and locate-broker lists take a typed value
    bool UnmatchedShowsNone = false; // a fixed list whose value is none of its items shows none, not its first
    int QtyInc = 100;                // the display quantity's up-down step
    QTime Start{}, End{};
};

struct AoeParamFieldsOut {
    CPriceSpinCombo* Price = nullptr;
    QTimeEdit* Start = nullptr;
    QTimeEdit* End = nullptr;
};

// Adds the rows to form with the values of d; the edits and lists land in edits and combos by
// control id (the price control's list as 1178), their labels from text.
AoeParamFieldsOut AoeAddParamFields(QFormLayout& form, QWidget& parent, const std::function<QString(unsigned)>& text,
                                    const tvl::aoe::CAoeDefaults& d, const AoeParamFieldsIn& in,
                                    std::map<unsigned, QLineEdit*>& edits, std::map<unsigned, QComboBox*>& combos);
