// The moves of a trading session that more than one session test makes: a quoting Level 1 window
// opened, an order typed into it and sent, and the order frames the test server logged.
#pragma once
#include <string>
#include <vector>

class CGlobal;
class CLevelOneFrame;
class CMainFrame;

namespace tvltest {

// Fills the Level 1 form as a trader does and clicks Send: side by the keyboard (the side box's
// index), the account (empty: the first one), quantity and price typed.
void SendFromLevelOne(CLevelOneFrame* l1, int sideIndex, const char* qty, double price,
                      const std::string& account = {});

// Opens a Level 1 window from the main window's menu, types the symbol and waits for its quote;
// null, with the test failed, when the window or the quote does not come.
CLevelOneFrame* OpenLevelOneQuoting(CMainFrame* frame, CGlobal& global, const char* symbol);

// The value of a tag in an order frame as the server logged it; empty when absent.
std::string OrderTag(const std::string& frame, int tag);

// The order frames the test server appended to its order log, one a line.
std::vector<std::string> LoggedOrders(const std::string& orderLog);

} // namespace tvltest
