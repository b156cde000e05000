// The fold's key of a waiting quote (its connection's address, then its routing key) hashed and
// compared by machine words: every arriving quote looks its key up, and the keys are short.
#pragma once
#include "platform/core/WordHash.h"

namespace tvl::comms {

using FoldKeyHash = tvl::WordHash;
using FoldKeyEqual = tvl::WordEqual;

} // namespace tvl::comms
