#!/usr/bin/env bash
# Times tallowin-cli scans against find and the Debian duplicate finders on warm trees
# and prints the ratios. Trees go to $BENCH_DIR (default /tmp/tallowin-bench); they are
# made once and reused.
#   bash bench/scan_vs_peers.sh            names + mixed trees
#   bash bench/scan_vs_peers.sh memory     peak memory of a Name scan of 1,000,000 files
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH_DIR=${BENCH_DIR:-/tmp/tallowin-bench}
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
need=()
for p in jdupes rdfind fdupes rmlint time bc; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || need+=("$p"); done
if ((${#need[@]})); then $SUDO apt-get update -qq; $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null; fi
bash scripts/build.sh >/dev/null
CLI=$PWD/build/src/cli/tallowin-cli
MAKE_TREE=$PWD/build/bench/make_tree
SETTINGS=$(mktemp); printf '[DoNotSearchSys]\r\nDoNotSearchSys=NO\r\n[DoNotSearchHiddenFiles]\r\nDoNotSearchHiddenFiles=NO\r\n' >"$SETTINGS"

tree() {  # tree KIND [FILES] -> path
  local dir="$BENCH_DIR/$1${2:-}"
  if [ ! -f "$dir.done" ]; then rm -rf "$dir"; "$MAKE_TREE" "$1" "$dir" ${2:-} && touch "$dir.done"; fi
  echo "$dir"
}

best() {  # best-of-3 wall seconds of a command (output discarded)
  local best=999999 t0 t1 t
  for _ in 1 2 3; do
    t0=$(date +%s.%N); "$@" >/dev/null 2>&1 || true; t1=$(date +%s.%N)
    t=$(echo "$t1 - $t0" | bc -l); (( $(echo "$t < $best" | bc -l) )) && best=$t
  done
  printf '%.3f' "$best"
}

ratio() { printf '%.2f' "$(echo "$1 / $2" | bc -l)"; }

if [ "${1:-}" = memory ]; then
  dir=$(tree names 1000000)
  find "$dir" -type f >/dev/null
  /usr/bin/time -f '%M' -o /tmp/tallowin-rss "$CLI" scan --mode name --settings "$SETTINGS" "$dir" >/dev/null
  echo "Name scan of 1,000,000 files: peak resident $(( $(cat /tmp/tallowin-rss) / 1024 )) MB"
  exit 0
fi

names=$(tree names)
find "$names" -type f >/dev/null
f=$(best find "$names" -type f -printf '%s %p\n')
n=$(best "$CLI" scan --mode name --settings "$SETTINGS" "$names")
s=$(best "$CLI" scan --mode size --settings "$SETTINGS" "$names")
echo "300,000 files: find ${f}s  name ${n}s ($(ratio "$n" "$f")x find)  size ${s}s ($(ratio "$s" "$f")x find)"

mixed=$(tree mixed)
find "$mixed" -type f -print0 | xargs -0 cat >/dev/null
c=$(best "$CLI" scan --mode crc --settings "$SETTINGS" "$mixed")
echo "mixed tree, CRC(Same Content): tallowin ${c}s"
cd "$(mktemp -d)"
for peer in "jdupes -r -q" "rdfind -dryrun true -outputname /dev/null" "fdupes -r -q" "rmlint -o summary:/dev/null"; do
  t=$(best $peer "$mixed")
  echo "  ${peer%% *}: ${t}s  (tallowin takes $(ratio "$c" "$t")x its time)"
done
rm -f "$SETTINGS"
