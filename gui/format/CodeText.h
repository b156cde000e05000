// Protocol codes shown as text: order and trade sides, account types and classes, origins, peg and
// price types, and the small predicates the order windows use on them.
#pragma once
#include <string>

std::string TvlGuiOrderSideCodeToString(char code);
char TvlGuiOrderSideStringToCode(const std::string& text);
std::string TvlGuiTradeSideCodeToString(char code);
char TvlGuiTradeSideStringToCode(const std::string& text);
std::string TvlGuiAcctTypeCodeToString(char code);
char TvlGuiAcctTypeStringToCode(const std::string& text);
std::string TvlGuiAcctClassCodeToString(char code);
char TvlGuiAcctClassStringToCode(const std::string& text);
std::string TvlGuiOriginCodeToString(char code);
char TvlGuiOriginStringToCode(const std::string& text); // ignores case
std::string PegTypeToString(char code);
char PegTypeToChar(const std::string& text);
// `priceType` is a PriceTypes value.
std::string PriceTypeToString(int priceType);

bool IsMarketOrder(int priceType);
bool IsBuyOrder(char side);
bool IsSellOrder(char side);
bool IsShortOrder(char side);
int TifCodeToSeconds(char tif);
bool IsTrader(char stationType);
bool IsValidStationType(char entryType, char stationType);
bool IsSymListedGui(const std::string& symbol);
