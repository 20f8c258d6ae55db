#pragma once
// A dialog as its resource template describes it: size, font and controls in dialog units. The
// texts are the template's defaults (UTF-8); caption tables replace most of them at start.
#include <vector>

namespace ecr::ui {

enum class ControlKind {
    Button,
    DefaultButton,
    CheckBox,
    Label,
    RightLabel,  // static text aligned right
    Edit,
    ReadOnlyEdit,  // an edit field whose text can be read and selected, not typed over
    List,          // the report list view without header, one column
    NumberedList,  // the report list view with header, number and text columns
    GroupFrame,    // a frame without title around other controls
    Icon,          // the program icon
};

inline constexpr int kNoId = -1;

struct ControlSpec {
    int id;
    ControlKind kind;
    const char* text;
    int x;
    int y;
    int width;
    int height;
    bool disabled = false;
    bool hidden = false;
};

struct DialogTemplate {
    const char* title;
    int width;
    int height;
    const char* fontFamily;
    int pointSize;
    std::vector<ControlSpec> controls;
};

}  // namespace ecr::ui
