#!/bin/sh
# Makes the chapters' music from nothing but ffmpeg's generators, so that it can be remade and tuned here rather
# than edited as recordings. It writes the .ogg files into the folder music/ beside itself.
set -e
cd "$(dirname "$0")/music"
# Childhood: a plucked tune in a five-note scale over the river's low drone, slow enough to read by, and made to
# loop. Each note is chosen from the one before by a fixed step, so the tune wanders without repeating at once.
ffmpeg -loglevel error -y \
  -f lavfi -i "aevalsrc=exprs='st(0,floor(t/0.8));st(1,mod(ld(0)*3+floor(ld(0)/5)*2,5));st(2,if(eq(ld(1),0),293.66,if(eq(ld(1),1),329.63,if(eq(ld(1),2),392.00,if(eq(ld(1),3),440.00,493.88)))));st(3,mod(t,0.8));(0.55*sin(2*PI*ld(2)*ld(3))+0.2*sin(4*PI*ld(2)*ld(3)))*(1-exp(-60*ld(3)))*exp(-3.2*ld(3))':s=32000:d=48" \
  -f lavfi -i "aevalsrc=exprs='(0.5*sin(2*PI*73.42*t)+0.3*sin(2*PI*110*t)+0.15*sin(2*PI*146.83*t))*(0.75+0.25*sin(2*PI*t/8))':s=32000:d=48" \
  -filter_complex "[0]lowpass=f=3000,volume=0.5[tune];[1]lowpass=f=500,volume=0.28[drone];[tune][drone]amix=inputs=2:normalize=0,aecho=0.8:0.6:230|470:0.25|0.12,afade=t=in:d=2,afade=t=out:st=45:d=3,volume=1.6" \
  -t 48 -ac 1 -ar 32000 -c:a libvorbis -q:a 1 childhood_river.ogg
