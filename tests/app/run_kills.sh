#!/usr/bin/env bash
# A run outlives the process: the game is killed (SIGKILL) at random moments
# of a scripted run and after each of its file writes in turn, started again,
# and the kept run continued or ended; the profile's gold must hold the run's
# gold exactly once. Two rounds end the run with SIGTERM instead: exit code 0
# and the run kept. CF_RUN_KILLS sets the number of kills (the full drill: 300).
set -euo pipefail
exec python3 "$(dirname "$0")/run_kills.py" "$1" "$2" "${CF_RUN_KILLS:-24}" "${CF_RUN_SIGTERMS:-2}"
