#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vek::test {

// A school's disk in a temporary folder: <racine>/Ecole/vek/ is the program folder, with
// the demo's text tables, settings and exercises; the class folder appears in <racine>/Ecole.
class DeploiementTest {
public:
    // With textes, the demo's two text tables and settings go into ressourc, and its
    // English tables into ressourc/en.
    explicit DeploiementTest(bool textes = true, bool exercices = false);

    QString ecole() const;                        // ends without separator
    QString programme() const;                    // the program folder, without final separator
    QString chemin(const QString& relatif) const; // relative to the program folder

    void ecrit(const QString& relatif, const QByteArray& octets) const;
    QByteArray lit(const QString& relatif) const;
    bool existe(const QString& relatif) const;

private:
    QTemporaryDir m_racine;
};

// The absolute path of a test's source file, from its __FILE__.
QString source(const char* fichier_source);
// A file of the fixtures folder beside that source file.
QString fixture(const char* fichier_source, const QString& nom);

} // namespace vek::test
