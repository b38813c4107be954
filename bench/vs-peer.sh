#!/usr/bin/env bash
# bench/vs-peer.sh [N] [RUNS]
#
# Compares the whole make of a project with a general-purpose assembler on
# the same amount of work: N instruction lines (25,000 by default). Ours is
# a generated project whose Always code holds the N lines as "#ASM" lines,
# made by the headless make (qmxmake: load, save, compile, assemble, save
# again, write the images); the peer is gpasm (gputils) assembling a PIC18
# file of N equivalent instruction lines. Both run as separate processes,
# alternately, RUNS times each (9 by default); the script prints the median
# wall and processor times and the median ratio ours/peer.
#
# gputils is installed when it is missing; the tests never need it.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-25000}
RUNS=${2:-9}

if ! command -v gpasm >/dev/null 2>&1; then apt-get install -y gputils >/dev/null; fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQMX_BUILD_BENCH=ON \
      -DQMX_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench --target qmxgen qmxmake -j"${JOBS:-3}" >/dev/null

work=build/bench/vs-peer
rm -rf "$work"
mkdir -p "$work/ours" "$work/peer"
build/bench/bench/qmxgen --asm "$N" "$work/PEERBENCH.QMX" "$work/peer/peer.asm" >/dev/null

python3 - "$work" "$N" "$RUNS" <<'PY'
import os, shutil, statistics, subprocess, sys, time

work, n, runs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
ours_dir, peer_dir = os.path.join(work, "ours"), os.path.join(work, "peer")
qmxmake = os.path.abspath("build/bench/bench/qmxmake")

def timed(cmd, cwd):
    """Wall and processor (user + system) seconds of one process."""
    start = time.perf_counter()
    p = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    err = p.stderr.read().decode(errors="replace")
    p.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{cmd[0]} failed: {err.strip()}")
    return wall, usage.ru_utime + usage.ru_stime

def ours():
    # Each run starts from the generated file: the make saves over it.
    shutil.copyfile(os.path.join(work, "PEERBENCH.QMX"), os.path.join(ours_dir, "PEERBENCH.QMX"))
    return timed([qmxmake, "--stamp", "01/1/2024 0:00:00", "PEERBENCH.QMX"], ours_dir)

def peer():
    return timed(["gpasm", "-q", "peer.asm"], peer_dir)

ours(); peer()  # warm the caches; not counted
a, b = [], []
for _ in range(runs):
    a.append(ours())
    b.append(peer())

for name in ("PEERBENCH.PGM", "PEERBENCH.MEM"):
    if not os.path.exists(os.path.join(ours_dir, name)):
        sys.exit(f"our make wrote no {name}")
if not os.path.exists(os.path.join(peer_dir, "peer.hex")):
    sys.exit("gpasm wrote no peer.hex")

med = lambda xs, i: statistics.median(x[i] for x in xs)
ratio = lambda i: statistics.median(x[i] / y[i] for x, y in zip(a, b))
print(f"{n} instruction lines, {runs} alternating runs each")
print(f"ours (qmxmake): {med(a, 0) * 1000:.0f} ms wall, {med(a, 1) * 1000:.0f} ms processor")
print(f"peer (gpasm):   {med(b, 0) * 1000:.0f} ms wall, {med(b, 1) * 1000:.0f} ms processor")
print(f"median ratio ours/peer: {ratio(0):.2f} wall, {ratio(1):.2f} processor")
PY
