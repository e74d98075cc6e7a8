#!/usr/bin/env bash
# Installs vek for a school: DOSSIER_ECOLE/vek/ gets the program, ressourc/ and the sample
# exercises, and the desktop gets a "Vek" entry that starts it. Safe to run again to
# upgrade: the school's classes, results, exercises, settings and edited text tables are
# never overwritten (each skipped file is named).
#
#   bash scripts/install.sh [options] DOSSIER_ECOLE
#     --langue fr|en   texts and samples of a new installation (default fr)
#     --system         the menu entry for every user of this computer (needs root)
#     --groupe GROUPE  the class, results and exercise folders writable by this group
#     --depuis DOSSIER take the program and resources from this built program folder
#                      instead of building this checkout
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  sed -n '7,12p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

langue=fr
systeme=0
groupe=""
depuis=""
ecole=""
while [ $# -gt 0 ]; do
  case "$1" in
    --langue) [ $# -ge 2 ] || usage; langue="$2"; shift 2 ;;
    --system) systeme=1; shift ;;
    --groupe) [ $# -ge 2 ] || usage; groupe="$2"; shift 2 ;;
    --depuis) [ $# -ge 2 ] || usage; depuis="$2"; shift 2 ;;
    -h|--help) usage ;;
    -*) echo "Unknown option: $1" >&2; usage ;;
    *) [ -z "$ecole" ] || usage; ecole="$1"; shift ;;
  esac
done
[ -n "$ecole" ] || usage
case "$langue" in fr|en) ;; *) echo "--langue: fr or en" >&2; exit 2 ;; esac
if [ -n "$groupe" ] && ! getent group "$groupe" >/dev/null; then
  echo "No such group: $groupe" >&2
  exit 1
fi

if [ -z "$depuis" ]; then
  "$racine/scripts/install-deps.sh"
  "$racine/scripts/build.sh"
  depuis="$racine/build/demo/Ecole/vek"
fi
depuis="$(cd "$depuis" && pwd)"
for f in vek ressourc/VIRN.TXT ressourc/VEK.TXT ressourc/vek.png; do
  [ -e "$depuis/$f" ] || { echo "Not a built program folder: $depuis (no $f)" >&2; exit 1; }
done

ecole="$(realpath -m -- "$ecole")"
cible="$ecole/vek"
# The menu entry names the program's path; these characters would change what it runs.
case "$cible" in
  *[\"\`\$\\]* | *$'\n'*)
    echo "Choose a school folder whose path holds no \" \` \$ \\ or line break: $cible" >&2
    exit 1 ;;
esac
mkdir -p "$ecole" "$cible/ressourc/en" "$cible/EXO"

# What this script laid, with the digest of each file as laid: a file that still has it was
# not changed by the school and may take the new version.
registre="$cible/.vek-installation"
touch "$registre"
declare -A laisses=()
while read -r somme chemin; do
  [ -n "${chemin:-}" ] && laisses["$chemin"]="$somme"
done <"$registre"
nouveau_registre="$(mktemp)"
trap 'rm -f "$nouveau_registre"' EXIT

empreinte() { sha256sum "$1" | cut -d' ' -f1; }

# Lays source at relatif (relative to the program folder) unless the school changed it.
# With "a_cote", a kept file gets the new version beside it as <name>.nouveau; with
# "exercice", a sample the school deleted is not laid again.
pose() {
  local source="$1" relatif="$2" maniere="${3:-}"
  local place="$cible/$relatif" neuve
  neuve="$(empreinte "$source")"
  if [ ! -e "$place" ] && [ "$maniere" = exercice ] && [ -n "${laisses[$relatif]:-}" ]; then
    echo "Not laid again: $relatif (deleted here)"
    echo "${laisses[$relatif]} $relatif" >>"$nouveau_registre"
    return
  fi
  if [ -e "$place" ]; then
    local actuelle
    actuelle="$(empreinte "$place")"
    if [ "$actuelle" = "$neuve" ]; then
      echo "$neuve $relatif" >>"$nouveau_registre"
      return
    fi
    if [ "${laisses[$relatif]:-}" != "$actuelle" ]; then
      if [ "$maniere" = a_cote ]; then
        cp "$source" "$place.nouveau"
        echo "Kept $relatif (changed here); the new version is beside it: $relatif.nouveau"
      else
        echo "Kept $relatif (changed here)"
      fi
      # Still ours to compare with next time: the school's version is not recorded.
      if [ -n "${laisses[$relatif]:-}" ]; then
        echo "${laisses[$relatif]} $relatif" >>"$nouveau_registre"
      fi
      return
    fi
    echo "Updated $relatif"
  else
    echo "Added $relatif"
  fi
  cp "$source" "$place.installation"
  mv -f "$place.installation" "$place"
  echo "$neuve $relatif" >>"$nouveau_registre"
}

# The program itself is always the new one.
cp "$depuis/vek" "$cible/vek.installation"
chmod 755 "$cible/vek.installation"
mv -f "$cible/vek.installation" "$cible/vek"
echo "Installed the program: $cible/vek"

for f in "$depuis"/ressourc/*; do
  [ -f "$f" ] || continue
  nom="$(basename "$f")"
  case "$nom" in
    VEK.INI) ;;
    *.TXT) pose "$f" "ressourc/$nom" a_cote ;;
    *) pose "$f" "ressourc/$nom" ;;
  esac
done
for f in "$depuis"/ressourc/en/*; do
  if [ -f "$f" ]; then pose "$f" "ressourc/en/$(basename "$f")" a_cote; fi
done

# Settings hold the school's master password: laid once, never replaced.
if [ "$langue" = en ]; then reglages="$racine/demo/en/VEK.INI"; else reglages="$racine/demo/ressourc/VEK.INI"; fi
if [ -e "$cible/ressourc/VEK.INI" ]; then
  echo "Kept ressourc/VEK.INI (the school's settings)"
else
  cp "$reglages" "$cible/ressourc/VEK.INI"
  echo "Added ressourc/VEK.INI (langue=$langue)"
fi

if [ "$langue" = en ]; then exemples="$racine/demo/en/EXO"; else exemples="$racine/demo/EXO"; fi
for f in "$exemples"/*; do
  if [ -f "$f" ]; then pose "$f" "EXO/$(basename "$f")" exercice; fi
done

# Records from earlier runs of files this run did not lay (the other language's samples)
# stay, so that those files keep their protection.
while read -r somme chemin; do
  [ -n "${chemin:-}" ] || continue
  cut -d' ' -f2- "$nouveau_registre" | grep -qxF -- "$chemin" ||
    echo "$somme $chemin" >>"$nouveau_registre"
done <"$registre"
cp "$nouveau_registre" "$registre"

if [ -n "$groupe" ]; then
  # Several accounts share the classes and results: the folders belong to the group, new
  # files inherit it (set-group-ID) and, where ACLs work, stay group-writable whatever
  # each account's umask.
  mkdir -p "$ecole/_groupes" "$cible/_bilan"
  for d in "$ecole/_groupes" "$cible/_bilan" "$cible/EXO"; do
    chgrp -R "$groupe" "$d"
    chmod -R g+rwX "$d"
    find "$d" -type d -exec chmod g+s {} +
    if command -v setfacl >/dev/null; then
      setfacl -R -m "g:$groupe:rwX" -m "d:g:$groupe:rwX" "$d" 2>/dev/null ||
        echo "Note: $d takes no ACLs; give the accounts umask 002"
    fi
  done
  echo "Class, results and exercise folders writable by the group $groupe"
fi

# The desktop entry and its icon.
if [ "$systeme" = 1 ]; then
  donnees="${VEK_DONNEES_SYSTEME:-/usr/local/share}"
else
  donnees="${XDG_DATA_HOME:-$HOME/.local/share}"
fi
sudo=""
if [ "$systeme" = 1 ] && [ "$(id -u)" -ne 0 ] && ! mkdir -p "$donnees/applications" 2>/dev/null; then
  sudo="sudo"
fi
entree="$(mktemp)"
cat >"$entree" <<EOF
[Desktop Entry]
Type=Application
Name=Vek
GenericName=Matching exercises
GenericName[fr]=Exercices à relier
Comment=Pupils link each word to its partner; the teacher follows their results
Comment[fr]=Les élèves relient chaque mot à son partenaire ; l'enseignant suit leurs résultats
Exec="${cible//%/%%}/vek"
Path=$cible
Icon=vek
Terminal=false
Categories=Education;
Keywords=school;exercise;matching;classroom;école;exercice;relier;classe;
EOF
$sudo mkdir -p "$donnees/applications" "$donnees/icons/hicolor/128x128/apps"
$sudo install -m 644 "$entree" "$donnees/applications/vek.desktop"
$sudo install -m 644 "$cible/ressourc/vek.png" "$donnees/icons/hicolor/128x128/apps/vek.png"
rm -f "$entree"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$donnees/applications/vek.desktop"
fi
command -v update-desktop-database >/dev/null &&
  $sudo update-desktop-database -q "$donnees/applications" 2>/dev/null || true
echo "Menu entry: $donnees/applications/vek.desktop"

if grep -q "417ec0c902a3e5818cb0afe8262655cb66ccbf68aecf6d795e77a8543524fe73" \
  "$cible/ressourc/VEK.INI" 2>/dev/null; then
  echo "The master password is still the family's usual one: change it in"
  echo "  $cible/ressourc/VEK.INI (see \"Installing in a school\" in README.md)."
fi
echo "Done: start Vek from the desktop's menu, or run $cible/vek"
