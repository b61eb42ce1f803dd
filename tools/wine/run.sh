#!/bin/bash
# Runs a Windows program under the project's wine prefix (the ctest emulator).
# VANTIRO_BUILD (or the folder above this script's build use) names the build folder.
build=${VANTIRO_BUILD:?VANTIRO_BUILD is not set}
export WINEPREFIX=$build/wineprefix WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy
# In the test environment every program runs in a job of its own, which ends whatever the program
# leaves running (tools/wine/run_in_job.c).
if [ -n "${VANTIRO_JOB_RUNNER:-}" ]; then exec wine "$VANTIRO_JOB_RUNNER" "$@"; fi
exec wine "$@"
