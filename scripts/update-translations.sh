#!/usr/bin/env bash
# Refreshes the program's translation sources from the code and the forms.
# Run after adding or changing a user-visible text, then translate the new
# messages in every file (the test suite fails while any is untranslated).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
declare -A target=(
  [ae]=ar [cn]=zh_TW [da]=da [de]=de [du]=nl [en]=en [fr]=fr [gr]=el
  [it]=it [jp]=ja [no]=nb [pr]=pt [ru]=ru [sp]=es [sw]=sv [tk]=tr
)
for code in "${!target[@]}"; do
  "$LUPDATE" -silent -locations none -no-obsolete -target-language "${target[$code]}" \
    src forms -ts "resources/translations/language_${code}.ts"
done
