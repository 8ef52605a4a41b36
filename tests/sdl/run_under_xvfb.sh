#!/bin/sh
# Runs a window test program on a private X server with Mesa's software OpenGL and
# SDL's dummy sound driver. Xvfb is part of the set-up (scripts/setup), so its absence
# is a failure, not a reason to skip.
set -eu
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: run scripts/setup" >&2
  exit 1
fi
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Two runs started together would both pick the first free display number and one of
# them would fail to start its server: each run starts looking at a number of its own.
exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
