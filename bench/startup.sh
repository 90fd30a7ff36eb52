#!/usr/bin/env bash
# Start-up times of the game in a real window under Xvfb on Mesa's software GL (llvmpipe), and
# headless: the medians over the runs of `vantorix --timings`' first frame and end of loading, each
# run with a fresh home folder (so a fresh profile and no kept window place). Builds given after
# the options are measured side by side, run for run in turn, so a busy machine weighs on them
# alike; the first one is the reference that the others' ratios are taken against.
#
#   bench/startup.sh [--runs N] [--renderer gles|sdl] [--audio dummy|default] [BUILD...]
#
# BUILD is a build folder holding bin/vantorix (default: build). --audio default leaves SDL to
# probe for a sound device as a player's machine does; dummy (the default) takes SDL's silent one.
# Installs Xvfb with apt-get when it is missing: it serves the benchmarks only.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=11 renderer=sdl audio=dummy builds=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --renderer) renderer=$2; shift 2 ;;
    --audio) audio=$2; shift 2 ;;
    -*) echo "usage: bench/startup.sh [--runs N] [--renderer gles|sdl] [--audio dummy|default] [BUILD...]" >&2; exit 2 ;;
    *) builds+=("$1"); shift ;;
  esac
done
[ ${#builds[@]} -eq 0 ] && builds=(build)
for b in "${builds[@]}"; do
  [ -x "$b/bin/vantorix" ] || { echo "bench/startup.sh: no $b/bin/vantorix (cmake --preset default && cmake --build build)" >&2; exit 2; }
done
if ! command -v Xvfb >/dev/null; then
  apt-get install -y -qq xvfb >/dev/null || { apt-get update -qq && apt-get install -y -qq xvfb >/dev/null; }
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display
if [ "$audio" = dummy ]; then export SDL_AUDIODRIVER=dummy; else unset SDL_AUDIODRIVER; fi

# once MODE INDEX BUILD: one run; appends "first loading" to $work/MODE.INDEX
once() {
  local mode=$1 index=$2 game=$3/bin/vantorix home
  home=$(mktemp -d "$work/home.XXXX")
  local args=(--timings --profile "$home/profile.xml")
  if [ "$mode" = headless ]; then
    args+=(--headless --frames 1)
  else
    args+=(--renderer "$renderer")
  fi
  # The window runs on until stopped: long enough for loading to end, then TERM.
  HOME=$home timeout -s TERM 2 "$game" "${args[@]}" 2>&1 >/dev/null |
    sed -n 's/.*first frame after \([0-9.]*\) ms, loading finished after \([0-9.]*\) ms.*/\1 \2/p' >> "$work/$mode.$index" || true
}
for round in $(seq 1 "$runs"); do
  for mode in window headless; do
    for i in "${!builds[@]}"; do once "$mode" "$i" "${builds[$i]}"; done
  done
done

# median MODE INDEX COLUMN
median() {
  awk -v c="$3" '{ print $c }' "$work/$1.$2" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'
}
echo "bench/startup.sh: $runs runs each, medians in ms; window: --renderer $renderer, audio $audio, Mesa llvmpipe under Xvfb; load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-28s %14s %16s %16s %16s\n' build "window first" "window loaded" "headless first" "headless loaded"
for i in "${!builds[@]}"; do
  printf '%-28s %14s %16s %16s %16s\n' "${builds[$i]}" "$(median window "$i" 1)" "$(median window "$i" 2)" \
    "$(median headless "$i" 1)" "$(median headless "$i" 2)"
done
if [ ${#builds[@]} -gt 1 ]; then
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "n/a" }'; }
  for i in "${!builds[@]}"; do
    [ "$i" = 0 ] && continue
    echo "${builds[$i]} / ${builds[0]}: window first frame $(ratio "$(median window "$i" 1)" "$(median window 0 1)"), window loading $(ratio "$(median window "$i" 2)" "$(median window 0 2)"), headless $(ratio "$(median headless "$i" 2)" "$(median headless 0 2)")"
  done
fi
