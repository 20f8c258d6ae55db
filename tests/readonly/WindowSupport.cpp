// The window tests' support, built into this program as well.
#include "../ui/SampleWindows.cpp"
#include "../ui/UiTestSupport.cpp"
