#!/bin/sh
# Times `kavelo-cli check` over a save folder of 10 000 templates (each with
# its thumbnail) and 1 000 packages against reading every file of the same
# tree with `find ... -exec cat {} +`, side by side in one run.
#   bench/cli_check_bench.sh <build folder> [templates] [packages]
set -eu
build=${1:?build folder, e.g. build-bench}
templates=${2:-10000}
packages=${3:-1000}
cli="$build/bin/kavelo-cli"
config="$(dirname "$0")/../resources/config/config.xml"
printer="Varnholt Lumo 40"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT INT TERM

"$cli" new-template --cfg "$config" --prt "$printer" --save "$tree" --paper 4x6 \
    --name Seed --passport "35 x 45 mm" >/dev/null
seed="$tree/Lumo40/IDPhoto/none/4x6/Seed/1844x1240"
i=0
while [ "$i" -lt "$templates" ]; do
    folder="$tree/Lumo40/IDPhoto/none/4x6/T$i/1844x1240"
    mkdir -p "$folder"
    sed "s/^name=Seed/name=T$i/" "$seed/Seed.ini" >"$folder/T$i.ini"
    cp "$seed/Seed.bmp" "$folder/T$i.bmp"
    i=$((i + 1))
done
rm -rf "$tree/Lumo40/IDPhoto/none/4x6/Seed"
mkdir -p "$tree/Lumo40/PackagePrint/4x6"
i=0
while [ "$i" -lt "$packages" ]; do
    printf '[print1]\r\nlayout=Full bleed\r\nlocation=printer\r\n[print2]\r\nlayout=T%d\r\nlocation=sd\r\nqty=2\r\n' \
        "$i" >"$tree/Lumo40/PackagePrint/4x6/P$i.txt"
    i=$((i + 1))
done

# Warm the page cache, then time each three times.
find "$tree" >/dev/null
"$cli" check "$tree" >/dev/null 2>&1 || true
now() { date +%s.%N; }
sub() { awk "BEGIN { printf \"%.3f\", $1 - $2 }"; }
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
best() { printf '%s\n' "$@" | sort -g | head -n 1; }
readAll() { find "$tree" -type f -exec cat {} + >/dev/null; }
f1=$(now); readAll; f2=$(now); readAll; f3=$(now); readAll; f4=$(now)
findTime=$(best "$(sub "$f2" "$f1")" "$(sub "$f3" "$f2")" "$(sub "$f4" "$f3")")
run() { "$cli" check "$@" >/dev/null 2>&1 || true; }
c1=$(now); run "$tree"; c2=$(now); run "$tree"; c3=$(now); run "$tree"; c4=$(now)
checkTime=$(best "$(sub "$c2" "$c1")" "$(sub "$c3" "$c2")" "$(sub "$c4" "$c3")")
k1=$(now); run --cfg "$config" --prt "$printer" "$tree"; k2=$(now)
run --cfg "$config" --prt "$printer" "$tree"; k3=$(now)
run --cfg "$config" --prt "$printer" "$tree"; k4=$(now)
configTime=$(best "$(sub "$k2" "$k1")" "$(sub "$k3" "$k2")" "$(sub "$k4" "$k3")")
echo "tree: $templates templates with thumbnails, $packages packages"
echo "find -exec cat:                ${findTime} s"
echo "kavelo-cli check:              ${checkTime} s ($(ratio "$checkTime" "$findTime") x reading)"
echo "kavelo-cli check --cfg --prt:  ${configTime} s ($(ratio "$configTime" "$findTime") x reading)"
