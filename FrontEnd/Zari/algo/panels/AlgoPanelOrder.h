// The shown panel's values copied into the order about to go: order fields, OrderFlags2 bits and,
// for the ITG and LIME panels, the custom FIX tags written into Fix1 and Fix2.
#pragma once
#include <string>

class CAlgoPanelModel;
class COrderMsg;

// The order's form of a panel time ("HHMMSS"): the day's date before it, or nothing for midnight
// and for a time that is not a full time of day.
std::string AlgoOrderTime(const std::string& hhmmss, const std::string& yyyymmdd);
// Today's date as YYYYMMDD, local time.
std::string AlgoToday();
// Copies the enabled fields; the order's Qty must already be set (a CLEARPOOL display follows it).
void ApplyAlgoPanel(const CAlgoPanelModel& panel, COrderMsg& order, const std::string& yyyymmdd);
