#!/usr/bin/env bash
# Makes the sample files and every picture of resources/ from the sources in scripts/pictures/:
# the sample workbook and template (through LibreOffice), the help window's two screenshots of them
# (LibreOffice's PDF export, rendered by pdftoppm, finished with ImageMagick), the about page's two
# pictures, the main window's two icons and the program's icon (drawn with ImageMagick).
# Run it after changing a source; commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."

src=scripts/pictures
samples=resources/samples
pictures=resources/pictures
mkdir -p "$samples" "$pictures"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# LibreOffice runs with a throw-away profile of its own, so it neither touches the user's profile nor
# hands the conversion to an office that is already running.
office_convert() { # <format> <outdir> <file>
  soffice -env:UserInstallation="file://$work/profile" --headless --invisible --nologo --norestore \
    --nolockcheck --nodefault --convert-to "$1" --outdir "$2" "$3" >"$work/office.log" 2>&1 ||
    { cat "$work/office.log" >&2; exit 1; }
  local out
  out="$2/$(basename "${3%.*}").${1%%:*}"
  [ -s "$out" ] || { echo "make_pictures: LibreOffice did not write $out" >&2; cat "$work/office.log" >&2; exit 1; }
}

# ImageMagick finds the ideographs' font by fontconfig's file name only, which opens the first face of
# the collection (the Japanese one); this type map names the Simplified Chinese faces by their index.
noto=/usr/share/fonts/opentype/noto
mkdir -p "$work/magick"
cat >"$work/magick/type.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<typemap>
  <type name="RC-Sans" family="Noto Sans CJK SC" glyphs="$noto/NotoSansCJK-Regular.ttc" face="2"/>
  <type name="RC-Sans-Bold" family="Noto Sans CJK SC" weight="700" glyphs="$noto/NotoSansCJK-Bold.ttc" face="2"/>
</typemap>
EOF
export MAGICK_CONFIGURE_PATH="$work/magick"
for f in "$noto/NotoSansCJK-Regular.ttc" "$noto/NotoSansCJK-Bold.ttc"; do
  [ -e "$f" ] || { echo "make_pictures: $f is missing (fonts-noto-cjk, scripts/setup.sh)" >&2; exit 1; }
done

# PNGs without time stamps or colour profiles. png_out <in> <out> <PNG24|PNG32> [operations...]
png_out() {
  local in=$1 out=$2 format=$3
  shift 3
  convert "$in" "$@" -strip -define png:exclude-chunks=date,time "$format:$out"
}

# ---- The sample files --------------------------------------------------------------------------------
office_convert xlsx "$work" "$src/sample_workbook.fods"
office_convert docx "$work" "$src/sample_template.fodt"
cp "$work/sample_workbook.xlsx" "$samples/sample_workbook.xlsx"
cp "$work/sample_template.docx" "$samples/sample_template.docx"

# ---- Screenshot of the sample workbook (837 x 437) ---------------------------------------------------
# The sheet prints with its row and column headings; the filter buttons and the headings' grey are
# added here, at places measured off the header row (the only cells with its blue fill).
dpi=150
office_convert pdf "$work" "$work/sample_workbook.xlsx"
pdftoppm -r "$dpi" -f 1 -l 1 -singlefile -png "$work/sample_workbook.pdf" "$work/sheet_page"
convert "$work/sheet_page.png" -trim +repage "$work/sheet.png"
read -r _ hh hx hy < <(convert "$work/sheet.png" -fuzz 2% -fill white +opaque '#dde8f3' \
  -fill black -opaque '#dde8f3' -format '%@\n' info: | tr 'x+' '  ')
read -r sw sh < <(identify -format '%w %h\n' "$work/sheet.png")
# Column widths of A to F and the title row's height, in cm, as in the source.
columns=(1.8 2.0 1.8 2.8 2.2 3.2)
title_cm=0.95
top=$(awk -v y="$hy" -v t="$title_cm" -v d="$dpi" 'BEGIN { printf "%d", y - t * d / 2.54 - 2 }')
headings() { # <geometry>: the white of that strip turned grey
  printf '%s\n' '(' +clone -crop "$1" +repage -fill '#ececec' -opaque white ')' -geometry "+${1#*+}" -composite
}
mapfile -t draw < <(headings "${sw}x${top}+0+0"; headings "$((hx - 1))x$((sh - top))+0+${top}")
size=$((hh - 10))
right=$hx
for width_cm in "${columns[@]}"; do
  right=$(awk -v r="$right" -v c="$width_cm" -v d="$dpi" 'BEGIN { printf "%.3f", r + c * d / 2.54 }')
  x1=$(awk -v r="$right" -v s="$size" 'BEGIN { printf "%d", r - s - 4 }')
  y1=$((hy + (hh - size) / 2))
  x2=$((x1 + size))
  y2=$((y1 + size))
  draw+=(-fill '#fdfdfd' -stroke '#8a8a8a' -strokewidth 1 -draw "rectangle $x1,$y1 $x2,$y2")
  draw+=(-fill '#404040' -stroke none
    -draw "polygon $((x1 + size / 4)),$((y1 + size * 2 / 5)) $((x2 - size / 4)),$((y1 + size * 2 / 5)) $(((x1 + x2) / 2)),$((y1 + size * 7 / 10))")
done
convert "$work/sheet.png" "${draw[@]}" "$work/sheet_marked.png"
# The largest 837:437 view from the top left corner, as a window of that shape would show it.
crop_w=$sw
crop_h=$(((sw * 437 + 418) / 837))
if [ "$crop_h" -gt "$sh" ]; then
  crop_h=$sh
  crop_w=$(((sh * 837 + 218) / 437))
fi
png_out "$work/sheet_marked.png" "$pictures/help_workbook.png" PNG24 \
  -crop "${crop_w}x${crop_h}+0+0" +repage -resize '837x437!'

# ---- Screenshot of the sample template (837 x 437) ---------------------------------------------------
# The top of the first page, from just inside its edges, as the word processor shows it scrolled there.
office_convert pdf "$work" "$work/sample_template.docx"
pdftoppm -r "$dpi" -f 1 -l 1 -singlefile -png "$work/sample_template.pdf" "$work/doc_page"
cm() { awk -v c="$1" -v d="$dpi" 'BEGIN { printf "%d", c * d / 2.54 + 0.5 }'; }
view_w=$(cm 18.2)
view_h=$(((view_w * 437 + 418) / 837))
png_out "$work/doc_page.png" "$pictures/help_template.png" PNG24 \
  -crop "${view_w}x${view_h}+$(cm 1.4)+$(cm 1.3)" +repage -resize '837x437!'

# ---- About page: a row of a table (639 x 639) --------------------------------------------------------
# A table whose third data row is lifted out in amber: the row that becomes a document.
at() { # <cx> <cy> of a 639 x 639 picture -> offset from its centre, for -gravity center
  printf '%+d%+d' $(($1 - 319)) $(($2 - 319))
}
widths=(100 150 110 159)
heads=(序号 姓名 性别 民族)
rows=("1 张伟 男 汉族" "2 王芳 女 回族" "3 李娜 女 汉族" "4 刘洋 男 满族" "5 陈静 女 汉族")
left=60
top=105
head_h=80
row_h=70
width=519
draw=(-fill '#ffffff' -stroke '#c9d3de' -strokewidth 2
  -draw "roundrectangle $left,$top $((left + width)),$((top + head_h + 5 * row_h)) 14,14"
  -fill '#1f7a8c' -stroke none
  -draw "roundrectangle $left,$top $((left + width)),$((top + head_h)) 14,14"
  -draw "rectangle $left,$((top + 20)) $((left + width)),$((top + head_h))")
x=$left
for i in 0 1 2; do
  x=$((x + widths[i]))
  draw+=(-stroke '#dbe2ea' -strokewidth 2 -draw "line $x,$((top + head_h)) $x,$((top + head_h + 5 * row_h))")
done
for r in 1 2 3 4; do
  y=$((top + head_h + r * row_h))
  draw+=(-stroke '#dbe2ea' -strokewidth 2 -draw "line $left,$y $((left + width)),$y")
done
lift=$((top + head_h + 2 * row_h))
draw+=(-stroke none -fill '#00000030' -draw "roundrectangle $((left - 14)),$((lift - 2)) $((left + width + 22)),$((lift + row_h + 10)) 12,12"
  -fill '#ffc845' -stroke '#e0a200' -strokewidth 2
  -draw "roundrectangle $((left - 18)),$((lift - 6)) $((left + width + 18)),$((lift + row_h + 4)) 12,12")
draw+=(-stroke none -gravity center -font RC-Sans-Bold -pointsize 36 -fill white)
x=$left
for i in 0 1 2 3; do
  draw+=(-annotate "$(at $((x + widths[i] / 2)) $((top + head_h / 2)))" "${heads[i]}")
  x=$((x + widths[i]))
done
for r in 0 1 2 3 4; do
  read -r -a cells <<<"${rows[r]}"
  if [ "$r" -eq 2 ]; then
    draw+=(-font RC-Sans-Bold -fill '#3b2a00')
  else
    draw+=(-font RC-Sans -fill '#33414f')
  fi
  x=$left
  for i in 0 1 2 3; do
    draw+=(-pointsize 34 -annotate "$(at $((x + widths[i] / 2)) $((top + head_h + r * row_h + row_h / 2 - 1)))" "${cells[i]}")
    x=$((x + widths[i]))
  done
done
convert -size 639x639 xc:'#eef3f8' "${draw[@]}" -strip -quality 85 "$pictures/about_rows.jpg"

# ---- About page: the documents made of it (639 x 639) ------------------------------------------------
# A stack of pages; the front one shows the row's values (amber, as in the row picture) in the text.
page() { # <x> <y> <fill> <edge>: a page 330 x 430 with a folded top right corner
  local x=$1 y=$2 w=330 h=430 f=70
  printf '%s\n' -fill "$3" -stroke "$4" -strokewidth 3 \
    -draw "polygon $x,$y $((x + w - f)),$y $((x + w)),$((y + f)) $((x + w)),$((y + h)) $x,$((y + h))" \
    -fill "$4" -draw "polygon $((x + w - f)),$y $((x + w - f)),$((y + f)) $((x + w)),$((y + f))"
}
mapfile -t back2 < <(page 210 70 '#dfe6ee' '#9aa9ba')
mapfile -t back1 < <(page 175 105 '#eef2f6' '#9aa9ba')
mapfile -t front < <(page 140 140 '#ffffff' '#5b7290')
px=140
py=140
draw=("${back2[@]}" "${back1[@]}" "${front[@]}")
draw+=(-stroke none -fill '#1f3b5c' -gravity center -font RC-Sans-Bold -pointsize 34
  -annotate "$(at $((px + 160)) $((py + 62)))" "信息确认单")
line_y=$((py + 130))
labels=("姓名：" "性别：" "民族：")
values=("李娜" "女" "汉族")
for i in 0 1 2; do
  y=$((line_y + i * 70))
  vw=$((34 * ${#values[i]} + 16))
  draw+=(-gravity northwest -font RC-Sans -pointsize 32 -fill '#33414f' -annotate "+$((px + 34))+$((y - 22))" "${labels[i]}"
    -fill '#ffc845' -stroke '#e0a200' -strokewidth 2
    -draw "roundrectangle $((px + 130)),$((y - 24)) $((px + 130 + vw)),$((y + 28)) 8,8"
    -stroke none -font RC-Sans-Bold -fill '#3b2a00' -annotate "+$((px + 138))+$((y - 22))" "${values[i]}")
done
for i in 0 1 2; do
  y=$((line_y + 3 * 70 + i * 34))
  len=$((i == 2 ? 150 : 262))
  draw+=(-fill '#c9d3de' -stroke none -draw "roundrectangle $((px + 34)),$((y - 6)) $((px + 34 + len)),$((y + 6)) 6,6")
done
convert -size 639x639 xc:'#eef3f8' "${draw[@]}" -strip -quality 85 "$pictures/about_documents.jpg"

# ---- The main window's icons (128 x 128) and the program's icon --------------------------------------
# Drawn four times larger and scaled down, for smooth edges.
sheet_icon=(-fill '#ffffff' -stroke '#1d7a55' -strokewidth 20 -draw "roundrectangle 56,40 456,472 36,36"
  -fill '#1d7a55' -stroke none -draw "roundrectangle 56,40 456,150 36,36" -draw "rectangle 56,100 456,150"
  -stroke '#1d7a55' -strokewidth 12 -draw "line 176,150 176,462" -draw "line 316,150 316,462"
  -draw "line 66,230 446,230" -draw "line 66,310 446,310" -draw "line 66,390 446,390"
  -fill '#bfe6d2' -stroke none -draw "rectangle 182,236 310,304")
convert -size 512x512 xc:none "${sheet_icon[@]}" -resize 128x128 "$work/spreadsheet.png"
png_out "$work/spreadsheet.png" "$pictures/excel_icon.png" PNG32

doc_icon=(-fill '#ffffff' -stroke '#2f56a6' -strokewidth 20 -draw "polygon 96,36 330,36 430,136 430,476 96,476"
  -fill '#2f56a6' -draw "polygon 330,36 330,136 430,136"
  -stroke none -fill '#2f56a6' -draw "roundrectangle 150,200 370,228 12,12"
  -fill '#9fb3d9' -draw "roundrectangle 150,268 376,290 10,10" -draw "roundrectangle 150,324 376,346 10,10"
  -draw "roundrectangle 150,380 300,402 10,10"
  -fill '#ffc845' -draw "roundrectangle 300,260 380,298 10,10")
convert -size 512x512 xc:none "${doc_icon[@]}" -resize 128x128 "$work/document.png"
png_out "$work/document.png" "$pictures/word_icon.png" PNG32

# The program: a table's row turned into a page, on a blue tile.
app_icon=(-fill '#234a7c' -stroke none -draw "roundrectangle 24,24 1000,1000 180,180"
  -fill '#ffffff' -draw "roundrectangle 130,250 470,770 40,40"
  -fill '#1d7a55' -draw "roundrectangle 130,250 470,360 40,40" -draw "rectangle 130,320 470,360"
  -stroke '#c9d3de' -strokewidth 14 -draw "line 140,460 460,460" -draw "line 140,560 460,560"
  -draw "line 140,660 460,660" -draw "line 250,360 250,760"
  -stroke none -fill '#ffc845' -draw "rectangle 137,467 463,553"
  -fill '#ffc845' -draw "polygon 490,470 540,470 540,420 605,510 540,600 540,550 490,550"
  -fill '#ffffff' -draw "polygon 620,250 830,250 900,320 900,770 620,770"
  -fill '#9fb3d9' -draw "polygon 830,250 830,320 900,320"
  -draw "roundrectangle 670,400 850,424 12,12" -draw "roundrectangle 670,470 850,494 12,12"
  -draw "roundrectangle 670,610 790,634 12,12"
  -fill '#ffc845' -draw "roundrectangle 670,530 850,564 12,12")
convert -size 1024x1024 xc:none "${app_icon[@]}" -resize 256x256 "$work/app.png"
png_out "$work/app.png" "$pictures/rowcaster.png" PNG32

identify -format '%f %wx%h\n' "$pictures"/*
