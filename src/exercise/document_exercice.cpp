/*
 * Turns an exercise document into the lines of its file, and those lines back into a document.
 * lignes_exercice writes the title, each non-empty page followed by a "-----" line, then the "@A"
 * help lines and the "@C", "@P", "@G" and "@T" settings, using une_ligne so each field stays on
 * one file line. parcourt_exercice reads the lines back for both readers, sorting each with
 * genre_ligne and handing setting lines to a callback, which document_depuis_lignes uses to fill
 * the font, weight and size. lire_fichier_editeur reads the file once and keeps the Empreinte that
 * ecrit_exercice later needs, so a save replaces only a file unchanged since it was read.
 */
#include "exercise/document_exercice.h"

#include "foundation/aides.h"
#include "foundation/cp1252.h"

using namespace Qt::StringLiterals;

namespace vek {
namespace {

const QString crlf = u"\r\n"_s;

// A help text typed on another system may end its lines with a lone CR or LF; each break
// must start a new "@A" line, or the rest of the line would read back as an item.
QStringList coupe_lignes(const QString& texte)
{
    QStringList morceaux;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        morceaux.append(texte.mid(debut, i - debut));
        // CR LF is one break: skipping its LF keeps it from adding an empty piece.
        if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    // A trailing break leaves an empty last piece: "a\r\nb\rc" gives "a", "b", "c", but "a\n"
    // gives "a" and "", so an empty "@A" line is written.
    morceaux.append(texte.mid(debut));
    return morceaux;
}

// A line break inside the title, the instruction or an item would start a new line of the
// file: the rest of the title would read as an item, the rest of the instruction as a page.
QString une_ligne(const QString& texte)
{
    QString ligne;
    ligne.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            continue; // CR LF is one break, so one space
        ligne.append(c == u'\r' || c == u'\n' ? QChar(u' ') : c);
    }
    return ligne;
}

int dernier_chiffre(QStringView ligne)
{
    return ligne.isEmpty() ? 0 : chiffre(ligne, ligne.size() - 1);
}

} // namespace

GenreLigne genre_ligne(QStringView ligne)
{
    if (ligne.startsWith(u'@'))
        return GenreLigne::Directive;
    if (ligne.startsWith(u"---"))
        return GenreLigne::Separateur;
    // Anything else is an item, including an empty line.
    return GenreLigne::Item;
}

int chiffre(QStringView ligne, qsizetype position)
{
    if (position < 0 || position >= ligne.size())
        return 0;
    const char16_t c = ligne[position].unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : 0;
}

std::optional<QString> finit_aide(const QString& tampon)
{
    if (est_blanc(tampon))
        return std::nullopt;
    // Only the last CR LF goes: the "@A" lines "x" and "" make "x\r\n\r\n", which becomes "x\r\n".
    return tampon.endsWith(crlf) ? tampon.chopped(2) : tampon;
}

QStringList lignes_exercice(const DocumentExercice& document)
{
    QStringList lignes{sans_espaces(une_ligne(document.titre))};
    for (const auto& page : document.pages) {
        // A page whose entries are all blank writes no separator, so on reading back the next page
        // moves up into its place.
        bool vide = true;
        for (const QString& entree : page) {
            const QString ligne = une_ligne(entree);
            if (est_blanc(ligne))
                continue;
            lignes.append(ligne);
            vide = false;
        }
        if (!vide)
            lignes.append(u"-----"_s);
    }
    if (!est_blanc(document.aide))
        for (const QString& morceau : coupe_lignes(document.aide))
            lignes.append(u"@A"_s + morceau);
    if (const QString consigne = une_ligne(document.consigne); !est_blanc(consigne))
        lignes.append(u"@C"_s + sans_espaces(consigne));
    // A police outside 0 to 2 writes no "@P" line, and the reader keeps its default of 0; the same
    // holds for taille, whose default is 1.
    if (document.police >= 0 && document.police <= 2)
        lignes.append(u"@P"_s + QString::number(document.police));
    lignes.append(document.gras ? u"@G1"_s : u"@G0"_s);
    if (document.taille >= 0 && document.taille <= 2)
        lignes.append(u"@T"_s + QString::number(document.taille));
    return lignes;
}

std::optional<LigneMalRelue> ligne_mal_relue(const DocumentExercice& document)
{
    // Pages are checked before rows, so the first bad line found is the earliest in the file.
    for (int p = 0; p < pages_max; ++p)
        for (int r = 0; r < lignes_par_page; ++r) {
            const QString ligne = une_ligne(document.pages[std::size_t(p)][std::size_t(r)]);
            if (!est_blanc(ligne) && genre_ligne(ligne) != GenreLigne::Item)
                return LigneMalRelue{p + 1, r + 1, ligne};
        }
    return std::nullopt;
}

ErreurFichier ecrit_exercice(const QString& chemin, const DocumentExercice& document,
                             Empreinte& lue)
{
    return remplace_lignes_si_inchange(chemin, lue, lignes_exercice(document));
}

QString separateur_importe(QString ligne)
{
    // A backslash wins over a slash, and only one is replaced: "a/b\c" gives "a/b|c", "a/b/c"
    // gives "a|b/c".
    qsizetype i = ligne.indexOf(u'\\');
    if (i < 0)
        i = ligne.indexOf(u'/');
    if (i >= 0)
        ligne[i] = u'|';
    return ligne;
}

LignesExercice parcourt_exercice(const QStringList& lignes,
                                 const std::function<void(const QString& ligne)>& reglage)
{
    LignesExercice lu;
    if (lignes.isEmpty())
        return lu;
    lu.titre = lignes.first();
    int page = 1;
    int rang = 1;
    QString aide;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QString& ligne = lignes[i];
        switch (genre_ligne(ligne)) {
        case GenreLigne::Separateur:
            // After the tenth page, further separators only reset the row, so later items
            // overwrite page 10 from its first row.
            if (page < pages_max)
                ++page;
            rang = 1;
            break;
        case GenreLigne::Item:
            lu.pages[page - 1][rang - 1] = ligne;
            ++lu.nb_items;
            // The row stops at 12: a 14th item on a page lands in the 12th cell, where the last
            // one wins, while nb_items still counts all 14.
            if (rang < lignes_par_page)
                ++rang;
            break;
        case GenreLigne::Directive: {
            // A line of just "@" gives a one-character key that matches nothing and is skipped.
            const QStringView cle = QStringView(ligne).left(2);
            if (cle == u"@C")
                lu.consigne = ligne.mid(2);
            else if (cle == u"@A")
                aide += ligne.mid(2) + crlf;
            else if (cle == u"@P" || cle == u"@G" || cle == u"@T")
                reglage(ligne);
            break;
        }
        }
    }
    lu.aide = finit_aide(aide);
    return lu;
}

DocumentExercice document_depuis_lignes(const QStringList& lignes)
{
    DocumentExercice document;
    LignesExercice lu = parcourt_exercice(lignes, [&document](const QString& ligne) {
        const QStringView cle = QStringView(ligne).left(2);
        // The editor offers three fonts and sizes; another number leaves the choice as it is.
        const int n = dernier_chiffre(ligne);
        // A line ending in a non-digit gives 0, which passes the test: "@P" alone sets font 0.
        if (cle == u"@P" && n <= 2)
            document.police = n;
        else if (cle == u"@T" && n <= 2)
            document.taille = n;
        else if (cle == u"@G")
            document.gras = !ligne.endsWith(u'0');
    });
    document.titre = std::move(lu.titre);
    document.pages = std::move(lu.pages);
    document.consigne = std::move(lu.consigne);
    // A file without help, or with only blank help, gives an empty help text.
    document.aide = lu.aide.value_or(QString());
    return document;
}

DocumentLu lire_fichier_editeur(const QString& chemin, bool convertir)
{
    if (!fichier_existe(chemin))
        return {ErreurFichier::Absent, {}, {}};
    // One read gives the document and what a later Save checks the file against.
    Empreinte lue = Empreinte::lue(chemin, taille_max_texte);
    // A file too large is refused, but its fingerprint still goes back to the caller.
    if (lue.genre() != Empreinte::Genre::Octets)
        return {ErreurFichier::TropGrand, {}, lue};
    const QByteArray& octets = lue.octets();
    QStringList lignes;
    if (convertir) {
        for (QByteArrayView brute : decoupe_octets(octets)) {
            const QString ligne = cp1252::depuis_oem(brute);
            // The title line is only decoded; every later line, directives included, has its first
            // separator turned into "|".
            lignes.append(lignes.isEmpty() ? ligne : separateur_importe(ligne));
        }
    } else {
        lignes = decoupe_lignes(octets);
    }
    return {ErreurFichier::Aucune, document_depuis_lignes(lignes), std::move(lue)};
}

} // namespace vek
