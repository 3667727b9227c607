#!/usr/bin/env bash
# The scan of the 300,000-file tree through the windows (offscreen) against
# tallowin-cli scan of the same tree in the same mode. Best of three each.
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH_DIR=${BENCH_DIR:-/tmp/tallowin-bench}
bash scripts/build.sh >/dev/null
tree=$BENCH_DIR/names
[ -f "$tree.done" ] || { build/bench/make_tree names "$tree" && touch "$tree.done"; }
settings=$(mktemp)
printf '[DoNotSearchSys]\r\nDoNotSearchSys=NO\r\n[DoNotSearchHiddenFiles]\r\nDoNotSearchHiddenFiles=NO\r\n' >"$settings"
find "$tree" -type f >/dev/null
for mode in 1:name 6:size; do
  index=${mode%%:*}; name=${mode##*:}
  w=999; c=999
  for _ in 1 2 3; do
    t=$(build/bench/window_scan "$index" "$tree" 2>/dev/null | head -1 | cut -d' ' -f1)
    w=$(echo "if ($t < $w) $t else $w" | bc -l)
    s=$(date +%s.%N); build/src/cli/tallowin-cli scan --mode "$name" --settings "$settings" "$tree" >/dev/null; e=$(date +%s.%N)
    t=$(echo "$e - $s" | bc -l); c=$(echo "if ($t < $c) $t else $c" | bc -l)
  done
  printf '%s: window %.3fs  cli %.3fs  ratio %.2f\n' "$name" "$w" "$c" "$(echo "$w / $c" | bc -l)"
done
rm -f "$settings"
