#!/usr/bin/env bash
# make-fragmented-ntfs-image.sh OUT_IMAGE
# An NTFS image whose $MFT is fragmented into so many runs that its data is split over
# an attribute list: a small volume is filled with one-cluster files, every other one
# is truncated to nothing, and a tree of many empty files is applied on top, so the
# growing $MFT has to take the one-cluster holes. Needs ntfs-3g and wimtools.
# Prints the number of files of the final image (beside the system files).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUT_IMAGE" >&2; exit 2; }
OUT=$1
HERE=$(cd "$(dirname "$0")" && pwd)
TMP=$(mktemp -d "${TMPDIR:-/tmp}/fragntfs.XXXXXX")
trap 'rm -rf "$TMP"' EXIT

mkdir -p "$TMP/fill" "$TMP/more/one" "$TMP/more/two"
# Distinct content, so that no two files share their clusters.
for i in $(seq 1 3300); do printf '%04096d' "$i" >"$TMP/fill/f$i"; done
"$HERE/make-ntfs-image.sh" "$TMP/fill" "$OUT" 20 >/dev/null
# The list is made in full first: ntfsls still holds the image while a pipe would
# hand the first numbers on, and ntfstruncate then finds it locked.
ntfsls -i "$OUT" >"$TMP/inodes.txt"
awk '$2 ~ /^f[0-9]+$/ && substr($2, 2) % 2 == 0 {print $1}' "$TMP/inodes.txt" |
  while read -r inode; do
    ntfstruncate -q "$OUT" "$inode" 0 >/dev/null 2>"$TMP/truncate.log" ||
      { tail -3 "$TMP/truncate.log" >&2; exit 1; }
  done
for i in $(seq 1 2500); do
  : >"$TMP/more/one/a_long_name_that_takes_a_record_of_its_own_$i"
  : >"$TMP/more/two/another_long_name_that_takes_a_record_too_$i"
done
wimcapture "$TMP/more" "$TMP/more.wim" --compress=none >/dev/null 2>&1
wimapply "$TMP/more.wim" 1 "$OUT" >"$TMP/apply.log" 2>&1 || { tail -3 "$TMP/apply.log" >&2; exit 1; }

# (grep -q would end the pipe early and fail it under pipefail)
ntfsinfo -i 0 "$OUT" >"$TMP/mft.txt" 2>/dev/null || true
grep -q 'ATTRIBUTE_LIST' "$TMP/mft.txt" ||
  { echo "make-fragmented-ntfs-image: \$MFT has no attribute list" >&2; exit 1; }
listed=$(ntfsls -R "$OUT" 2>"$TMP/ls.err" | grep -cvE '^/.*:$|^$|^\.\.?$' || true)
[ ! -s "$TMP/ls.err" ] || { head -3 "$TMP/ls.err" >&2; exit 1; }
echo "$listed"
