// Tables of time-in-force, side and execution-instruction codes and their texts.
// Matching of texts is exact and case-sensitive.
#include "utility/convert/OrderCodes.h"

#include "utility/convert/CodeTable.h"

namespace {

// Read in both directions, so codes and texts must each stay unique for a code to survive the way
// to text and back.
constexpr CodeText kTifs[] = {
    {'1', "OS"},  {'A', "AEX"}, {'C', "CHXP"}, {'D', "DAY"}, {'E', "EXT"}, {'F', "FOK"}, {'G', "GTC"},
    {'I', "IOC"}, {'N', "NOW"}, {'O', "OPG"},  {'T', "GTD"}, {'X', "GTX"},
};

constexpr CodeText kOrderSides[] = {
    {'B', "BUY"}, {'C', "BUY CVR"}, {'E', "SSHRT EX"}, {'M', "BUY-"}, {'P', "SELL+"}, {'S', "SELL"}, {'T', "SSHRT"},
};

constexpr CodeText kTradeSides[] = {
    {'B', "BOT"}, {'C', "BOT CVR"}, {'E', "SLD SHRT EX"}, {'M', "BOT-"},
    {'P', "SLD+"}, {'S', "SLD"},    {'T', "SLD SHRT"},
};

constexpr CodeText kExecInsts[] = {{'G', "AON"}, {'E', "DNI"}, {'F', "DNR"}, {'1', "NOT HELD"}};

// The NOW mark sits at a different bit in each flag word, while the CHXP bit is the same in both,
// which is why TifCodeToString can test the latter on the two words or-ed together.
constexpr int kFlagNow = 0x1;
constexpr int kFlag2Now = 0x4;
constexpr int kFlagChxp = 0x80;

}  // namespace

const char* TifCodeToString(char tif, int orderFlags, int flags2) noexcept {
  // Flags outrank the code, and NOW outranks CHXP: tif 'D' with orderFlags 0x81 gives "NOW", with
  // 0x80 "CHXP", with 0 "DAY".
  if ((orderFlags & kFlagNow) != 0 || (flags2 & kFlag2Now) != 0) return "NOW";
  if (((orderFlags | flags2) & kFlagChxp) != 0) return "CHXP";
  return CodeToText(kTifs, tif, "???");
}

char TifStringToCode(TextArg text) noexcept { return TextToCode(kTifs, text.view, '?'); }

const char* OrderSideCodeToString(char side) noexcept { return CodeToText(kOrderSides, side, "???"); }
char OrderSideStringToCode(TextArg text) noexcept { return TextToCode(kOrderSides, text.view, '?'); }
const char* TradeSideCodeToString(char side) noexcept { return CodeToText(kTradeSides, side, "???"); }
char TradeSideStringToCode(TextArg text) noexcept { return TextToCode(kTradeSides, text.view, '?'); }

std::string ExecInstCodeToString(TextArg execInst) {
  std::string out;
  // Walks the table rather than the input, so repeated letters give one word and unknown letters
  // are ignored: "1GG" gives "AON NOT HELD".
  for (const CodeText& row : kExecInsts) {
    if (execInst.view.find(row.code) == std::string_view::npos) continue;
    if (!out.empty()) out += ' ';
    out += row.text;
  }
  return out;
}
