// The swipe lists and multi-destination lists as the list dialog and the list editor edit them:
// rows with their default markers, the option key suffix "_^", bracketed multi-list names, and the
// checks of both dialogs. Texts of the two instruments are the language library's 3080 and 3082.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/oesettings/core/DestChoices.h"
#include "FrontEnd/Zari/oesettings/core/GenOesModel.h"

using DestList = std::vector<std::string>;
using ListMapRows = std::vector<std::pair<std::string, DestList>>; // key (or bracketed name), destinations

// The page's working copies of the lists.
struct SwipeWorkingLists {
    ListMapRows swipe;     // key: name, or name + "_^" for an option list
    ListMapRows multi;     // "[name]"
    ListMapRows optMulti;  // "[name]"
    std::string defSwipe, defSwipeOpt;
};

std::string StripBrackets(const std::string& name);
// Splits at commas, drops empty pieces and repeats.
DestList SplitDests(const std::string& text);
std::string JoinDests(const DestList& list);

class CSwipeListModel {
public:
    struct Row {
        std::string name;       // as shown (bracketed in multi-list mode)
        bool option = false;    // instrument 3082
        DestList dests;
    };
    // Questions and results of OK.
    enum class OkResult { Closed, AskEquityDefault, AskOptionDefault };

    CSwipeListModel(bool multiMode, const SwipeWorkingLists& lists);
    bool MultiMode() const { return m_multi; }
    const std::vector<Row>& Rows() const { return m_rows; }
    bool Marked(int row) const;
    const std::string& DefaultName(bool option) const { return option ? m_defOpt : m_defEq; }

    // Whether a row of exactly that name (bracketed in multi-list mode) and instrument exists.
    bool ListExists(const std::string& name, bool option) const;
    // Returns the row index of the new list after sorting.
    int Add(std::string name, bool option, const DestList& dests);
    void EditDests(int row, const DestList& dests);
    void Delete(int row);
    void DeleteAll() { m_rows.clear(); }
    void SetDefault(int row, bool option);

    // OK, step by step: `askedEquity`/`askedOption` say the trader answered No to that question.
    OkResult Ok(bool answeredNoEquity, bool answeredNoOption);
    // The lists as the page keeps them after OK (the untouched kind passes through).
    void WriteBack(SwipeWorkingLists& lists) const;

private:
    void Sort();
    bool m_multi;
    std::vector<Row> m_rows;
    std::string m_defEq, m_defOpt;
};

// The list editor: one list's name, instrument and destinations.
class CSwipeDestModel {
public:
    CSwipeDestModel(bool adding, bool multiMode, std::string name, bool option, DestList dests);
    bool Adding() const { return m_adding; }
    const std::string& Name() const { return m_name; }
    bool Option() const { return m_option; }
    const DestList& Dests() const { return m_dests; }
    // The editor's caption: a fixed text in multi-list mode, else a text id.
    std::string Caption() const;
    std::string MessageCaption() const;
    // The destination choices for the chosen instrument.
    static DestList Choices(const DestRecords& dests, bool option) { return DestChoices(dests, option ? 'O' : 'E'); }
    // Picking the other instrument empties the list.
    void SetOption(bool option);
    bool MultiMode() const { return m_multi; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The order the trader dragged the entries into.
    void SetDests(DestList dests) { m_dests = std::move(dests); }
    // Adding a destination: 2896 for an empty text, 3571 for one already listed.
    int AddDest(const std::string& text);
    void RemoveDest(int index);
    void RemoveAll() { m_dests.clear(); }
    void MoveDest(int from, int to);
    // The OK checks; textId -1 stands for the fixed text of DuplicateText().
    OesCheckFailure Validate(const CSwipeListModel& owner);
    static const char* DuplicateText() { return "List name already exists for that instrument."; }

private:
    bool m_adding, m_multi;
    std::string m_name;
    bool m_option;
    DestList m_dests;
};
