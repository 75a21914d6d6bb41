#!/usr/bin/env bash
# Makes the cutscenes' media from sources kept in the repository, so that they can be remade and tuned here rather
# than edited as recordings: the river's film from the scene engravings under art/scenes/, the voices from the
# subtitle lines in text/en and text/ru (spoken by espeak-ng), and the cutscenes' music from ffmpeg's generators.
#
# Each subtitle line has a slot of fixed length, and its voice is laid at the start of its slot, so that the cues of
# the scenes' subtitle animators (screens/scenes/Cutscene_1.lua, Ch1_TheRiver.lua) fall where the voice speaks.
# A line spoken longer than its slot is sped up to fit.
#
# Needs ffmpeg, rsvg-convert and espeak-ng. Writes video/, sound/voice/ and sound/music/ beside itself.
set -euo pipefail
content="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
quiet=(-hide_banner -loglevel error -y)

# A term's text in a language's cutscenes.json.
term() { sed -n "s/^ *\"$2\": \"\(.*\)\",\{0,1\}$/\1/p" "$content/text/$1/cutscenes.json"; }

# voice <out.ogg> <espeak voice> <lead-in seconds> <slot seconds> <term>...
voice() {
  local out="$1" speaker="$2" lead="$3" slot="$4"
  shift 4
  local parts=() i=0
  ffmpeg "${quiet[@]}" -f lavfi -i "anullsrc=r=22050:cl=mono" -t "$lead" "$work/lead.wav"
  parts+=("$work/lead.wav")
  for key in "$@"; do
    local language=en
    [[ $speaker == ru ]] && language=ru
    espeak-ng -v "$speaker" -s 140 -p 38 -w "$work/raw$i.wav" "$(term "$language" "$key")"
    local length tempo
    length="$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/raw$i.wav")"
    tempo="$(awk -v l="$length" -v s="$slot" 'BEGIN { t = l / (s - 0.4); print (t > 1 ? t : 1) }')"
    # A warmer, older voice than the synthesiser's own: lower, softer at the top, in a small room.
    ffmpeg "${quiet[@]}" -i "$work/raw$i.wav" \
      -af "asetrate=22050*0.94,aresample=22050,atempo=$tempo,lowpass=f=3400,highpass=f=120,aecho=0.7:0.4:40:0.18,apad=whole_dur=$slot" \
      -ac 1 -ar 22050 -t "$slot" "$work/line$i.wav"
    parts+=("$work/line$i.wav")
    i=$((i + 1))
  done
  local inputs=() n=0
  for part in "${parts[@]}"; do inputs+=(-i "$part"); n=$((n + 1)); done
  ffmpeg "${quiet[@]}" "${inputs[@]}" -filter_complex "concat=n=$n:v=0:a=1" -ac 1 -ar 22050 -c:a libvorbis -q:a 0 "$out"
}

mkdir -p "$content/sound/voice" "$content/sound/music" "$content/video"

# The intro: two lines after a second and a half, five seconds each.
for speaker in en ru; do
  voice "$content/sound/voice/intro_$speaker.ogg" "$speaker" 1.5 5 Cutscene.Intro.Line1 Cutscene.Intro.Line2
done
# The river: four lines after a second, six seconds each.
for speaker in en ru; do
  voice "$content/sound/voice/river_$speaker.ogg" "$speaker" 1 6 \
    Cutscene.River.Line1 Cutscene.River.Line2 Cutscene.River.Line3 Cutscene.River.Line4
done

# The intro's music: a low bell struck three times over a held fifth, fading out by twelve seconds.
ffmpeg "${quiet[@]}" \
  -f lavfi -i "aevalsrc=exprs='st(0,mod(t,4));(0.5*sin(2*PI*146.83*ld(0))+0.25*sin(2*PI*293.66*ld(0))+0.12*sin(2*PI*440.9*ld(0)))*exp(-1.1*ld(0))':s=32000:d=12" \
  -f lavfi -i "aevalsrc=exprs='(0.3*sin(2*PI*73.42*t)+0.2*sin(2*PI*110*t))*(0.8+0.2*sin(2*PI*t/6))':s=32000:d=12" \
  -filter_complex "[0]volume=0.6[bell];[1]lowpass=f=400,volume=0.3[drone];[bell][drone]amix=inputs=2:normalize=0,aecho=0.8:0.5:300:0.2,afade=t=in:d=1,afade=t=out:st=9:d=3,volume=1.4" \
  -t 12 -ac 1 -ar 32000 -c:a libvorbis -q:a 0 "$content/sound/music/intro_theme.ogg"

# The river's music: the water's drone under a slow falling line in the childhood scale, for twenty-six seconds.
ffmpeg "${quiet[@]}" \
  -f lavfi -i "aevalsrc=exprs='st(0,floor(t/1.6));st(1,4-mod(ld(0),5));st(2,if(eq(ld(1),0),293.66,if(eq(ld(1),1),329.63,if(eq(ld(1),2),392.00,if(eq(ld(1),3),440.00,493.88)))));st(3,mod(t,1.6));(0.5*sin(2*PI*ld(2)*ld(3))+0.15*sin(4*PI*ld(2)*ld(3)))*(1-exp(-30*ld(3)))*exp(-1.8*ld(3))':s=32000:d=26" \
  -f lavfi -i "anoisesrc=c=brown:a=0.5:d=26:r=32000" \
  -filter_complex "[0]lowpass=f=2500,volume=0.4[tune];[1]lowpass=f=300,volume=0.5[water];[tune][water]amix=inputs=2:normalize=0,aecho=0.8:0.6:260:0.2,afade=t=in:d=2,afade=t=out:st=22:d=4,volume=1.5" \
  -t 26 -ac 1 -ar 32000 -c:a libvorbis -q:a 0 "$content/sound/music/cutscene_river.ogg"

# The river's film: three engravings, each drawn large and slowly pushed in on, crossfading one into the next:
# the weir at dawn, the procession of lamps along the bank, and the ice.
i=0
for scene in weir_dawn lamp_procession thin_ice; do
  rsvg-convert --width 1440 --height 1080 --output "$work/scene$i.png" "$content/art/scenes/$scene.svg"
  i=$((i + 1))
done
zoom="zoompan=z='1+0.0009*on':x='iw/2-(iw/zoom/2)':y='ih/2-(ih/zoom/2)':d=150:s=720x540:fps=15"
ffmpeg "${quiet[@]}" \
  -loop 1 -t 10 -i "$work/scene0.png" -loop 1 -t 10 -i "$work/scene1.png" -loop 1 -t 10 -i "$work/scene2.png" \
  -filter_complex "[0]$zoom,format=yuv420p[a];[1]$zoom,format=yuv420p[b];[2]$zoom,format=yuv420p[c];[a][b]xfade=transition=fade:duration=1.5:offset=8.5[ab];[ab][c]xfade=transition=fade:duration=1.5:offset=17,fade=t=in:d=1,fade=t=out:st=24.5:d=1,trim=duration=25.5" \
  -c:v libvpx -b:v 240k -g 30 -an -fflags +bitexact -flags +bitexact -map_metadata -1 "$content/video/ch1_the_river.webm"
