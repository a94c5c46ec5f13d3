#!/usr/bin/env bash
# The pose editor end to end in a real window under a virtual X display, driven by synthetic
# input (xdotool): the development server serves its settings, the editor shows Aria's pose,
# holding S saves a screenshot under a fresh name, a mouse drag moves a joint, and a second hold
# of S saves a second, different screenshot under the next name.
#
#   pmex_e2e_test.sh VOPFIGHT VOP_DEV_SERVER SOURCE_ASSETS SCRATCH
#
# Skipped ("SKIPPED:") without Xvfb or xdotool (scripts/install-deps.sh installs both), or when
# something else already listens on the development server's port.
set -u
vop=$1 server=$2 assets=$3 scratch=$4
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 0; }
done
if (exec 3<>/dev/tcp/127.0.0.1/8888) 2>/dev/null; then
  echo "SKIPPED: something already listens on 127.0.0.1:8888"
  exit 0
fi

rm -rf "$scratch"
mkdir -p "$scratch/root/communication"
cp -r "$assets" "$scratch/assets"
printf 'loadTarget: stand_1\nsavePrefix: e2e\n' >"$scratch/root/communication/pmex.txt"
outputs="$scratch/assets/action/common/pose/outputs"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  echo "--- game log (end)"; tail -40 "$scratch/game.log"
  echo "--- server log"; cat "$scratch/server.log"
  exit 1
}
# Waits up to $2 tenths of a second for the command $1 to succeed.
await() {
  for _ in $(seq "$2"); do eval "$1" && return 0; sleep 0.1; done
  return 1
}

"$server" --root "$scratch/root" --port 8888 >"$scratch/server.log" 2>&1 &
pids+=($!)
await 'grep -q serving "$scratch/server.log"' 50 || fail "the development server did not start"
# The server hands out nothing outside its folder, however the name climbs.
echo "not yours" >"$scratch/secret.txt"
get() {
  exec 3<>/dev/tcp/127.0.0.1/8888
  printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' "$1" >&3
  cat <&3
  exec 3<&-
}
for path in /../secret.txt /%2e%2e/secret.txt /communication/..%2f..%2fsecret.txt "/$scratch/secret.txt"; do
  reply=$(get "$path")
  case "$reply" in
    *"not yours"*) fail "the server handed out $path" ;;
    "HTTP/1.1 404"* | "HTTP/1.0 404"* | "HTTP/1.1 400"* | "HTTP/1.0 400"*) ;;
    *) fail "unexpected reply to $path: $(echo "$reply" | head -1)" ;;
  esac
done
case "$(get /communication/pmex.txt)" in
  "HTTP/1."?" 200"*"savePrefix: e2e"*) ;;
  *) fail "the settings are not served" ;;
esac

# A display number that is free: Xvfb picks it and writes it out.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
await '[ -s "$scratch/display" ]' 100 || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$scratch/display")" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
await 'xdotool getmouselocation >/dev/null 2>&1' 50 || fail "no X display"

"$vop" --launch PMEX_MODE --assets "$scratch/assets" --frames 6000 >"$scratch/game.log" 2>&1 &
pids+=($!)
await 'grep -q "+++++ loaded +++++" "$scratch/game.log"' 1200 || fail "the editor did not load its pose"
window=$(xdotool search --sync --name vopfight | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

hold_s() {
  xdotool keydown s
  sleep 3 # 50 frames of the game at 30 a second, and some
  xdotool keyup s
}

hold_s
await '[ -f "$outputs/e2e.png" ]' 100 || fail "holding S wrote no $outputs/e2e.png"

# Aria's front elbow in the 1280 x 720 window (her standing pose puts it there), dragged forward
# and down: the solve keeps the upper arm's length, so the arm swings forward about the shoulder
# and the forearm follows.
xdotool mousemove 711 349 mousedown 1
for _ in $(seq 12); do
  xdotool mousemove_relative -- 8 4
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5

hold_s
await '[ -f "$outputs/e2e_000.png" ]' 100 || fail "the second hold of S wrote no $outputs/e2e_000.png"
cmp -s "$outputs/e2e.png" "$outputs/e2e_000.png" && fail "the drag changed nothing on the screen"
[ "$(grep -c '+++++ saved +++++' "$scratch/game.log")" -eq 2 ] || fail "expected two saves in the log"
grep -q "GET /communication/pmex.txt -> 200" "$scratch/server.log" || fail "the settings were not read"
echo "PASSED: $outputs/e2e.png and e2e_000.png"
