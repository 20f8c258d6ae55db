#!/usr/bin/env bash
# The four programs under Wine, each on an X server of its own (Xvfb) with Qt's "windows"
# platform plugin, driven as a person drives them (drive-window.exe types the keys and fills the
# file dialogs): started with -F on the sample register folder, in a folder named "kassé"; the
# window photographed into OUTPUT; the report's lines written by Export to Text to "crème.txt"
# (Keytrail, which has no export, copies them with Ctrl+A, Ctrl+C) and compared with the bytes of
# the Linux build's ecrreport; then Ctrl+O into another folder, whose name the title and the
# profile's FOLDER give back. Each program is a program of the desktop, with its icon; a second
# start of the suite ends at once.
# Usage: window_end_to_end.sh LINUX_BUILD PROGRAMS_FOLDER DRIVE_WINDOW_EXE OUTPUT
set -euo pipefail

linux_build=$1
programs=$2
drive_window=$3
out=$4

for tool in Xvfb import; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

rm -rf "$out"
folder="$out/kass"$'\u00e9'
other="$folder/filiale"
mkdir -p "$folder"
"$linux_build/tools/make-sample" "$folder/sample" >/dev/null
cp -r "$folder/sample" "$other"
mv "$other/ej_0001.rep" "$other/ej_0002.rep"  # a journal the title tells from the first

# The Windows name of a path of this machine: Wine's drive Z: is its root.
windows_path() {
    printf 'Z:%s' "${1//\//\\}"
}

# An X server of the test's own; Wine's windows show on it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
xvfb=$!
program=
wine_started=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$wine_started" ] && wineserver -k 2>/dev/null
    kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -s "$out/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$out/display")"

# A Wine prefix and server of the test's own, set up while the X server is there (a prefix first
# set up without a display draws nowhere), kept beside the output for the next run.
export WINEPREFIX="$out.wineprefix"
mkdir -p "$WINEPREFIX"
wine_started=1
wineboot -i >/dev/null 2>&1

# The lists ask for "Courier New": Liberation Mono has its metrics.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f \
    >/dev/null 2>&1
roaming=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
roaming=$(winepath -u "$roaming" 2>/dev/null)

drive() {
    wine "$drive_window" "$@"
}

failures=0
fail() {
    failures=$((failures + 1))
    echo "FAILED $1 (the screen then: failure-$failures.png)"
    import -window root "$out/failure-$failures.png" || true
}

# Starts PROGRAM with its arguments, in the background.
start() {
    local name=$1
    shift
    rm -f "$roaming/$name.INI"
    wine "$programs/$name.exe" "$@" >"$out/$name.log" 2>&1 &
    program=$!
}

# Ends the program with Escape, as a person closes its window.
finish() {
    local title=$1
    drive keys "$title" Escape >/dev/null 2>&1 || true
    for _ in $(seq 50); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill "$program" 2>/dev/null || true
    program=
}

# Accepts the file association the program proposes for the folder: the focus is on OK.
accept_files() {
    drive wait 'FILE ASSOCIATE' 30 >/dev/null && drive keys 'FILE ASSOCIATE' Return
}

# Export to Text from the window's context menu, to crème.txt in the folder kassé.
export_text() {
    local title=$1
    local target="$folder/cr"$'\u00e8'"me.txt"
    rm -f "$target"
    drive keys "$title" Apps
    drive keys '' Down Down Down Down Down Return
    drive choose "$(windows_path "$target")"
    for _ in $(seq 50); do
        [ -s "$target" ] && break
        sleep 0.1
    done
    echo "$target"
}

# Ctrl+O into the other folder; the title and the profile name it.
open_other() {
    local name=$1 title=$2 chosen=$3 shown=$4
    drive keys "$title" ctrl+o
    drive choose "$(windows_path "$chosen")"
    if [ "$name" = Hourgrid ] || [ "$name" = Shelfcount ]; then
        accept_files >/dev/null 2>&1 || fail "$name: no file association in the other folder"
    fi
    drive wait "$shown" 30 >"$out/$name.title" || fail "$name: no title shows $shown"
    local remembered
    remembered=$(sed -n 's/^FOLDER=//Ip' "$roaming/$name.INI" 2>/dev/null | tr -d '\r')
    [ "$remembered" = "$(windows_path "$other")" ] ||
        fail "$name: the profile remembers \"$remembered\", not the folder opened"
}

compare_text() {
    local name=$1 report=$2 written=$3
    "$linux_build/src/cli/ecrreport" "$report" -C "$folder/sample" --format text -o "$out/$name.expected.txt"
    if [ ! -s "$written" ]; then
        fail "$name: Export to Text wrote nothing"
    elif ! cmp "$out/$name.expected.txt" "$written"; then
        fail "$name: the exported text differs from the Linux build's"
    fi
    [ -f "$written" ] && mv "$written" "$out/$name.exported.txt"
}

# A program of the desktop (no console window at a start from Explorer), with its icon in every
# size rendered (resource type 3, one picture per size) and its UTF-8 manifest (type 24).
for name in Hourgrid Shelfcount Tapescope Keytrail; do
    headers=$(x86_64-w64-mingw32-objdump -p "$programs/$name.exe")
    grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "$name.exe: not a program of the desktop"
    grep -A1 'Entry: ID: 0x000003,' <<<"$headers" | grep -q 'IDs: 6$' ||
        fail "$name.exe: not six icon pictures"
    grep -q 'Entry: ID: 0x000018,' <<<"$headers" || fail "$name.exe: no manifest"
done

sample=$(windows_path "$folder/sample")
for name in Hourgrid Shelfcount; do
    report=$(echo "$name" | tr '[:upper:]' '[:lower:]')
    file=$([ "$name" = Hourgrid ] && echo GR_TM001.REP || echo STOCK001.REP)
    start "$name" "-F$sample"
    accept_files || fail "$name: no file association at the start"
    if drive wait "$file - $sample" 60 >/dev/null; then
        sleep 1
        import -window root "$out/$name.png"
        compare_text "$name" "$report" "$(export_text "$file - $sample")"
        open_other "$name" "$sample" "$other" "$file - $(windows_path "$other")"
    else
        fail "$name: no report window"
    fi
    finish "$file - "
done

start Tapescope "-F$sample" "$sample\\ej_0001.rep"
if drive wait 'ej_0001.rep' 60 >/dev/null; then
    sleep 1
    import -window root "$out/Tapescope.png"
    compare_text Tapescope tapescope "$(export_text 'ej_0001.rep')"
    open_other Tapescope 'ej_0001.rep' "$other/ej_0002.rep" 'ej_0002.rep'
else
    fail "Tapescope: no journal window"
fi
finish 'ej_000'

start Keytrail "-F$sample"
if drive wait "KEYTRAIL - $sample" 60 >/dev/null; then
    sleep 1
    import -window root "$out/Keytrail.png"
    drive keys "KEYTRAIL - $sample" ctrl+a ctrl+c
    drive clipboard | tr -d '\r' >"$out/Keytrail.copied.txt"
    "$linux_build/src/cli/ecrreport" keytrail -C "$folder/sample" >"$out/Keytrail.expected.txt"
    # The copy holds the lines without the last one's line end.
    cmp <(sed '$a\' "$out/Keytrail.copied.txt") "$out/Keytrail.expected.txt" ||
        fail "Keytrail: the copied lines differ from the Linux build's"
    open_other Keytrail "KEYTRAIL - $sample" "$other" "KEYTRAIL - $(windows_path "$other")"
    # A second program of the suite, while this one runs, ends at once without a window.
    status=0
    timeout 60 wine "$programs/Tapescope.exe" "-F$sample" >"$out/second-start.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "a second start ended with $status"
    ! drive wait 'ELECTRONIC JOURNAL' 1 >/dev/null 2>&1 || fail "a second start showed its window"
    drive wait "KEYTRAIL - $(windows_path "$other")" 5 >/dev/null ||
        fail "the running program went away at a second start"
else
    fail "Keytrail: no report window"
fi
finish 'KEYTRAIL - '

[ "$failures" -eq 0 ] || exit 1
echo "The four windows under Wine show the Linux build's lines"
