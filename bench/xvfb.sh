# Sourced by the window benchmarks: start_xvfb starts an Xvfb of its own on a free display, tall
# enough that the game opens at its design size (480 x 800; 850 rows leave room for a title bar),
# and exports DISPLAY. The caller's cleanup kills $xvfb_pid; $work must be a scratch folder.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x850x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy
}
