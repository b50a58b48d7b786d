#!/usr/bin/env bash
# Draws the program's glyphs, icons, cursor and about picture with ImageMagick.
# Each image is drawn at four times its size in a coordinate space of its own
# size, then scaled down, which gives smooth edges. Re-run after a change:
#   resources/make_images.sh
set -euo pipefail
cd "$(dirname "$0")"
command -v convert >/dev/null || { echo "needs ImageMagick (convert)" >&2; exit 1; }

# draw OUT SIZE MVG (8-bit RGBA PNG: decodes faster than 16 bits and looks the same)
draw() {
    local out=$1 size=$2 mvg=$3 big=$(($2 * 4))
    convert -size ${big}x${big} xc:none -draw "scale 4,4 $mvg" -resize ${size}x${size} -depth 8 "PNG32:$out"
}
# draw2x OUT SIZE MVG: OUT as draw makes it, and OUT@2x at twice the size for
# screens with a scale factor of 2 (Qt picks the @2x file by itself).
draw2x() {
    local out=$1 size=$2 mvg=$3 big=$(($2 * 8))
    draw "$out" "$size" "$mvg"
    convert -size ${big}x${big} xc:none -draw "scale 8,8 $mvg" -resize $((size * 2))x$((size * 2)) -depth 8 \
        "PNG32:${out%.png}@2x.png"
}

# Shared pieces, in a 20-unit space unless noted.
page="fill #ffffff stroke #4b5563 stroke-width 1 path 'M 4.5,1.5 L 12.5,1.5 L 16.5,5.5 L 16.5,18.5 L 4.5,18.5 Z'
      fill #d1d5db path 'M 12.5,1.5 L 12.5,5.5 L 16.5,5.5 Z'"
lines="stroke #9ca3af stroke-width 1 line 7,9 14,9 line 7,12 14,12 line 7,15 12,15"
# disc CX CY R
disc() {
    local cx=$1 cy=$2 r=$3
    echo "fill #e5e9ef stroke #4b5563 stroke-width 0.9 circle $cx,$cy $(echo "$cx + $r" | bc),$cy
          fill none stroke #93c5fd stroke-width 1.2 arc $(echo "$cx - $r * 0.72" | bc),$(echo "$cy - $r * 0.72" | bc) $(echo "$cx + $r * 0.72" | bc),$(echo "$cy + $r * 0.72" | bc) 200,290
          stroke #f9a8d4 arc $(echo "$cx - $r * 0.72" | bc),$(echo "$cy - $r * 0.72" | bc) $(echo "$cx + $r * 0.72" | bc),$(echo "$cy + $r * 0.72" | bc) 20,110
          fill #ffffff stroke #4b5563 stroke-width 0.8 circle $cx,$cy $(echo "$cx + $r * 0.3" | bc),$cy
          fill #9ca3af stroke none circle $cx,$cy $(echo "$cx + $r * 0.12" | bc),$cy"
}
# lens CX CY R (magnifier with handle to the lower right)
lens() {
    local cx=$1 cy=$2 r=$3
    local hx=$(echo "$cx + $r * 0.72" | bc) hy=$(echo "$cy + $r * 0.72" | bc)
    local ex=$(echo "$cx + $r * 1.9" | bc) ey=$(echo "$cy + $r * 1.9" | bc)
    echo "stroke #374151 stroke-width 2.6 stroke-linecap round line $hx,$hy $ex,$ey
          fill #dbeafe stroke #374151 stroke-width 1.4 circle $cx,$cy $(echo "$cx + $r" | bc),$cy
          fill none stroke #ffffff stroke-width 1 arc $(echo "$cx - $r * 0.6" | bc),$(echo "$cy - $r * 0.6" | bc) $(echo "$cx + $r * 0.6" | bc),$(echo "$cy + $r * 0.6" | bc) 190,260"
}
plus="stroke #15803d stroke-width 2.4 line 15.5,11 15.5,19 line 11.5,15 19.5,15"
cross="stroke #dc2626 stroke-width 2.4 stroke-linecap round line 12,12 18.5,18.5 line 18.5,12 12,18.5"

draw2x bitmaps/bitmap_500.png 20 "$page stroke #f59e0b stroke-width 1.3 line 3,3 7,7 line 7,3 3,7 line 5,2 5,8 line 2,5 8,5"
draw2x bitmaps/bitmap_501.png 20 "fill #fbbf24 stroke #92400e stroke-width 1 path 'M 1.5,5.5 L 7,5.5 L 8.5,7 L 15.5,7 L 15.5,16.5 L 1.5,16.5 Z'
      fill #fde68a path 'M 4,9.5 L 19,9.5 L 15.5,16.5 L 1.5,16.5 Z'"
draw2x bitmaps/bitmap_502.png 20 "fill #2563eb stroke #1e3a8a stroke-width 1 path 'M 2.5,2.5 L 15.5,2.5 L 17.5,4.5 L 17.5,17.5 L 2.5,17.5 Z'
      fill #ffffff stroke none rectangle 5,3 15,9 fill #cbd5e1 rectangle 6,12 14,17 fill #1e3a8a rectangle 11,4 13,8"
draw2x bitmaps/bitmap_503.png 20 "$(disc 9 9 8) $plus"
draw2x bitmaps/bitmap_504.png 20 "$(disc 9 9 8) fill #fde68a stroke #92400e stroke-width 1 path 'M 10.5,11.5 L 14,11.5 L 15,12.5 L 19.5,12.5 L 19.5,18.5 L 10.5,18.5 Z'"
draw2x bitmaps/bitmap_505.png 20 "$(disc 9 9 8) $cross"
# Refresh: a circular arrow.
draw2x bitmaps/bitmap_506.png 20 "fill none stroke #15803d stroke-width 2.2 arc 3.5,3.5 16.5,16.5 20,300
      fill #15803d stroke none polygon 18.2,9.6 17.5,2.8 11.6,7.8"
draw2x bitmaps/bitmap_507.png 20 "fill #ffffff stroke #4b5563 stroke-width 1 rectangle 5.5,1.5 14.5,8
      fill #9ca3af stroke #374151 path 'M 2.5,8.5 L 17.5,8.5 L 17.5,15.5 L 2.5,15.5 Z'
      fill #ffffff stroke #4b5563 rectangle 5.5,13.5 14.5,18.5 fill #22c55e stroke none circle 15,10.8 15.8,10.8"
draw2x bitmaps/bitmap_508.png 20 "$page $(lens 9.5 11 3.6)"
draw2x bitmaps/bitmap_509.png 20 "stroke #4b5563 stroke-width 1.4 line 6,1.5 12.5,12 line 14,1.5 7.5,12
      fill none stroke #dc2626 stroke-width 1.6 circle 6,15 8.6,15 circle 14,15 16.6,15"
draw2x bitmaps/bitmap_510.png 20 "fill #ffffff stroke #4b5563 stroke-width 1 rectangle 2.5,1.5 11.5,13.5 rectangle 8.5,6.5 17.5,18.5
      stroke #9ca3af line 10.5,10 15.5,10 line 10.5,13 15.5,13 line 10.5,16 14,16"
draw2x bitmaps/bitmap_511.png 20 "fill #b45309 stroke #78350f stroke-width 1 rectangle 3.5,3.5 15.5,18.5
      fill #d1d5db stroke #374151 rectangle 7,1.5 12,5 fill #ffffff stroke #4b5563 rectangle 9.5,8.5 18.5,18.5
      stroke #9ca3af line 11.5,12 16.5,12 line 11.5,15 16.5,15"
draw2x bitmaps/bitmap_512.png 20 "$(lens 8 8 5.5)"
# Booklet: the square lid insert, a disc printed on it, listing lines.
draw2x bitmaps/bitmap_513.png 20 "fill #ffffff stroke #1f2937 stroke-width 1 rectangle 1.5,1.5 18.5,18.5
      stroke #2563eb stroke-width 1.4 line 4,5 13,5 $(disc 13.5 13.5 4.6) stroke #9ca3af stroke-width 1 line 4,8.5 9,8.5 line 4,11 7.5,11"
# Inlay: the back tray sheet with its two spine strips.
draw2x bitmaps/bitmap_514.png 20 "fill #ffffff stroke #1f2937 stroke-width 1 rectangle 0.5,3.5 19.5,16.5
      fill #bfdbfe rectangle 0.5,3.5 3,16.5 rectangle 17,3.5 19.5,16.5
      stroke #2563eb stroke-width 1.2 line 5.5,6.5 14.5,6.5 stroke #9ca3af stroke-width 1 line 5.5,9.5 14.5,9.5 line 5.5,12 12,12"
draw2x bitmaps/bitmap_515.png 20 "fill #2563eb stroke #1e3a8a stroke-width 1 circle 10,10 18.5,10
      fill #ffffff stroke none font DejaVu-Sans-Bold font-size 13 text 6.2,15 '?'"
draw2x bitmaps/bitmap_516.png 20 "$(lens 8 8 5.5) stroke #15803d stroke-width 1.6 line 5.3,8 10.7,8 line 8,5.3 8,10.7"
draw2x bitmaps/bitmap_517.png 20 "$(lens 8 8 5.5) stroke #dc2626 stroke-width 1.6 line 5.3,8 10.7,8"
arrow="fill #2563eb stroke #1e3a8a stroke-width 0.8"
draw2x bitmaps/bitmap_518.png 20 "$arrow rectangle 3.5,4 5.5,16 polygon 16,4 16,16 7,10"
draw2x bitmaps/bitmap_519.png 20 "$arrow rectangle 14.5,4 16.5,16 polygon 4,4 4,16 13,10"
draw2x bitmaps/bitmap_520.png 20 "$arrow polygon 6,4 6,16 15,10"
draw2x bitmaps/bitmap_521.png 20 "$arrow polygon 14,4 14,16 5,10"
draw2x bitmaps/bitmap_558.png 20 "$page stroke #dc2626 stroke-width 2.2 stroke-linecap round line 7,8 14,15 line 14,8 7,15"

# The structure tree's strip, 16 pixels per image: 0 a folder, 1 the disc.
folder="fill #fbbf24 stroke #92400e stroke-width 1 path 'M 1.5,3.5 L 6,3.5 L 7.5,5 L 14.5,5 L 14.5,13.5 L 1.5,13.5 Z'
      fill #fde68a path 'M 3.5,7 L 15.5,7 L 14.5,13.5 L 1.5,13.5 Z'"
draw bitmaps/strip_552_0.png 16 "$folder"
draw bitmaps/strip_552_1.png 16 "$(disc 8 8 7)"
draw bitmaps/strip_552_2.png 16 "scale 0.8,0.8 $page $lines"
convert bitmaps/strip_552_0.png bitmaps/strip_552_1.png bitmaps/strip_552_2.png +append +repage bitmaps/bitmap_552.png
rm bitmaps/strip_552_0.png bitmaps/strip_552_1.png bitmaps/strip_552_2.png

# Icons, 32 x 32: the same motifs in a 32-unit space.
s32="scale 1.6,1.6"
app="fill #ffffff stroke #1f2937 stroke-width 1 rectangle 1.5,1.5 14.5,14.5
      stroke #2563eb stroke-width 1.4 line 3.5,4.5 11,4.5 stroke #9ca3af stroke-width 1 line 3.5,7.5 8,7.5 $(disc 12.5 12.5 7)"
draw2x icons/icon_app.png 32 "$s32 $app"
# The program icon of the desktop, in the sizes of the hicolor theme.
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p desktop/icons/${size}x${size}
    draw desktop/icons/${size}x${size}/tembroline.png $size "scale $(echo "scale=3; $size / 20" | bc),$(echo "scale=3; $size / 20" | bc) $app"
done
draw2x icons/icon_mdiwin.png 32 "$s32 fill #ffffff stroke #1f2937 stroke-width 1 rectangle 1.5,2.5 18.5,17.5
      fill #2563eb stroke none rectangle 2,3 18,6 stroke #9ca3af stroke-width 1 line 4,9 16,9 line 4,12 16,12 line 4,15 13,15"
draw2x icons/icon_search.png 32 "$s32 $(lens 8 8 5.5)"
draw2x icons/icon_preview.png 32 "$s32 $page $(lens 9.5 11 3.6)"
draw2x icons/icon_booklet.png 32 "$s32 fill #ffffff stroke #1f2937 stroke-width 1 rectangle 1.5,1.5 18.5,18.5
      stroke #2563eb stroke-width 1.4 line 4,5 13,5 $(disc 13.5 13.5 4.6)"
draw2x icons/icon_inlay.png 32 "$s32 fill #ffffff stroke #1f2937 stroke-width 1 rectangle 0.5,3.5 19.5,16.5
      fill #bfdbfe rectangle 0.5,3.5 3,16.5 rectangle 17,3.5 19.5,16.5 stroke #2563eb stroke-width 1.2 line 5.5,6.5 14.5,6.5"

# The magnifier cursor: lens centre at (6, 6) of 32 x 32 is the hot spot.
convert -size 128x128 xc:none -draw "scale 4,4 $(lens 6 6 4.6)" -resize 32x32 cursors/idc_lupe.png

# Program picture for the about box, 372 x 170, and at twice the size.
# picture OUT SCALE
picture() {
    local out=$1 k=$2
    q() { echo "$1 * $k" | bc; }
    convert -size $(q 372)x$(q 170) gradient:'#0f2a4a'-'#1d6f8c' \
        -draw "fill #e5e9ef stroke #cbd5e1 stroke-width $(q 2) circle $(q 85),$(q 85) $(q 147),$(q 85)" \
        -draw "fill none stroke #bfdbfe stroke-width $(q 14) arc $(q 47),$(q 47) $(q 123),$(q 123) 195,255" \
        -draw "fill none stroke #fbcfe8 stroke-width $(q 14) arc $(q 47),$(q 47) $(q 123),$(q 123) 15,75" \
        -draw "fill none stroke #fef3c7 stroke-width $(q 8) arc $(q 61),$(q 61) $(q 109),$(q 109) 285,335" \
        -draw "fill #1d4e6e stroke #cbd5e1 stroke-width $(q 2) circle $(q 85),$(q 85) $(q 104),$(q 85)" \
        -draw "fill #0f2a4a stroke none circle $(q 85),$(q 85) $(q 92),$(q 85)" \
        -fill white -font DejaVu-Sans-Bold -pointsize $(q 30) -draw "text $(q 166),$(q 78) 'Tembroline'" \
        -fill '#bfdbfe' -font DejaVu-Sans -pointsize $(q 14) -draw "text $(q 168),$(q 102) 'Version 1.2'" \
        -fill '#e0f2fe' -font DejaVu-Sans -pointsize $(q 12) -draw "text $(q 168),$(q 128) 'Disc catalogues and'" \
        -draw "text $(q 168),$(q 144) 'CD jewel-case labels'" \
        -fill none -stroke '#0b1d33' -strokewidth $(q 2) -draw "rectangle $(q 1),$(q 1) $(q 370),$(q 168)" \
        -depth 8 "PNG24:$out"
}
picture bitmaps/bitmap_551.png 1
picture bitmaps/bitmap_551@2x.png 2
echo "images written"
