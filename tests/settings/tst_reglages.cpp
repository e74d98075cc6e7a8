/*
 * Tests the class settings layer: the bytes of a class's parameter file and its exercise list, the
 * writers that replace them, and the exercise pool read from a folder. Each write test first puts
 * known bytes on disk with ecrit and takes an Empreinte of them. It then calls a writer that must
 * refuse, leaving the bytes as they were, when the file was changed elsewhere, is locked, is
 * read-only, or would need a character Windows-1252 cannot hold. Parameter files are read back
 * with lit_parametres_classe, as the sign-in screen does. All tests share one temporary root, with
 * its _groupes and EXO folders made once in initTestCase, and one label table holding a single
 * line.
 */
#include "foundation/aides.h"
#include "foundation/cp1252.h"
#include "foundation/table_libelles.h"
#include "foundation/verrou_fichier.h"
#include "settings/listes_exercices.h"
#include "settings/reglages_classe.h"
#include "signin/classes.h"
#include "signin/exercices_classe.h"
#include "support/octets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

namespace {

QString rangee(const QString& titre, const QString& fichier)
{
    // Pads the title to 45 columns and appends the file name without cutting a longer title: "zoo"
    // gets 42 spaces, then ZOO.VEK.
    return titre.leftJustified(45, u' ') + fichier;
}

} // namespace

// Needed so ErreurFichier can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(vek::ErreurFichier)

// The two class files that the settings screen writes, and the pool it shows.
class TestReglages final : public QObject {
    Q_OBJECT
    QTemporaryDir m_racine;
    // Its single line, 110, supplies the word in default class names such as "Classe 01".
    TableLibelles m_textes;

    // Ends in a slash because the path builders join a file name straight onto the folder they are
    // given; the list test adds the slash by hand for the same reason.
    QString groupes() const { return m_racine.path() + u"/_groupes/"_s; }
    QString exo() const { return m_racine.path() + u"/EXO"_s; }

private slots:
    // Runs once, so every test writes the files it relies on rather than assuming an empty folder.
    void initTestCase()
    {
        m_textes.ajoute_ligne(u"110 Classe"_s);
        QDir().mkpath(groupes());
        QDir().mkpath(exo());
    }

    // The mode column is what the sign-in screen reads back: 0 with no password, 1 with a password
    // and codes off, 2 with codes on. Only mode 2 stores " 1 " as the third line.
    void parameter_file_bytes_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<std::optional<QString>>("mot_de_passe");
        QTest::addColumn<bool>("codes");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("mode");

        QTest::addRow("no password") << 3 << u"CM1 de M. Roux"_s << std::optional<QString>()
                                     << false << QByteArray("CM1 de M. Roux\r\n-\r\n 0 \r\n") << 0;
        // Codes without a password are never stored.
        QTest::addRow("no password, codes ticked before")
            << 3 << u"CM1"_s << std::optional<QString>() << true
            << QByteArray("CM1\r\n-\r\n 0 \r\n") << 0;
        // Each character is stored 14 codes lower: C h a t -> 5 Z S f.
        QTest::addRow("password and codes") << 3 << u"CM1"_s << std::optional(u"Chat"_s) << true
                                            << QByteArray("CM1\r\n5ZSf\r\n 1 \r\n") << 2;
        // The name and password hold accented letters, so the expected bytes are single-byte. The
        // literal is split after \xdb so that the following f is not taken into the hex escape.
        QTest::addRow("password without codes")
            << 3 << u"CE2 Pré"_s << std::optional(u"été"_s) << false
            << QByteArray("CE2 Pr\xe9\r\n\xdb"
                          "f\xdb\r\n 0 \r\n")
            << 1;
        // An empty password is stored as an empty line rather than "-", so it reads back as mode 1
        // and not as no password.
        QTest::addRow("empty password") << 3 << u"CM1"_s << std::optional(QString()) << false
                                        << QByteArray("CM1\r\n\r\n 0 \r\n") << 1;
        // A name that trims to nothing falls back to the default, numbered class plus one on two
        // digits: class 0 gives Classe 01.
        QTest::addRow("blank name, class 0") << 0 << u"   "_s << std::optional<QString>() << false
                                             << QByteArray("Classe 01\r\n-\r\n 0 \r\n") << 0;
        // With class 11, the number is 11 + 1 = 12, so the default is Classe 12.
        QTest::addRow("empty name, class 11")
            << 11 << QString() << std::optional<QString>() << false
            << QByteArray("Classe 12\r\n-\r\n 0 \r\n") << 0;
        QTest::addRow("name trimmed") << 3 << u"  CP  "_s << std::optional<QString>() << false
                                      << QByteArray("CP\r\n-\r\n 0 \r\n") << 0;
    }
    // Every row writes over the same kind of longer old file, so each row also checks that no
    // trailing bytes from it survive.
    void parameter_file_bytes()
    {
        QFETCH(int, classe);
        QFETCH(QString, nom);
        QFETCH(std::optional<QString>, mot_de_passe);
        QFETCH(bool, codes);
        QFETCH(QByteArray, octets);
        QFETCH(int, mode);

        // An older file of another length is replaced whole.
        const QString chemin = fichier_parametres(groupes(), classe);
        ecrit(chemin, "ancien nom bien plus long\r\nxxxxxxxx\r\n 1 \r\nreste\r\n");
        const QStringList lignes = lignes_parametres(m_textes, classe, nom, mot_de_passe, codes);
        Empreinte lue = Empreinte::lue(chemin);
        // The Empreinte is taken just before the write with nothing in between, so the only
        // accepted outcome is Aucune.
        QCOMPARE(remplace_lignes_si_inchange(chemin, lue, lignes), ErreurFichier::Aucune);
        // The old file had a fourth line, "reste"; an exact byte match proves the file was cut to
        // the new length.
        QCOMPARE(lit(chemin), octets);

        // The sign-in screen reads back what was saved.
        const ParametresClasse p = lit_parametres_classe(groupes(), classe, m_textes);
        QCOMPARE(p.mode_mot_de_passe, mode);
        // A password that was never set reads back as an empty string, the same as value_or gives.
        QCOMPARE(p.mot_de_passe, mot_de_passe.value_or(QString()));
        // Compares with the built first line, which is already trimmed or defaulted, rather than
        // with the raw nom.
        QCOMPARE(p.nom, lignes[0]);
    }

    void default_name_has_two_digits()
    {
        QCOMPARE(nom_classe_par_defaut(m_textes, 0), u"Classe 01"_s);
        // Class 98 gives 98 + 1 = 99, still two digits.
        QCOMPARE(nom_classe_par_defaut(m_textes, 98), u"Classe 99"_s);
        // The settings show the same default when there is no file.
        QCOMPARE(lit_parametres_classe(groupes(), 42, m_textes).nom, u"Classe 43"_s);
    }

    void a_parameter_file_that_cannot_be_replaced_stays_whole()
    {
        const QString chemin = fichier_parametres(groupes(), 7);
        ecrit(chemin, "CE1\r\n-\r\n 0 \r\n");
        QFile::setPermissions(chemin, QFile::ReadOwner);
        const auto lignes = lignes_parametres(m_textes, 7, u"CM2"_s, std::nullopt, false);
        Empreinte lue = Empreinte::lue(chemin);
        // The fingerprint still matches, so the refusal comes from the permissions alone.
        QCOMPARE(remplace_lignes_si_inchange(chemin, lue, lignes), ErreurFichier::LectureSeule);
        QCOMPARE(lit(chemin), QByteArray("CE1\r\n-\r\n 0 \r\n"));
        // Gives write permission back, so the file does not stay read-only in the shared folder.
        QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
    }

    void a_class_file_held_by_another_writer_is_left_alone_data()
    {
        QTest::addColumn<bool>("liste");
        QTest::addRow("parameter file") << false;
        QTest::addRow("class exercise list") << true;
    }
    void a_class_file_held_by_another_writer_is_left_alone()
    {
        QFETCH(bool, liste);
        const QString chemin =
            liste ? fichier_liste_classe(groupes(), u"EXO"_s, 8) : fichier_parametres(groupes(), 8);
        const QByteArray avant = liste ? "11\r\n" : "CE1\r\n-\r\n 0 \r\n";
        ecrit(chemin, avant);
        // The fingerprint is taken before the lock is held, so any refusal can only come from the
        // lock.
        Empreinte lue = Empreinte::lue(chemin);
        const VerrouFichier autre(chemin);
        QVERIFY(autre.tenu());
        const ErreurFichier e =
            liste ? ecrit_liste_classe(chemin, 0, 0, {}, lue)
                  : remplace_lignes_si_inchange(
                        chemin, lue, lignes_parametres(m_textes, 8, u"CM2"_s, std::nullopt, false));
        // Both writers, for the list and the parameters, must report Occupe and leave the held
        // file untouched.
        QCOMPARE(e, ErreurFichier::Occupe);
        QCOMPARE(lit(chemin), avant);
    }

    void the_class_settings_are_saved_both_or_neither_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<ErreurFichier>("erreur");
        // Index of the file at fault, using the two constants for the parameter file and the list;
        // -1 when both were saved.
        QTest::addColumn<qsizetype>("fichier");
        QTest::addRow("saved") << u"rien"_s << ErreurFichier::Aucune << qsizetype(-1);
        QTest::addRow("parameters changed on another PC")
            << u"parametres"_s << ErreurFichier::Modifie << fichier_parametres_classe;
        QTest::addRow("list changed on another PC")
            << u"liste"_s << ErreurFichier::Modifie << fichier_liste_exercices;
        QTest::addRow("list write-protected")
            << u"protegee"_s << ErreurFichier::LectureSeule << fichier_liste_exercices;
        QTest::addRow("a name Windows-1252 cannot hold")
            << u"grec"_s << ErreurFichier::CaractereInvalide << fichier_parametres_classe;
    }
    void the_class_settings_are_saved_both_or_neither()
    {
        QFETCH(QString, cas);
        QFETCH(ErreurFichier, erreur);
        QFETCH(qsizetype, fichier);
        const QString parametres = fichier_parametres(groupes(), 2);
        const QString liste = fichier_liste_classe(groupes(), u"EXO"_s, 2);
        ecrit(parametres, "CM1\r\n-\r\n 0 \r\n");
        ecrit(liste, "11\r\n");
        LuReglages lu;
        // Both reads fill lu with what was on disk, and enregistre_reglages later checks the files
        // against it.
        lit_parametres_classe(groupes(), 2, m_textes, &lu.parametres);
        lit_liste_classe(liste, exo(), &lu.liste);
        QByteArray attendu_parametres = "CM1\r\n-\r\n 0 \r\n";
        QByteArray attendu_liste = "11\r\n";
        // Tampering happens after the reads, so the file no longer matches what lu recorded.
        if (cas == u"parametres"_s)
            ecrit(parametres, attendu_parametres = "CE2\r\n-\r\n 0 \r\n");
        if (cas == u"liste"_s)
            ecrit(liste, attendu_liste = "01\r\n");
        if (cas == u"protegee"_s)
            QFile::setPermissions(liste, QFile::ReadOwner);

        // Omega has no Windows-1252 byte, so the parameter lines cannot be encoded and nothing is
        // written.
        const QString nom = cas == u"grec"_s ? u"Ωmega"_s : u"CM2"_s;
        const Ensemble r = enregistre_reglages(
            parametres, lignes_parametres(m_textes, 2, nom, std::optional(u"Chat"_s), true), liste,
            lignes_liste_classe(1, 0, {}), lu);
        QCOMPARE(r.erreur, erreur);
        QCOMPARE(r.fichier, fichier);
        QVERIFY(r.defait);
        // New bytes are expected only on success. In each failure row both files keep the bytes
        // the test last wrote, even when only the other file was at fault.
        if (erreur == ErreurFichier::Aucune) {
            attendu_parametres = "CM2\r\n5ZSf\r\n 1 \r\n";
            attendu_liste = "10\r\n";
        }
        QCOMPARE(lit(parametres), attendu_parametres);
        QCOMPARE(lit(liste), attendu_liste);
        // Restores write permission, which the protegee row removed.
        QFile::setPermissions(liste, QFile::ReadOwner | QFile::WriteOwner);
    }

    void a_semicolon_alone_cannot_be_a_password()
    {
        // Stored, ";" would read back as "-": no password at all.
        QCOMPARE(brouille(u";"_s, 1), u"-"_s);
        // Only a lone ";" is refused: ";;" and an empty password can still be stored.
        QVERIFY(!mot_de_passe_stockable(u";"_s));
        QVERIFY(mot_de_passe_stockable(u";;"_s));
        QVERIFY(mot_de_passe_stockable(QString()));
    }

    void class_list_bytes()
    {
        const QString chemin = fichier_liste_classe(m_racine.path() + u"/"_s, u"EXO"_s, 4);
        // Class 4 is written with two digits in the file name.
        QVERIFY(chemin.endsWith(u"/EXO_04.LST"_s));
        // The extra line must be gone after the first save, so the list is rewritten whole.
        ecrit(chemin, "11\r\nune ligne de trop\r\n");
        const QStringList lignes{rangee(u"Les contraires"_s, u"CONTRAIR.VEK"_s),
                                 rangee(u"Éléphants"_s, u"ELE.VEK"_s)};
        Empreinte lue = Empreinte::lue(chemin);
        QCOMPARE(ecrit_liste_classe(chemin, 1, 0, lignes, lue), ErreurFichier::Aucune);
        // The header "10" comes from the 1 and 0 arguments; each row follows, encoded as
        // Windows-1252 and ended by CR LF.
        QCOMPARE(lit(chemin), "10\r\n" + *cp1252::encode(lignes[0]) + "\r\n" +
                                  *cp1252::encode(lignes[1]) + "\r\n");
        // The same lue is reused here and the save is accepted, so a successful save leaves lue
        // matching what it wrote.
        QCOMPARE(ecrit_liste_classe(chemin, 0, 1, {}, lue), ErreurFichier::Aucune);
        QCOMPARE(lit(chemin), QByteArray("01\r\n"));
        // Another PC saves the class's choice: this screen's next save is refused.
        ecrit(chemin, "11\r\n");
        // The bytes written at the line above differ from what lue holds, so the save is refused
        // and the outside write survives.
        QCOMPARE(ecrit_liste_classe(chemin, 0, 0, {}, lue), ErreurFichier::Modifie);
        QCOMPARE(lit(chemin), QByteArray("11\r\n"));
    }

    void the_pool_leaves_out_the_chosen_exercises()
    {
        // Emptied and rebuilt so that only the files below make up the pool.
        QDir(exo()).removeRecursively();
        QDir().mkpath(exo());
        ecrit(exo() + u"/zoo.vek"_s, "zoo\r\nun|one\r\n");
        ecrit(exo() + u"/ELEPH.VEK"_s, "\xc9l\xe9phants\r\n");
        ecrit(exo() + u"/ABEILLE.VEK"_s, "abeilles\r\n");
        ecrit(exo() + u"/BATEAU.VEK"_s, "Bateaux\r\n");
        ecrit(exo() + u"/CITE.VEK"_s, "Le \"mot\" cit\xe9\r\n");
        ecrit(exo() + u"/LONG.VEK"_s, QByteArray(50, 'x') + "\r\n");
        ecrit(exo() + u"/NOTE.TXT"_s, "pas un exercice\r\n");
        // Chosen under another case: still chosen.
        const QStringList retenus{rangee(u"BATEAUX"_s, u"BATEAU.VEK"_s)};

        // The mask matches zoo.vek despite its case, and the entry shows the name in capitals.
        // NOTE.TXT is left out.
        const Reserve r = reserve_exercices(exo(), u"*.VEK"_s, retenus);
        QVERIFY(!r.dossier_absent);
        // Sorted by title ignoring case and accents. Quotes are dropped from titles. The
        // 50-character title is cut to 45, unlike rangee, which never cuts.
        const QStringList attendu{
            rangee(u"abeilles"_s, u"ABEILLE.VEK"_s), rangee(u"Éléphants"_s, u"ELEPH.VEK"_s),
            rangee(u"Le mot cité"_s, u"CITE.VEK"_s), QString(45, u'x') + u"LONG.VEK"_s,
            rangee(u"zoo"_s, u"ZOO.VEK"_s)};
        QCOMPARE(r.entrees, attendu);

        // An exercise retitled elsewhere is chosen under its old title and pooled under
        // its new one.
        const QStringList ancien{rangee(u"Bateaux à voile"_s, u"BATEAU.VEK"_s)};
        // Exclusion compares whole rows, not file names alone, so a chosen row with a stale title
        // does not hide the file.
        QVERIFY(reserve_exercices(exo(), u"*.VEK"_s, ancien)
                    .entrees.contains(rangee(u"Bateaux"_s, u"BATEAU.VEK"_s)));
    }

    void a_missing_folder_gives_an_empty_pool_and_says_so()
    {
        const Reserve r = reserve_exercices(m_racine.path() + u"/ABSENT"_s, u"*.VEK"_s, {});
        QVERIFY(r.entrees.isEmpty());
        // The flag lets a caller tell a missing folder from a folder with no exercises.
        QVERIFY(r.dossier_absent);
    }

    void entries_keep_a_readers_order_data()
    {
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<QStringList>("attendu");
        const QString zebre = rangee(u"zèbre"_s, u"Z.VEK"_s);
        const QString ecrire = rangee(u"Écrire"_s, u"E.VEK"_s);
        const QString avion = rangee(u"avion"_s, u"A.VEK"_s);
        const QString bateau = rangee(u"Bateau"_s, u"B.VEK"_s);
        // Case and accents are ignored: avion, Bateau, Écrire, zèbre.
        QTest::addRow("case and accents") << QStringList{zebre, ecrire, avion, bateau}
                                          << QStringList{avion, bateau, ecrire, zebre};
        const QString b = rangee(u"Titre"_s, u"B.VEK"_s);
        const QString a = rangee(u"titre"_s, u"A.VEK"_s);
        // Titles equal but for case fall back to the file name: A.VEK before B.VEK.
        QTest::addRow("same title, by file name") << QStringList{b, a} << QStringList{a, b};
    }
    void entries_keep_a_readers_order()
    {
        QFETCH(QStringList, entrees);
        QFETCH(QStringList, attendu);
        QStringList triees = entrees;
        trie_entrees(triees);
        QCOMPARE(triees, attendu);
        // Inserting one at a time, as moves between the lists do, gives the same order.
        QStringList une_a_une;
        for (const QString& e : entrees)
            une_a_une.insert(rang_trie(une_a_une, e), e);
        QCOMPARE(une_a_une, attendu);
    }
};

QTEST_APPLESS_MAIN(TestReglages)
#include "tst_reglages.moc"
