#pragma once
// A value axis (NiceScale.h) that leaves room beyond its values: each value needs some pixels
// past its end, away from zero (the figure over a bar, the mark of a point), on an axis `length`
// pixels long. The axis widens from one round number to the next until every value has its room;
// a room of half the axis or more is never given, and a value that asks for it has what the
// widening of the others leaves it.
#include <vector>

#include "chartfile/NiceScale.h"

namespace ecr::chartfile {

struct ValueRoom {
    double value;
    double pixels;
};

Scale ScaleWithRoom(const std::vector<ValueRoom>& values, double length, Steps steps);

}  // namespace ecr::chartfile
