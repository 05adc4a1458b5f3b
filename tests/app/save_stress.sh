#!/usr/bin/env bash
# The short form of scripts/stress: two games started together on one data
# folder (the second refused while the first buys and resets talents, a
# reader parsing every save), and a few rounds of two save loops killed
# together; no read may fail to parse and no profile may be lost.
set -euo pipefail
GAME="$1"
"$(dirname "${BASH_SOURCE[0]}")/../../scripts/stress" 40 4 --game "$GAME"
