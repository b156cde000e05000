// The moves of a trading session that more than one session test makes: an order typed into a
// Level 1 window and sent, and the order frames the test server logged.
#pragma once
#include <string>
#include <vector>

class CLevelOneFrame;

namespace tvltest {

// Fills the Level 1 form as a trader does and clicks Send: side by the keyboard (the side box's
// index), the first account, quantity and price typed.
void SendFromLevelOne(CLevelOneFrame* l1, int sideIndex, const char* qty, double price);

// The order frames the test server appended to its order log, one a line.
std::vector<std::string> LoggedOrders(const std::string& orderLog);

} // namespace tvltest
