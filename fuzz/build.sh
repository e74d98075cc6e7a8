#!/usr/bin/env bash
# Builds one libFuzzer harness per file reader, with AddressSanitizer and UBSan, into
# build-fuzz/, and lays a small seed corpus for each from the demo files. Not part of CI.
#   bash fuzz/build.sh
#   build-fuzz/fuzz_resultats build-fuzz/corpus/fuzz_resultats -max_total_time=300
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="$racine/build-fuzz"
mkdir -p "$sortie/obj" "$sortie/corpus"
cxx="${CXX:-clang++}"
drapeaux=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=address,undefined
          -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII -I"$racine/src" -I"$racine/fuzz"
          $(pkg-config --cflags Qt6Core))
liens=($(pkg-config --libs Qt6Core))

# vek_core: the sources that each subsystem's CMakeLists.txt gives to the core library.
sources=()
for liste in "$racine"/src/*/CMakeLists.txt; do
    dossier="$(dirname "$liste")"
    for f in $(awk '/target_sources\(vek_core/{dans=1;next} dans&&/\)/{dans=0} dans' "$liste"); do
        [[ "$f" == *.cpp ]] && sources+=("$dossier/$f")
    done
done
objets=()
for s in "${sources[@]}"; do
    o="$sortie/obj/$(basename "$(dirname "$s")")_$(basename "${s%.cpp}").o"
    if [ ! -f "$o" ] || [ "$s" -nt "$o" ]; then
        "$cxx" "${drapeaux[@]}" -fsanitize=fuzzer-no-link -c "$s" -o "$o"
    fi
    objets+=("$o")
done

demo="$racine/demo"
graines() { # harness, then seed files
    local c="$sortie/corpus/$1"; shift
    mkdir -p "$c"
    for g in "$@"; do [ -f "$g" ] && cp "$g" "$c/"; done
}
for h in "$racine"/fuzz/fuzz_*.cpp; do
    nom="$(basename "${h%.cpp}")"
    "$cxx" "${drapeaux[@]}" -fsanitize=fuzzer "$h" "${objets[@]}" "${liens[@]}" -o "$sortie/$nom"
    echo "built $sortie/$nom"
done
graines fuzz_table_libelles "$demo"/ressourc/*.TXT
graines fuzz_exercice_plateau "$demo"/EXO/*.VEK
graines fuzz_exercice_editeur "$demo"/EXO/*.VEK "$racine"/tests/exercise/fixtures/ancien_dos.txt
graines fuzz_liste_eleves "$racine"/tests/results/fixtures/lignes_diverses.dat
printf 'Mme Dupr\xe9 CM1\r\n\x22#%%&\r\n 1 \r\n' >"$sortie/corpus/fuzz_parametres.par"
graines fuzz_parametres "$sortie/corpus/fuzz_parametres.par"
printf '11\r\nLes animaux                                  ANIMAUX.VEK\r\n' >"$sortie/corpus/liste.lst"
graines fuzz_liste_classe "$sortie/corpus/liste.lst"
graines fuzz_resultats "$racine"/tests/results/fixtures/lignes_diverses.dat \
    "$racine"/tests/exercise/fixtures/bilan_animaux.dat
graines fuzz_codages "$demo"/ressourc/*.TXT "$racine"/tests/exercise/fixtures/ancien_dos.txt
graines fuzz_journal "$racine"/tests/exercise/fixtures/bilan_journal.rtf \
    "$racine"/tests/results/fixtures/entree_exercice.rtf
# A roster seed: 792 bytes of records.
python3 -c "import sys; sys.stdout.buffer.write((b'ANNE           12 '+b' '*18*43))" \
    >"$sortie/corpus/fuzz_liste_eleves/GROUPE00.DAT"
