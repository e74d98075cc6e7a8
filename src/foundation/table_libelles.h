#pragma once

#include <QString>
#include <QStringList>

namespace vek {

// Search by halving in a sorted list. longueur: how many leading characters of each list
// string take part (0: the length of cle, -1: 99). Returns the index of a match or -1.
int cherche_liste(const QStringList& liste, const QString& cle, int longueur);

// Every occurrence of cherche replaced by par (par must not contain cherche).
QString remplace(QString texte, const QString& cherche, const QString& par);

// The number in the first three characters of a text-table line: spaces are skipped
// wherever they stand, reading stops at the first character that cannot continue it.
int numero_de_ligne(QStringView ligne);

// The numbered texts of the deployment: nearly every word the program shows.
class TableLibelles final {
public:
    // Adds the entries of one text-table file; a missing file adds nothing. The file is
    // Windows-1252, or UTF-8 when its bytes plainly are (a byte-order mark, or valid UTF-8).
    void charge_libelles(const QString& chemin);
    // Adds the entries of a table of the original language: they answer only for the
    // numbers that the tables loaded by charge_libelles lack, so a partial translation
    // still shows every text.
    void charge_secours(const QString& chemin);
    // Adds one line as if read from a file.
    void ajoute_ligne(const QString& ligne);
    // The text of that number, "/" turned into CR LF; empty when no entry has it.
    QString libelle(int numero) const;
    const QStringList& entrees() const { return m_entrees; }
    const QStringList& entrees_secours() const { return m_secours; }

private:
    QStringList m_entrees; // "nnn text", sorted without regard to case
    QStringList m_secours; // the same, for the original language
};

} // namespace vek
