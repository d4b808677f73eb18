#!/usr/bin/env bash
# The real binary in a real window under a virtual X server: the script runner's screenshot shows a
# drawn frame with the menu lilac, and the same moment played headless looks the same, with SDL's
# software renderer (what the window picks without a GPU) and with its OpenGL renderer.
set -euo pipefail
zelk=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install -y xvfb xauth)"; exit 1; }

# The language panel of the first run, over the menu's lilac.
cat > "$work/shot.txt" <<SCRIPT
wait 0.5
expect scene Main
tap GDRP.Close_GDRP
wait 0.3
expect visible language_panel_
screenshot SHOT
SCRIPT

play() {  # NAME [zelk options...]: plays the script from a fresh first run into NAME.png
  local name=$1
  shift
  sed "s|SHOT|$work/$name.png|" "$work/shot.txt" > "$work/$name.txt"
  "$@" --script "$work/$name.txt" --data-dir "$work/data-$name" --seed 7 --clock 2027-01-05T21:07:03Z \
    2> "$work/$name.log" || { cat "$work/$name.log"; exit 1; }
}

play headless "$zelk" --headless
play window xvfb-run -a -s "-screen 0 1080x1920x24" "$zelk"
grep -q "Window 540x960" "$work/window.log" || { cat "$work/window.log"; echo "no window was opened"; exit 1; }
python3 "$here/png_check.py" drawn "$work/window.png"
python3 "$here/png_check.py" same "$work/headless.png" "$work/window.png" 1.0

# The accelerated path: OpenGL (a software rasterizer here, a GPU on a player's machine).
# In the sanitizer build the GL driver, unloaded before the process ends, leaves a few bytes that
# LeakSanitizer can no longer name (so no suppression can match them): leaks are not checked for
# this one run; every other check of the sanitizers stays on. Other builds ignore the variable.
SDL_RENDER_DRIVER=opengl ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  play opengl xvfb-run -a -s "-screen 0 1080x1920x24" "$zelk"
if grep -q "renderer opengl" "$work/opengl.log"; then
  python3 "$here/png_check.py" same "$work/headless.png" "$work/opengl.png" 4.0
else
  echo "no OpenGL renderer on this machine; its comparison skipped"
fi
echo "window_screenshot: ok"
