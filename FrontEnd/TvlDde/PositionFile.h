// The file a position list arrives in when it is too long for one message: Zari writes it with
// mkstemp as "pos" and six characters in its working folder, and only such a file is ever read and
// removed here, never another name the peer sends.
#pragma once
#include <string>

namespace tvl::dde {

// The path to read (and remove) for the file name of a position reply; empty when the name is not
// a position file Zari made: another pattern or folder, a symbolic link, not this user's file.
std::string PositionFileOf(const std::string& fileName);

} // namespace tvl::dde
