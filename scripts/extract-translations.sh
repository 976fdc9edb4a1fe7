#!/usr/bin/env bash
# Extracts every text the program marks for translation (tr(),
# QT_TR_NOOP, QCoreApplication::translate) from src/ into
# translations/quorvel.ts, the file a translator opens in Qt Linguist;
# a copy named quorvel_LANG.ts is where a language's work goes, and the
# build compiles each quorvel_LANG.ts it finds into the .qm the program loads.
# Usage: scripts/extract-translations.sh [LANG...]   (e.g. de fr)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "extract-translations: lupdate is missing; run as root to install qt6-l10n-tools" >&2; exit 1; }
  apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends qt6-l10n-tools >/dev/null || exit 1
fi
mkdir -p translations
targets=(translations/quorvel.ts)
for lang in "$@"; do targets+=("translations/quorvel_$lang.ts"); done
"$lupdate" -silent -locations relative -extensions cpp,h src -ts "${targets[@]}"
for ts in "${targets[@]}"; do
  echo "$ts: $(grep -c '<message' "$ts") texts"
done
