#!/usr/bin/env bash
# Builds the benchmarks in release mode, times the loader on projects of
# 2,000, 20,000 and 200,000 lines of code whose comments and descriptions
# hold many dotted words against the same projects without dots (time per
# file line and their ratio), and on the shapes a hand edit may leave (a
# screen script keyed with gaps, thousands of signature blocks, one sequence
# of thousands of bubbles, the same with every place written with 9
# significant digits) at three sizes each, per file line; generates a
# project of 50,000 lines of code and one ten times larger (the same
# statements padded with comments and CONST declarations), runs load, save and make on both in-process and
# prints their times, the make's time per thousand lines and the ratio of
# the two; then makes both with the headless make (qmxmake) as separate
# processes and prints their peak memory against the project file's size.
# The shapes that cost more than their size before (many windows each
# followed by a section kept as read, blocks nested thousands deep, one
# sequence of many bubbles, many sequences) at three sizes each: load, save
# or make per file line, and the headless make's processor time and peak
# memory per file line on the first two against the same files without
# what they cost.
# Then the code editor's windows (offscreen): the Always window and a
# bubble editor opened on 2,000, 20,000 and 200,000 lines of code, typing,
# undo, a find hit and a Replace All in the 200,000-line window, and 2,000,
# 20,000 and 200,000 lines pasted into the Always window and into a bubble
# editor (whose sequence is then saved), cut and deleted, with the time per
# thousand lines of each. Last, memory while typing: the Always window on
# 2,000, 20,000 and 200,000 lines, each in a process of its own, its
# resident memory before, after the first and after 500 single-character
# edits, the time of
# a keystroke, of leaving a line, of a keystroke once the undo history is
# full, and of one undo and one redo. Arguments go to the make benchmarks;
# EDITOR_ARGS to the editor's.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg -s libbenchmark-dev >/dev/null 2>&1; then apt-get install -y libbenchmark-dev; fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQMX_BUILD_BENCH=ON \
      -DQMX_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench --target qmxbench qmxeditbench qmxgen qmxmake -j"${JOBS:-3}"
out=build/bench/results.json
build/bench/bench/qmxbench --benchmark_format=console --benchmark_out="$out" \
    --benchmark_out_format=json "$@"

mem=build/bench/memory
rm -rf "$mem"
mkdir -p "$mem/small" "$mem/large"
build/bench/bench/qmxgen 50000 "$mem/small/SMALL.QMX" >/dev/null
build/bench/bench/qmxgen --scale 10 500000 "$mem/large/LARGE.QMX" >/dev/null

python3 - "$out" "$mem" <<'PY'
import json, os, subprocess, sys

data = json.load(open(sys.argv[1]))
mem = sys.argv[2]
figures = {}
for b in data["benchmarks"]:
    if "error_occurred" in b or b.get("run_type") == "aggregate":
        continue
    kind, size = b["name"].split("/")[:2]
    if kind in ("BM_Load", "BM_Save", "BM_Make"):
        figures.setdefault(kind, {})[int(size)] = b

# Processor time (what the work itself costs) and wall time (which includes
# waiting on a busy machine).
for kind, label in (("BM_Load", "load"), ("BM_Save", "save"), ("BM_Make", "make")):
    for size in sorted(figures.get(kind, {})):
        b = figures[kind][size]
        lines = b["lines"]
        print(f"{label} of {int(lines)} lines: {b['cpu_time']:.1f} ms processor time"
              f" ({b['real_time']:.1f} ms wall), {b['cpu_time'] / (lines / 1000):.3f} ms per thousand lines")
# The loader on dotted words: processor time per file line, with the dots
# and without, and their ratio.
words = {}
for b in data["benchmarks"]:
    if "error_occurred" in b or b.get("run_type") == "aggregate" or not b["name"].startswith("BM_LoadWords/"):
        continue
    _, size, dot = b["name"].split("/")[:3]
    words.setdefault(int(size), {})[int(dot)] = b
for size in sorted(words):
    w = words[size]
    if 0 not in w:
        continue
    per = lambda b: b["cpu_time"] * 1e6 / b["lines"]
    print(f"load of {int(w[0]['lines'])} file lines ({size} lines of code) without dots:"
          f" {w[0]['cpu_time']:.1f} ms, {per(w[0]):.0f} ns per line")
    for dot, label in ((1, "dotted words in code and descriptions"), (2, "and in the bubbles' captions")):
        if dot in w:
            print(f"  {label}: {w[dot]['cpu_time']:.1f} ms, {per(w[dot]):.0f} ns per line,"
                  f" {per(w[dot]) / per(w[0]):.2f} x")
# The loader on the shapes a hand edit may leave, at three sizes each:
# processor time per file line (flat where the load is linear), and the
# same lines as the tool writes them where there is such a file.
shapes = {}
for b in data["benchmarks"]:
    if "error_occurred" in b or b.get("run_type") == "aggregate":
        continue
    parts = b["name"].split("/")
    if parts[0] in ("BM_LoadScript", "BM_LoadSignatures", "BM_LoadBubbles"):
        variant = int(parts[2]) if len(parts) > 2 and parts[2].isdigit() else 1
        shapes.setdefault(parts[0], {}).setdefault(int(parts[1]), {})[variant] = b
labels = {"BM_LoadScript": ("a screen script of {} lines holding dotted words", "keyed with gaps", "keyed 1 to n"),
          "BM_LoadSignatures": ("{} signature blocks beside Always code", "with dotted words", "without"),
          "BM_LoadBubbles": ("one sequence of {} bubbles", "", "")}
per = lambda b: b["cpu_time"] * 1e6 / b["lines"]
for kind, sizes in shapes.items():
    what, edited, plain = labels[kind]
    for n in sorted(sizes):
        v = sizes[n]
        if 1 in v:
            print(f"load of {what.format(n)} ({int(v[1]['lines'])} file lines){', ' + edited if edited else ''}:"
                  f" {v[1]['cpu_time']:.1f} ms, {per(v[1]):.0f} ns per line", end="")
            if 0 in v:
                print(f"; {plain}: {v[0]['cpu_time']:.1f} ms, {per(v[0]):.0f} ns per line", end="")
            print()
# The shapes that cost more than their size before, at three sizes each:
# processor time per file line (flat where the cost is linear).
grown = {}
for b in data["benchmarks"]:
    if "error_occurred" in b or b.get("run_type") == "aggregate":
        continue
    parts = b["name"].split("/")
    if parts[0] in ("BM_LoadKept", "BM_SaveKept", "BM_LoadNested", "BM_MakeBubbles", "BM_MakeSequences"):
        variant = int(parts[2]) if len(parts) > 2 and parts[2].isdigit() else 1
        grown.setdefault((parts[0], variant), {})[int(parts[1])] = b
labels = {("BM_LoadKept", 1): "load of {} sequences, each followed by a section kept as read",
          ("BM_LoadKept", 0): "load of {} sequences (nothing kept)",
          ("BM_SaveKept", 1): "save text of {} sequences, each followed by a section kept as read",
          ("BM_SaveKept", 0): "save text of {} sequences (nothing kept)",
          ("BM_LoadNested", 1): "load of blocks nested {} deep around a dotted word",
          ("BM_LoadNested", 0): "load of blocks nested {} deep around a word without a dot",
          ("BM_MakeBubbles", 1): "make of one sequence of {} bubbles",
          ("BM_MakeSequences", 1): "make of {} sequences"}
for key in labels:
    for n in sorted(grown.get(key, {})):
        b = grown[key][n]
        ended = f" ({b['label']})" if b.get("label") else ""
        print(f"{labels[key].format(n)}, {int(b['lines'])} file lines: {b['cpu_time']:.1f} ms,"
              f" {b['cpu_time'] * 1e6 / b['lines']:.0f} ns per line{ended}")
make = figures.get("BM_Make", {})
if len(make) == 2:
    small, large = (make[k] for k in sorted(make))
    per = lambda b, t: b[t] / (b["lines"] / 1000)
    print(f"make, large/small time per thousand lines: {per(large, 'cpu_time') / per(small, 'cpu_time'):.2f}"
          f" processor time, {per(large, 'real_time') / per(small, 'real_time'):.2f} wall"
          f" ({large['lines'] / small['lines']:.1f} times the lines)")
elif not make:
    print("no make figures (the make failed or was skipped)")

qmxmake = os.path.abspath("build/bench/bench/qmxmake")
for folder, name in (("small", "SMALL.QMX"), ("large", "LARGE.QMX")):
    cwd = os.path.join(mem, folder)
    size = os.path.getsize(os.path.join(cwd, name))
    p = subprocess.Popen([qmxmake, "--stamp", "01/1/2024 0:00:00", name], cwd=cwd,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(p.pid, 0)
    err = p.stderr.read().decode(errors="replace").strip()
    if os.waitstatus_to_exitcode(status) != 0:
        print(f"qmxmake {name} failed: {err}")
        continue
    peak = usage.ru_maxrss * 1024
    print(f"qmxmake {name} ({size / 1e6:.1f} MB): {usage.ru_utime + usage.ru_stime:.2f} s processor,"
          f" peak memory {peak / 1e6:.1f} MB = {peak / size:.1f} times the file")

# Peak memory of the headless make, as a process of its own, on the shapes
# of many kept sections and of deep nesting at three sizes each, against
# the same files without what they cost: processor time and peak memory,
# each per file line.
qmxgen = os.path.abspath("build/bench/bench/qmxgen")
shapes = os.path.join(mem, "shapes")
for shape, sizes in (("kept", (8000, 16000, 32000)), ("sequences", (8000, 16000, 32000)),
                     ("nested", (8000, 16000, 32000)), ("nested-plain", (8000, 16000, 32000))):
    for n in sizes:
        cwd = os.path.join(shapes, f"{shape}-{n}")
        os.makedirs(cwd, exist_ok=True)
        subprocess.run([qmxgen, "--shape", shape, str(n), "SHAPE.QMX"], cwd=cwd, check=True,
                       stdout=subprocess.DEVNULL)
        lines = open(os.path.join(cwd, "SHAPE.QMX"), "rb").read().count(b"\n")
        with open(os.path.join(cwd, "messages.txt"), "wb") as err:
            p = subprocess.Popen([qmxmake, "--stamp", "01/1/2024 0:00:00", "SHAPE.QMX"], cwd=cwd,
                                 stdout=subprocess.DEVNULL, stderr=err)
            _, status, usage = os.wait4(p.pid, 0)
        said = open(os.path.join(cwd, "messages.txt"), "rb").read().decode(errors="replace").strip().splitlines()
        code = os.waitstatus_to_exitcode(status)
        ended = "made" if code == 0 else (said[-1][:60] if said else f"exit {code}")
        cpu = usage.ru_utime + usage.ru_stime
        peak = usage.ru_maxrss * 1024
        print(f"qmxmake {shape} {n} ({lines} lines): {cpu:.2f} s processor, {cpu * 1e6 / lines:.2f} us per line,"
              f" peak memory {peak / 1e6:.1f} MB, {peak / lines:.0f} bytes per line ({ended})")
PY

editor=build/bench/editor.json
# shellcheck disable=SC2086
QT_QPA_PLATFORM=offscreen build/bench/bench/qmxeditbench --benchmark_format=console \
    --benchmark_out="$editor" --benchmark_out_format=json ${EDITOR_ARGS:-}

python3 - "$editor" <<'PY'
import json, sys

data = json.load(open(sys.argv[1]))
opened = {}
for b in data["benchmarks"]:
    if "error_occurred" in b or b.get("run_type") == "aggregate":
        continue
    parts = b["name"].split("/")
    if parts[0] in ("BM_OpenAlwaysWindow", "BM_OpenBubbleEditor", "BM_PlainWidgetReference", "BM_PasteLines",
                    "BM_PasteIntoBubble", "BM_CutLines", "BM_DeleteLines"):
        opened.setdefault(parts[0], {})[int(parts[1])] = b
    else:
        print(f"{parts[0][3:]} in the 200,000-line window: {b['cpu_time']:.1f} ms processor time"
              f" ({b['real_time']:.1f} ms wall)")
labels = {"BM_OpenAlwaysWindow": "Always window opened on", "BM_OpenBubbleEditor": "bubble editor opened on",
          "BM_PlainWidgetReference": "bare plain-text widget (reference) opened on",
          "BM_PasteLines": "Ctrl+V into the Always window of",
          "BM_PasteIntoBubble": "Ctrl+V into a bubble editor and the sequence saved, of",
          "BM_CutLines": "Ctrl+X in the Always window of",
          "BM_DeleteLines": "Delete in the Always window of"}
for kind, sizes in opened.items():
    for lines in sorted(sizes):
        b = sizes[lines]
        print(f"{labels[kind]} {lines} lines: {b['cpu_time']:.1f} ms processor time"
              f" ({b['real_time']:.1f} ms wall), {b['cpu_time'] / (lines / 1000):.3f} ms per thousand lines")
PY

typing=build/bench/typing.json
: > "$typing"
for lines in 2000 20000 200000; do
  QT_QPA_PLATFORM=offscreen build/bench/bench/qmxeditbench --typing-memory "$lines" >> "$typing"
done
python3 - "$typing" <<'PY'
import json, sys

for line in open(sys.argv[1]):
    r = json.loads(line)
    mb = lambda v: v / 1e6
    print(f"typing in the Always window of {r['lines']} lines: resident memory {mb(r['rss_before']):.1f} MB"
          f" before, {mb(r['rss_first']):.1f} MB after the first edit, {mb(r['rss_after']):.1f} MB after {r['keys']}"
          f" edits (+{mb(r['rss_after'] - r['rss_before']):.1f} MB, of which +{mb(r['rss_after'] - r['rss_first']):.1f} MB"
          f" after the first; heap in use +{mb(r['heap_after'] - r['heap_before']):.1f} MB,"
          f" +{mb(r['heap_after'] - r['heap_first']):.1f} MB after the first)")
    print(f"  keystroke {r['key_median_ms']:.2f} ms median, {r['key_max_ms']:.2f} ms at most;"
          f" line left {r['leave_median_ms']:.2f} ms median, {r['leave_max_ms']:.2f} ms at most;"
          f" keystroke with the history full {r['past_full_max_ms']:.2f} ms at most;"
          f" undo {r['undo_ms']:.2f} ms, redo {r['redo_ms']:.2f} ms")
PY
# Last, 2,000 to 16,000 logic sequences opened in the shown tool (offscreen): processor time per sequence.
cmake --build build/bench --target qmxopenbench -j"${JOBS:-3}" >/dev/null && QT_QPA_PLATFORM=offscreen build/bench/bench/qmxopenbench --benchmark_format=console
