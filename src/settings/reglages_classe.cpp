#include "settings/reglages_classe.h"

namespace vek {

Ensemble enregistre_reglages(const QString& chemin_parametres, const QStringList& parametres,
                             const QString& chemin_liste, const QStringList& liste, LuReglages& lu)
{
    const auto octets_parametres = encode_lignes(parametres);
    const auto octets_liste = encode_lignes(liste);
    if (!octets_parametres || !octets_liste) {
        Ensemble r;
        r.erreur = ErreurFichier::CaractereInvalide;
        r.fichier = octets_parametres ? fichier_liste_exercices : fichier_parametres_classe;
        return r;
    }
    // Always the parameter file first, then the list: two PCs saving at once take the two
    // locks in the same order.
    return remplace_ensemble({{chemin_parametres, &lu.parametres, *octets_parametres},
                              {chemin_liste, &lu.liste, *octets_liste}});
}

} // namespace vek
