#!/usr/bin/env bash
# The game's battle in a real window under Xvfb on Mesa's software GL (llvmpipe), where every filled
# pixel costs CPU, beside its fill floor: build/bin/floor_window drawing, in the same window set-up,
# one opaque full-screen quad and as many full-screen blended quads as the game's battle frame covers
# (the cover the game measured in the same round, `vantorix --timings`). Prints, per renderer and
# level, the medians over the runs of: CPU per presented frame (whole process, after a warm-up of five
# seconds from the first frame), frame / floor (the ratio taken round by round), the cover, presented
# frames per second, the present-to-present times (p50, p90, p99 and the share over 16.7 and 33.3 ms)
# and peak memory.
#
#   bench/window.sh [--seconds N] [--runs N] [--levels "0 6"] [--renderers "sdl gles"] [--threads N]
#                   [--nofill] [--peer]
#
# --levels takes level indices (0 is level 1, 6 level 7). --nofill adds each battle with
# rasterisation switched off (LP_NO_RAST): what is left is the CPU that is not filling pixels.
# --peer adds Debian's chromium-bsu, a game of the same kind, measured the same way (installed with
# apt-get when missing). --threads sets the software GL's worker count (LP_NUM_THREADS) for every
# program, to measure its effect; a player's machine decides that itself.
# Needs a built build/ (VX_BUILD names another build folder). Installs Xvfb and xdotool with apt-get
# when they are missing: they serve this benchmark only.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=20 runs=3 threads= levels="0 6" renderers="sdl gles" nofill=0 peer_wanted=0
usage="usage: bench/window.sh [--seconds N] [--runs N] [--levels \"0 6\"] [--renderers \"sdl gles\"] [--threads N] [--nofill] [--peer]"
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    --levels) levels=$2; shift 2 ;;
    --renderers) renderers=$2; shift 2 ;;
    --nofill) nofill=1; shift ;;
    --peer) peer_wanted=1; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
build=$(realpath "${VX_BUILD:-build}")
game=$build/bin/vantorix floor=$build/bin/floor_window
for b in "$game" "$floor"; do
  [ -x "$b" ] || { echo "bench/window.sh: build $(basename "$b") first (cmake --preset default && cmake --build --preset default)" >&2; exit 2; }
done
peer=/usr/games/chromium-bsu
wanted=(xvfb xdotool)
[ "$peer_wanted" = 1 ] && [ ! -x "$peer" ] && wanted+=(chromium-bsu)
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || [ ${#wanted[@]} -gt 2 ]; then
  apt-get install -y -qq "${wanted[@]}" >/dev/null || { apt-get update -qq && apt-get install -y -qq "${wanted[@]}" >/dev/null; }
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# Counts presented frames from inside the process (every program here presents through SDL2) and,
# from a thread of its own, keeps writing its figures, since a program may not get to exit cleanly.
# The figures cover the time after a warm-up of five seconds from the first present (loaded, and the
# battle started).
cat > "$work/frames.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#define MAX_GAPS 65536
static atomic_long frames;
static atomic_int measuring;
static double gaps[MAX_GAPS], sorted[MAX_GAPS];
static atomic_long gapCount;
static double lastPresent;
static double now(void) { struct timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec + t.tv_nsec / 1e9; }
static double cpu(struct rusage *u) {
  getrusage(RUSAGE_SELF, u);
  return u->ru_utime.tv_sec + u->ru_stime.tv_sec + (u->ru_utime.tv_usec + u->ru_stime.tv_usec) / 1e6;
}
static int byValue(const void *a, const void *b) {
  const double x = *(const double *)a, y = *(const double *)b;
  return x < y ? -1 : x > y;
}
static double at(long n, double q) { return n ? sorted[(long)(q * (n - 1) + 0.5)] : 0.0; }
static double over(long n, double ms) {
  long k = 0;
  for (long i = 0; i < n; ++i) k += sorted[i] > ms;
  return n ? 100.0 * k / n : 0.0;
}
static void *report(void *unused) {
  (void)unused;
  struct rusage u;
  sleep(5);
  const double cpu0 = cpu(&u), wall0 = now();
  const long frames0 = frames;
  measuring = 1;
  for (;;) {
    usleep(500000);
    const double c = cpu(&u) - cpu0, w = now() - wall0;
    const long n = frames - frames0, g = gapCount;
    memcpy(sorted, gaps, sizeof(double) * g);
    qsort(sorted, g, sizeof(double), byValue);
    FILE *f = fopen(getenv("VX_FRAMES_OUT"), "w");
    if (!f) continue;
    /* CPU per presented frame, presented fps, peak MB, CPU per 1/60 s, then present-to-present ms:
       p50, p90, p99, % over 16.7, % over 33.3 */
    fprintf(f, "%.3f %.1f %.1f %.3f %.2f %.2f %.2f %.1f %.1f\n", n ? c * 1000.0 / n : 0.0, n / w,
            u.ru_maxrss / 1024.0, c * 1000.0 / (w * 60), at(g, 0.5), at(g, 0.9), at(g, 0.99), over(g, 16.7),
            over(g, 33.3));
    fclose(f);
  }
  return NULL;
}
/* Started by the first present, so that only the program that draws reports (not timeout). */
static void counted(void) {
  const double t = now();
  if (measuring && gapCount < MAX_GAPS) gaps[gapCount++] = (t - lastPresent) * 1000.0;
  lastPresent = t;
  if (frames++ == 0) {
    pthread_t th;
    if (pthread_create(&th, NULL, report, NULL) == 0) pthread_detach(th);
  }
}
void SDL_GL_SwapWindow(void *w) {
  static void (*real)(void *);
  if (!real) real = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  counted(); real(w);
}
void SDL_RenderPresent(void *r) {
  static void (*real)(void *);
  if (!real) real = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  counted(); real(r);
}
C
cc -O2 -shared -fPIC -o "$work/frames.so" "$work/frames.c" -ldl -pthread

# The game opens as tall as the screen allows, less room for a title bar: 850 rows make its window
# the design size, 480 x 800 (the peer keeps its 640 x 480).
. bench/xvfb.sh
start_xvfb
[ -n "$threads" ] && export LP_NUM_THREADS=$threads

# run NAME NOFILL COMMAND...: one timed run; its figures land in $work/NAME.$round, what it wrote on
# stderr in $work/NAME.$round.log
run() {
  local name=$1 nofill=$2; shift 2
  local out=$work/$name.$round
  : > "$out"
  (
    export VX_FRAMES_OUT=$out LD_PRELOAD=$work/frames.so HOME=$work/home-$name
    mkdir -p "$HOME"
    [ "$nofill" = 1 ] && export LP_NO_RAST=1
    exec timeout -s TERM "$seconds" "$@"
  ) >/dev/null 2>"$out.log" &
  local pid=$!
  if [ "$name" = peer-battle ] || [ "$name" = peer-nofill ]; then
    # The peer opens on its menu: Return starts a game.
    sleep 3
    local w
    w=$(xdotool search --name "" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && xdotool key --window "$w" Return 2>/dev/null || true
  fi
  wait "$pid" || true
}

# cover NAME FIELD: a cover figure the game printed with --timings (nearest or filtered blended)
cover() {
  sed -n "s/.*cover \([0-9.]*\) screens a drawn frame: \([0-9.]*\) opaque, \([0-9.]*\) blended nearest, \([0-9.]*\) blended filtered.*/\1 \3 \4/p" \
    "$work/$1.$round.log" | awk -v f="$2" '{ print $f }'
}

cases=()
for round in $(seq 1 "$runs"); do
  for renderer in $renderers; do
    for level in $levels; do
      c=$renderer-$((level + 1))
      run "game-$c" 0 "$game" --renderer "$renderer" --timings --battle "$level" --plane 0 --seed 1 \
        --profile "$work/$c.xml"
      nearest=$(cover "game-$c" 2) filtered=$(cover "game-$c" 3)
      echo "$(cover "game-$c" 1) ${nearest:-0} ${filtered:-0}" > "$work/cover-$c.$round"
      run "floor-$c" 0 "$floor" --renderer "$renderer" --nearest "${nearest:-0}" --filtered "${filtered:-0}" \
        --seconds "$seconds"
      [ "$nofill" = 1 ] && run "nofill-$c" 1 "$game" --renderer "$renderer" --battle "$level" --plane 0 --seed 1 \
        --profile "$work/nofill-$c.xml"
      [ "$round" = 1 ] && cases+=("$c")
    done
  done
  if [ "$peer_wanted" = 1 ]; then
    run peer-battle 0 "$peer" -na -w -v 1
    [ "$nofill" = 1 ] && run peer-nofill 1 "$peer" -na -w -v 1
  fi
done

# median COLUMN FILES...: the median over the runs of one figure
median() {
  local c=$1; shift
  cat "$@" 2>/dev/null | awk -v c="$c" 'NF >= c { print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'
}
# ratios A B: frame / floor round by round, one a line
ratios() {
  for r in $(seq 1 "$runs"); do
    paste "$work/$1.$r" "$work/$2.$r" 2>/dev/null | awk 'NF >= 18 && $10 > 0 { printf "%.3f\n", $1 / $10 }'
  done
}
echo "bench/window.sh: ${runs} runs of ${seconds} s each, medians; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "on Mesa llvmpipe; software GL threads: ${LP_NUM_THREADS:-Mesa default for $(nproc) cores}; window 480 x 800"
printf '%-12s %9s %9s %7s %7s %6s %6s %6s %6s %6s %6s %6s %8s\n' case "frame ms" "floor ms" ratio cover \
  "blend" fps p50 p90 p99 ">16.7" ">33.3" "peak MB"
for c in "${cases[@]}"; do
  g=("$work/game-$c".[0-9]*) f=("$work/floor-$c".[0-9]*)
  g=("${g[@]/*.log/}") f=("${f[@]/*.log/}")
  printf '%-12s %9s %9s %7s %7s %6s %6s %6s %6s %6s %6s %6s %8s\n' "$c" "$(median 1 "${g[@]}")" "$(median 1 "${f[@]}")" \
    "$(ratios "game-$c" "floor-$c" | median 1)x" "$(median 1 "$work/cover-$c".*)" \
    "$(awk '{ print $2 + $3 }' "$work/cover-$c".* | median 1)" "$(median 2 "${g[@]}")" "$(median 5 "${g[@]}")" \
    "$(median 6 "${g[@]}")" "$(median 7 "${g[@]}")" "$(median 8 "${g[@]}")%" "$(median 9 "${g[@]}")%" \
    "$(median 3 "${g[@]}")"
  if [ "$nofill" = 1 ]; then
    n=("$work/nofill-$c".[0-9]*) n=("${n[@]/*.log/}")
    printf '%-12s %9s\n' "  no fill" "$(median 1 "${n[@]}")"
  fi
done
if [ "$peer_wanted" = 1 ]; then
  p=("$work"/peer-battle.[0-9]*) p=("${p[@]/*.log/}")
  printf '%-12s %9s %9s %7s %7s %6s %6s %6s %6s %6s %6s %6s %8s\n' peer "$(median 1 "${p[@]}")" - - - - \
    "$(median 2 "${p[@]}")" "$(median 5 "${p[@]}")" "$(median 6 "${p[@]}")" "$(median 7 "${p[@]}")" \
    "$(median 8 "${p[@]}")%" "$(median 9 "${p[@]}")%" "$(median 3 "${p[@]}")"
fi
echo "frame and floor: CPU per presented frame; ratio: frame / floor; cover: screens a frame fills, blend: of them blended"
