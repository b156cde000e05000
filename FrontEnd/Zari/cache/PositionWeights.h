// A position's weight and delta weight over its account's equity, divided when read, so that an
// account whose equity moves with every position message re-weighs its positions in one step.
#pragma once
#include <memory>

namespace tvl::cache {

// The equity a record's positions were weighed over; the record moves it as its equity moves.
struct WeightBase {
    double equity = 0.0;
    // A position weighed over this base has since been priced or weighed by another record: the
    // record's next weighing walks its positions again.
    bool taken = false;
};

struct PositionWeights {
    // Without a base, the weights themselves (a totals row's sums); with one, the position's
    // |cost value| and |delta dollars| when it was last weighed, over the base's equity.
    double weight = 0.0, deltaWeight = 0.0;
    std::shared_ptr<WeightBase> base;

    double Weight() const { return base ? weight / base->equity : weight; }
    double DeltaWeight() const { return base ? deltaWeight / base->equity : deltaWeight; }
};

} // namespace tvl::cache
