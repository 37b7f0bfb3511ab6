#!/usr/bin/env bash
# Builds the Debian package from the build folder $1, unpacks it, and starts the program in it on a new program folder.
set -euo pipefail
scratch=$(mktemp --directory)
trap 'kill ${running:-} 2>/dev/null || true; rm -rf "$scratch"' EXIT

cpack --config "$1/CPackConfig.cmake" -B "$scratch"
dpkg-deb --field "$scratch"/fenro_*.deb Depends | grep libqt6widgets6
dpkg-deb --extract "$scratch"/fenro_*.deb "$scratch/root"
ls "$scratch"/root/usr/share/{applications/fenro.desktop,icons/hicolor/scalable/apps/fenro.svg}

FENRO_HOME=$scratch/home QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/fenro" &
running=$!
until [[ -f $scratch/home/db/fenro.mdb ]]; do
    kill -0 $running
    sleep 0.1
done
sleep 1
kill -0 $running # it waits at the login window
