#include "editor/nouveau_nom.h"

#include "foundation/fichiers.h"
#include "foundation/seams.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

const QString consonnes = u"BCDFGHJKLMNPQRSTVWXZP"_s;
const QString voyelles = u"AEIOUYA"_s;

// The letter at position u * n + 1 (counted from 1), rounded half to even.
QChar lettre(const QString& alphabet, int n, double u)
{
    const auto position = qsizetype(std::nearbyint(u * n + 1));
    return alphabet.at(std::clamp<qsizetype>(position, 1, alphabet.size()) - 1);
}

bool libre(const QString& dossier, const QString& nom)
{
    return !fichier_existe(dossier + separateur() + nom);
}

} // namespace

QString quatre_lettres(Hasard& hasard)
{
    QString nom;
    nom += lettre(consonnes, 20, hasard.tire());
    nom += lettre(voyelles, 6, hasard.tire());
    nom += lettre(consonnes, 20, hasard.tire());
    nom += lettre(voyelles, 6, hasard.tire());
    return nom;
}

QString nouveau_nom(Hasard& hasard, const QString& dossier, const QString& extension)
{
    const QString fin = u'.' + extension;
    // A folder holding nearly every name must not keep the editor drawing for ever: after
    // many draws the names are tried in order.
    for (int essai = 0; essai < 10000; ++essai) {
        const QString nom = quatre_lettres(hasard) + fin;
        if (libre(dossier, nom))
            return nom;
    }
    for (QChar a : consonnes)
        for (QChar b : voyelles)
            for (QChar c : consonnes)
                for (QChar d : voyelles)
                    if (const QString nom = QString(a) + b + c + d + fin; libre(dossier, nom))
                        return nom;
    return quatre_lettres(hasard) + fin;
}

QString avec_extension(const QString& nom, const QString& extension)
{
    if (extension.isEmpty() || nom.endsWith(u'.' + extension, Qt::CaseInsensitive))
        return nom;
    return nom.endsWith(u'.') ? nom + extension : nom + u'.' + extension;
}

} // namespace vek
