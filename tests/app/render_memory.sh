#!/usr/bin/env bash
# Drawing offscreen must not let the software driver queue frames without
# end: each queued frame holds a copy of the whole scene, and a rendered
# run (screenshots, tests, the pilot drawn) once grew past 2 GB. The queue
# fills within the first second, so half a minute of a rendered run shows
# the bound that holds for a whole one: its peak resident memory stays
# under 300 MB. The sanitized build's allocator keeps freed memory
# quarantined and its shadow maps, so there the run is only played.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
python3 - "$GAME" "$WORK" <<'PY'
import os, resource, subprocess, sys
game, work = sys.argv[1:3]
run = subprocess.run([game, "--headless", "--render", "--autoplay", "--seed", "4", "--run-seconds", "30",
                      "--data-dir", work + "/data", "--summary", work + "/summary.json"],
                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=280)
assert run.returncode == 0, "the rendered run failed (%d): %s" % (run.returncode, run.stderr[-600:])
peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
if os.environ.get("ASAN_OPTIONS"):
    print("render memory: played (sanitized build, peak %.0f MB not bounded)" % peak_mb)
    sys.exit(0)
assert peak_mb < 300, "a rendered run peaked at %.0f MB of resident memory" % peak_mb
print("render memory: ok, peak %.0f MB" % peak_mb)
PY
