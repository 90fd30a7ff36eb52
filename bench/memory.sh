#!/usr/bin/env bash
# Where a window battle's memory goes, per renderer: the game in a real window under Xvfb on Mesa's
# software GL (llvmpipe), sampled from /proc while it runs. Prints, medians over the runs, in MB:
# resident libraries (Mesa and LLVM apart from the rest), anonymous memory (the heap: our data, the
# decoded pictures still held and the GL driver's copies of our textures), the whole resident set in
# battle, the peak while loading (the highest sample of the first 3 s) and the process's peak (VmHWM).
#
#   bench/memory.sh [--runs N] [--levels "0 6"] [--renderers "sdl gles"]
#
# Needs a built build/ (VX_BUILD names another build folder); installs Xvfb when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3 levels="0" renderers="sdl gles"
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --levels) levels=$2; shift 2 ;;
    --renderers) renderers=$2; shift 2 ;;
    *) echo "usage: bench/memory.sh [--runs N] [--levels \"0 6\"] [--renderers \"sdl gles\"]" >&2; exit 2 ;;
  esac
done
game=$(realpath "${VX_BUILD:-build}")/bin/vantorix
[ -x "$game" ] || { echo "bench/memory.sh: build the game first" >&2; exit 2; }
command -v Xvfb >/dev/null || apt-get install -y -qq xvfb >/dev/null
work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x850x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy

# sample PID OUT: the figures of one run, in MB: mesa libs, other libs, anonymous, total, loading peak, VmHWM
sample() {
  local pid=$1 out=$2 loading=0 t
  # Loading and the fade: the first 3 s, sampled every 50 ms.
  for t in $(seq 60); do
    kb=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ "${kb:-0}" -gt "$loading" ] && loading=$kb
    sleep 0.05
  done
  sleep 7  # in battle
  awk -v loading="$loading" -v hwm="$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")" '
    /^[0-9a-f]+-[0-9a-f]+ / { path = (NF >= 6) ? $6 : ""; next }
    /^Rss:/ {
      if (path ~ /(dri|gallium|LLVM|libGL|libEGL|libglapi|libgbm|libdrm)/) mesa += $2
      else if (path ~ /^\//) libs += $2
      else anon += $2
    }
    END { printf "%.1f %.1f %.1f %.1f %.1f %.1f\n", mesa / 1024, libs / 1024, anon / 1024,
                 (mesa + libs + anon) / 1024, loading / 1024, hwm / 1024 }' "/proc/$pid/smaps" > "$out"
}

cases=()
for round in $(seq "$runs"); do
  for renderer in $renderers; do
    for level in $levels; do
      c=$renderer-$((level + 1))
      [ "$round" = 1 ] && cases+=("$c")
      HOME=$work/home "$game" --renderer "$renderer" --battle "$level" --plane 0 --seed 1 \
        --profile "$work/$c.xml" >/dev/null 2>"$work/$c.$round.log" &
      pid=$!
      sample "$pid" "$work/$c.$round" || true
      kill -TERM "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    done
  done
done
median() {
  local c=$1; shift
  cat "$@" 2>/dev/null | awk -v c="$c" 'NF >= c { print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'
}
echo "bench/memory.sh: ${runs} runs, medians, MB; window battle 480 x 800 on Mesa llvmpipe"
printf '%-10s %10s %10s %10s %10s %12s %10s\n' case "Mesa libs" "other libs" anonymous "in battle" "load peak" \
  "VmHWM"
for c in "${cases[@]}"; do
  f=()
  for r in $(seq "$runs"); do f+=("$work/$c.$r"); done
  printf '%-10s %10s %10s %10s %10s %12s %10s\n' "$c" "$(median 1 "${f[@]}")" "$(median 2 "${f[@]}")" \
    "$(median 3 "${f[@]}")" "$(median 4 "${f[@]}")" "$(median 5 "${f[@]}")" "$(median 6 "${f[@]}")"
done
echo "anonymous: the heap, the GL driver's copies of our textures among it"
