#!/usr/bin/env bash
# Installs what is missing, builds and starts Pelvora VovU.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh pelvora-vovu
exec build/src/app/pelvora-vovu "$@"
