// The ids of the program's own pictures (":/images/<id>.png") and the call that makes sure their
// resources are registered in a program that links them statically.
#pragma once
#include <vector>

namespace tvl::images {

const std::vector<int>& ImageIds();
// Registers the pictures; safe to call more than once.
void InitImages();

} // namespace tvl::images
