#!/bin/sh
# run-on-screen.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# Runs a test program on a virtual screen of its own of the given size, at
# 96 dots per inch, the way the programs' windows meet a desktop of that size.
# The server takes a free display number itself and goes with the program.
set -eu
size=$1
shift

folder=$(mktemp -d)
Xvfb_pid=
cleanup() {
    if [ -n "$Xvfb_pid" ]; then
        kill "$Xvfb_pid" 2>/dev/null || true
        wait "$Xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap cleanup EXIT INT TERM

mkfifo "$folder/display"
# Servers started at the same moment could pick the same display number, so
# they start one after the other; each holds its number once it has written
# it. The abstract socket stays on: a display whose socket file another
# server replaced would be unreachable. Display numbers are the machine's,
# so the lock is the machine's too, where the servers keep their own, not in
# a temporary folder of this run.
exec 9>/tmp/kvt-virtual-screens.lock
flock 9
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp \
    3>"$folder/display" 2>"$folder/server.log" 9>&- &
Xvfb_pid=$!
# The server writes its display number once it accepts clients; a server
# that fails closes the pipe with nothing written.
display=
read -r display <"$folder/display" || true
flock -u 9
exec 9>&-
if [ -z "$display" ]; then
    echo "the virtual screen did not start:" >&2
    cat "$folder/server.log" >&2
    exit 1
fi

status=0
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
