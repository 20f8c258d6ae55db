#pragma once
// The report window's place on the desktop: where it was when it last closed, kept in section
// "WINDOW" of the program's profile (the client area's "LEFT", "TOP", "WIDTH" and "HEIGHT" in
// pixels, as it is when not maximised, and "MAXIMIZED" 1 or 0), and fitted into the screen it is
// shown on.
#include <QMargins>
#include <QRect>
#include <optional>

#include "platform/IniProfile.h"

namespace ecr::ui {

struct WindowPlacement {
    QRect geometry;  // the client area
    bool maximised = false;

    bool operator==(const WindowPlacement&) const = default;
};

// The remembered placement; nothing without a width and height above 0.
std::optional<WindowPlacement> ReadWindowPlacement(const IniProfile& profile);
// Sets the keys; Save writes them. False when a key could not be set.
bool SetWindowPlacement(IniProfile& profile, const WindowPlacement& placement);

// A client area no larger than `area` leaves room for with `frame` around it, moved the least
// that puts it and its frame inside `area`.
QRect FitIntoArea(const QRect& wanted, const QMargins& frame, const QRect& area);

}  // namespace ecr::ui
