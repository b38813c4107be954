#!/usr/bin/env bash
# fuzz/run.sh TARGET [SECONDS] [more libFuzzer options]
#
# Runs fuzz/build/TARGET_fuzz on the shipped seeds (fuzz/corpus/TARGET; the
# loader and make targets take fuzz/corpus/projects and the project files of
# tests/fixtures/projects) with the format's dictionary, a time limit per
# input (-timeout: a hang is a finding) and a memory limit (-rss_limit_mb: a
# blow-up is a finding), for SECONDS seconds (600 by default), on inputs of
# at most 64 KB (-max_len). The loader and make targets also hold each input
# to a budget in proportion to its size (fuzz/FuzzSupport.h, UnitBudget: a
# second of processor time and 8 MB of heap, and 0.04 s and 0.05 MB more for
# each KB of input): an input many times slower or larger than its size
# warrants is a finding, reported as a crash that names what it took and
# what it was allowed. A cost that grows faster than its input but is still
# small at 64 KB (a quadratic save) stays within the budget; the benchmarks
# (bench/run.sh) time such shapes at three sizes. New inputs go to
# fuzz/build/corpus/TARGET, findings to fuzz/build/findings/TARGET; the
# shipped seeds stay unchanged.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: fuzz/run.sh TARGET [SECONDS] [options]; inputs of at most 64 KB; the loader and make targets
hold each input to a time and heap budget in proportion to its size (a unit many times beyond it is a
finding; a cost that grows faster than its input but is small at 64 KB is for bench/run.sh to time)"
target=${1:?$usage}
seconds=${2:-600}
shift $(( $# >= 2 ? 2 : 1 ))
mkdir -p "fuzz/build/corpus/$target" "fuzz/build/findings/$target"
case "$target" in
  loader | make) seeds=(fuzz/corpus/projects tests/fixtures/projects) ;;
  *) seeds=("fuzz/corpus/$target") ;;
esac
exec "fuzz/build/${target}_fuzz" \
  -dict=fuzz/qmx.dict -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="fuzz/build/findings/$target/" \
  "$@" "fuzz/build/corpus/$target" "${seeds[@]}"
