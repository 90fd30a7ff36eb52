#!/usr/bin/env bash
# Flies every level with every plane under two settings and prints the markdown tables of the pilot's
# README: first-run upgrades at difficulty 0, and every upgrade at its top at difficulty 1; then the
# endless level. Usage: tools/pilot/table.sh [BUDGET_SECONDS [PARALLEL [OUT_FOLDER]]]
set -euo pipefail
cd "$(dirname "$0")/../.."
budget=${1:-45}
parallel=${2:-6}
out=${3:-build/pilot-table}
pilot=${VX_PILOT:-build/bin/vantorix-pilot}
mkdir -p "$out"
cat > "$out/top.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<profile version="1">
    <int key="PlayerArmor" value="20"/>
    <int key="PlayerAttack" value="20"/>
    <int key="PlayerBouns" value="20"/>
    <int key="PlayerSpeed" value="20"/>
    <float key="Difficulty" value="1"/>
    <bool key="isExisted" value="true"/>
</profile>
XML
cells() {
  for setting in first top; do
    for level in 0 1 2 3 4 5 6 7; do
      for plane in 0 1 2 3 4 5; do echo "$setting $level $plane"; done
    done
  done
}
fly() {
  local setting=$1 level=$2 plane=$3 profile=()
  [ "$setting" = top ] && profile=(--profile "$out/top.xml")
  local extra=()
  [ "$level" = 7 ] && extra=(--cycles 5)
  "$pilot" --battle "$level" --plane "$plane" --seed 11 --budget "$budget" "${profile[@]}" "${extra[@]}" \
    --out "$out/$setting-$level-$plane.replay" 2>/dev/null | sed "s/^{/{\"setting\":\"$setting\",/"
}
export -f fly
export out budget pilot
cells | xargs -P "$parallel" -L 1 bash -c 'fly "$@"' _ > "$out/results.jsonl"
python3 tools/pilot/table.py "$out/results.jsonl"
