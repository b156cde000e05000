// Comma-separated lists as kept in settings ("A,B,C"), and the temporary account and destination
// files handed to other programs.
#pragma once
#include <list>
#include <string>
#include <vector>

// Empties the list, then adds the non-empty pieces in order of first appearance, each once.
void StringToList(const std::string& text, std::list<std::string>& list);
void StringToArray(const std::string& text, std::vector<std::string>& array);
std::string ListToString(const std::list<std::string>& list);
std::string ArrayToString(const std::vector<std::string>& array);
bool StringInArray(const std::string& text, const std::vector<std::string>& array);
// A new file in the user's temporary folder ("Acc..." or "Des..."), one entry a line; returns its
// path, empty when no file could be created. The caller deletes it.
std::string CreateAcctDestFile(const std::list<std::string>& entries, bool accounts);
