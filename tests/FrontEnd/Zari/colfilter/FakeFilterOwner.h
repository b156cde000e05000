// A scripted owner window for the column filter tests: headings, caption, boxes with queued
// answers, file dialogs, condition dialogs and the monitor's column map.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/colfilter/FilterOwner.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace tvltest {

class FakeFilterOwner : public tvl::monitor::IFilterOwner {
public:
    std::vector<std::string> headings;
    std::vector<bool> filtered;
    int clickItem = -1;
    int rebuilds = 0;
    std::string caption;
    std::vector<std::string> warnings;
    std::vector<std::string> questions;  // "<text>|<cancel allowed>"
    std::deque<int> answers;             // then Yes
    bool saveOk = true, openOk = true;
    std::string savePath, openPath;
    std::vector<tvl::monitor::ColumnDialogRequest> dialogs;
    std::function<bool(CFilterItem&)> dialog;  // null: Cancel
    bool gateA = false;
    std::map<int, int> columns;  // id -> heading item

    explicit FakeFilterOwner(std::vector<std::string> h = {}) : headings(std::move(h)), filtered(headings.size()) {}

    int HeadingCount() const override { return static_cast<int>(headings.size()); }
    std::string HeadingText(int item) const override { return headings.at(static_cast<std::size_t>(item)); }
    void SetHeadingText(int item, const std::string& text) override { headings.at(static_cast<std::size_t>(item)) = text; }
    void SetHeadingFiltered(int item, bool f) override { filtered.at(static_cast<std::size_t>(item)) = f; }
    int HeadingItemAtClick() const override { return clickItem; }
    void RebuildList() override { ++rebuilds; }
    void SetCaption(const std::string& text) override { caption = text; }
    std::string ResString(int id) const override {
        switch (id) {
        case 2935: return "cannot open %s";
        case 3767: return "save %s?";
        case 3766: return "save changes?";
        case 3768: return "MARK";
        case 3769: return "MARK\n";
        case 3765: return "Filter";
        default: return "#" + std::to_string(id);
        }
    }
    std::string ConditionText(const CFilterItem& item) const override {
        switch (item.m_nKind) {
        case 1: return "(" + std::to_string(item.m_nOperator) + " " + tvl::DoubleToG(item.m_dNumber, 10) + ")";
        case 2: return "(" + item.m_strPattern + ")";
        default: return "(...)";
        }
    }
    void Warn(const std::string& text, const std::string&) override { warnings.push_back(text); }
    int Ask(const std::string& text, const std::string&, bool allowCancel) override {
        questions.push_back(text + "|" + (allowCancel ? "cancel" : "no cancel"));
        if (answers.empty())
            return tvl::monitor::kAnswerYes;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    bool AskSavePath(std::string& path) override {
        if (saveOk)
            path = savePath;
        return saveOk;
    }
    bool AskOpenPath(std::string& path) override {
        if (openOk)
            path = openPath;
        return openOk;
    }
    bool RunColumnDialog(const tvl::monitor::ColumnDialogRequest& r, CFilterItem& item) override {
        dialogs.push_back(r);
        return dialog && dialog(item);
    }
    bool RunSymbolDialog(const tvl::monitor::ColumnDialogRequest& r, CFilterItem& item) override {
        dialogs.push_back(r);
        dialogs.back().heading += " [symbols]";
        return dialog && dialog(item);
    }
    bool GateA() const override { return gateA; }
    int ColumnIdAt(int item) const override {
        for (const auto& [id, it] : columns)
            if (it == item)
                return id;
        return -1;
    }
    int ColumnPosition(int id) const override {
        auto it = columns.find(id);
        return it == columns.end() ? -1 : it->second;
    }
};

} // namespace tvltest
