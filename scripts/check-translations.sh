#!/usr/bin/env bash
# Fails when a catalogue in resources/translations is not whole: lupdate finds
# a text of the sources without a finished translation, a text the catalogue
# lacks or holds for no source, or a text it cannot place in a context.
# Update with scripts/update-translations.sh, then translate what it marks
# unfinished.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
committed=$root/resources/translations
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$committed"/*.ts "$work"/
KVT_TS_DIR=$work bash "$root/scripts/update-translations.sh" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    exit 1
}

failed=0
# lupdate names the source line of every text it cannot use.
if grep -E '^/.*:[0-9]+: ' "$work/lupdate.log"; then
    failed=1
fi
for catalogue in "$work"/*.ts; do
    name=$(basename "$catalogue")
    if ! cmp -s "$catalogue" "$committed/$name"; then
        echo "$name: texts missing or left over; run scripts/update-translations.sh"
        diff -u "$committed/$name" "$catalogue" | grep -E '^[-+] *<source>' | head -20 || true
        failed=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$catalogue" || true)
    if [ "$unfinished" -gt 0 ]; then
        echo "$name: $unfinished unfinished translation(s)"
        grep -B1 'type="unfinished"' "$catalogue" | grep '<source>' | head -20
        failed=1
    fi
done
exit $failed
