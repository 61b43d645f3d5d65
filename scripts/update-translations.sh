#!/usr/bin/env bash
# Brings the translation catalogues up to date with the sources: each
# program's catalogues take the texts of every source linked into it (its own
# folder, the shared library and the platform layer). New texts arrive
# unfinished, texts no source holds any more are dropped. KVT_TS_DIR names
# another folder of catalogues to update instead (the check works on copies).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${KVT_TS_DIR:-$root/resources/translations}
shared=("$root/src/common" "$root/src/platform")

update() {
    lupdate -locations none -no-obsolete "$@"
}

update "${shared[@]}" "$root/src/ferrovane" -ts "$ts/Ferrovane_en.ts"
update "${shared[@]}" "$root/src/kvt-qx420" -ts "$ts/KVT_QX420_zh_CN.ts" "$ts/KVT_QX420_en_US.ts"
