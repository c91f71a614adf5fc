#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves, again and again, and checks after every kill
# that each of the eight save files is whole and holds either the values it had before a save or the ones
# after it, and that the next launch leaves no temporary file behind.
#
#   scripts/kill_test.sh [-n KILLS] [-b CREEKSIDE] [-m MAX_DELAY_MS] [-s SEED] [-k]
#
#   -n KILLS        how many runs to kill (default 1000)
#   -b CREEKSIDE    the game binary (default build/creekside)
#   -m MAX_DELAY_MS each kill lands at a random moment from launch up to this (default 1500)
#   -s SEED         seed of the random moments (default: the time)
#   -k              keep the work folder
#
# Each run plays a script that sets the spare slots 99 to 134 of gamedata.txt one by one (a save each) and
# switches the language between English and German every 36 sets (inventory.txt and userdata.txt written).
# The checker knows every state the files pass through, so a file that matches none of them has lost values.
# Needs bash, awk and a build of the game. Not part of ctest: it runs for minutes.
set -euo pipefail

kills=1000
binary=build/creekside
maxDelay=1500
seed=$(date +%s)
keep=0
while getopts "n:b:m:s:k" option; do
    case $option in
        n) kills=$OPTARG ;;
        b) binary=$OPTARG ;;
        m) maxDelay=$OPTARG ;;
        s) seed=$OPTARG ;;
        k) keep=1 ;;
        *) sed -n '6,12p' "$0" >&2; exit 2 ;;
    esac
done
[[ -x $binary ]] || { echo "kill_test: no game binary at $binary (build first, or give -b)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/creek_kill_XXXXXX")
[[ $keep == 1 ]] || trap 'rm -rf "$work"' EXIT
documents=$work/documents
RANDOM=$seed

# The play: ten rounds of 36 sets, true in odd rounds and false in even ones, each round ending with a change
# of language.
play=$work/play.txt
for round in $(seq 1 10); do
    value=$([[ $((round % 2)) == 1 ]] && echo true || echo false)
    for slot in $(seq 99 134); do echo "set $slot $value"; done
    [[ $((round % 2)) == 1 ]] && echo "language de" || echo "language en"
done >"$play"
printf 'state %s\n' "$work/state.json" >"$work/relaunch.txt"

# A first launch writes the eight files from the defaults.
"$binary" --headless --data-dir "$documents" --language en --script "$work/relaunch.txt" 2>/dev/null
files=(userdata.txt gamedata.txt inventory.txt journalpages.txt maplocations.txt removedhints.txt
       hinttimeremaining.txt currenthint.txt)

# Every state gamedata.txt and userdata.txt pass through in the play, from the files before it, one per line
# with the file's lines joined by "|".
statesOf() {  # FILE BEFORE_FOLDER
    awk -v file="$1" '
        FNR == NR { value[FNR] = $0; count = FNR; next }
        function show(   i, line) { line = value[1]; for (i = 2; i <= count; ++i) line = line "|" value[i]; print line }
        FNR == 1 { show() }
        file == "gamedata.txt" && $1 == "set" { value[$2] = $3; show() }
        file == "userdata.txt" && $1 == "language" { value[5] = $2; show() }
    ' "$2/$1" "$play"
}
joined() { awk '{ line = NR == 1 ? $0 : line "|" $0 } END { print line }' "$1"; }
# The number of values in which a file differs from the closest of the states it may be in.
valuesOff() {  # STATES_FILE FILE
    awk -F'|' '
        FNR == NR { states[++n] = $0; next }
        {
            got = split($0, have, "|"); best = -1
            for (s = 1; s <= n; ++s) {
                want = split(states[s], need, "|"); off = got > want ? got - want : want - got
                for (i = 1; i <= got && i <= want; ++i) off += have[i] != need[i]
                if (best < 0 || off < best) best = off
            }
            print best
        }
    ' "$1" <(joined "$2")
}
# The values of gamedata.txt that the relaunch loaded otherwise than the file holds them.
loadedOff() {  # STATE_JSON GAMEDATA
    awk '
        FNR == NR { want[FNR] = $0; wanted = FNR; next }
        /"gameData": \[/ { inside = 1; next }
        inside && /\]/ { inside = 0 }
        inside { gsub(/[ ,]/, ""); got[++n] = $0 }
        END { off = n > wanted ? n - wanted : wanted - n; for (i = 1; i <= n && i <= wanted; ++i) off += got[i] != want[i]; print off }
    ' "$2" "$1"
}

# Checks the files a kill left in AFTER against BEFORE, and the state the relaunch loaded. Prints the values
# lost, then a line per problem.
check() {  # BEFORE AFTER STATE_JSON
    local before=$1 after=$2 state=$3 lost=0 problems=() off name dataOff=0
    for name in "${files[@]}"; do
        if [[ ! -f $after/$name ]]; then
            problems+=("$name is missing")
            lost=$((lost + $(wc -l <"$before/$name") + 1))
            continue
        fi
        case $name in
            gamedata.txt | userdata.txt)
                statesOf "$name" "$before" >"$work/states"
                off=$(valuesOff "$work/states" "$after/$name")
                [[ $off -gt 0 ]] && problems+=("$name matches no state of the play ($off values off)")
                [[ $name == gamedata.txt ]] && dataOff=$off ;;
            inventory.txt)  # the satchel stays empty through both languages
                off=$(wc -c <"$after/$name")
                [[ $off -gt 0 ]] && problems+=("inventory.txt is not the empty satchel") ;;
            *)
                off=0
                cmp -s "$before/$name" "$after/$name" || { off=1; problems+=("$name changed, though nothing in the play changes it"); } ;;
        esac
        lost=$((lost + off))
    done
    if [[ -f $state ]]; then
        off=$(loadedOff "$state" "$after/gamedata.txt")
        [[ $off -gt 0 ]] && problems+=("the relaunch loaded $off values of gamedata.txt otherwise")
        # Values already counted as lost in the file are not counted again.
        [[ $dataOff == 0 ]] && lost=$((lost + off))
    else
        problems+=("the relaunch wrote no state")
        lost=$((lost + 1))
    fi
    echo "$lost"
    for off in "${problems[@]+"${problems[@]}"}"; do echo "$off"; done
}

totalLost=0
leftTemporary=0
staleAfterRelaunch=0
badRuns=0
for run in $(seq 1 "$kills"); do
    rm -rf "$work/before" && cp -r "$documents" "$work/before"
    delay=$(( (RANDOM * 32768 + RANDOM) % (maxDelay + 1) ))
    "$binary" --headless --data-dir "$documents" --script "$play" 2>/dev/null &
    pid=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    temporaries=$(find "$documents" -name '*.tmp' | wc -l)
    [[ $temporaries -gt 0 ]] && leftTemporary=$((leftTemporary + 1))
    # What the kill left, before the relaunch tidies up.
    rm -rf "$work/after" && cp -r "$documents" "$work/after"
    rm -f "$work/state.json"
    "$binary" --headless --data-dir "$documents" --script "$work/relaunch.txt" 2>/dev/null || true
    stale=$(find "$documents" -name '*.tmp' | wc -l)
    staleAfterRelaunch=$((staleAfterRelaunch + stale))

    report=$(check "$work/before" "$work/after" "$work/state.json")
    lost=$(head -n 1 <<<"$report")
    totalLost=$((totalLost + lost))
    if [[ $lost -gt 0 || $stale -gt 0 ]]; then
        badRuns=$((badRuns + 1))
        echo "run $run (kill after ${delay} ms): $lost values lost, $stale temporary files after the relaunch"
        tail -n +2 <<<"$report" | sed 's/^/    /'
    fi
    (( run % 100 == 0 )) && echo "... $run kills" >&2
done

echo "kills: $kills (seed $seed, moments 0 to $maxDelay ms after launch)"
echo "kills that left a temporary file: $leftTemporary"
echo "temporary files left after the next launch: $staleAfterRelaunch"
echo "values lost: $totalLost (runs with a loss: $badRuns)"
[[ $keep == 1 ]] && echo "work folder: $work"
[[ $totalLost == 0 && $staleAfterRelaunch == 0 ]]
