#pragma once
// A value axis as the window's chart sets it: from zero (or the lowest value below it) to the
// highest value and a seventh more for the figures above the bars, widened to round numbers
// (1, 2 or 5 times a power of ten a tick) over about five ticks.
namespace ecr::chartfile {

struct Scale {
    double low;
    double high;
    int ticks;  // tick marks from low to high, both included
    // The tick step as a whole number of 10^-decimals: step = units / 10^decimals.
    long long stepUnits;
    int decimals;
};

Scale NiceScale(double lowest, double highest);

}  // namespace ecr::chartfile
