#include "shell/DisplaySettings.h"

#include <utility>

#include "platform/Cp1252.h"

namespace ecr {
namespace {

constexpr std::string_view kSection = "LAST";
constexpr std::string_view kZeroSkipScreen = "ZEROSKIP1";
constexpr std::string_view kZeroSkipExcel = "ZEROSKIP2";
constexpr std::string_view kHasDescriptor = "HASDESCRIPTOR";
// The profile is a UTF-8 text file; the symbol is held in Windows-1252 like every report text.
constexpr std::string_view kCurrencySymbol = "CURRENCY SYMBOL";

}  // namespace

std::string LimitCurrencySymbol(std::string_view symbol) {
    return std::string(symbol.substr(0, kCurrencySymbolLength));
}

DisplaySettings::DisplaySettings(Program program, const IniProfile& profile)
    : program_(program), profilePath_(profile.Path()) {
    values_.zeroSkipScreen = profile.GetInt(kSection, kZeroSkipScreen, 1);
    values_.zeroSkipExcel = profile.GetInt(kSection, kZeroSkipExcel, 1);
    if (program_ == Program::Shelfcount) {
        values_.hasDescriptor = profile.GetInt(kSection, kHasDescriptor, 1);
    }
    values_.currencySymbol =
        LimitCurrencySymbol(Utf8ToCp1252(profile.GetString(kSection, kCurrencySymbol, "")));
}

bool DisplaySettings::Confirm(DisplaySwitches shown) {
    values_ = std::move(shown);
    values_.currencySymbol = LimitCurrencySymbol(values_.currencySymbol);
    IniProfile profile(profilePath_);
    bool written = profile.SetInt(kSection, kZeroSkipScreen, values_.zeroSkipScreen);
    written = profile.SetInt(kSection, kZeroSkipExcel, values_.zeroSkipExcel) && written;
    if (program_ == Program::Shelfcount) {
        written = profile.SetInt(kSection, kHasDescriptor, values_.hasDescriptor) && written;
    }
    written = profile.SetString(kSection, kCurrencySymbol, Cp1252ToUtf8(values_.currencySymbol)) &&
              written;
    return profile.Save() && written;
}

}  // namespace ecr
