#!/usr/bin/env bash
# The game in a real window beside a peer of its kind, Debian's chromium-bsu, under Xvfb on Mesa's
# software GL (llvmpipe), where every filled pixel costs CPU. Prints, per case, the medians over the
# runs of: CPU per presented frame and CPU per display frame of 1/60 s (whole process, after a
# warm-up of five seconds from the first frame), presented frames per second and peak memory, with
# the game's figures as ratios of the peer's. The game leaves a frame that repeats the one shown on
# the screen without drawing it again (an idle menu), so there the display-frame figure is the one
# to read. Each case also runs with
# rasterisation switched off (LP_NO_RAST), the fill-free control: what is left is the CPU that is
# not filling pixels.
#
#   bench/window.sh [--seconds N] [--runs N] [--threads N]
#
# --threads sets the software GL's worker count (LP_NUM_THREADS) for both programs, to measure its
# effect; a player's machine decides that itself, so the game is never tuned to it.
# Needs a built build/bin/vantorix (VX_BUILD names another build folder); VX_RENDERER (gles or sdl)
# picks the game's renderer, else it draws with its window default. Installs Xvfb, xdotool and
# chromium-bsu with apt-get when they are missing: they serve this benchmark only.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=20 runs=3 threads=
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    *) echo "usage: bench/window.sh [--seconds N] [--runs N] [--threads N]" >&2; exit 2 ;;
  esac
done
game=$(realpath "${VX_BUILD:-build}")/bin/vantorix
[ -x "$game" ] || { echo "bench/window.sh: build the game first (cmake --preset default && cmake --build --preset default)" >&2; exit 2; }
peer=/usr/games/chromium-bsu
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || [ ! -x "$peer" ]; then
  apt-get install -y -qq xvfb xdotool chromium-bsu >/dev/null || { apt-get update -qq && apt-get install -y -qq xvfb xdotool chromium-bsu >/dev/null; }
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# Counts presented frames from inside the process (both programs present through SDL2) and, from a
# thread of its own, keeps writing its figures, since a program may not get to exit cleanly and a
# program that leaves a repeated frame on the screen presents nothing at all. The figures cover the
# time after a warm-up of five seconds from the first present (loaded, and the peer's game started).
cat > "$work/frames.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
static atomic_long frames;
static double now(void) { struct timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec + t.tv_nsec / 1e9; }
static double cpu(struct rusage *u) {
  getrusage(RUSAGE_SELF, u);
  return u->ru_utime.tv_sec + u->ru_stime.tv_sec + (u->ru_utime.tv_usec + u->ru_stime.tv_usec) / 1e6;
}
static void *report(void *unused) {
  (void)unused;
  struct rusage u;
  sleep(5);
  const double cpu0 = cpu(&u), wall0 = now();
  const long frames0 = frames;
  for (;;) {
    usleep(500000);
    const double c = cpu(&u) - cpu0, w = now() - wall0;
    const long n = frames - frames0;
    FILE *f = fopen(getenv("VX_FRAMES_OUT"), "w");
    if (!f) continue;
    /* CPU per presented frame, presented frames per second, peak MB, CPU per 1/60 s */
    fprintf(f, "%.3f %.1f %.1f %.3f\n", n ? c * 1000.0 / n : 0.0, n / w, u.ru_maxrss / 1024.0, c * 1000.0 / (w * 60));
    fclose(f);
  }
  return NULL;
}
/* Started by the first present, so that only the program that draws reports (not timeout). */
static void counted(void) {
  if (frames++ == 0) {
    pthread_t t;
    if (pthread_create(&t, NULL, report, NULL) == 0) pthread_detach(t);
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

display=:$((90 + RANDOM % 400))
# The game opens as tall as the screen allows, less room for a title bar: 850 rows make its window
# the design size, 480 x 800, and the peer keeps its 640 x 480.
Xvfb "$display" -screen 0 1280x850x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
[ -n "$threads" ] && export LP_NUM_THREADS=$threads

# run NAME NOFILL COMMAND...: one timed run; its figures land in $work/NAME.N
run() {
  local name=$1 nofill=$2; shift 2
  local out=$work/$name.$round
  : > "$out"
  (
    export VX_FRAMES_OUT=$out LD_PRELOAD=$work/frames.so HOME=$work/home-$name
    mkdir -p "$HOME"
    [ "$nofill" = 1 ] && export LP_NO_RAST=1
    exec timeout -s TERM "$seconds" "$@"
  ) >/dev/null 2>&1 &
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

renderer=()
[ -n "${VX_RENDERER:-}" ] && renderer=(--renderer "$VX_RENDERER")
cases=(game-battle game-nofill game-menu peer-battle peer-nofill)
for round in $(seq 1 "$runs"); do
  run game-battle 0 "$game" "${renderer[@]}" --battle 0 --plane 0 --seed 1 --profile "$work/battle.xml"
  run game-nofill 1 "$game" "${renderer[@]}" --battle 0 --plane 0 --seed 1 --profile "$work/nofill.xml"
  run game-menu 0 "$game" "${renderer[@]}" --seed 1 --profile "$work/menu.xml"
  run peer-battle 0 "$peer" -na -w -v 1
  run peer-nofill 1 "$peer" -na -w -v 1
done

# median COLUMN NAME: the median over the runs of one figure
median() {
  cat "$work/$2".* | awk -v c="$1" 'NF >= 4 { print $c }' | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'
}
echo "bench/window.sh: ${runs} runs of ${seconds} s each, medians; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "game renderer: ${VX_RENDERER:-its window default}, on Mesa llvmpipe; software GL threads: ${LP_NUM_THREADS:-Mesa default for $(nproc) cores}"
printf '%-16s %14s %8s %10s %18s\n' case "CPU/frame ms" fps "peak MB" "CPU per 1/60 s ms"
for c in "${cases[@]}"; do
  printf '%-16s %14s %8s %10s %18s\n' "$c" "$(median 1 "$c")" "$(median 2 "$c")" "$(median 3 "$c")" "$(median 4 "$c")"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "n/a" }'; }
echo "game / peer, battle: CPU per frame $(ratio "$(median 1 game-battle)" "$(median 1 peer-battle)"), peak memory $(ratio "$(median 3 game-battle)" "$(median 3 peer-battle)")"
echo "(window sizes: the game 480 x 800, the peer 640 x 480)"
