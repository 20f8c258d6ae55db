#!/usr/bin/env bash
# ecrreport.exe under Wine against the Linux build's ecrreport, on the sample register folder:
# every report in every format it writes, to standard output and to files whose names (and the
# folder's) hold letters outside ASCII, and Hourgrid's chart of the day in both its pictures.
# Lines, text, workbooks and pictures must be the same bytes; PDF pages the same words at the same
# places (poppler's pdftotext -bbox).
# Usage: compare_outputs.sh LINUX_BUILD ECRREPORT_EXE SCRATCH
set -euo pipefail

linux_build=$1
windows_tool=$2
scratch=$3

rm -rf "$scratch"
folder="$scratch/kass"$'\u00e9'
mkdir -p "$folder/linux" "$folder/windows"
"$linux_build/tools/make-sample" "$folder/sample" >/dev/null

# The Windows name of a path of this machine: Wine's drive Z: is its root.
windows_path() {
    printf 'Z:%s' "${1//\//\\}"
}

failures=0
compare() {
    local what=$1 linux=$2 windows=$3
    if [ ! -f "$windows" ]; then
        echo "FAILED $what: ecrreport.exe wrote no ${windows##*/}"
        failures=$((failures + 1))
    elif [ "${linux##*.}" = pdf ]; then
        if ! cmp -s <(pdftotext -bbox "$linux" -) <(pdftotext -bbox "$windows" -); then
            echo "FAILED $what: the PDF pages differ in their words or places"
            failures=$((failures + 1))
        fi
    elif ! cmp "$linux" "$windows"; then
        echo "FAILED $what"
        failures=$((failures + 1))
    fi
}

cases=0
for program in hourgrid shelfcount tapescope keytrail; do
    formats="lines text xlsx pdf"
    [ "$program" = keytrail ] && formats="lines pdf"
    for format in $formats; do
        name="$program-r"$'\u00e9'"sum"$'\u00e9'".$format"
        "$linux_build/src/cli/ecrreport" "$program" -C "$folder/sample" --format "$format" \
            -o "$folder/linux/$name"
        wine "$windows_tool" "$program" -C "$(windows_path "$folder/sample")" --format "$format" \
            -o "$(windows_path "$folder/windows/$name")"
        compare "$program --format $format -o $name" "$folder/linux/$name" "$folder/windows/$name"
        cases=$((cases + 1))
        if [ "$format" = lines ] || [ "$format" = text ]; then
            "$linux_build/src/cli/ecrreport" "$program" -C "$folder/sample" --format "$format" \
                >"$folder/linux/$program.stdout.$format"
            wine "$windows_tool" "$program" -C "$(windows_path "$folder/sample")" \
                --format "$format" >"$folder/windows/$program.stdout.$format"
            compare "$program --format $format to standard output" \
                "$folder/linux/$program.stdout.$format" "$folder/windows/$program.stdout.$format"
            cases=$((cases + 1))
        fi
    done
done

for picture in svg png; do
    name="chart-d"$'\u00e9'"j"$'\u00e0'".$picture"
    "$linux_build/src/cli/ecrreport" hourgrid -C "$folder/sample" --chart "$folder/linux/$name"
    wine "$windows_tool" hourgrid -C "$(windows_path "$folder/sample")" \
        --chart "$(windows_path "$folder/windows/$name")"
    compare "hourgrid --chart $name" "$folder/linux/$name" "$folder/windows/$name"
    cases=$((cases + 1))
done

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
