#pragma once
// The context-menu commands of Hourgrid and Shelfcount's own, in the window's language: the chart
// of the day, the Sort submenu with the register's order and each column up and down, and "Print
// as shown". Windows-1252, "&" before a menu item's access key where it has one.
#include <string>

namespace ecr {

enum class ProgramMenuText {
    ChartOfTheDay,
    Sort,
    RegistersOrder,
    CodeUp,
    CodeDown,
    DescriptorUp,
    DescriptorDown,
    CountUp,
    CountDown,
    PrintAsShown,
};
inline constexpr int kProgramMenuTextCount = 10;

const std::string& ProgramMenuTextFor(ProgramMenuText text, int languageIndex);

}  // namespace ecr
