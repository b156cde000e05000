// Builds the price text of an order from its price type, prices, execution instructions and flags,
// then appends the discretion offset.
#include "utility/convert/PriceText.h"

#include <string_view>

#include "utility/convert/NumberText.h"

namespace {

std::string Price(double value) { return ToString(value, false, 10); }

// The peg kind of the first of R, P, L, M, O, T, W found in the instructions; at most one.
const char* PegKind(std::string_view execInst) {
  // Each text starts with its own blank, so it can follow "PEG" directly, and an instruction
  // without a peg letter leaves plain "PEG".
  struct Kind {
    char letter;
    const char* text;
  };
  static constexpr Kind kKinds[] = {{'R', " PRIM"}, {'P', " MKT"}, {'L', " LAST"}, {'M', " MID"},
                                    {'O', " OPG"},  {'T', " BEST"}, {'W', " VWAP"}};
  // Table order decides, not the position in the instructions: "MR" gives " PRIM" because 'R' is
  // tried before 'M'.
  for (const Kind& kind : kKinds) {
    if (execInst.find(kind.letter) != std::string_view::npos) return kind.text;
  }
  return "";
}

std::string PeggedText(double lmtPrice, double pegDiff, std::string_view execInst) {
  std::string out = "PEG";
  out += PegKind(execInst);
  if (pegDiff != 0.0) {
    // A negative offset brings its own minus sign, so only a positive one needs a sign added: 0.01
    // gives "PEG MKT+0.01" and -0.01 gives "PEG MKT-0.01" for instruction 'P'.
    if (pegDiff > 0.0) out += '+';
    out += Price(pegDiff);
  }
  // A limit of 0 counts as no limit and is left out.
  if (lmtPrice != 0.0) {
    out += " LMT ";
    out += Price(lmtPrice);
  }
  return out;
}

std::string TypeText(PriceTypes priceType, double lmt, double stp, double pegDiff, std::string_view execInst,
                     int orderFlags, double trailAmt, double trailInc, double trailStopPrice) {
  const bool smartStop = (orderFlags & kOrderFlagSmartStop) != 0;
  switch (priceType) {
    case PriceTypes::Mkt:
      // The trailing-stop flag is looked at for this price type only; with any other type it
      // leaves the text unchanged.
      if ((orderFlags & kOrderFlagTrailingStop) == 0) return "MKT";
      // A known stop price replaces the trail values: 10.5 gives "T-STP 10.5". At 0 the amount and
      // increment are shown, so 0.5 and 0.1 give "T-STP 0.5 Inc 0.1".
      if (trailStopPrice != 0.0) return "T-STP " + Price(trailStopPrice);
      return "T-STP " + Price(trailAmt) + " Inc " + Price(trailInc);
    case PriceTypes::MktClo: return "MKT CLO";
    case PriceTypes::MktOb: return "MKT OB";
    case PriceTypes::MktWow: return "MKT WOW";
    case PriceTypes::Lmt: return Price(lmt);
    case PriceTypes::LmtClo: return Price(lmt) + " CLO";
    // Shows the stop price alone; the limit price passed in is not written for this type.
    case PriceTypes::LmtStp: return Price(stp) + (smartStop ? " S-STP" : " STP");
    // The stop price comes first and the limit last: stop 10 with limit 10.25 gives "10 STP
    // 10.25", or "10 S-STP 10.25" with the smart-stop flag.
    case PriceTypes::LmtStpLmt: return Price(stp) + (smartStop ? " S-STP " : " STP ") + Price(lmt);
    case PriceTypes::LmtOb: return Price(lmt) + " OB";
    case PriceTypes::Wow: return "WOW";
    case PriceTypes::LmtWow: return Price(lmt) + " WOW";
    case PriceTypes::Bas: return "BAS";
    case PriceTypes::Clo: return "CLO";
    case PriceTypes::Pegged: return PeggedText(lmt, pegDiff, execInst);
    case PriceTypes::Mtl: return "MTL";
    case PriceTypes::Morvel: return Price(lmt) + " " + kMorvelCodeWord;
    default: return "";  // the quote-field price types and unknown values have no order text
  }
}

}  // namespace

std::string ToString(PriceTypes priceType, double lmtPrice, double stpPrice, bool /*unused*/,
                     double discretion, double pegDiff, TextArg execInst, int orderFlags, double trailAmt,
                     double trailInc, double trailStopPrice) {
  std::string out = TypeText(priceType, lmtPrice, stpPrice, pegDiff, execInst.view, orderFlags, trailAmt,
                             trailInc, trailStopPrice);
  // Added after any price type, even one whose own text is empty. Limit 10.5 with discretion 0.05
  // gives "10.5 D:0.05"; a discretion of 0 adds nothing.
  if (discretion != 0.0) {
    out += " D:";
    out += Price(discretion);
  }
  return out;
}
