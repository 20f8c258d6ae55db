#include "ui/window/WindowPlacement.h"

#include <algorithm>
#include <string_view>

namespace ecr::ui {
namespace {

constexpr std::string_view kSection = "WINDOW";

// The start along one axis that keeps [start - before, start + length + after] inside
// [first, first + extent], or as much of its beginning as fits.
int FitStart(int start, int length, int before, int after, int first, int extent) {
    const int last = first + extent - after - length;
    return std::max(std::min(start, last), first + before);
}

}  // namespace

std::optional<WindowPlacement> ReadWindowPlacement(const IniProfile& profile) {
    const int width = profile.GetInt(kSection, "WIDTH", 0);
    const int height = profile.GetInt(kSection, "HEIGHT", 0);
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return WindowPlacement{QRect(profile.GetInt(kSection, "LEFT", 0),
                                 profile.GetInt(kSection, "TOP", 0), width, height),
                           profile.GetInt(kSection, "MAXIMIZED", 0) != 0};
}

bool SetWindowPlacement(IniProfile& profile, const WindowPlacement& placement) {
    const QRect& area = placement.geometry;
    bool set = profile.SetInt(kSection, "LEFT", area.left());
    set = profile.SetInt(kSection, "TOP", area.top()) && set;
    set = profile.SetInt(kSection, "WIDTH", area.width()) && set;
    set = profile.SetInt(kSection, "HEIGHT", area.height()) && set;
    return profile.SetInt(kSection, "MAXIMIZED", placement.maximised ? 1 : 0) && set;
}

QRect FitIntoArea(const QRect& wanted, const QMargins& frame, const QRect& area) {
    const int width =
        std::max(1, std::min(wanted.width(), area.width() - frame.left() - frame.right()));
    const int height =
        std::max(1, std::min(wanted.height(), area.height() - frame.top() - frame.bottom()));
    return QRect(
        FitStart(wanted.left(), width, frame.left(), frame.right(), area.left(), area.width()),
        FitStart(wanted.top(), height, frame.top(), frame.bottom(), area.top(), area.height()),
        width, height);
}

}  // namespace ecr::ui
