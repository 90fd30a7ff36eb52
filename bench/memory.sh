#!/usr/bin/env bash
# Where a window battle's memory goes, per renderer: the game in a real window under Xvfb on Mesa's
# software GL (llvmpipe), sampled from /proc while it runs. Prints, medians over the runs, in MB:
# resident libraries (Mesa and LLVM apart from the rest), anonymous memory (the heap: our data, the
# decoded pictures still held and the GL driver's copies of our textures), the whole resident set in
# battle, the peak while loading (the highest sample of the first 3 s) and the process's peak (VmHWM);
# and, of the anonymous memory, the pictures held for drawing (what the game says its renderer holds
# at the end, the GL driver's copies; a build that does not say is counted as holding every picture
# it loaded) and the rest ("heap").
#
#   bench/memory.sh [--runs N] [--levels "0 6"] [--renderers "sdl gles"] [BUILD...]
#
# BUILD: build folders (bin/vantorix, Resources/) measured side by side, run for run in turn; default
# build/ (or VX_BUILD). Installs Xvfb when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3 levels="0" renderers="sdl gles" builds=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --levels) levels=$2; shift 2 ;;
    --renderers) renderers=$2; shift 2 ;;
    -*) echo "usage: bench/memory.sh [--runs N] [--levels \"0 6\"] [--renderers \"sdl gles\"] [BUILD...]" >&2; exit 2 ;;
    *) builds+=("$1"); shift ;;
  esac
done
[ ${#builds[@]} -eq 0 ] && builds=("${VX_BUILD:-build}")
for b in "${builds[@]}"; do
  [ -x "$b/bin/vantorix" ] || { echo "bench/memory.sh: no $b/bin/vantorix: build the game first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || apt-get install -y -qq xvfb >/dev/null
work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
. bench/xvfb.sh
start_xvfb

# all_pictures BUILD: MB of RGBA of every picture the loading screen and the HUD load, for a build
# that does not say what its renderer holds (all of them, before pictures were released)
all_pictures() {
  python3 - "$1/Resources" <<'PY'
import pathlib, struct, sys
root = pathlib.Path(sys.argv[1])
total = 480 * 800 * 4  # MainBG.jpg
for png in [*root.glob("*/*.png")]:
    if png.parent.name in ("icon",) or png.name == "contact-sheet.png":
        continue
    w, h = struct.unpack(">II", png.read_bytes()[16:24])
    total += w * h * 4
print("%.1f" % (total / 1048576))
PY
}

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
      for b in "${!builds[@]}"; do
        c=$renderer-$((level + 1))-$b
        [ "$round" = 1 ] && cases+=("$c")
        HOME=$work/home "${builds[$b]}/bin/vantorix" --renderer "$renderer" --battle "$level" --plane 0 --seed 1 \
          --timings --profile "$work/$c.xml" >/dev/null 2>"$work/$c.$round.log" &
        pid=$!
        sample "$pid" "$work/$c.$round" || true
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        held=$(sed -n 's/.*pictures held for drawing \([0-9.]*\) MB.*/\1/p' "$work/$c.$round.log")
        [ -z "$held" ] && held=$(all_pictures "${builds[$b]}")
        awk -v held="$held" '{ printf "%s %s %.1f\n", $0, held, $3 - held }' "$work/$c.$round" > "$work/$c.$round.t" &&
          mv "$work/$c.$round.t" "$work/$c.$round"
      done
    done
  done
done
median() {
  local c=$1; shift
  cat "$@" 2>/dev/null | awk -v c="$c" 'NF >= c { print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'
}
echo "bench/memory.sh: ${runs} runs, medians, MB; window battle 480 x 800 on Mesa llvmpipe"
for b in "${!builds[@]}"; do echo "build $b: ${builds[$b]}"; done
printf '%-10s %9s %10s %9s %9s %9s %9s %10s %9s\n' case "Mesa libs" "other libs" anonymous pictures heap \
  "in battle" "load peak" "VmHWM"
for c in "${cases[@]}"; do
  f=()
  for r in $(seq "$runs"); do f+=("$work/$c.$r"); done
  printf '%-10s %9s %10s %9s %9s %9s %9s %10s %9s\n' "$c" "$(median 1 "${f[@]}")" "$(median 2 "${f[@]}")" \
    "$(median 3 "${f[@]}")" "$(median 7 "${f[@]}")" "$(median 8 "${f[@]}")" "$(median 4 "${f[@]}")" \
    "$(median 5 "${f[@]}")" "$(median 6 "${f[@]}")"
done
echo "case: renderer-level-build; anonymous: pictures (the GL driver's copies of our textures) and heap"
