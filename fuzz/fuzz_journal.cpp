// The print log: a log of any bytes is copied closed for printing and read into the document
// vek prints itself, and entries made from any line stay within their lines.
#include "commun.h"
#include "foundation/cp1252.h"
#include "results/journal.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QString journal = vek::fuzz::fichier(donnees, taille, QStringLiteral("BILAN.RTF"));
    const QString copie = vek::fuzz::dossier() + QStringLiteral("/VIRN_sortie.rtf");
    (void)vek::copie_pour_impression(journal, copie);
    (void)vek::document_journal(vek::fuzz::octets(donnees, taille), QString(), QString());
    // Lines come split from files: they hold no line end of their own.
    QString ligne = vek::cp1252::decode(vek::fuzz::octets(donnees, taille));
    ligne.remove(u'\r');
    ligne.remove(u'\n');
    const QStringList exercice =
        vek::entree_exercice(ligne.left(20), ligne.left(10), ligne.mid(10, 15), ligne, ligne);
    const QStringList selection = vek::entree_selection(ligne.left(20), ligne.left(10),
                                                        ligne.mid(10, 15), {ligne, ligne}, ligne);
    for (const QStringList& entree : {exercice, selection})
        for (const QString& l : entree)
            if (l.contains(u'\r') || l.contains(u'\n'))
                std::abort(); // a line break inside an entry line would shift the log
    return 0;
}
