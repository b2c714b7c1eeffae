#!/usr/bin/env bash
# kavelo-cli's bash completion over a table of command lines: subcommands,
# each subcommand's options, option values, printer names from the --cfg file
# (blanks, quotes, accents and non-Latin letters) and files and folders.
#   completion_test.sh <completion script> <kavelo-cli>
set -u
completion=$1
cli=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Süd Ordner" "$work/Фото"
touch "$work/Pass foto.ini" "$work/config.xml"
cat >"$work/config.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<Configuration><PrinterInfo><Printer><Name>Studio "Nord" &amp; Co</Name>
<AvailableApp><Name>Template Editor</Name></AvailableApp></Printer>
<Printer>
  <Name>Drucker Süd</Name>
</Printer><Printer><Name>Принтер 2</Name></Printer></PrinterInfo>
<PackageInfo><Printer><Name>Not a printer of the list</Name></Printer></PackageInfo></Configuration>
XML
cd "$work" || exit 1
source "$completion"

failures=0
# Each row: the expected candidates joined by "|", a tab, then the command
# line as shell words; its last word is the one being completed.
while IFS=$'\t' read -r expected line; do
    [ -z "$line" ] && continue
    eval "COMP_WORDS=($line)"
    COMP_WORDS[0]=$cli
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _kavelo_cli
    actual=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|')
    expected=$(printf '%s\n' "$expected" | tr '|' '\n' | sort | paste -sd '|')
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: kavelo-cli ${line#* }: expected [$expected], got [$actual]"
        failures=$((failures + 1))
    fi
done <<'TABLE'
--help|--version|check|info|new-package|new-template|render	kavelo-cli ""
new-package|new-template	kavelo-cli n
--cfg|--dpi|--guides|--help|--out|--prt|--thumbnail	kavelo-cli render --
--cfg|--help|--json|--prt	kavelo-cli check --cfg config.xml -
--force	kavelo-cli new-package --fo
mm|inch|pixel	kavelo-cli new-template --unit ""
90	kavelo-cli new-template --rotate 9
Drucker\ Süd|Принтер\ 2|Studio\ \"Nord\"\ \&\ Co	kavelo-cli check --cfg config.xml --prt ""
Drucker\ Süd	kavelo-cli info --cfg ./config.xml x.ini --prt Dr
Принтер\ 2	kavelo-cli info --cfg config.xml --prt При
	kavelo-cli info --cfg missing.xml --prt ""
	kavelo-cli info --prt ""
Pass foto.ini|Süd Ordner|config.xml|Фото	kavelo-cli check --cfg ""
Süd Ordner|Фото	kavelo-cli new-template --save ""
Фото	kavelo-cli new-template --save Ф
Pass foto.ini	kavelo-cli render Pa
Pass foto.ini|Süd Ordner|config.xml|Фото	kavelo-cli info ""
	kavelo-cli new-package --name ""
	kavelo-cli new-package ""
	kavelo-cli new-template --size ""
TABLE
[ "$failures" -eq 0 ] || exit 1
echo "PASS: every command line completed as expected"
