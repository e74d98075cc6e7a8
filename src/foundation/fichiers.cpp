#include "foundation/fichiers.h"

#include "foundation/cp1252.h"
#include "foundation/verrou_fichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vek {

QChar separateur()
{
    return QDir::separator();
}

QString resoudre(const QString& chemin)
{
    if (chemin.isEmpty() || QFileInfo::exists(chemin))
        return chemin;
    const QChar sep = separateur();
    const QStringList morceaux = chemin.split(sep);
    QString resultat = morceaux.first(); // empty for an absolute path
    bool trouve = true;
    for (qsizetype i = 1; i < morceaux.size(); ++i) {
        const QString& nom = morceaux[i];
        const QString dossier = resultat.isEmpty() ? QString(sep) : resultat;
        QString reel = nom;
        if (trouve && !nom.isEmpty() && nom != "."_L1 && nom != ".."_L1 &&
            !QFileInfo::exists(dossier + sep + nom)) {
            const QStringList entrees = QDir(dossier).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto it = std::find_if(entrees.cbegin(), entrees.cend(), [&](const QString& e) {
                return e.compare(nom, Qt::CaseInsensitive) == 0;
            });
            if (it != entrees.cend())
                reel = *it;
            else
                trouve = false; // nothing below a missing component can exist
        }
        resultat += sep + reel;
    }
    return resultat;
}

bool fichier_existe(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const QString reel = resoudre(chemin);
    if (!QFileInfo(reel).isFile())
        return false;
    QFile f(reel);
    return f.open(QIODevice::ReadOnly);
}

int lecture_seule(const QString& chemin)
{
    if (!fichier_existe(chemin))
        return 2;
    const QFileInfo info(resoudre(chemin));
    constexpr auto ecriture =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // No write bit at all is this platform's read-only attribute; it holds even for root.
    const bool lecture_seulement = !(info.permissions() & ecriture) || !info.isWritable();
    return lecture_seulement ? -1 : 0;
}

bool dossier_inscriptible(const QString& dossier)
{
    const QString reel = resoudre(dossier);
    if (reel.isEmpty() || !QFileInfo(reel).isDir())
        return false;
    // A unique probe name, so that no file of the user's is ever emptied.
    QTemporaryFile essai(reel + separateur() + "~essai_XXXXXX.tmp"_L1);
    return essai.open(); // removed by its destructor
}

QString dossier_parent(const QString& chemin)
{
    // The root keeps its own separator: there is nothing above it.
    if (chemin.size() <= 1)
        return chemin;
    QString reste = chemin.left(chemin.size() - 1);
    while (reste.size() > 1 && !reste.endsWith(separateur()))
        reste.chop(1);
    return reste;
}

QString nom_fichier(const QString& chemin)
{
    const qsizetype i = chemin.lastIndexOf(separateur());
    return i < 0 ? chemin : chemin.mid(i + 1);
}

QString dossier_temporaire()
{
    QString dossier = QDir::tempPath();
    if (!dossier.endsWith(separateur()))
        dossier += separateur();
    return dossier;
}

bool cree_dossier(const QString& dossier)
{
    return QDir().mkpath(resoudre(dossier));
}

bool supprime_fichier(const QString& chemin)
{
    return QFile::remove(resoudre(chemin));
}

bool correspond(const QString& nom, const QString& motif)
{
    return QRegularExpression::fromWildcard(motif, Qt::CaseInsensitive).match(nom).hasMatch();
}

QStringList liste_fichiers(const QString& dossier, const QString& motif)
{
    const QString reel = resoudre(dossier);
    if (!QFileInfo(reel).isDir())
        return {};
    QStringList noms;
    const QStringList entrees = QDir(reel).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : entrees)
        if (correspond(nom, motif))
            noms.append(nom);
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return noms;
}

QList<QByteArrayView> decoupe_octets(QByteArrayView octets)
{
    QList<QByteArrayView> lignes;
    qsizetype debut = 0;
    const qsizetype n = octets.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = octets[i];
        if (c != '\r' && c != '\n')
            continue;
        lignes.append(octets.sliced(debut, i - debut));
        if (c == '\r' && i + 1 < n && octets[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(octets.sliced(debut));
    return lignes;
}

qsizetype compte_lignes(QByteArrayView octets)
{
    qsizetype n = 0;
    const qsizetype taille = octets.size();
    for (qsizetype i = 0; i < taille; ++i) {
        const char c = octets[i];
        if (c == '\n' || (c == '\r' && (i + 1 == taille || octets[i + 1] != '\n')))
            ++n;
    }
    if (taille > 0 && octets.back() != '\r' && octets.back() != '\n')
        ++n; // a last line without end
    return n;
}

QStringList decoupe_lignes(QByteArrayView octets)
{
    QStringList lignes;
    for (QByteArrayView ligne : decoupe_octets(octets))
        lignes.append(cp1252::decode(ligne));
    return lignes;
}

std::optional<QByteArray> lit_octets(const QString& chemin, qint64 taille_max)
{
    if (!fichier_existe(chemin))
        return std::nullopt;
    QFile f(resoudre(chemin));
    if (!f.open(QIODevice::ReadOnly) || f.size() > taille_max)
        return std::nullopt;
    return f.read(taille_max + 1).left(taille_max);
}

Lecture lit_lignes(const QString& chemin, qint64 taille_max, qsizetype lignes_max)
{
    if (!fichier_existe(chemin))
        return {ErreurFichier::Absent, {}};
    QFile f(resoudre(chemin));
    if (!f.open(QIODevice::ReadOnly))
        return {ErreurFichier::Absent, {}};
    if (f.size() > taille_max)
        return {ErreurFichier::TropGrand, {}};
    const QByteArray octets = f.read(taille_max + 1);
    if (octets.size() > taille_max || compte_lignes(octets) > lignes_max)
        return {ErreurFichier::TropGrand, {}};
    return {ErreurFichier::Aucune, decoupe_lignes(octets)};
}

std::optional<QString> premiere_ligne(const QString& chemin)
{
    if (!fichier_existe(chemin))
        return std::nullopt;
    QFile f(resoudre(chemin));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A title line is short; a binary file without line ends must not be read whole.
    const QByteArray debut = f.read(4096);
    const QStringList lignes = decoupe_lignes(debut);
    return lignes.isEmpty() ? QString() : lignes.first();
}

std::optional<QByteArray> encode_lignes(const QStringList& lignes)
{
    QByteArray octets;
    for (const QString& ligne : lignes) {
        const auto encodee = cp1252::encode(ligne);
        if (!encodee)
            return std::nullopt;
        octets += *encodee;
        octets += "\r\n";
    }
    return octets;
}

ErreurFichier ecrit_octets(const QString& chemin, const QByteArray& octets)
{
    const QString reel = resoudre(chemin);
    if (lecture_seule(reel) == -1)
        return ErreurFichier::LectureSeule;
    QSaveFile f(reel);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit())
        return ErreurFichier::Ecriture;
    return ErreurFichier::Aucune;
}

ErreurFichier ecrit_lignes(const QString& chemin, const QStringList& lignes)
{
    const auto octets = encode_lignes(lignes);
    if (!octets)
        return ErreurFichier::CaractereInvalide;
    return ecrit_octets(chemin, *octets);
}

ErreurFichier ajoute_octets(const QString& chemin, const QByteArray& octets)
{
    const QString reel = resoudre(chemin);
    if (lecture_seule(reel) == -1)
        return ErreurFichier::LectureSeule;
    // Written at the end that the file has now, not through the append mode: a network
    // share does not keep two PCs' appends apart, the lock does.
    QFile f(reel);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return ErreurFichier::Ecriture;
    const qint64 avant = f.size();
    QByteArray tout = octets;
    if (avant > 0 && f.seek(avant - 1)) {
        // A line end, whole or cut after its CR, is what the last write left if it ended.
        const QByteArray fin = f.read(1);
        if (fin == "\r")
            tout.prepend('\n');
        else if (fin != "\n")
            tout.prepend("\r\n");
    }
    if (!f.seek(avant) || f.write(tout) != tout.size()) {
        // A partial line would shift every later line: take it back.
        f.resize(avant);
        return ErreurFichier::Ecriture;
    }
    return ErreurFichier::Aucune;
}

ErreurFichier ajoute_lignes(const QString& chemin, const QStringList& lignes)
{
    const auto octets = encode_lignes(lignes);
    if (!octets)
        return ErreurFichier::CaractereInvalide;
    return sous_verrou(chemin, [&] { return ajoute_octets(chemin, *octets); });
}

ErreurFichier ecrit_en_place(const QString& chemin, qint64 position, const QByteArray& octets)
{
    const QString reel = resoudre(chemin);
    if (!fichier_existe(reel))
        return ErreurFichier::Absent;
    if (lecture_seule(reel) == -1)
        return ErreurFichier::LectureSeule;
    QFile f(reel);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !f.seek(position) ||
        f.write(octets) != octets.size())
        return ErreurFichier::Ecriture;
    return ErreurFichier::Aucune;
}

} // namespace vek
