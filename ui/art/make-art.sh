#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures with ImageMagick (package imagemagick); the PNGs beside this
# script are its output, committed so that building needs no ImageMagick. Run it from anywhere
# after changing a drawing:
#   sh ui/art/make-art.sh
# icons/<size>.png  the program's icon: a pocket calculator whose display shows a root sign.
#                   32 px drawn pixel by pixel in 16 colours, the larger sizes drawn at 256 px
#                   and scaled down. The sizes drawn here are the icon's sizes: the build
#                   embeds and installs every icons/<size>.png it finds.
# Image1.png        the About window's picture, 71 x 126: the calculator with its display
#                   empty. The About window writes the version into the display when it
#                   shows the picture (ui/src/VersionDisplay.cpp), so a new version needs no
#                   new picture.
# icons/scalable.svg is not drawn here: it is the 256 px drawing written as SVG, on the same
#                   grid and in the same colours. Change it together with icon_draw.
set -eu
cd "$(dirname "$0")"

BODY='#2b3a67' EDGE='#141c36' LCD='#c8e6a0' INK='#1a2340' KEY='#e4e4e4' EQ='#d04030'
OP='#e08a2c'

# The icon at scale $1 (1 for 32 px, 8 for 256 px): every coordinate is on the 32 px grid.
icon_draw() {
    s=$1
    p() { echo $(( $1 * s )); }
    q() { echo $(( ($1 + 1) * s - 1 )); }
    keys=""
    for row in 15 20 25; do
        for col in 7 12 17 22; do
            colour=$KEY
            [ "$col" = 22 ] && colour=$OP
            [ "$col" = 22 ] && [ "$row" = 25 ] && colour=$EQ
            box="$(p $col),$(p $row) $(q $((col + 2))),$(q $((row + 2)))"
            keys="$keys -fill '$colour' -draw 'rectangle $box'"
        done
    done
    eval convert -size "$(p 32)x$(p 32)" xc:none \
        -fill "'$BODY'" -stroke "'$EDGE'" -strokewidth "$s" \
        -draw "'roundrectangle $(p 4),$(p 1) $(q 27),$(q 30) $(p 3),$(p 3)'" -stroke none \
        -fill "'$LCD'" -draw "'rectangle $(p 7),$(p 4) $(q 24),$(q 12)'" \
        -fill "'$INK'" -stroke "'$INK'" -strokewidth "$s" \
        -draw "'line $(p 9),$(p 9) $(p 11),$(p 11) line $(p 11),$(p 11) $(p 14),$(p 6)'" \
        -draw "'line $(p 14),$(p 6) $(p 22),$(p 6)'" \
        -stroke none $keys "$2"
}

# A size dropped from this list must not linger in the folder.
rm -f icons/[0-9]*.png
icon_draw 1 icons/32.png.tmp.png
convert icons/32.png.tmp.png -colors 16 -strip PNG8:icons/32.png
icon_draw 8 icons/256.png.tmp.png
for size in 48 64 128 256; do
    convert icons/256.png.tmp.png -filter Lanczos -resize "${size}x${size}" -strip \
        "PNG32:icons/$size.png"
done
rm -f icons/*.tmp.png

keys=""
for row in 0 1 2 3 4; do
    for col in 0 1 2 3; do
        x=$((9 + 14 * col)) y=$((46 + 15 * row)) colour=$KEY
        [ $col = 3 ] && colour=$OP
        [ $col = 3 ] && [ $row = 4 ] && colour=$EQ
        keys="$keys -fill '$colour' -draw 'roundrectangle $x,$y $((x + 10)),$((y + 11)) 2,2'"
    done
done
# The operator column's signs: + - x / and = on the red key.
signs="line 53,51 59,51 line 56,48 56,54 line 53,66 59,66 line 53,78 59,84 line 53,84 59,78"
signs="$signs line 53,99 59,93 line 53,110 59,110 line 53,113 59,113"
eval convert -size 71x126 xc:none \
    -fill "'$BODY'" -stroke "'$EDGE'" -strokewidth 2 \
    -draw "'roundrectangle 3,3 67,122 7,7'" -stroke none \
    -fill "'$LCD'" -draw "'rectangle 9,12 61,37'" \
    -fill "'$EDGE'" -draw "'rectangle 9,40 61,41'" \
    $keys -stroke white -strokewidth 1 -draw "'$signs'" -strip PNG32:Image1.png
