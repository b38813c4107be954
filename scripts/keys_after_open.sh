#!/usr/bin/env bash
# Drives the real tool as a user does, under Xvfb and the openbox window
# manager with xdotool key and mouse events, and checks that the project
# window takes its keys after a project is opened:
#   1. a fresh start with no file (an empty settings store and home folder),
#   2. a click on the project window's title bar,
#   3. Ctrl+O, the full path of a project typed into the file name box, Enter,
#   4. wait until the title names the file, then Ctrl+F: Find must open,
#   5. Alt+F4 closes Find; Ctrl+N gives a new project; Alt+F and 1 open the
#      first recent file; wait until the title names it; Ctrl+F: Find must
#      open again;
#   6. with --makes N: Alt+F4 closes Find, then N makes with Ctrl+M, each
#      closed with Enter: the progress window must open at the same place
#      every time, its inside centred on the project window's.
# Every run starts the tool afresh. Run by hand (not in CI):
#
#   scripts/keys_after_open.sh [--runs N] [--load N] [--makes N] [--tool PATH]
#                              [--project FILE] [--log DIR] [--shots DIR]
#                              [--keep-going]
#
#   --runs N      runs in a row (default 20)
#   --load N      keeps N processes busy on the processor during the runs
#                 (default 0); a parallel build does as well
#   --makes N     makes after the opens (default 0)
#   --tool PATH   the tool (default build/run/src/qmxtool, as run.sh builds
#                 it, else build/test/src/qmxtool)
#   --project F   the project opened (default tests/fixtures/projects/
#                 all_kinds.qmx, copied into the run's folder)
#   --log DIR     keeps each run's tool output, with Qt's event and keyboard
#                 logging, and the X focus and active window after each step,
#                 in DIR/run-N.log
#   --shots DIR   screenshots of the first run: Find after the open, and the
#                 progress window at the last make
#   --keep-going  goes on after a failed run (default: stops at the first)
#
# Without a display it starts its own Xvfb (xvfb-run -a, 1600x1200x24).
# Prints one line a run and a summary; exits 1 when any run failed.
set -uo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
runs=20
load=0
makes=0
shots=""
tool="$here/build/run/src/qmxtool"
[ -x "$tool" ] || tool="$here/build/test/src/qmxtool"
project="$here/tests/fixtures/projects/all_kinds.qmx"
logdir=""
keepgoing=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --load) load="$2"; shift 2 ;;
    --makes) makes="$2"; shift 2 ;;
    --shots) shots="$2"; shift 2 ;;
    --tool) tool="$2"; shift 2 ;;
    --project) project="$2"; shift 2 ;;
    --log) logdir="$2"; shift 2 ;;
    --keep-going) keepgoing=1; shift ;;
    -h|--help) sed -n '2,38p' "$0"; exit 0 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done

for cmd in xdotool openbox xvfb-run $([ -n "$shots" ] && echo import); do
  command -v "$cmd" >/dev/null || { echo "$cmd is not installed" >&2; exit 2; }
done
[ -x "$tool" ] || { echo "no tool at $tool" >&2; exit 2; }
[ -f "$project" ] || { echo "no project at $project" >&2; exit 2; }

if [ -z "${QMX_KEYS_INNER:-}" ]; then
  if [ -z "${DISPLAY:-}" ]; then
    export QMX_KEYS_INNER=1
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" --runs "$runs" --load "$load" \
      --makes "$makes" --tool "$tool" --project "$project" ${logdir:+--log "$logdir"} \
      ${shots:+--shots "$shots"} $([ "$keepgoing" = 1 ] && echo --keep-going)
  fi
fi

[ -n "$logdir" ] && mkdir -p "$logdir"
[ -n "$shots" ] && mkdir -p "$shots"

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The window manager, once for all runs.
if ! xdotool search --class openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

for ((i = 0; i < load; ++i)); do
  yes >/dev/null &
  pids+=($!)
done

# Waits up to $1 seconds for the command after it to succeed.
waitfor() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# The tool's visible window whose name is exactly $1, or nothing.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

title_names() {  # window, text
  local t
  t="$(xdotool getwindowname "$1" 2>/dev/null)" && [[ "$t" == *"$2"* ]]
}

active_is() {  # window
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

active_is_not() {  # window
  local a
  a="$(xdotool getactivewindow 2>/dev/null)" && [ -n "$a" ] && [ "$a" != "$1" ]
}

find_shown() { window_named "Find/Replace"; }
find_gone() { ! window_named "Find/Replace"; }
# A menu of the tool is a window named after the application alone.
menu_shown() { window_named "Corvane 700 Programming Tool"; }
progress_shown() { window_named "Compilation Progress"; }
progress_gone() { ! window_named "Compilation Progress"; }

# The centre of a window's client area: "x y".
centre() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

shot() {  # name
  [ -n "$shots" ] && [ "$n" = 1 ] && import -window root "$shots/$1.png"
  return 0
}

note() {  # what the X server says of the keyboard, into the run's log
  [ -n "$log" ] || return 0
  local f a
  f="$(xdotool getwindowfocus 2>/dev/null)"
  a="$(xdotool getactivewindow 2>/dev/null)"
  echo "### $1: X focus $f ($(xdotool getwindowname "$f" 2>/dev/null)), active $a" >>"$log"
}

# One run; prints the step that failed and returns 1, or returns 0.
run_once() {
  local n=$1 home="$work/home$n" main path
  mkdir -p "$home"
  path="$home/$(basename "$project" | tr '[:lower:]' '[:upper:]')"
  cp "$project" "$path"
  log=""
  [ -n "$logdir" ] && log="$logdir/run-$n.log" && : >"$log"

  local env=(HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb
             ASAN_OPTIONS=detect_leaks=0)
  [ -n "$log" ] && env+=(QT_LOGGING_RULES="qt.qpa.events=true;qt.qpa.xkeyboard=true")
  env "${env[@]}" "$tool" >>"${log:-/dev/null}" 2>&1 &
  local pid=$!

  fail() {
    echo "$1"
    note "failed: $1"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    return 1
  }

  # The title names the project once it is open; then Ctrl+F opens Find.
  opened_then_find() {  # how it was opened
    waitfor 20 title_names "$main" "[$path]" || { fail "$1: the title never named $path"; return 1; }
    waitfor 10 active_is "$main" || note "the project window is not active after $1"
    note "after $1"
    xdotool key ctrl+f
    waitfor 5 find_shown || { fail "Ctrl+F after $1 opened no Find"; return 1; }
    note "Find shown"
  }
  # openbox closes the active window on Alt+F4, as the Find window's close
  # box does.
  close_find() {
    xdotool key alt+F4
    waitfor 5 find_gone || { fail "Alt+F4 did not close Find"; return 1; }
    waitfor 5 active_is "$main" || { fail "the project window is not active after Find"; return 1; }
  }

  main=""
  main_window() {
    main="$(xdotool search --all --onlyvisible --pid "$pid" --name "Corvane 700 Programming Tool v" | head -1)"
    [ -n "$main" ]
  }
  waitfor 30 main_window || { fail "the tool did not start"; return 1; }
  waitfor 10 title_names "$main" "[New Project]" || { fail "no new project at start"; return 1; }

  # The title bar: openbox draws it just above the window's client area.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y - 8)) click 1
  waitfor 5 active_is "$main" || { fail "the title bar click left the window inactive"; return 1; }
  note "after the title bar click"

  xdotool key ctrl+o
  waitfor 10 active_is_not "$main" || { fail "Ctrl+O opened no file dialog"; return 1; }
  note "file dialog"
  xdotool type --delay 15 "$path"
  xdotool key Return
  opened_then_find "File > Open" || return 1
  shot find_after_open
  close_find || return 1
  xdotool key ctrl+n
  waitfor 10 title_names "$main" "[New Project]" || { fail "Ctrl+N made no new project"; return 1; }
  note "after New"
  xdotool key alt+f
  waitfor 5 menu_shown || { fail "Alt+F opened no File menu"; return 1; }
  xdotool key 1
  opened_then_find "the recent-file open" || return 1

  if [ "$makes" -gt 0 ]; then
    close_find || return 1
    local m progress first="" at want dx dy
    for ((m = 1; m <= makes; ++m)); do
      xdotool key ctrl+m
      waitfor 20 progress_shown || { fail "Ctrl+M showed no progress window (make $m)"; return 1; }
      progress="$(progress_shown)"
      # The make ends with the progress window active, its OK button the
      # one Enter presses.
      waitfor 20 active_is "$progress" || { fail "the progress window is not active after make $m"; return 1; }
      at="$(centre "$progress")"
      want="$(centre "$main")"
      [ -n "$first" ] || first="$at"
      [ "$at" = "$first" ] ||
        { fail "make $m: the progress window is centred at $at, at the first make at $first"; return 1; }
      local -a a=($at) b=($want)
      dx=$((a[0] - b[0])); dy=$((a[1] - b[1]))
      # Centred to the pixel that halving an odd size leaves.
      [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
        { fail "make $m: the progress window is centred at $at, the project window at $want"; return 1; }
      [ "$m" = "$makes" ] && shot "progress_make_$m"
      xdotool key Return
      waitfor 10 progress_gone || { fail "Enter did not close the progress window (make $m)"; return 1; }
      waitfor 5 active_is "$main" || { fail "the project window is not active after make $m"; return 1; }
    done
    note "after $makes makes"
  fi

  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

failed=0
for ((n = 1; n <= runs; ++n)); do
  if why="$(run_once "$n")"; then
    echo "run $n: ok"
  else
    echo "run $n: FAILED: $why"
    failed=$((failed + 1))
    [ "$keepgoing" = 1 ] || break
  fi
done
echo "$((n > runs ? runs : n)) runs, $failed failed (load: $load busy processes)"
[ "$failed" -eq 0 ]
