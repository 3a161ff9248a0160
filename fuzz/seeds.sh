#!/usr/bin/env bash
# Gathers each fuzz target's seed corpus into <build>/fuzz-seeds/<target>/ from our own resources,
# the content the build generates and the text seeds under fuzz/seeds/. Seeds stay small (64 KiB at
# most) so the short CI runs spend their time mutating, not reading.
#   fuzz/seeds.sh <source folder> <build folder> [folder of the generated content and archives]
set -euo pipefail
src=$1
build=$2
content=${3:-$build}
out=$build/fuzz-seeds
rm -rf "$out"
mkdir -p "$out"

# seed_name <file>: a name of its own for a file under the source or content folder.
seed_name() {
  local name=${1#"$src"/}
  name=${name#"$content"/}
  case "$name" in /*) name=$(basename "$name") ;; esac
  echo "$name" | tr '/' '_'
}

# copy <target> <files...>: the files of at most 64 KiB (the size of what a link points at).
copy() {
  local target=$1
  shift
  mkdir -p "$out/$target"
  local f
  for f in "$@"; do
    [ -f "$f" ] || continue
    [ "$(stat -L -c %s "$f")" -le 65536 ] || continue
    cp "$f" "$out/$target/$(seed_name "$f")"
  done
}

# Every archive is larger than that: its first 64 KiB (its header and first entries) is what the
# fuzzer would read of it anyway.
mkdir -p "$out/archive"
for f in "$content"/*.pak; do
  [ -f "$f" ] && head -c 65536 "$f" > "$out/archive/$(seed_name "$f")"
done
# Level scenes are generated; the small ones (the hospital wards, the acts) fit.
copy scene "$src"/resources/level_data/*.json "$content"/generated/level_data/*.json
copy skeleton $(find -L "$content/generated" -name '*.json')
copy atlas $(find -L "$content/generated" -name '*.atlas')
copy particles "$src"/fuzz/seeds/particles/*
copy sound_bank "$src"/resources/sounds/*.bank
copy audio_sample "$content"/generated/sounds/*.wav
copy picture $(find -L "$content/generated" -name '*.png')
copy startup_lists "$src"/resources/sounds/*.xml "$src"/resources/level_data/*.xml "$src"/resources/version/*.xml
copy dialogs "$src"/resources/dialogs/*/*.xml

# Small sound and picture files of the other layouts the decoders read, made by ffmpeg.
if command -v ffmpeg > /dev/null 2>&1; then
  tmp=$(mktemp -d)
  ff() { ffmpeg -hide_banner -loglevel error -y "$@" < /dev/null || true; }
  ff -f lavfi -i sine=frequency=440:sample_rate=22050:duration=0.05 -ac 1 "$tmp/mono22k.wav"
  ff -f lavfi -i sine=frequency=440:sample_rate=44100:duration=0.05 -ac 2 -c:a pcm_u8 "$tmp/stereo_u8.wav"
  ff -f lavfi -i sine=frequency=440:sample_rate=48000:duration=0.05 -c:a pcm_f32le "$tmp/float.wav"
  ff -f lavfi -i sine=frequency=440:sample_rate=44100:duration=0.1 -ac 1 -c:a libvorbis "$tmp/mono.ogg"
  ff -f lavfi -i sine=frequency=330:sample_rate=48000:duration=0.1 -ac 2 -c:a libvorbis "$tmp/stereo.ogg"
  copy audio_sample "$tmp"/*.wav "$tmp"/*.ogg
  ff -f lavfi -i testsrc=size=16x12 -frames:v 1 "$tmp/rgb.png"
  ff -f lavfi -i testsrc=size=16x12 -frames:v 1 -pix_fmt rgba "$tmp/rgba.png"
  ff -f lavfi -i testsrc=size=16x12 -frames:v 1 -pix_fmt gray "$tmp/gray.png"
  ff -f lavfi -i testsrc=size=16x12 -frames:v 1 -pix_fmt pal8 "$tmp/palette.png"
  ff -f lavfi -i testsrc=size=16x12 -frames:v 1 "$tmp/picture.jpg"
  ff -f lavfi -i testsrc=size=16x12 -frames:v 1 "$tmp/picture.bmp"
  ff -f lavfi -i testsrc=size=16x12 -frames:v 1 "$tmp/picture.tga"
  copy picture "$tmp"/*.png "$tmp"/*.jpg "$tmp"/*.bmp "$tmp"/*.tga
  rm -rf "$tmp"
fi

# State files: the game's own objects save themselves (plain text; the targets encipher).
for target in settings levels_state statistics_state; do
  mkdir -p "$out/$target"
  QUILLMOOR_FUZZ_SEED="$out/$target/saved.json" "$build/fuzz_$target" -runs=0 > /dev/null 2>&1 || true
done
mkdir -p "$out/state_file"
for target in settings levels_state statistics_state; do
  cp "$out/$target/saved.json" "$out/state_file/$target.json" 2>/dev/null || true
done

for d in "$out"/*/; do
  echo "fuzz seeds: $(basename "$d"): $(find "$d" -type f | wc -l) file(s)"
done
