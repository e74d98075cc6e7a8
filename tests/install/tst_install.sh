#!/usr/bin/env bash
# Installs the built program into a temporary school folder twice, as an upgrade would:
# the second run must keep every file the school changed, and the menu entry must validate.
#   tst_install.sh <source folder> <built program folder>
set -euo pipefail
source_vek="$1"
programme="$2"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT
export XDG_DATA_HOME="$t/donnees"
ecole="$t/Ecole des Tilleuls"
vek="$ecole/vek"
echec() { echo "FAIL: $*" >&2; exit 1; }
installe() { bash "$source_vek/scripts/install.sh" --depuis "$programme" "$@" >"$t/sortie" 2>&1 ||
  { cat "$t/sortie"; echec "install.sh $* failed"; }; }

# First installation: program, resources, French samples, menu entry and icon.
installe "$ecole"
[ -x "$vek/vek" ] || echec "no program"
for f in ressourc/VIRN.TXT ressourc/VEK.TXT ressourc/en/VIRN.TXT ressourc/en/VEK.TXT \
  ressourc/VEK.INI ressourc/LOGOTRK.BMP ressourc/juste.wav EXO/MOTS.VEK EXO/TABLES.VEK; do
  [ -f "$vek/$f" ] || echec "$f not laid"
done
cmp -s "$vek/ressourc/VEK.TXT" "$source_vek/demo/ressourc/VEK.TXT" || echec "VEK.TXT differs"
[ ! -e "$ecole/_groupes" ] || echec "the class folder is made by the program, not the install"
bureau="$XDG_DATA_HOME/applications/vek.desktop"
[ -f "$bureau" ] || echec "no menu entry"
[ -f "$XDG_DATA_HOME/icons/hicolor/128x128/apps/vek.png" ] || echec "no icon"
desktop-file-validate "$bureau" || echec "the menu entry does not validate"
grep -qxF "Exec=\"$vek/vek\"" "$bureau" || echec "the menu entry does not start $vek/vek"

# The school at work: a class, results, a changed and a new exercise, edited texts.
mkdir -p "$ecole/_groupes" "$vek/_bilan"
head -c 792 /dev/zero | tr '\0' ' ' >"$ecole/_groupes/GROUPE00.DAT"
printf 'CLASSE\r\n' >"$ecole/_groupes/GROUPE00.PAR"
printf '09-03-25|Les animaux et leurs petits\r\n' >"$vek/_bilan/EXO_0000.DAT"
printf 'Mes mots\r\na|b\r\n-----\r\n' >"$vek/EXO/MOTS.VEK"
printf 'Nouveau\r\nc|d\r\n-----\r\n' >"$vek/EXO/NOUVEAU.VEK"
printf '800 Vek - CE2 de Mme Roux\r\n' >>"$vek/ressourc/VEK.TXT"
printf 'langue=en\r\n' >"$vek/ressourc/VEK.INI"
rm "$vek/EXO/TABLES.VEK" # a sample the teacher did not want
mkdir "$t/avant"
cp -a "$ecole/_groupes" "$vek/_bilan" "$t/avant/"
cp "$vek/EXO/MOTS.VEK" "$vek/EXO/NOUVEAU.VEK" "$vek/ressourc/VEK.TXT" "$vek/ressourc/VEK.INI" "$t/avant/"
cp "$vek/ressourc/VIRN.TXT" "$t/avant/VIRN.TXT"

# Second installation, as an upgrade would run it.
installe "$ecole"
diff -r "$t/avant/_groupes" "$ecole/_groupes" || echec "the classes changed"
diff -r "$t/avant/_bilan" "$vek/_bilan" || echec "the results changed"
for f in EXO/MOTS.VEK EXO/NOUVEAU.VEK ressourc/VEK.TXT ressourc/VEK.INI ressourc/VIRN.TXT; do
  cmp -s "$t/avant/$(basename "$f")" "$vek/$f" || echec "$f was overwritten"
done
grep -qxF "Kept EXO/MOTS.VEK (changed here)" "$t/sortie" || echec "the kept exercise is not named"
grep -qF "Kept ressourc/VEK.TXT (changed here)" "$t/sortie" || echec "the kept table is not named"
cmp -s "$vek/ressourc/VEK.TXT.nouveau" "$source_vek/demo/ressourc/VEK.TXT" ||
  echec "the new table is not laid beside the kept one"
grep -qF "Kept ressourc/VEK.INI" "$t/sortie" || echec "the kept settings are not named"
[ ! -e "$vek/EXO/TABLES.VEK" ] || echec "a deleted sample was laid again"
grep -qxF "Not laid again: EXO/TABLES.VEK (deleted here)" "$t/sortie" || echec "no word on the deleted sample"
desktop-file-validate "$bureau" || echec "the menu entry does not validate"

# A file the school did not touch takes the new version: an older install laid another
# VIRN.TXT, recorded as laid.
printf '010 OK\r\n' >"$vek/ressourc/VIRN.TXT"
sed -i "s|^[0-9a-f]* ressourc/VIRN.TXT\$|$(sha256sum <"$vek/ressourc/VIRN.TXT" | cut -d' ' -f1) ressourc/VIRN.TXT|" \
  "$vek/.vek-installation"
# Third run, in English and for a group of accounts: English samples join the French ones;
# nothing the school made moves.
installe --langue en --groupe "$(id -gn)" "$ecole"
for d in "$ecole/_groupes" "$vek/_bilan" "$vek/EXO"; do
  [ -g "$d" ] && [ -n "$(find "$d" -maxdepth 0 -perm -g+w)" ] || echec "$d not group-writable"
done
grep -qxF "Updated ressourc/VIRN.TXT" "$t/sortie" || echec "an untouched table was not updated"
cmp -s "$vek/ressourc/VIRN.TXT" "$source_vek/demo/ressourc/VIRN.TXT" || echec "VIRN.TXT not updated"
[ -f "$vek/EXO/WORDS.VEK" ] || echec "no English samples"
[ ! -e "$vek/EXO/TABLES.VEK" ] || echec "a deleted sample came back on the third run"
for f in EXO/MOTS.VEK EXO/NOUVEAU.VEK ressourc/VEK.TXT ressourc/VEK.INI; do
  cmp -s "$t/avant/$(basename "$f")" "$vek/$f" || echec "$f was overwritten on the third run"
done
diff -r "$t/avant/_groupes" "$ecole/_groupes" || echec "the classes changed"

# For every user: the same entry in the system's data folder.
VEK_DONNEES_SYSTEME="$t/systeme" installe --system "$ecole"
desktop-file-validate "$t/systeme/applications/vek.desktop" || echec "system entry invalid"
[ -f "$t/systeme/icons/hicolor/128x128/apps/vek.png" ] || echec "no system icon"

# A path that would change what the menu entry runs is refused.
if bash "$source_vek/scripts/install.sh" --depuis "$programme" "$t/a\$(touch x)" >/dev/null 2>&1; then
  echec "a path with \$ was accepted"
fi
[ ! -e "$t/a\$(touch x)" ] || echec "a refused path was still made"
echo "PASS"
