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
# Needs bash, python3 and a build of the game. Not part of ctest: it runs for minutes.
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
command -v python3 >/dev/null || { echo "kill_test: needs python3" >&2; exit 2; }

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

# Compares the files after a kill with every state the play passes through from the files before it, and the
# state the relaunch loaded with the files. Prints: lost values, then a line per problem.
cat >"$work/check.py" <<'PY'
import json, os, sys
before, after, play, state_file = sys.argv[1:5]
files = ["userdata.txt", "gamedata.txt", "inventory.txt", "journalpages.txt", "maplocations.txt",
         "removedhints.txt", "hinttimeremaining.txt", "currenthint.txt"]

def read(folder, name):
    path = os.path.join(folder, name)
    return open(path, "rb").read().decode("utf-8") if os.path.isfile(path) else None

def lines(text):
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")

# Every state of gamedata.txt and userdata.txt the play goes through, from the state before it.
old = {name: read(before, name) for name in files}
data, settings = lines(old["gamedata.txt"]), lines(old["userdata.txt"])
valid = {"gamedata.txt": [list(data)], "userdata.txt": [list(settings)]}
for command in open(play).read().split("\n"):
    words = command.split()
    if not words:
        continue
    if words[0] == "set":
        data[int(words[1]) - 1] = words[2]
        valid["gamedata.txt"].append(list(data))
    elif words[0] == "language":
        settings[4] = words[1]
        valid["userdata.txt"].append(list(settings))

lost, problems = 0, []
for name in files:
    text = read(after, name)
    if text is None:
        problems.append(name + " is missing")
        lost += len(lines(old[name])) if old[name] else 1
        continue
    if name in valid:
        got = lines(text)
        # The closest state the file could be in: any difference from it is a value lost.
        differences = min(sum(1 for a, b in zip(got, want) if a != b) + abs(len(got) - len(want))
                          for want in valid[name])
        if differences:
            problems.append("%s matches no state of the play (%d values off)" % (name, differences))
        lost += differences
    elif name == "inventory.txt":
        if text not in ("",):
            problems.append("inventory.txt is not the empty satchel")
            lost += len(lines(text))
    elif text != old[name]:
        problems.append(name + " changed, though nothing in the play changes it")
        lost += max(len(lines(text)), 1)

# The relaunch must load every value the files hold.
if os.path.isfile(state_file):
    state = json.load(open(state_file))
    data = lines(read(after, "gamedata.txt") or "")
    loaded = ["true" if v is True else "false" if v is False else str(v) for v in state["gameData"]]
    off = sum(1 for a, b in zip(loaded, data) if a != b) + abs(len(loaded) - len(data))
    if off:
        problems.append("the relaunch loaded %d values of gamedata.txt otherwise" % off)
    lost += off
else:
    problems.append("the relaunch wrote no state")
print(lost)
for problem in problems:
    print(problem)
PY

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

    report=$(python3 "$work/check.py" "$work/before" "$work/after" "$work/play.txt" "$work/state.json")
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
