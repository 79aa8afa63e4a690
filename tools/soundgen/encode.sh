#!/usr/bin/env bash
# Turns soundgen's longer WAVs (the music, effects over 0.2 s) into OGG Vorbis
# and removes the WAVs; short clicks stay WAV, which plays without decoding.
# The game takes <name>.ogg where it exists and <name>.wav otherwise. Needs
# oggenc (Debian's vorbis-tools). The fixed stream serial makes reruns give
# the same files.
#
#   tools/soundgen/encode.sh [assets/sounds]
set -euo pipefail
dir=${1:-assets/sounds}
command -v oggenc >/dev/null || { echo "encode.sh: oggenc is missing (apt-get install vorbis-tools)" >&2; exit 1; }
# 0.2 s of 16-bit mono at 44.1 kHz, plus the 44-byte header.
limit=$((44100 * 2 / 5 + 44))
for wav in "$dir"/*.wav; do
  [ "$(stat -c %s "$wav")" -gt "$limit" ] || continue
  ogg="${wav%.wav}.ogg"
  oggenc -Q -q 3 -s 1 -o "$ogg" "$wav"
  rm "$wav"
  echo "$(basename "$ogg") $(stat -c %s "$ogg") bytes"
done
