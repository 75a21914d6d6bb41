#!/bin/sh
# Makes the game's short sound effects from nothing but ffmpeg's generators, so that they can be remade and tuned
# here rather than edited as recordings. Run it from this folder; it writes the .ogg files beside itself.
set -e
cd "$(dirname "$0")"
# A door shut softly in another room: a low thump that dies away at once.
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=70:duration=0.4" -f lavfi -i "anoisesrc=color=brown:duration=0.4:amplitude=0.3" \
  -filter_complex "[0][1]amix=inputs=2,lowpass=f=400,afade=t=in:d=0.005,afade=t=out:st=0.03:d=0.37,volume=0.8" \
  -ac 1 -ar 44100 -c:a libvorbis -q:a 3 eve_Door_Close.ogg
