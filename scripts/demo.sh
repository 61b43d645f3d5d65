#!/usr/bin/env bash
# Builds what changed and runs the programs against the project's own device
# simulators on loopback. Without a display it runs under Xvfb.
#   scripts/demo.sh [--seconds N] [--screenshot FILE]
#     N: end the demo after N seconds; FILE: a picture of the screen taken
#     just before that end.
# The acquisition program opens its pipe-robot edition; a settings file
# "FERROPOD_CONFIG.INI" left in the demo folder ($KVT_HOME) with nRobotType 1
# opens the all-terrain edition instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KVT_BUILD_DIR:-$root/build}

seconds=0
screenshot=
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds=${2:?--seconds needs a number}; shift 2 ;;
        --screenshot) screenshot=$(realpath -m "${2:?--screenshot needs a file}"); shift 2 ;;
        *) echo "usage: $0 [--seconds N] [--screenshot FILE]" >&2; exit 2 ;;
    esac
done

# Incremental: only what changed since the last build is rebuilt.
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

# Every device address resolves to this machine; nothing leaves it.
export FERROVANE_DEVICE_HOST=127.0.0.1
export KVT_HOME=${KVT_HOME:-$HOME/.kvt-demo}
mkdir -p "$KVT_HOME"

if [ -z "${DISPLAY:-}" ] && [ "${KVT_DEMO_IN_XVFB:-}" != 1 ]; then
    export KVT_DEMO_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --seconds "$seconds" ${screenshot:+--screenshot "$screenshot"}
fi

pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap stop_all EXIT INT TERM

# The simulated devices listen where the programs look for them: the fixed
# device ports, on 127.0.0.1 only. The main camera sends the real camera's
# size and rate (a loop encoded once at the start, replayed), the auxiliary one
# a small picture; the cable pays out slowly on its own, so that a sonar
# recording moves along the pipe. What they receive goes to a log.
simlog="$KVT_HOME/devsim.log"
"$build/bin/ferrovane-devsim" --robot-port 2020 --winch-port 2000 --camera-port 8000 --aux-camera-port 34567 \
    --camera-size 2592x1520 --camera-rate 20 --aux-camera-size 640x360 --sonar-port 2040 --pay-out-speed 0.05 </dev/null >"$simlog" 2>&1 & pids+=($!)
for _ in $(seq 50); do
    grep -q "sonar: listening" "$simlog" 2>/dev/null && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$simlog" >&2; echo "demo: the device simulator did not start" >&2; exit 1; }
    sleep 0.1
done
echo "demo: device simulator on 127.0.0.1:2020 (robot), :2000 (winch), :8000 and :34567 (cameras), :2040 (sonar head), log $simlog"

# The simulated cameras speak MPEG-TS over plain TCP, not RTSP; logins keep
# the shipped defaults.
(umask 077; printf '[main]\nurl=tcp://{host}:{port}\n\n[auxiliary]\nurl=tcp://{host}:{port}\n' >"$KVT_HOME/camera.ini")

# The report button of Ferrovane finds KVT-QX420 beside it in the same build
# folder and starts it in its report-only mode ("-report").
[ -x "$build/bin/KVT-QX420" ] || { echo "demo: $build/bin/KVT-QX420 is missing" >&2; exit 1; }
"$build/bin/Ferrovane" & pids+=($!)
"$build/bin/KVT-QX420" & pids+=($!)

if [ "$seconds" -gt 0 ]; then
    if [ -n "$screenshot" ] && [ "$seconds" -gt 5 ]; then
        sleep $((seconds - 5))
        import -window root "$screenshot" && echo "demo: screenshot $screenshot"
        sleep 5
    else
        sleep "$seconds"
    fi
    for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null || { echo "demo: a program ended early" >&2; exit 1; }
    done
    echo "demo: ran for $seconds s"
else
    wait -n "${pids[@]}"
fi
