#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays and saves, again and again, and checks after
# every kill that the next launch finds the eight save files as they were at one moment of the play: each file
# whole, and all of them of the same moment (a satchel, a map list or settings ahead of or behind the slots is
# a mixed state), no item lost after its take, and no temporary file left behind.
#
#   scripts/kill_test.sh [-n KILLS] [-b CREEKSIDE] [-m MAX_DELAY_MS] [-s SEED] [-k]
#
#   -n KILLS        how many runs to kill (default 1000)
#   -b CREEKSIDE    the game binary (default build/creekside)
#   -m MAX_DELAY_MS each kill lands at a random moment from launch up to this (default: the time one play
#                   takes unkilled, measured first)
#   -s SEED         seed of the random moments (default: the time)
#   -k              keep the work folder
#
# Each run starts from the files of a first launch and plays the start of the story by taps (the title, the
# intro, the walk to Geneva's house, the can opener's take and the can of cat food's, each a slot, the
# satchel and a hint at once), then sets the spare slots 99 to 134 of gamedata.txt one by one and switches
# the language between English and German every 36 sets (the satchel and the settings rewritten together).
# Every moment the files pass through is recorded first by a reference play, frame by frame; a kill must
# leave one of them.
# Needs bash, awk, md5sum and a build of the game. Not part of ctest: it runs for minutes.
set -euo pipefail

kills=1000
binary=build/creekside
maxDelay=
seed=$(date +%s)
keep=0
while getopts "n:b:m:s:k" option; do
    case $option in
        n) kills=$OPTARG ;;
        b) binary=$OPTARG ;;
        m) maxDelay=$OPTARG ;;
        s) seed=$OPTARG ;;
        k) keep=1 ;;
        *) sed -n '7,14p' "$0" >&2; exit 2 ;;
    esac
done
[[ -x $binary ]] || { echo "kill_test: no game binary at $binary (build first, or give -b)" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/creek_kill_XXXXXX")
[[ $keep == 1 ]] || trap 'rm -rf "$work"' EXIT
documents=$work/documents
RANDOM=$seed
files=(userdata.txt gamedata.txt inventory.txt journalpages.txt maplocations.txt removedhints.txt
       hinttimeremaining.txt currenthint.txt)

# The play: the whole game's opening up to the take of the can of cat food, then ten rounds of 36 sets, true
# in odd rounds and false in even ones, each round ending with a change of language.
play=$work/play.txt
{
    awk '/^tap 625 431$/ { print; exit } !/^#/ && !/^state / && NF' "$here/../tests/integration/whole_game_play.txt"
    echo "wait 1100"
    for round in $(seq 1 10); do
        value=$([[ $((round % 2)) == 1 ]] && echo true || echo false)
        for slot in $(seq 99 134); do echo "set $slot $value"; done
        [[ $((round % 2)) == 1 ]] && echo "language de" || echo "language en"
    done
} >"$play"
printf 'state %s\n' "$work/state.json" >"$work/relaunch.txt"

# A first launch writes the eight files from the defaults; every run starts from them.
base=$work/base
"$binary" --headless --data-dir "$base" --language en --script "$work/relaunch.txt" 2>/dev/null

# One line per file of the folder: its name and the digest of its contents ("missing" when it is not there).
digests() {  # FOLDER
    local name
    for name in "${files[@]}"; do [[ -f $1/$name ]] || echo "$name missing"; done
    (cd "$1" && md5sum -- "${files[@]}" 2>/dev/null) | awk '{ print $2, $1 }'
}
moment() { digests "$1" | md5sum | cut -d' ' -f1; }  # the whole folder as one digest, in one line

if [[ -z $maxDelay ]]; then
    rm -rf "$documents" && cp -r "$base" "$documents"
    start=$(date +%s%N)
    "$binary" --headless --data-dir "$documents" --script "$play" 2>/dev/null
    maxDelay=$(( ($(date +%s%N) - start) / 1000000 ))
    echo "one play takes $maxDelay ms" >&2
fi

# The reference play: the same play, frame by frame (a wait becomes one-frame waits, a tap its two touches),
# with the files taken down after every frame; the game waits on its script between lines.
echo "recording every moment of the play ..." >&2
reference=$work/reference
mkdir -p "$reference"
rm -rf "$work/refdocs" && cp -r "$base" "$work/refdocs"
mkfifo "$work/ref.fifo"
"$binary" --headless --no-fsync --data-dir "$work/refdocs" --script - <"$work/ref.fifo" 2>/dev/null &
refPid=$!
exec 3>"$work/ref.fifo"
step=0
record() {
    step=$((step + 1))
    echo "state $reference/$step.json" >&3
    while [[ ! -e $reference/$step.json ]]; do
        kill -0 "$refPid" 2>/dev/null || { echo "kill_test: the reference play stopped" >&2; exit 1; }
        sleep 0.002
    done
    rm -f "$reference/$step.json"
    local now
    now=$(digests "$work/refdocs")
    echo "$now" >>"$reference/files"
    md5sum <<<"$now" | cut -d' ' -f1 >>"$reference/moments"
}
record
awk '
    $1 == "wait" { frames = $2 * 60 / 1000; whole = int(frames); if (whole < frames) ++whole
                   for (i = 0; i < whole; ++i) print "wait 16"; next }
    $1 == "tap" { print "touch began " $2 " " $3; print "touch ended " $2 " " $3; next }
    { print }
' "$play" | while IFS= read -r line; do
    echo "$line" >&3
    record
done
echo "quit" >&3
exec 3>&-
wait "$refPid"
sort -u -o "$reference/files" "$reference/files"
sort -u -o "$reference/moments" "$reference/moments"
echo "$(wc -l <"$reference/moments") moments recorded" >&2

# Whether the relaunch's satchel holds an item whose slot says it was taken: the can of cat food by its code,
# the can opener by its name in either language.
itemsLost() {  # STATE_JSON
    awk '
        /"gameData": \[/ { inside = 1; slot = 0; next }
        inside && /^ *\]/ { inside = 0 }
        inside { gsub(/[ ,]/, ""); data[++slot] = $0 }
        /"inv": \[/ { satchel = 1; next }
        satchel && /^ *\]/ { satchel = 0 }
        satchel && /\*16\*"/ { can = 1 }
        satchel && (/"can opener"/ || /"Dosenöffner"/) { opener = 1 }
        END { print (data[223] == "true" && !can) + (data[243] == "true" && !opener) }
    ' "$1"
}

mixed=0
torn=0
lostItems=0
leftTemporary=0
staleAfterRelaunch=0
badRuns=0
for run in $(seq 1 "$kills"); do
    rm -rf "$documents" && cp -r "$base" "$documents"
    delay=$(( (RANDOM * 32768 + RANDOM) % (maxDelay + 1) ))
    "$binary" --headless --data-dir "$documents" --script "$play" 2>/dev/null &
    pid=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    temporaries=$(find "$documents" -name '*.tmp' | wc -l)
    [[ $temporaries -gt 0 ]] && leftTemporary=$((leftTemporary + 1))
    # The relaunch finishes or drops a commit the kill cut short; what it then finds is what the player has.
    rm -f "$work/state.json"
    "$binary" --headless --data-dir "$documents" --script "$work/relaunch.txt" 2>/dev/null || true
    stale=$(find "$documents" -name '*.tmp' -o -name commit.txt | wc -l)
    staleAfterRelaunch=$((staleAfterRelaunch + stale))

    problems=()
    while read -r name digest; do
        grep -qx "$name $digest" "$reference/files" || problems+=("$name matches no moment of the play")
    done < <(digests "$documents")
    if [[ ${#problems[@]} -gt 0 ]]; then
        torn=$((torn + 1))
    elif ! grep -qx "$(moment "$documents")" "$reference/moments"; then
        mixed=$((mixed + 1))
        problems+=("each file is of some moment, but not all of the same one (a mixed state)")
    fi
    if [[ -f $work/state.json ]]; then
        lost=$(itemsLost "$work/state.json")
        [[ $lost -gt 0 ]] && { lostItems=$((lostItems + lost)); problems+=("$lost items lost after their take"); }
    else
        problems+=("the relaunch wrote no state")
    fi
    [[ $stale -gt 0 ]] && problems+=("$stale temporary files after the relaunch")
    if [[ ${#problems[@]} -gt 0 ]]; then
        badRuns=$((badRuns + 1))
        echo "run $run (kill after ${delay} ms):"
        for problem in "${problems[@]}"; do echo "    $problem"; done
        if [[ $keep == 1 ]]; then cp -r "$documents" "$work/bad_$run"; fi
    fi
    (( run % 100 == 0 )) && echo "... $run kills" >&2
done

echo "kills: $kills (seed $seed, moments 0 to $maxDelay ms after launch)"
echo "kills that left a temporary file: $leftTemporary"
echo "temporary files left after the next launch: $staleAfterRelaunch"
echo "files that match no moment of the play: $torn runs"
echo "mixed states: $mixed"
echo "items lost after their take: $lostItems"
echo "runs with a problem: $badRuns"
[[ $keep == 1 ]] && echo "work folder: $work"
[[ $badRuns == 0 ]]
