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
# The fire at the Ropewalk: a slow low drum like a heart heard through a wall, the bell's single stroke every
# eight seconds, and the crackle of burning hemp over a warm roar, made to loop.
ffmpeg -loglevel error -y \
  -f lavfi -i "aevalsrc=exprs='st(0,mod(t,1.6));(0.9*sin(2*PI*55*ld(0))+0.4*sin(2*PI*82*ld(0)))*(1-exp(-80*ld(0)))*exp(-7*ld(0))':s=32000:d=48" \
  -f lavfi -i "aevalsrc=exprs='st(0,mod(t,8));(0.5*sin(2*PI*392*ld(0))+0.3*sin(2*PI*523.25*ld(0))+0.2*sin(2*PI*784*ld(0)))*(1-exp(-200*ld(0)))*exp(-0.9*ld(0))':s=32000:d=48" \
  -f lavfi -i "anoisesrc=color=brown:amplitude=0.5:duration=48:sample_rate=32000" \
  -f lavfi -i "aevalsrc=exprs='(2*random(0)-1)*gt(random(1),0.9993)':s=32000:d=48" \
  -filter_complex "[0]lowpass=f=300,volume=0.55[drum];[1]lowpass=f=2500,volume=0.22[bell];[2]lowpass=f=260,volume=0.35,tremolo=f=0.3:d=0.4[roar];[3]highpass=f=1500,lowpass=f=7000,volume=0.5[crackle];[drum][bell][roar][crackle]amix=inputs=4:normalize=0,aecho=0.8:0.5:300:0.2,afade=t=in:d=3,afade=t=out:st=45:d=3,volume=1.4" \
  -t 48 -ac 1 -ar 22050 -c:a libvorbis -q:a -1 fire_night.ogg
# The school years: a slow hymn of the Lamp in a minor mode, two voices a third apart over a soft organ fifth, one
# note every second and a half, so that it reads like a lesson said aloud, and made to loop.
ffmpeg -loglevel error -y \
  -f lavfi -i "aevalsrc=exprs='st(0,floor(t/1.5));st(1,mod(ld(0)*5+floor(ld(0)/4),6));st(2,if(eq(ld(1),0),220,if(eq(ld(1),1),246.94,if(eq(ld(1),2),261.63,if(eq(ld(1),3),293.66,if(eq(ld(1),4),329.63,261.63))))));st(3,mod(t,1.5));(0.45*sin(2*PI*ld(2)*t)+0.25*sin(2*PI*ld(2)*1.19*t)+0.1*sin(4*PI*ld(2)*t))*(1-exp(-12*ld(3)))*exp(-1.1*ld(3))':s=32000:d=54" \
  -f lavfi -i "aevalsrc=exprs='(0.4*sin(2*PI*110*t)+0.3*sin(2*PI*164.81*t)+0.1*sin(2*PI*220*t))*(0.8+0.2*sin(2*PI*t/9))':s=32000:d=54" \
  -filter_complex "[0]lowpass=f=2400,volume=0.5[hymn];[1]lowpass=f=600,volume=0.22[organ];[hymn][organ]amix=inputs=2:normalize=0,aecho=0.8:0.7:400|800:0.3|0.15,afade=t=in:d=3,afade=t=out:st=50:d=4,volume=1.5" \
  -t 54 -ac 1 -ar 32000 -c:a libvorbis -q:a 1 school_hymn.ogg
# The youth: the river's drone again, lower, under a slow bowed tune in a dorian mode that rises and settles every
# two seconds, like someone weighing three answers, and made to loop.
ffmpeg -loglevel error -y \
  -f lavfi -i "aevalsrc=exprs='st(0,floor(t/2));st(1,mod(ld(0)*2+floor(ld(0)/3)*3,5));st(2,if(eq(ld(1),0),196.00,if(eq(ld(1),1),220.00,if(eq(ld(1),2),233.08,if(eq(ld(1),3),261.63,293.66)))));st(3,mod(t,2));(0.45*sin(2*PI*ld(2)*t)+0.18*sin(4*PI*ld(2)*t))*(1-exp(-4*ld(3)))*exp(-0.7*ld(3))':s=32000:d=56" \
  -f lavfi -i "aevalsrc=exprs='(0.5*sin(2*PI*65.41*t)+0.3*sin(2*PI*98*t))*(0.75+0.25*sin(2*PI*t/11))':s=32000:d=56" \
  -filter_complex "[0]lowpass=f=2000,volume=0.5[tune];[1]lowpass=f=400,volume=0.26[drone];[tune][drone]amix=inputs=2:normalize=0,aecho=0.8:0.6:350|700:0.25|0.12,afade=t=in:d=3,afade=t=out:st=52:d=4,volume=1.5" \
  -t 56 -ac 1 -ar 32000 -c:a libvorbis -q:a 1 youth_doors.ogg
