// One broker parameter panel without its widgets: the values its controls show, which controls are
// enabled, loading and saving the strategy defaults, the arrows, and the checks before a send.
#pragma once
#include "FrontEnd/Zari/records/AlgoStrat.h"
#include "FrontEnd/Zari/algo/panels/AlgoPanelFields.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A refusal: the text (a resource text by id when TextId is set) and the control to focus.
struct AlgoCheck {
    bool Ok = true;
    int TextId = 0;
    std::string Text;
    int Focus = 0;
    static AlgoCheck Pass() { return {}; }
    static AlgoCheck Fail(std::string text, int focus) { return {false, 0, std::move(text), focus}; }
    static AlgoCheck FailId(int id, int focus) { return {false, id, {}, focus}; }
};

// What the checks read of the order about to go.
struct AlgoOrderFacts {
    char Side = 0;  // 'B' buys, anything else sells
    int Qty = 0;
    double LmtPrice = 0;
};

// The text of a number field that does not read as a number.
inline constexpr int kAlgoNotNumberText = 63302;

class CAlgoPanelModel {
public:
    // None for a destination or strategy without a panel.
    static std::unique_ptr<CAlgoPanelModel> Make(const std::string& dest, const std::string& strategy,
                                                 bool changingOrder);

    AlgoPanelClass Class() const { return m_Class; }
    int TemplateId() const { return m_Template; }
    const std::string& Dest() const { return m_Dest; }
    const std::string& Strategy() const { return m_Strategy; }
    const std::vector<AlgoFieldSpec>& Fields() const { return *m_pFields; }
    const AlgoFieldSpec* Field(int id) const;
    std::vector<std::string> Items(int id) const;

    std::string Text(int id) const;
    // A value as the trader set it; the enabling rules follow at once.
    void SetText(int id, const std::string& text);
    bool Enabled(int id) const { return m_Enabled.count(id) != 0; }
    // The window's price text, which the ITG secondary limit follows.
    void SetWindowPrice(const std::string& price, const std::string& marketLabel);

    // The enabled fields from the strategy defaults, zeros shown empty.
    void Load(const CAlgoStrat& defaults);
    // The record's defaults with the enabled fields over them.
    CAlgoStrat Saved() const;
    // An arrow on a number field.
    void Spin(int id, bool up);
    // Runs the time check, the number check and the class's own checks on the enabled fields.
    AlgoCheck Validate(const AlgoOrderFacts* order) const;
    // After a read: an enabled number field that reads as zero shows empty, as a loaded zero does.
    void BlankZeroFields();

    // Reading a field: empty and unreadable texts are 0.
    int Whole(int id) const;
    double Real(int id) const;
    bool Checked(int id) const { return Text(id) == "1"; }
    bool Readable(int id) const;

private:
    CAlgoPanelModel() = default;
    void Refresh();

    AlgoPanelClass m_Class = AlgoPanelClass::Itg;
    int m_Template = 0;
    std::string m_Dest, m_Strategy;
    bool m_bChanging = false;
    bool m_bMarketPrice = false;
    const std::vector<AlgoFieldSpec>* m_pFields = nullptr;
    std::set<int> m_FormEnabled, m_Enabled;
    std::map<int, std::string> m_Texts;
};

// The number as a field shows it: "%d" for whole numbers, up to 15 significant digits otherwise.
std::string AlgoNumberText(double v, bool whole);
