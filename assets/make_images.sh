#!/bin/sh
# Draws the app's pictures with ImageMagick; run from anywhere, writes into assets/images/.
set -e
cd "$(dirname "$0")/images"
B1='#29AAE1'; B2='#283B8E'; B3='#3454D1'
ink='#333333'
# Tab and menu pictures: dark line drawings on transparent ground so the app can tint them.
icon() { convert -size 96x96 xc:none -fill none -stroke "$ink" -strokewidth 7 "$@"; }
icon -draw "roundrectangle 10,14 86,64 14,14" -fill "$ink" -draw "polygon 24,62 24,84 44,62" \
     -stroke none -draw "circle 30,39 30,45" -draw "circle 48,39 48,45" -draw "circle 66,39 66,45" chat.png
icon -draw "path 'M 14,22 L 24,22 L 34,64 L 78,64 L 86,34 L 28,34'" -fill "$ink" \
     -draw "circle 38,78 38,85" -draw "circle 72,78 72,85" order.png
icon -draw "roundrectangle 18,10 78,88 8,8" -draw "line 32,32 66,32" -draw "line 32,50 66,50" \
     -draw "line 32,68 54,68" order_list.png
icon -draw "line 12,48 48,14" -draw "line 48,14 84,48" -draw "line 22,40 22,84" -draw "line 22,84 74,84" -draw "line 74,84 74,40" \
     -draw "rectangle 40,58 56,84" property.png
icon -draw "path 'M 30,84 L 30,56 L 66,20 L 78,32 L 42,68 L 42,84 Z'" -draw "circle 72,72 72,84" services.png
icon -draw "roundrectangle 10,22 86,80 10,10" -draw "roundrectangle 56,40 86,62 6,6" \
     -fill "$ink" -stroke none -draw "circle 68,51 68,55" wallet.png
icon -draw "circle 48,32 48,50" -draw "path 'M 16,88 C 16,60 80,60 80,88'" profile.png
icon -draw "roundrectangle 18,8 78,88 6,6" -draw "line 30,28 66,28" -draw "line 30,44 66,44" \
     -draw "line 30,60 50,60" -fill "$ink" -stroke none -draw "circle 64,72 64,80" invoice.png
icon -draw "path 'M 16,30 L 48,14 L 80,30 L 80,70 L 48,86 L 16,70 Z'" \
     -draw "path 'M 16,30 L 48,46 L 80,30'" -draw "line 48,46 48,86" product.png
# A person without a picture: grey silhouette on light grey.
convert -size 200x200 xc:'#E0E0E0' -fill '#9E9E9E' -draw "circle 100,78 100,118" \
        -draw "ellipse 100,200 70,62 180,360" person_no_pic.png
# Brand mark: a gradient tile with a stylised K and the word mark.
convert -size 520x160 xc:none \
        \( -size 140x140 gradient:"$B1"-"$B3" -rotate -90 \( +clone -alpha extract -fill black -colorize 100 \
           -fill white -draw "roundrectangle 0,0 139,139 28,28" \) -alpha off -compose copy_opacity -composite \) \
        -geometry +10+10 -compose over -composite \
        -fill white -stroke white -strokewidth 14 -draw "line 52,40 52,120" -draw "line 56,80 104,40" \
        -draw "line 66,72 106,120" -stroke none -fill "$B2" -font DejaVu-Sans-Bold -pointsize 78 \
        -draw "text 168,112 'Kolvane'" kolvane_image.png
# Welcome picture: houses on a hill under a sun.
convert -size 600x340 xc:'#F5F5F5' -fill '#FFD54F' -draw "circle 480,80 480,130" \
        -fill '#C5E1A5' -draw "ellipse 300,360 380,120 180,360" \
        -fill "$B3" -draw "polygon 120,230 190,170 260,230" -fill white -draw "rectangle 135,230 245,300" \
        -fill "$B2" -draw "rectangle 175,255 205,300" \
        -fill "$B1" -draw "polygon 300,220 380,150 460,220" -fill white -draw "rectangle 318,220 442,300" \
        -fill "$B2" -draw "rectangle 362,250 398,300" -fill '#90CAF9' -draw "rectangle 330,235 352,255" \
        -draw "rectangle 408,235 430,255" introduction.png
# "Something went wrong" picture for the sign-in prompt.
convert -size 400x300 xc:white -fill '#E3F2FD' -draw "circle 200,150 200,270" \
        -fill none -stroke "$B2" -strokewidth 12 -draw "circle 200,150 200,230" \
        -draw "line 200,110 200,160" -fill "$B2" -stroke none -draw "circle 200,190 200,198" \
        -quality 90 swr.jpeg
# Password reset picture: a padlock with a key hole.
convert -size 300x300 xc:none -fill none -stroke "$B2" -strokewidth 18 \
        -draw "line 100,140 100,95" -draw "line 200,140 200,95" -draw "arc 100,45 200,145 180,360" -stroke none \
        -fill "$B3" -draw "roundrectangle 70,135 230,270 20,20" -fill white \
        -draw "circle 150,190 150,206" -draw "rectangle 143,195 157,235" forgot_pass.png
# The placeholder of a member or conversation without a picture: white silhouette on the brand blue.
convert -size 200x200 xc:"$B1" -fill white -draw "circle 100,78 100,118" \
        -draw "ellipse 100,200 70,62 180,360" fd.gif
