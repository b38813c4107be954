#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# dpkg says are missing. Sourced by run.sh and test.sh.
QMX_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth poppler-utils fonts-urw-base35)
qmx_install_missing() {
  local missing=()
  for p in "${QMX_PACKAGES[@]}" "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# Ninja does not rerun Qt's moc step when a target gains a header that its
# last run did not know; drop the step's stamp whenever cmake has rewritten
# the target's moc settings since, so that new Q_OBJECT classes get their moc.
qmx_refresh_moc() {
  local build="$1" info stamp
  for info in "$build"/src/CMakeFiles/*_autogen.dir/AutogenInfo.json; do
    [ -f "$info" ] || continue
    stamp="$build/src/$(basename "$(dirname "$info")" .dir)/timestamp"
    if [ -f "$stamp" ] && [ "$info" -nt "$stamp" ]; then rm -f "$stamp"; fi
  done
}
