#!/usr/bin/env bash
# Refreshes the program's translation sources from the code and the forms.
# Run after adding or changing a user-visible text, then translate the new
# messages in every file (the test suite fails while any is untranslated);
# scripts/README.md tells how.
# Only language_*.ts are touched: the update dialogs' update_*.ts are kept by
# hand (scripts/README.md), so their code and form are left out here.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
dir=resources/translations
sources=()
for path in src/*/; do
  case "$path" in src/update/) ;; *) sources+=("$path") ;; esac
done
declare -A target=(
  [ae]=ar [cn]=zh_TW [da]=da [de]=de [du]=nl [en]=en [fr]=fr [gr]=el
  [it]=it [jp]=ja [no]=nb [pr]=pt [ru]=ru [sp]=es [sw]=sv [tk]=tr
)
for code in "${!target[@]}"; do
  "$LUPDATE" -silent -locations none -no-obsolete -target-language "${target[$code]}" \
    "${sources[@]}" -ts "$dir/language_${code}.ts"
done
# English: keys get their text from english.json, plain texts stay as they are.
python3 scripts/tstool.py apply --identity "$dir/language_en.ts" "$dir/english.json" >/dev/null
python3 scripts/tstool.py stats "$dir"/language_*.ts | awk -F'\t' '$4 !~ /^0 / { print }'
