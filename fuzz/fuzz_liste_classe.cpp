// A class exercise list: options line and exercise rows.
#include "commun.h"
#include "signin/exercices_classe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QString exercices = vek::fuzz::dossier() + QStringLiteral("/EXO");
    // The exercise folder and its one file are made once per process, so list rows have a real
    // exercise file to point at; each input rewrites only the list.
    static const bool pret = [&] {
        QDir().mkpath(exercices);
        QFile f(exercices + QStringLiteral("/ANIMAUX.VEK"));
        return f.open(QIODevice::WriteOnly) && f.write("Les animaux\r\na|b\r\n-----\r\n") > 0;
    }();
    (void)pret;
    (void)vek::lit_liste_classe(vek::fuzz::fichier(donnees, taille, QStringLiteral("EXO_00.LST")),
                                exercices);
    return 0;
}
