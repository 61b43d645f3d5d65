#!/bin/sh
# The alarm chime: two short tones, made rather than shipped as a recording.
# Usage: make_notify.sh OUTPUT.wav
set -e
ffmpeg -nostdin -loglevel error -y \
    -f lavfi -i "sine=frequency=880:duration=0.15" \
    -f lavfi -i "sine=frequency=660:duration=0.2" \
    -filter_complex "[0:a][1:a]concat=n=2:v=0:a=1" -ac 1 -ar 22050 "$1"
