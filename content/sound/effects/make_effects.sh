#!/bin/sh
# Makes the game's short sound effects from nothing but ffmpeg's generators, so that they can be remade and tuned
# here rather than edited as recordings. Run it from this folder; it writes the .ogg files beside itself.
set -e
cd "$(dirname "$0")"
# A door shut softly in another room: a low thump that dies away at once.
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=70:duration=0.4" -f lavfi -i "anoisesrc=color=brown:duration=0.4:amplitude=0.3" \
  -filter_complex "[0][1]amix=inputs=2,lowpass=f=400,afade=t=in:d=0.005,afade=t=out:st=0.03:d=0.37,volume=0.8" \
  -ac 1 -ar 44100 -c:a libvorbis -q:a 3 eve_Door_Close.ogg
# Lake ice giving way: a sharp crack, then the long falling song that ice sends across a lake (its high notes run
# ahead of its low ones), over a low groan, with the far shore's echo.
ffmpeg -loglevel error -y \
  -f lavfi -i "aevalsrc=exprs='(2*random(0)-1)*(if(lt(t,0.002),t/0.002,exp(-(t-0.002)*90))+0.5*if(gte(t,0.06),exp(-(t-0.06)*120),0))':s=44100:d=1.6" \
  -f lavfi -i "aevalsrc=exprs='sin(2*PI*(240*t+3000*(1-exp(-5*t))/5))*(1-exp(-400*t))*exp(-2.4*t)':s=44100:d=1.6" \
  -f lavfi -i "aevalsrc=exprs='sin(2*PI*(170*t+2100*(1-exp(-4*t))/4))*(1-exp(-300*t))*exp(-2.0*t)':s=44100:d=1.6" \
  -f lavfi -i "aevalsrc=exprs='(0.7*sin(2*PI*(58*t+50*(1-exp(-1.6*t))/1.6)+1.4*sin(2*PI*4.5*t))+0.35*sin(2*PI*(116*t+100*(1-exp(-1.6*t))/1.6)))*(1-exp(-7*t))*exp(-1.5*t)':s=44100:d=1.6" \
  -filter_complex "[0]highpass=f=600,lowpass=f=9000[crack];[1]adelay=20|20,atrim=0:1.6,volume=0.2[high];\
[2]adelay=230|230,atrim=0:1.6,volume=0.13[low];[3]lowpass=f=420,adelay=10|10,atrim=0:1.6,volume=0.25[groan];\
[crack][high][low][groan]amix=inputs=4:normalize=0,aecho=1:0.75:140|310:0.2|0.1,afade=t=out:st=1.0:d=0.55,volume=0.63" \
  -t 1.55 -ac 1 -ar 44100 -c:a libvorbis -q:a 3 ice_crack.ogg
# A burning roof beam coming down: a heavy thud, the splinter of wood, and the hiss of sparks after it.
ffmpeg -loglevel error -y \
  -f lavfi -i "aevalsrc=exprs='(0.9*sin(2*PI*(48*t))+0.5*sin(2*PI*71*t))*(1-exp(-300*t))*exp(-6*t)':s=44100:d=1.8" \
  -f lavfi -i "aevalsrc=exprs='(2*random(0)-1)*if(lt(t,0.004),t/0.004,exp(-(t-0.004)*30))':s=44100:d=1.8" \
  -f lavfi -i "anoisesrc=color=pink:amplitude=0.4:duration=1.8:sample_rate=44100" \
  -filter_complex "[0]lowpass=f=300,volume=0.7[thud];[1]highpass=f=800,lowpass=f=6000,volume=0.45[splinter];[2]highpass=f=3000,afade=t=in:st=0.1:d=0.3,afade=t=out:st=0.5:d=1.2,volume=0.12[hiss];[thud][splinter][hiss]amix=inputs=3:normalize=0,afade=t=out:st=1.2:d=0.55,volume=0.7" \
  -t 1.75 -ac 1 -ar 44100 -c:a libvorbis -q:a 3 beam_fall.ogg
