/*
 * Builders that each fill one Bloc, a document holding one titled table, and a plain-text
 * rendering of any document. Every builder starts from a default Bloc, whose genre is Paragraphe,
 * so the paragraph builders fill only paragraphe while the others set genre and the one matching
 * member. texte_imprime then reads only the member that the genre names.
 */
#include "impression/document_imprime.h"

using namespace Qt::StringLiterals;

namespace vek {

Bloc bloc_paragraphe(const QString& texte, const StyleTexte& style, Alignement alignement,
                     double avant)
{
    Bloc b;
    // The style is kept even when the text is empty, so an empty paragraph still takes one line of
    // that style's height.
    b.paragraphe.style_vide = style;
    if (!texte.isEmpty())
        b.paragraphe.morceaux = {{texte, style}};
    b.paragraphe.alignement = alignement;
    b.paragraphe.avant = avant;
    return b;
}

Bloc bloc_paragraphe(const QList<Morceau>& morceaux, Alignement alignement, double avant)
{
    Bloc b;
    b.paragraphe.morceaux = morceaux;
    // An empty list leaves the default StyleTexte as the style of the empty line.
    if (!morceaux.isEmpty())
        b.paragraphe.style_vide = morceaux.front().style;
    b.paragraphe.alignement = alignement;
    b.paragraphe.avant = avant;
    return b;
}

Bloc bloc_tableau(const Tableau& tableau)
{
    Bloc b;
    b.genre = Bloc::Genre::Tableau;
    b.tableau = tableau;
    return b;
}

Bloc bloc_appariement(const Appariement& appariement)
{
    Bloc b;
    b.genre = Bloc::Genre::Appariement;
    b.appariement = appariement;
    return b;
}

Bloc saut_de_page()
{
    Bloc b;
    b.genre = Bloc::Genre::SautDePage;
    return b;
}

DocumentImprime document_tableau(const QString& titre, const QStringList& entetes,
                                 const QList<QStringList>& rangees, const QString& mot_page)
{
    DocumentImprime d;
    d.titre = titre;
    d.page = mot_page;
    // The title is a bold 14-point sans-serif paragraph; the values follow StyleTexte's field
    // order (font name, family, points, bold).
    d.blocs.append(bloc_paragraphe(titre, {{}, Famille::SansEmpattement, 14, true}));
    Tableau t;
    t.entetes = entetes;
    t.rangees = rangees;
    d.blocs.append(bloc_tableau(t));
    return d;
}

QString texte_imprime(const DocumentImprime& document)
{
    QStringList lignes;
    const auto texte = [](const QList<Morceau>& morceaux) {
        QString t;
        for (const Morceau& m : morceaux)
            t += m.texte;
        return t;
    };
    for (const Bloc& b : document.blocs) {
        // Hidden blocks take room on paper but add no line here.
        if (!b.visible)
            continue;
        switch (b.genre) {
        case Bloc::Genre::Paragraphe: {
            QString ligne = texte(b.paragraphe.morceaux);
            // The right-margin text follows a tab: "Title" with "Answer key" gives "Title\tAnswer
            // key".
            if (!b.paragraphe.a_droite.isEmpty())
                ligne += u'\t' + texte(b.paragraphe.a_droite);
            lignes.append(ligne);
            break;
        }
        case Bloc::Genre::Tableau:
            if (!b.tableau.entetes.isEmpty())
                lignes.append(b.tableau.entetes.join(u'\t'));
            for (const QStringList& r : b.tableau.rangees)
                lignes.append(r.join(u'\t'));
            break;
        case Bloc::Genre::Appariement:
            // All left items come first, then all right items, with no pairing.
            lignes += b.appariement.gauches;
            lignes += b.appariement.droits;
            break;
        case Bloc::Genre::SautDePage: break;
        }
    }
    return lignes.join(u'\n');
}

} // namespace vek
