#!/usr/bin/env bash
# Sets up the machine, builds Tintwick and starts it on its default theme and pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/build.sh
exec build/prog/tintwick
