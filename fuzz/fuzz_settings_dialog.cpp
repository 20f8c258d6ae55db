// The settings dialog of Hourgrid and Shelfcount over any profile: when it opens it must show
// the values the profile gives (a box ticked for every switch that is not 0, the currency symbol
// as its characters); OK, after the user's changes, must write what it shows so that the profile
// reads back as shown (the currency symbol as the profile reads any value: blanks around it and
// one pair of quotes removed; one holding a line break is kept as it was, as the profile refuses
// to write it); Cancel must leave the profile as it was.
//
// Input: the program byte (bit 0: Shelfcount), the language byte, a byte of the user's actions
// (bits 0-2 click the boxes 1004-1006, bit 3 types the currency symbol, bit 4 presses Cancel),
// the typed symbol as a piece (UTF-8, cut at a line break), then the profile as the rest.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "platform/Cp1252.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/window/QtText.h"
#include "viewer/DisplaySettings.h"

namespace {

using namespace ecr;

constexpr int kFirstBox = 1004;  // zero skip on screen, in the workbook, descriptor
constexpr int kCurrencyEdit = 1007;

void EnsureApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "fuzz_settings_dialog";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

int SwitchOf(const DisplaySwitches& values, int box) {
    return box == kFirstBox       ? values.zeroSkipScreen
           : box == kFirstBox + 1 ? values.zeroSkipExcel
                                  : values.hasDescriptor;
}

// A value as the profile gives it back.
std::string AsReadBack(std::string_view value) {
    const std::size_t first = value.find_first_not_of(" \t");
    value = first == std::string_view::npos ? std::string_view() : value.substr(first);
    value = value.substr(0, value.find_last_not_of(" \t") + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

void CheckShown(const ui::SettingsDialog& dialog, const DisplaySwitches& values, bool shelfcount) {
    for (int box = kFirstBox; box < kFirstBox + 3; ++box) {
        const auto* check = dialog.ControlAs<QCheckBox>(box);
        if (check != nullptr && (box < kFirstBox + 2 || shelfcount)) {
            fuzz::Require(check->isChecked() == (SwitchOf(values, box) != 0),
                          "a box shown otherwise than the profile's switch");
        }
    }
    fuzz::Require(dialog.ControlText(kCurrencyEdit) == ui::FromCp1252(values.currencySymbol),
                  "a currency symbol shown otherwise than the profile's");
}

}  // namespace

// The events the dialog posted (with no event loop running), so that none pile up.
class PostedEvents {
  public:
    ~PostedEvents() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureApplication();
    const PostedEvents delivered;
    fuzz::FuzzInput input(data, size);
    const bool shelfcount = (input.Byte() & 1) != 0;
    const Program program = shelfcount ? Program::Shelfcount : Program::Hourgrid;
    const int language = input.Byte() % 12;
    const std::uint8_t actions = input.Byte();
    std::string typed = input.PieceText();
    typed = typed.substr(0, typed.find_first_of(std::string_view("\r\n\0", 3)));
    const std::string path = fuzz::FolderPath("Settings.INI");
    fuzz::PutFile("Settings.INI", input.Rest());
    const std::string profileBefore = fuzz::FileBytes(path);

    DisplaySettings display(program, IniProfile(path));
    display.SetLanguageIndex(language);
    const DisplaySwitches read = display.Values();
    ui::SettingsDialog dialog(program, display, nullptr);
    dialog.show();
    CheckShown(dialog, read, shelfcount);

    for (int box = kFirstBox; box < kFirstBox + 3; ++box) {
        auto* check = dialog.ControlAs<QCheckBox>(box);
        if (check != nullptr && (actions >> (box - kFirstBox) & 1) != 0) {
            check->click();
        }
    }
    if ((actions & 0x08) != 0) {
        dialog.SetControlText(kCurrencyEdit,
                              QString::fromUtf8(typed.data(), static_cast<int>(typed.size())));
    }
    DisplaySwitches shown = read;
    shown.zeroSkipScreen = dialog.ControlAs<QCheckBox>(kFirstBox)->isChecked() ? 1 : 0;
    shown.zeroSkipExcel = dialog.ControlAs<QCheckBox>(kFirstBox + 1)->isChecked() ? 1 : 0;
    if (shelfcount) {
        shown.hasDescriptor = dialog.ControlAs<QCheckBox>(kFirstBox + 2)->isChecked() ? 1 : 0;
    }
    shown.currencySymbol = LimitCurrencySymbol(ui::ToCp1252(dialog.ControlText(kCurrencyEdit)));

    const bool cancel = (actions & 0x10) != 0;
    dialog.ControlAs<QPushButton>(cancel ? 2 : 1)->click();
    if (cancel) {
        fuzz::Require(display.Values() == read, "settings changed by Cancel");
        fuzz::Require(fuzz::FileBytes(path) == profileBefore, "a profile changed by Cancel");
        return 0;
    }
    fuzz::Require(display.Values() == shown, "settings other than the dialog showed");
    // A symbol holding a line break (a profile line may hold a lone CR) is not written: the
    // profile refuses such a value and keeps the one it had.
    const bool writable = shown.currencySymbol.find_first_of("\r\n") == std::string::npos;
    DisplaySwitches expected = shown;
    expected.currencySymbol =
        writable ? LimitCurrencySymbol(Utf8ToCp1252(AsReadBack(Cp1252ToUtf8(shown.currencySymbol))))
                 : read.currencySymbol;
    if (!shelfcount) {
        expected.hasDescriptor = 1;  // Hourgrid keeps no such switch
    }
    const DisplaySettings again(program, IniProfile(path));
    fuzz::Require(again.Values() == expected, "a profile that reads back otherwise than shown");
    return 0;
}
