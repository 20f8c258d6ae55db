#!/usr/bin/env bash
# ecrreport.exe under Wine against the Linux build's ecrreport, on the sample register folder:
# every report in every format it writes, to standard output and to files whose names (and the
# folder's) hold letters outside ASCII, Hourgrid's chart of the day in both its pictures, and
# several folders in one run (their output, messages and exit status).
# Lines, text, data, pictures and PDF pages (their creation date fixed by SOURCE_DATE_EPOCH) must
# be the same bytes; workbooks the same bytes in every part but the time each was written.
# Usage: compare_outputs.sh LINUX_BUILD ECRREPORT_EXE SCRATCH
set -euo pipefail
export SOURCE_DATE_EPOCH=1700000000

linux_build=$1
windows_tool=$2
scratch=$3
parts="$(dirname "$0")/workbook_parts.py"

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
    elif [ "${linux##*.}" = xlsx ]; then
        if ! cmp -s <(python3 "$parts" "$linux") <(python3 "$parts" "$windows"); then
            echo "FAILED $what: the workbooks differ in a part"
            failures=$((failures + 1))
        fi
    elif ! cmp "$linux" "$windows"; then
        echo "FAILED $what"
        failures=$((failures + 1))
    fi
}

# The register folder as the tool is given it: data rows name it in their folder column, so those
# runs are given it from the folder that holds it, by the same name on both systems.
sample_for() {
    local side=$1 format=$2
    if [ "$format" = csv ] || [ "$format" = jsonl ]; then
        echo sample
    elif [ "$side" = windows ]; then
        windows_path "$folder/sample"
    else
        echo "$folder/sample"
    fi
}

cases=0
for program in hourgrid shelfcount tapescope keytrail; do
    formats="lines text xlsx pdf csv jsonl"
    [ "$program" = keytrail ] && formats="lines pdf csv jsonl"
    for format in $formats; do
        name="$program-r"$'\u00e9'"sum"$'\u00e9'".$format"
        linux_sample=$(sample_for linux "$format")
        windows_sample=$(sample_for windows "$format")
        (cd "$folder" && "$linux_build/src/cli/ecrreport" "$program" -C "$linux_sample" \
            --format "$format" -o "$folder/linux/$name")
        (cd "$folder" && wine "$windows_tool" "$program" -C "$windows_sample" \
            --format "$format" -o "$(windows_path "$folder/windows/$name")")
        compare "$program --format $format -o $name" "$folder/linux/$name" "$folder/windows/$name"
        cases=$((cases + 1))
        if [ "$format" != xlsx ] && [ "$format" != pdf ]; then
            (cd "$folder" && "$linux_build/src/cli/ecrreport" "$program" -C "$linux_sample" \
                --format "$format" >"$folder/linux/$program.stdout.$format")
            (cd "$folder" && wine "$windows_tool" "$program" -C "$windows_sample" \
                --format "$format" >"$folder/windows/$program.stdout.$format")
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

# Several folders in one run: the sample, a copy of it and a folder that is missing, named from
# the folder that holds them, so that both tools are given the same names and say the same.
cp -r "$folder/sample" "$folder/caf"$'\u00e9'
batch_folders=(sample "caf"$'\u00e9' missing)
# Runs one side's tool on the batch folders, with --output-dir when `dir` is set, into
# SIDE/NAME.stdout, .stderr and .status.
run_batch() {
    local side=$1 name=$2 dir=$3
    shift 3
    local tool=("$linux_build/src/cli/ecrreport") options=("$@") status=0
    [ "$side" = windows ] && tool=(wine "$windows_tool")
    if [ -n "$dir" ]; then
        [ "$side" = windows ] && dir=$(windows_path "$dir")
        options+=(--output-dir "$dir")
    fi
    (cd "$folder" && "${tool[@]}" "${options[@]}" "${batch_folders[@]}" \
        >"$side/$name.stdout" 2>"$side/$name.stderr") || status=$?
    echo "$status" >"$folder/$side/$name.status"
}
compare_batch() {
    local name=$1 with_dir=$2
    shift 2
    local side dir=
    for side in linux windows; do
        [ "$with_dir" = yes ] && dir="$folder/$side/$name"
        run_batch "$side" "$name" "$dir" "$@"
    done
    if [ "$(cat "$folder/linux/$name.status")" != 1 ]; then
        echo "FAILED $*: the Linux tool ended with $(cat "$folder/linux/$name.status"), not 1"
        failures=$((failures + 1))
    fi
    for part in stdout stderr status; do
        compare "$* ${batch_folders[*]}: its $part" "$folder/linux/$name.$part" \
            "$folder/windows/$name.$part"
        cases=$((cases + 1))
    done
    if [ "$with_dir" = yes ]; then
        if [ "$(ls "$folder/linux/$name")" != "$(ls "$folder/windows/$name")" ]; then
            echo "FAILED $* ${batch_folders[*]}: --output-dir holds other files"
            failures=$((failures + 1))
        fi
        cases=$((cases + 1))
        for file in "$folder/linux/$name"/*; do
            compare "$* --output-dir: ${file##*/}" "$file" "$folder/windows/$name/${file##*/}"
            cases=$((cases + 1))
        done
    fi
}
compare_batch batch-csv no shelfcount --format csv
compare_batch batch-text yes hourgrid --format text

# A reader that goes after the first byte (`| head -c1`) ends the tool quietly, with the status a
# shell shows for SIGPIPE, 141, and nothing left in the temporary folder.
closed_pipe() {
    local side=$1 tool=("$linux_build/src/cli/ecrreport")
    local temporary="$folder/$side/temporary"
    [ "$side" = windows ] && tool=(wine "$windows_tool")
    mkdir -p "$temporary"
    (
        set +e +o pipefail
        cd "$folder"
        TMPDIR="$temporary" TMP="$(windows_path "$temporary")" TEMP="$(windows_path "$temporary")" \
            "${tool[@]}" tapescope --format csv sample sample sample sample sample \
            2>"$side/closed-pipe.stderr" | head -c1 >/dev/null
        echo "${PIPESTATUS[0]}" >"$side/closed-pipe.status"
    )
    # Wine keeps a folder of its own there.
    ls -A "$temporary" | { grep -v '^wine-' || true; } >"$folder/$side/closed-pipe.scratch"
}
closed_pipe linux
closed_pipe windows
for part in status stderr scratch; do
    compare "| head -c1: its $part" "$folder/linux/closed-pipe.$part" \
        "$folder/windows/closed-pipe.$part"
    cases=$((cases + 1))
done
if [ "$(cat "$folder/windows/closed-pipe.status")" != 141 ]; then
    echo "FAILED | head -c1: ecrreport.exe ended with $(cat "$folder/windows/closed-pipe.status")"
    failures=$((failures + 1))
fi

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
