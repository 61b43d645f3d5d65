#!/usr/bin/env bash
# Turns a .docx or .xlsx into a PDF and one PNG per page, for the checks of
# written documents that a person looks at. LibreOffice is only a viewer here:
# nothing builds or tests against it, and it is installed only on request.
#
#   scripts/convert-office.sh [--install] FILE [OUTPUT_FOLDER]
#
# Output: OUTPUT_FOLDER/NAME.pdf and OUTPUT_FOLDER/NAME-N.png (default folder:
# beside FILE). A package has no page layout, so the contents and page fields
# are written for the word processor to update; LibreOffice's plain headless
# conversion ignores that request, so the indexes and fields are updated here
# through its Python scripting interface before the export.
set -euo pipefail

packages=(libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils python3-uno)

install=0
if [[ "${1:-}" == "--install" ]]; then
    install=1
    shift
fi
if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 [--install] FILE.docx|FILE.xlsx [OUTPUT_FOLDER]" >&2
    exit 2
fi
input=$(realpath "$1")
output=$(realpath -m "${2:-$(dirname "$input")}")
case "${input,,}" in
    *.docx) filter=writer_pdf_Export ;;
    *.xlsx) filter=calc_pdf_Export ;;
    *) echo "$input: only .docx and .xlsx are converted" >&2; exit 2 ;;
esac
[[ -f "$input" ]] || { echo "$input: no such file" >&2; exit 2; }

if [[ $install == 1 ]]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${packages[@]}"
fi

missing=()
command -v soffice >/dev/null || missing+=(libreoffice-writer-nogui libreoffice-calc-nogui)
command -v pdftoppm >/dev/null || missing+=(poppler-utils)
/usr/bin/python3 -c 'import uno' 2>/dev/null || missing+=(python3-uno)
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "missing: ${missing[*]} (run $0 --install FILE, as root)" >&2
    exit 1
fi

work=$(mktemp -d)
office_pid=
cleanup() {
    [[ -n "$office_pid" ]] && kill "$office_pid" 2>/dev/null && wait "$office_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private profile, and a named pipe rather than a socket for the scripting
# connection: nothing listens on the network.
pipe="kvt-convert-$$"
soffice --headless --invisible --norestore --nologo --nodefault \
    "-env:UserInstallation=file://$work/profile" "--accept=pipe,name=$pipe;urp;" >/dev/null 2>&1 &
office_pid=$!

mkdir -p "$output"
name=$(basename "${input%.*}")
pdf="$output/$name.pdf"

/usr/bin/python3 - "$pipe" "$input" "$pdf" "$filter" <<'PYTHON'
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


pipe, source, target, export_filter = sys.argv[1:5]
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
context = None
for _ in range(120):
    try:
        context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        break
    except Exception:
        time.sleep(0.5)
if context is None:
    sys.exit("LibreOffice did not start")
desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(source), "_blank", 0, (prop("Hidden", True),))
if document is None:
    sys.exit("cannot load " + source)
if hasattr(document, "getDocumentIndexes"):
    # Fields first, so the contents see the final headings; the contents
    # change the page count, so fields are refreshed once more after them.
    document.getTextFields().refresh()
    indexes = document.getDocumentIndexes()
    for i in range(indexes.getCount()):
        indexes.getByIndex(i).update()
    document.getTextFields().refresh()
document.storeToURL(uno.systemPathToFileUrl(target), (prop("FilterName", export_filter),))
document.close(True)
try:
    desktop.terminate()
except Exception:
    pass
PYTHON

pdftoppm -png -r 60 "$pdf" "$output/$name"
ls "$output/$name"*.png
