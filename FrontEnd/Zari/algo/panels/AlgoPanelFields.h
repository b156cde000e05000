// The broker parameter panels as tables: each panel class's controls (id, kind, bounds, defaults
// field) and each strategy's form (its template id and the controls it enables).
#pragma once
#include "FrontEnd/Zari/records/AlgoStrat.h"

#include <string>
#include <variant>
#include <vector>

enum class AlgoPanelClass { Baml, Citadel, Clearpool, Itg, Lime };

enum class AlgoFieldKind {
    Time,       // a time of day, held as "HHMMSS" ("" the zero time)
    Whole,      // a whole number; its arrows step by 1 within [Lo, Hi]
    Real,       // a decimal; arrows step by Step (by 1 within [Lo, Hi] when Step is 0)
    QtyChoice,  // a number typed or one of the items
    Choice,     // one of the items
    Check,      // "0" or "1"
    Text        // free text
};

using AlgoStratMember = std::variant<std::monostate, CTime CAlgoStrat::*, std::int32_t CAlgoStrat::*,
                                     double CAlgoStrat::*, std::string CAlgoStrat::*, bool CAlgoStrat::*>;

struct AlgoFieldSpec {
    int Id = 0;
    AlgoFieldKind Kind = AlgoFieldKind::Whole;
    const char* Label = "";
    AlgoStratMember Member;  // where the strategy defaults keep the value
    double Lo = 0, Hi = 100, Step = 0;
    int Precision = 0;
    bool Negatives = false;
    bool Blank = false;  // a zero shows empty; an empty field reads as zero
    std::vector<std::string> (*Items)(const std::string& strategy) = nullptr;
};

// The class of a destination; false for a destination without panels.
bool AlgoPanelClassOf(const std::string& dest, AlgoPanelClass& out);
// The template of a destination and strategy; 0 when the strategy has no panel there.
int AlgoPanelTemplateId(const std::string& dest, const std::string& strategy);
const std::vector<AlgoFieldSpec>& AlgoPanelFields(AlgoPanelClass c);
// The style list of the LIME panel, in the order whose positions the orders carry.
const std::vector<std::string>& AlgoLimeStyles();
// The controls a template enables (the others of its class stay disabled).
const std::vector<int>& AlgoTemplateControls(int templateId);
