#!/usr/bin/env bash
# Times `tallowin-cli foldersize` on an NTFS image of 200,000 files against
# `ntfsls -R -l` (names and sizes from the directory indexes) on the same warm image,
# and compares the peak memory of images with the same folders and 4x fewer files.
# Images go to $BENCH_DIR (default /tmp/tallowin-bench); they are made once and reused.
#   bash bench/foldersize.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH_DIR=${BENCH_DIR:-/tmp/tallowin-bench}
BUILD=${1:-build}
CLI=$PWD/$BUILD/src/cli/tallowin-cli
[ -x "$CLI" ] || { echo "build tallowin-cli first (ninja -C $BUILD tallowin-cli)" >&2; exit 1; }
for t in ntfsls /usr/bin/time perl bc; do
  command -v "$t" >/dev/null || { echo "missing $t (bash scripts/install-deps.sh)" >&2; exit 1; }
done
mkdir -p "$BENCH_DIR"

image() {  # image FILES_PER_FOLDER -> path of an image with 10,000 folders
  local per=$1 img="$BENCH_DIR/foldersize-$1.ntfs" src="$BENCH_DIR/foldersize-$1.src"
  if [ ! -f "$img.done" ]; then
    rm -rf "$src" "$img"
    # 20 x 20 x 25 folders, `per` files in each leaf folder, sizes 0..4000 bytes
    # with one file in 50 up to 1 MB (sparse in the source, real in the image).
    perl -e '
      use strict; srand(42); my ($root, $per) = @ARGV;
      for my $a (1..20) { for my $b (1..20) { for my $c (1..25) {
        my $d = "$root/top$a/mid$b/leaf$c"; system("mkdir", "-p", $d) == 0 or die;
        for my $f (1..$per) {
          my $size = int(rand(4000)); $size = int(rand(1 << 20)) if rand(50) < 1;
          open(my $h, ">", "$d/file$f.dat") or die; print $h "x" x ($size % 4096);
          truncate($h, $size); close $h;
        } } } }' "$src" "$per"
    tools/make-ntfs-image.sh "$src" "$img" >/dev/null
    rm -rf "$src"
    touch "$img.done"
  fi
  echo "$img"
}

best() {  # best-of-5 wall seconds of a command (output discarded)
  local best=999999 t0 t1 t
  for _ in 1 2 3 4 5; do
    t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N)
    t=$(echo "$t1 - $t0" | bc -l); (( $(echo "$t < $best" | bc -l) )) && best=$t
  done
  printf '%.3f' "$best"
}

peak_kb() { /usr/bin/time -f '%M' -o "$BENCH_DIR/rss" "$@" >/dev/null 2>&1; cat "$BENCH_DIR/rss"; }

big=$(image 20)
small=$(image 5)
cat "$big" "$small" >/dev/null  # warm
ours=$(best "$CLI" foldersize "$big" --depth 3)
theirs=$(best ntfsls -R -l "$big")
echo "200,000 files in 10,000 folders: tallowin-cli foldersize ${ours}s, ntfsls -R -l ${theirs}s" \
     "(ratio $(printf '%.2f' "$(echo "$ours / $theirs" | bc -l)"))"
echo "peak resident: 200,000 files $(peak_kb "$CLI" foldersize "$big") KB," \
     "50,000 files $(peak_kb "$CLI" foldersize "$small") KB (same 10,000 folders)"
