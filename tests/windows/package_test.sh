#!/usr/bin/env bash
# The Windows package of scripts/dist-windows, made of stand-in programs compiled here (small
# Windows programs with an icon that say which program they are): the zip's listing, the same bytes
# from a second run, a program that needs a DLL beyond Windows' own stopping it; then the installer
# run silently under Wine in a prefix of its own: the files, the Start menu's shortcuts, the
# registry entries, and that the uninstaller takes all of it away again, leaving ".rep" with the
# program it had before.
# Usage: package_test.sh SCRATCH
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
dist_windows="$here/../../scripts/dist-windows"
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"

export SOURCE_DATE_EPOCH=1700000000 LC_ALL=C
export WINEPREFIX="$scratch/wineprefix" WINEDEBUG=-all DISPLAY=""
# No menu entries or file types for this machine's desktop, no .NET or browser set-up.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

failures=0
# Compares what was found with what was expected, line by line.
check() {
    local what=$1 expected=$2 found=$3
    if ! diff -u --label expected --label found <(echo "$expected") <(echo "$found"); then
        echo "FAILED $what"
        failures=$((failures + 1))
    fi
}

# A 16 x 16 icon of one colour: the icon directory, its one entry, and the image as a bitmap of
# twice the height (the colours, then the transparency mask).
python3 - >stand-in.ico <<'EOF'
import struct, sys
size = 16
colours = bytes([0xa0, 0x60, 0x20, 0xff]) * (size * size)  # blue, green, red, alpha
mask = bytes(4 * size)  # one bit a pixel, rows of 4 bytes: all opaque
bitmap = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0) + colours + mask
directory = struct.pack("<HHH", 0, 1, 1)
entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(bitmap), 6 + 16)
sys.stdout.buffer.write(directory + entry + bitmap)
EOF
echo '1 ICON "stand-in.ico"' >stand-in.rc
x86_64-w64-mingw32-windres stand-in.rc -O coff -o stand-in.res

programs=(Hourgrid Shelfcount Tapescope Keytrail)
stand_in() {
    local program=$1 output=$2
    mkdir -p "$(dirname "$output")"
    x86_64-w64-mingw32-gcc -O2 -Wall -Werror "-DPROGRAM=\"$program\"" "$here/stand_in.c" \
        stand-in.res -o "$output"
}
for program in "${programs[@]}"; do
    stand_in "$program" "build/src/apps/$program.exe"
done
stand_in ecrreport build/src/cli/ecrreport.exe

"$dist_windows" build dist >/dev/null
zip_file=$(echo dist/ecrviewers-*-windows-x86_64.zip)
name=$(basename "$zip_file" .zip)
installer="dist/$name-setup.exe"
version=${name#ecrviewers-}
version=${version%-windows-x86_64}

# The zip: the programs and their texts in one folder, each with the time it was given.
check "the zip's listing" "$(printf "$name/%s 2023-11-14 22:13\n" Hourgrid.exe Keytrail.exe \
    LICENSE.txt Shelfcount.exe Tapescope.exe ecrreport.exe ecrreport.txt)" \
    "$(python3 -c 'import sys, zipfile
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    print(entry.filename, "%04d-%02d-%02d %02d:%02d" % entry.date_time[:5])' "$zip_file")"
for text in ecrreport.txt LICENSE.txt; do
    check "the lines of $text not ending in CR LF" 0 "$(grep -cv $'\r$' "dist/$name/$text" || true)"
done

"$dist_windows" build dist-again >/dev/null
for file in "$name.zip" "$name-setup.exe"; do
    cmp "dist/$file" "dist-again/$file" || check "the same $file from the same build" "" "differs"
done

# A program that needs a DLL of its own, Windows' own DLLs beside it, stops the package.
x86_64-w64-mingw32-gcc -shared -x c - -o helper.dll <<<'int helper(void) { return 0; }'
for needy in src/apps/Keytrail.exe src/cli/ecrreport.exe; do
    rm -rf needy && cp -r build needy
    x86_64-w64-mingw32-gcc -x c - -x none helper.dll -o "needy/$needy" \
        <<<'#include <windows.h>
int helper(void);
int main(void) { MessageBoxA(NULL, "", "", MB_OK); return helper(); }'
    if "$dist_windows" needy dist-needy >/dev/null 2>needy.err; then
        check "the package of a program that needs helper.dll" "refused" "made"
    fi
    check "the refusal of $needy" \
        "dist-windows: ${needy##*/} needs DLLs beyond the system's: helper.dll" "$(cat needy.err)"
done

# The prefix made, and every program of its making ended, before the first of the test starts.
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineboot -i >/dev/null 2>&1
wineserver -w
# A folder of the user's profile, as Windows names it.
windows_folder() {
    local folder
    folder=$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
    if [ -z "$folder" ] || [ "$folder" = "%$1%" ]; then
        echo "FAILED: Wine names no %$1%" >&2
        exit 1
    fi
    echo "$folder"
}
local_app_data=$(windows_folder LOCALAPPDATA)
install_folder="$local_app_data\\Programs\\Register Report Viewers"
install_here=$(winepath -u "$install_folder" 2>/dev/null)
start_menu="$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
start_menu_here=$(winepath -u "$start_menu\\Register Report Viewers" 2>/dev/null)
profile_here=$(winepath -u "$(windows_folder USERPROFILE)" 2>/dev/null)

# Every file and folder of the user's profile but the uninstaller's copy of itself, which it
# leaves in %TEMP% for Windows to delete at its next start.
profile_files() {
    (cd "$profile_here" && find . | grep -v '/~nsu[^/]*\.tmp\(/\|$\)' | sort)
}

# What the registry holds of the keys the installer writes to, one line a key or value.
registry() {
    local key
    for key in 'Software\Classes' 'Software\Microsoft\Windows\CurrentVersion\App Paths' \
        'Software\Microsoft\Windows\CurrentVersion\Uninstall'; do
        wine reg query "HKCU\\$key" /s 2>/dev/null | tr -d '\r' | sed 's/[[:space:]]*$//' |
            grep -Ev '^(reg: .*)?$' || true
    done
}
# Another program's reports, as .rep files are: the journal must not take them.
wine reg add 'HKCU\Software\Classes\.rep' /ve /d Other.Report /f >/dev/null 2>&1
registry_before=$(registry)
profile_before=$(profile_files)

wine "$installer" /S
wineserver -w

check "the installed files" "$(printf '%s\n' Hourgrid.exe Keytrail.exe LICENSE.txt \
    Shelfcount.exe Tapescope.exe Uninstall.exe ecrreport.exe ecrreport.txt)" \
    "$(ls "$install_here")"
for file in "$install_here"/*; do
    [ "${file##*/}" = Uninstall.exe ] || cmp "$file" "dist/$name/${file##*/}" ||
        check "the installed ${file##*/}" "the zip's" "another"
done
check "the installed Tapescope given a journal" "Tapescope [Z:\\ej_0001.rep]" \
    "$(wine "$install_folder\\Tapescope.exe" 'Z:\ej_0001.rep' 2>/dev/null | tr -d '\r')"

check "the Start menu" "$(printf '%s.lnk\n' Hourgrid Keytrail Shelfcount Tapescope)" \
    "$(ls "$start_menu_here")"
declare -A descriptions=(
    [Hourgrid]="The cash register's sales by time period and sales group"
    [Shelfcount]="The stock of every PLU the cash register holds"
    [Tapescope]="The cash register's electronic journal, filtered by transaction type"
    [Keytrail]="Every key pressed on the cash register, and its events"
)
for program in "${programs[@]}"; do
    check "the shortcut to $program" "target: $install_folder\\$program.exe
arguments: 
working folder: $install_folder
icon: $install_folder\\$program.exe,0
description: ${descriptions[$program]}" \
        "$(python3 "$here/shortcut_fields.py" "$start_menu_here/$program.lnk")"
done

# The registry as the installer leaves it, @FOLDER@ standing for the folder it installed in.
registry_installed=$(cat <<'EOF'
HKEY_CURRENT_USER\Software\Classes\.rep
    (Default)    REG_SZ    Other.Report
HKEY_CURRENT_USER\Software\Classes\.rep\OpenWithProgids
    ecrviewers.Journal    REG_NONE
HKEY_CURRENT_USER\Software\Classes\ecrviewers.Journal
    (Default)    REG_SZ    Cash register electronic journal
HKEY_CURRENT_USER\Software\Classes\ecrviewers.Journal\DefaultIcon
    (Default)    REG_SZ    @FOLDER@\Tapescope.exe,0
HKEY_CURRENT_USER\Software\Classes\ecrviewers.Journal\shell
HKEY_CURRENT_USER\Software\Classes\ecrviewers.Journal\shell\open
    FriendlyAppName    REG_SZ    Tapescope
HKEY_CURRENT_USER\Software\Classes\ecrviewers.Journal\shell\open\command
    (Default)    REG_SZ    "@FOLDER@\Tapescope.exe" "%1"
HKEY_CURRENT_USER\Software\Classes\SystemFileAssociations
HKEY_CURRENT_USER\Software\Classes\SystemFileAssociations\.rep
HKEY_CURRENT_USER\Software\Classes\SystemFileAssociations\.rep\shell
HKEY_CURRENT_USER\Software\Classes\SystemFileAssociations\.rep\shell\ecrviewers.Journal
    (Default)    REG_SZ    Open with Tapescope
    AppliesTo    REG_SZ    System.FileName:~"ej_*.rep"
    Icon    REG_SZ    @FOLDER@\Tapescope.exe,0
HKEY_CURRENT_USER\Software\Classes\SystemFileAssociations\.rep\shell\ecrviewers.Journal\command
    (Default)    REG_SZ    "@FOLDER@\Tapescope.exe" "%1"
HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\App Paths\Hourgrid.exe
    (Default)    REG_SZ    @FOLDER@\Hourgrid.exe
HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\App Paths\Keytrail.exe
    (Default)    REG_SZ    @FOLDER@\Keytrail.exe
HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\App Paths\Shelfcount.exe
    (Default)    REG_SZ    @FOLDER@\Shelfcount.exe
HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\App Paths\Tapescope.exe
    (Default)    REG_SZ    @FOLDER@\Tapescope.exe
HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\ecrviewers
    DisplayIcon    REG_SZ    @FOLDER@\Hourgrid.exe,0
    DisplayName    REG_SZ    Register Report Viewers
    DisplayVersion    REG_SZ    @VERSION@
    EstimatedSize    REG_DWORD    @KILOBYTES@
    InstallLocation    REG_SZ    @FOLDER@
    NoModify    REG_DWORD    0x1
    NoRepair    REG_DWORD    0x1
    Publisher    REG_SZ    The Register Report Viewers developers
    QuietUninstallString    REG_SZ    "@FOLDER@\Uninstall.exe" /S
    UninstallString    REG_SZ    "@FOLDER@\Uninstall.exe"
EOF
)
registry_installed=${registry_installed//@FOLDER@/"$install_folder"}
registry_installed=${registry_installed//@VERSION@/"$version"}
kilobytes=$((($(cat "dist/$name"/* | wc -c) + 1023) / 1024))
registry_installed=${registry_installed//@KILOBYTES@/"$(printf '0x%x' "$kilobytes")"}
check "the registry" "$registry_installed" "$(registry)"

# The uninstaller as Windows' list of programs starts it; it copies itself away and ends at once,
# so the test waits for the prefix's last program.
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ecrviewers'
uninstaller=$(wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | tr -d '\r' |
    sed -nE 's/^ +UninstallString +REG_SZ +"(.*)"$/\1/p')
wine "$uninstaller" /S
wineserver -w
check "the registry after the uninstaller" "$registry_before" "$(registry)"
check "the user's files after the uninstaller" "$profile_before" "$(profile_files)"

[ "$failures" -eq 0 ] || exit 1
echo "The Windows package $name: made, installed and removed"
