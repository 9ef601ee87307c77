#!/usr/bin/env bash
# Validates the launcher entry and the software-centre listing with the desktop's own
# tools; a tool that is not installed is skipped (exit 77), never failed.
set -euo pipefail
dist="$1"
checked=0
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$dist/org.larkspire.Larkspire.metainfo.xml"
    checked=1
fi
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$dist/org.larkspire.Larkspire.desktop"
    echo "desktop entry valid"
    checked=1
fi
if [[ "$checked" == 0 ]]; then
    echo "neither appstreamcli nor desktop-file-validate is installed"
    exit 77
fi
