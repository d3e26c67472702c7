/*
 * Holds common vector and frame operations to a price in units, so that a slow machine slows both
 * sides alike.
 */
#include "support/figure.h"
#include "units.h"

namespace {

double units(std::string_view statement) {
    // The temporary place lives until the full expression ends, so its state outlasts both timed
    // loops.
    return bench::script_units(support::ScriptPlace(),
                               "local v = Vector3.new(1, 2, 3) local cf = CFrame.Angles(1, 2, 3) + v",
                               statement);
}

const bench::Figure kField("script: v.X, in units", bench::at_most(1.2), [] { return units("sink = v.X"); });

const bench::Figure kSum("script: v + v, in units", bench::at_most(1.2),
                         [] { return units("sink = v + v"); });

const bench::Figure kProduct("script: cf * cf, in units", bench::at_most(2),
                             [] { return units("sink = cf * cf"); });

}  // namespace
