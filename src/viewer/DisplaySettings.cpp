#include "viewer/DisplaySettings.h"

#include <utility>

#include "platform/Cp1252.h"
#include "viewer/ProgramTraits.h"

namespace ecr {
namespace {

constexpr std::string_view kSection = kDialogSettingsSection;
constexpr std::string_view kZeroSkipScreen = "ZEROSKIP1";
constexpr std::string_view kZeroSkipExcel = "ZEROSKIP2";
constexpr std::string_view kHasDescriptor = "HASDESCRIPTOR";
// The profile is a UTF-8 text file; the symbol is held in Windows-1252 like every report text.
constexpr std::string_view kCurrencySymbol = "CURRENCY SYMBOL";

// A switch of the profile as the reports take it: on (1) only when its value reads as 1, off (0)
// for any other number or text; 1 when the key is missing or empty. The dialog's check boxes
// show the value read here, so they tick what the report does.
int ReadSwitch(const IniProfile& profile, std::string_view key) {
    return profile.GetInt(kSection, key, 1) == 1 ? 1 : 0;
}

}  // namespace

std::string LimitCurrencySymbol(std::string_view symbol) {
    return std::string(symbol.substr(0, kCurrencySymbolLength));
}

DisplaySettings::DisplaySettings(Program program, const IniProfile& profile)
    : program_(program), profilePath_(profile.Path()) {
    values_.zeroSkipScreen = ReadSwitch(profile, kZeroSkipScreen);
    values_.zeroSkipExcel = ReadSwitch(profile, kZeroSkipExcel);
    if (TraitsOf(program_).namesDescriptors) {
        values_.hasDescriptor = ReadSwitch(profile, kHasDescriptor);
        hasDescriptorChosen_ = !profile.GetString(kSection, kHasDescriptor, "").empty();
    }
    values_.currencySymbol =
        LimitCurrencySymbol(Utf8ToCp1252(profile.GetString(kSection, kCurrencySymbol, "")));
}

bool DisplaySettings::Confirm(DisplaySwitches shown) {
    values_ = std::move(shown);
    hasDescriptorChosen_ = TraitsOf(program_).namesDescriptors;
    values_.currencySymbol = LimitCurrencySymbol(values_.currencySymbol);
    IniProfile profile(profilePath_);
    bool written = profile.SetInt(kSection, kZeroSkipScreen, values_.zeroSkipScreen);
    written = profile.SetInt(kSection, kZeroSkipExcel, values_.zeroSkipExcel) && written;
    if (TraitsOf(program_).namesDescriptors) {
        written = profile.SetInt(kSection, kHasDescriptor, values_.hasDescriptor) && written;
    }
    written = profile.SetString(kSection, kCurrencySymbol, Cp1252ToUtf8(values_.currencySymbol)) &&
              written;
    return profile.Save() && written;
}

}  // namespace ecr
