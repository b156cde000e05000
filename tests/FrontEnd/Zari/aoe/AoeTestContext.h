// The row context the advanced order entry tests share: English texts for the ids the rows use
// and the destinations whose real destination is their own name.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeRow.h"

#include <map>
#include <string>

// Builds a row context whose two callbacks answer from fixed data. Each call returns a new object,
// so a test can wrap or replace a callback in its own copy without changing what another test
// sees.
inline tvl::aoe::CAoeRowContext AoeTestContext()
{
    // The table is static because the callbacks run after this function has returned, and a lambda
    // can use it without capturing it.
    static const std::map<unsigned, std::string> texts{
        {2709, "BUY"},     {2710, "SELL"},   {2711, "SSHRT"},  {2838, "High"},   {2839, "Low"},   {3050, "Medium"},
        {3051, "Urgent"},  {4674, "Passive (1)"}, {4678, "Neutral (5)"}, {4683, "Aggressive (10)"}, {4689, "Yes"},
        {4690, "No"},      {2879, "MKT"},    {3063, "MKT CLO"}, {3064, "CLO"},   {6538, "Primary"}, {6539, "Peg"},
        {6540, "Mid"},     {4752, "[side]"}, {4753, "[qty]"},  {4754, "[sym]"},  {4755, "[acct]"}, {4756, "[dest]"},
        {4757, "[strategy]"}, {4758, "[display]"}, {4759, "[duration]"}, {4760, "[maxvol]"}, {4761, "[minvol]"},
        {4762, "[slice]"}, {4763, "[ping]"}, {4764, "[limit]"}, {4765, "[tolerance]"}, {4766, "[ignoresize]"},
        {4711, "[ignorepct]"}, {4774, "[minmax]"}, {4818, "[%s %s needs a volume]"}, {4825, "[%s %s peg]"},
        {63200, "[tif]"}, {4672, "ISLD"}, {4673, "INET"}, {2880, "PEG"}, {3065, "MTL"},
    };
    tvl::aoe::CAoeRowContext ctx;
    ctx.Text = [](unsigned id) {
        const auto it = texts.find(id);
        // An id missing from the table gives an empty text, not an error; a test that needs
        // another id wraps Text.
        return it == texts.end() ? std::string() : it->second;
    };
    // NOWHERE is the one destination without a real one; the comparison is case-sensitive.
    ctx.RealDest = [](const std::string& dest) { return dest == "NOWHERE" ? std::string() : dest; };
    return ctx;
}
