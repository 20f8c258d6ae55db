#pragma once
// A value axis as the day's chart sets it: from zero (or the lowest value below it) to the
// highest value (at least 1), widened to round numbers (1, 2 or 5 times a power of ten a tick)
// over about five ticks. An axis of whole steps, as counts take, never steps by less than 1.
namespace ecr::chartfile {

struct Scale {
    double low;
    double high;
    int ticks;  // tick marks from low to high, both included
    // The tick step as a whole number of 10^-decimals: step = units / 10^decimals.
    long long stepUnits;
    int decimals;
};

enum class Steps { Round, Whole };

Scale NiceScale(double lowest, double highest, Steps steps = Steps::Round);

}  // namespace ecr::chartfile
