/*
 * Qt Test cases for the class files kept in one folder: rosters named GROUPEnn.DAT, class
 * parameter files named GROUPEnn.PAR, and the names of results files. A roster holds 44 records of
 * 18 bytes each, 792 bytes in all. Each record is a 15-byte name and a 3-byte code, padded with
 * spaces. Text is stored one byte per letter, with é as 0xE9, Œ as 0x8C and € as 0x80. The helpers
 * fiche and libre build the expected bytes, and lit and ecrit read and write whole files. The
 * checks compare the exact file contents after each call to the classes functions.
 */
#include "foundation/table_libelles.h"
#include "signin/classes.h"
#include "support/octets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

namespace {

// One 18-byte record as the other programs of the family write it.
QByteArray fiche(const QByteArray& nom, const QByteArray& code = {})
{
    // leftJustified pads with spaces but does not cut, so a name over 15 bytes or a code over 3
    // bytes would give a record longer than 18. For example, fiche("Max") is "Max" followed by 12
    // spaces, then 3 more spaces for the empty code.
    return nom.leftJustified(15, ' ') + code.leftJustified(3, ' ');
}

// A free cell in a roster is 18 spaces: no name and no code.
QByteArray libre()
{
    return QByteArray(18, ' ');
}

TableLibelles textes_demo()
{
    TableLibelles t;
    t.ajoute_ligne(u"110 Classe"_s);
    t.ajoute_ligne(u"200 Léa"_s);
    t.ajoute_ligne(u"201 Hugo"_s);
    t.ajoute_ligne(u"202 Chloé"_s);
    t.ajoute_ligne(u"203 Nathan"_s);
    t.ajoute_ligne(u"204 Inès"_s);
    return t;
}

} // namespace

class TestClasses final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    // The trailing slash is kept because the functions under test take this folder string as a
    // prefix and append file names to it.
    QString groupes() const { return m_dossier.path() + u'/'; }
    QString d(const QString& nom) const { return groupes() + nom; }

private slots:
    // Qt Test calls init before every test function. Emptying the folder each time stops files
    // left by one test from changing the directory listings and class numbers that the next test
    // checks.
    void init()
    {
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
    }

    void a_new_roster_is_44_free_records_and_class_00_has_the_samples()
    {
        const TableLibelles t = textes_demo();
        QCOMPARE(cree_fichier_classe(groupes(), 0, t), ErreurFichier::Aucune);
        QCOMPARE(cree_fichier_classe(groupes(), 3, t), ErreurFichier::Aucune);

        // The literal is split after \xe9 because "\xe9a" would be read as one hex escape and not
        // as é followed by a.
        QByteArray attendu = fiche("L\xe9"
                                   "a") +
                             fiche("Hugo") + fiche("Chlo\xe9") + fiche("Nathan") + fiche("In\xe8s");
        // The five sample records are followed by 39 free ones, which makes the full 44.
        for (int i = 5; i < 44; ++i)
            attendu += libre();
        QCOMPARE(lit(d(u"GROUPE00.DAT"_s)), attendu);
        QCOMPARE(lit(d(u"GROUPE03.DAT"_s)), QByteArray(792, ' '));
        // Neither parameters nor an exercise list come with a new class.
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files),
                 QStringList({u"GROUPE00.DAT"_s, u"GROUPE03.DAT"_s}));
    }

    // The file already there has a lower-case name, yet it still counts as the roster for class 2.
    // Creation returns Modifie and leaves the bytes as they were.
    void an_existing_roster_is_never_replaced()
    {
        ecrit(d(u"groupe02.dat"_s), fiche("Zo\xe9"));
        QCOMPARE(cree_fichier_classe(groupes(), 2, textes_demo()), ErreurFichier::Modifie);
        QCOMPARE(lit(d(u"groupe02.dat"_s)), fiche("Zo\xe9"));
    }

    // ecrit_eleve is given the 18 bytes the caller believes the cell holds. attendu keeps that
    // belief up to date, so each write in the list matches the current file and succeeds.
    void each_record_write_changes_its_18_bytes_only()
    {
        QVERIFY(cree_fichier_classe(groupes(), 1, textes_demo()) == ErreurFichier::Aucune);
        const QString roster = d(u"GROUPE01.DAT"_s);
        QByteArray attendu(792, ' ');

        struct Ecriture {
            int i;
            QString nom;
            QString code;
            QByteArray octets;
        };
        const QList<Ecriture> suite = {
            {0, u"Zoé"_s, QString(), fiche("Zo\xe9")},
            {43, u"Maximilien-Éric"_s, u"x7"_s, fiche("Maximilien-\xc9ric", "x7")},
            {12, u"Œdipe"_s, u"€"_s,
             fiche("\x8c"
                   "dipe",
                   "\x80")},
            // A shorter name over a longer one leaves none of the old letters behind.
            {43, u"Max"_s, QString(), fiche("Max")},
            {0, QString(), QString(), libre()},
        };
        for (const Ecriture& e : suite) {
            // The old record passed in is taken from attendu at byte i * 18. For cell 43 that is
            // byte 774.
            QCOMPARE(ecrit_eleve(roster, e.i, attendu.mid(e.i * 18, 18), e.nom, e.code),
                     ErreurFichier::Aucune);
            attendu.replace(e.i * 18, 18, e.octets);
            QCOMPARE(lit(roster), attendu);
        }
        const auto eleves = lit_eleves(roster);
        QVERIFY(eleves);
        QCOMPARE(eleves->size(), 44);
        // Reading back decodes the single bytes 0x8C and 0x80 to Œ and €, and trims the padding.
        QCOMPARE(eleves->at(12), (Eleve{u"Œdipe"_s, u"€"_s}));
        QCOMPARE(eleves->at(43), (Eleve{u"Max"_s, QString()}));
        QCOMPARE(eleves->at(0), Eleve{});
    }

    void record_writes_that_cannot_be_made()
    {
        const QString roster = d(u"GROUPE00.DAT"_s);
        // With no roster on disk the write reports Absent and does not create the file.
        QCOMPARE(ecrit_eleve(roster, 0, libre(), u"Léa"_s, QString()), ErreurFichier::Absent);
        QVERIFY(!QFile::exists(roster));
        ecrit(roster, QByteArray(792, ' '));
        // Ω has no byte in the roster's encoding, so the whole write is refused.
        QCOMPARE(ecrit_eleve(roster, 0, libre(), u"Ωmega"_s, QString()),
                 ErreurFichier::CaractereInvalide);
        // Only cells 0 to 43 exist. Both 44 and -1 give Ecriture, and the check after them shows
        // the file was not touched.
        QCOMPARE(ecrit_eleve(roster, 44, libre(), u"Léa"_s, QString()), ErreurFichier::Ecriture);
        QCOMPARE(ecrit_eleve(roster, -1, libre(), u"Léa"_s, QString()), ErreurFichier::Ecriture);
        QCOMPARE(lit(roster), QByteArray(792, ' '));
    }

    // The expected old bytes act as a compare-before-write. A cell that no longer matches the
    // caller's snapshot is left alone and Modifie is returned.
    void a_cell_named_on_another_pc_since_it_was_read_keeps_that_pupil()
    {
        const QString roster = d(u"GROUPE00.DAT"_s);
        ecrit(roster, QByteArray(792, ' '));
        // Both PCs show cell 3 empty; the other one names Sarah there first.
        const QByteArray fiches = *lit_fiches(roster);
        QCOMPARE(ecrit_eleve(roster, 3, fiche_de(fiches, 3), u"Sarah"_s, QString()),
                 ErreurFichier::Aucune);
        QCOMPARE(ecrit_eleve(roster, 3, fiche_de(fiches, 3), u"Emma"_s, QString()),
                 ErreurFichier::Modifie);
        QCOMPARE(lit_eleves(roster)->at(3).nom, u"Sarah"_s);
        // Clearing a code or deleting a pupil over a record changed since is refused too.
        QCOMPARE(ecrit_eleve(roster, 3, fiche("Sarah", "abc"), QString(), QString()),
                 ErreurFichier::Modifie);
        QCOMPARE(lit(roster).mid(3 * 18, 18), fiche("Sarah"));
        // Another cell is free to name.
        QCOMPARE(ecrit_eleve(roster, 4, fiche_de(fiches, 4), u"Emma"_s, QString()),
                 ErreurFichier::Aucune);
        // fiche_eleve builds the 18-byte record for a name and code, wrapped in an optional.
        QCOMPARE(fiche_eleve(u"Emma"_s, u"x"_s), std::optional(fiche("Emma", "x")));
    }

    // Only spaces are trimmed, so the tab before "Tab" stays. A code with a blank name is still
    // read. A roster that is not there gives an empty optional.
    void reading_a_roster_trims_spaces_only()
    {
        const QString roster = d(u"GROUPE00.DAT"_s);
        QByteArray octets(792, ' ');
        octets.replace(0, 18, fiche("  Jean Paul", " a"));
        octets.replace(18, 18, fiche("\tTab"));
        octets.replace(36, 18, QByteArray(15, ' ') + "abc"); // a code without name
        ecrit(roster, octets);
        const auto eleves = lit_eleves(roster);
        QVERIFY(eleves);
        QCOMPARE(eleves->at(0), (Eleve{u"Jean Paul"_s, u"a"_s}));
        QCOMPARE(eleves->at(1), (Eleve{u"\tTab"_s, QString()}));
        QCOMPARE(eleves->at(2), (Eleve{QString(), u"abc"_s}));
        QVERIFY(!lit_eleves(d(u"GROUPE09.DAT"_s)));
    }

    // 100 bytes is 5 full records (90 bytes) plus 10 bytes of record 5. Reading pads that part
    // with spaces and pads every missing record to a free one.
    void a_short_roster_reads_and_is_filled_up_before_a_write()
    {
        // Cut by hand in the middle of record 5: bytes 0 to 99 only.
        QByteArray court = fiche("Anna") + libre() + libre() + libre() + libre() +
                           QByteArray("Bertrand").leftJustified(10, ' ');
        QCOMPARE(court.size(), 100);
        const QString roster = d(u"GROUPE00.DAT"_s);
        ecrit(roster, court);

        const auto eleves = lit_eleves(roster);
        QVERIFY(eleves);
        QCOMPARE(eleves->size(), 44);
        QCOMPARE(eleves->at(0).nom, u"Anna"_s);
        QCOMPARE(eleves->at(5).nom, u"Bertrand"_s);
        QCOMPARE(eleves->at(43), Eleve{});

        QCOMPARE(ecrit_eleve(roster, 20, libre(), u"Zoé"_s, u"z"_s), ErreurFichier::Aucune);
        // The write at cell 20 first fills the file to 792 bytes: 100 + 692 = 792. The bytes
        // already there are kept.
        QByteArray attendu = court + QByteArray(692, ' ');
        attendu.replace(20 * 18, 18, fiche("Zo\xe9", "z"));
        QCOMPARE(lit(roster), attendu);
    }

    void an_empty_or_long_roster_keeps_its_extra_bytes()
    {
        const QString roster = d(u"GROUPE00.DAT"_s);
        ecrit(roster, QByteArray());
        QCOMPARE(lit_eleves(roster)->at(0), Eleve{});
        QCOMPARE(ecrit_eleve(roster, 1, libre(), u"Jo"_s, QString()), ErreurFichier::Aucune);
        // An empty roster is filled to 792 bytes: cell 0 free (18), Jo in cell 1 (18), and 42 free
        // records (756).
        QCOMPARE(lit(roster), libre() + fiche("Jo") + QByteArray(42 * 18, ' '));

        // A roster saved with a line end by a text editor: the records read, the tail stays.
        const QByteArray long_ = QByteArray(792, ' ') + "\r\n";
        ecrit(roster, long_);
        QCOMPARE(ecrit_eleve(roster, 43, libre(), u"Jo"_s, QString()), ErreurFichier::Aucune);
        // The 794-byte file keeps its last two bytes after cell 43 is written at bytes 774 to 791.
        QCOMPARE(lit(roster), QByteArray(774, ' ') + fiche("Jo") + "\r\n");
        QCOMPARE(lit_eleves(roster)->at(43).nom, u"Jo"_s);
    }

    // numero_nouvelle_classe returns the lowest class number from 0 to 99 that no roster name
    // uses, or -1 when all 100 are taken. For the first row, 00, 01 and 03 are taken, so the
    // answer is 2. Case does not matter, as the lower-case row shows.
    void new_class_number_data()
    {
        QTest::addColumn<QStringList>("listes");
        QTest::addColumn<int>("numero");
        const auto noms = [](std::initializer_list<int> numeros) {
            QStringList l;
            for (int n : numeros)
                l << u"GROUPE"_s + deux_chiffres(n) + u".DAT"_s;
            return l;
        };
        QTest::addRow("00 01 03") << noms({0, 1, 3}) << 2;
        QTest::addRow("01 02") << noms({1, 2}) << 0;
        QTest::addRow("00 01") << noms({0, 1}) << 2;
        QTest::addRow("none") << QStringList() << 0;
        QTest::addRow("lower case") << QStringList{u"groupe00.dat"_s, u"Groupe01.Dat"_s} << 2;
        // A hand-made name that carries no number is no class number.
        QTest::addRow("no digits") << QStringList{u"GROUPE.DAT"_s, u"GROUPE00.DAT"_s} << 1;
        QStringList toutes;
        for (int n = 0; n < 100; ++n)
            toutes << u"GROUPE"_s + deux_chiffres(n) + u".DAT"_s;
        QTest::addRow("all 100") << toutes << -1;
        // Index 57 of the list holds GROUPE57.DAT, because the list was built in order from 0.
        // Removing it frees number 57 and no other.
        toutes.removeAt(57);
        QTest::addRow("all but 57") << toutes << 57;
    }
    void new_class_number()
    {
        QFETCH(QStringList, listes);
        QFETCH(int, numero);
        QCOMPARE(numero_nouvelle_classe(listes), numero);
    }

    void rosters_are_listed_in_name_order_whatever_their_case()
    {
        ecrit(d(u"GROUPE01.DAT"_s), {});
        ecrit(d(u"groupe00.dat"_s), {});
        ecrit(d(u"GROUPE00.PAR"_s), {});
        ecrit(d(u"AUTRE.DAT"_s), {});
        // The .PAR file and AUTRE.DAT are left out. The sort ignores case, which puts groupe00.dat
        // before GROUPE01.DAT.
        QCOMPARE(listes_eleves(groupes()), QStringList({u"groupe00.dat"_s, u"GROUPE01.DAT"_s}));
    }

    void parameters_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<int>("mode");
        const QString defaut = u"Classe 08"_s; // class 07
        // "Chat" scrambled for storing: each byte 14 lower.
        QTest::addRow("missing file") << false << QByteArray() << defaut << QString() << 0;
        QTest::addRow("no password")
            << true << QByteArray("CM1\r\n-\r\n 0 \r\n") << u"CM1"_s << QString() << 0;
        QTest::addRow("dash wins over codes")
            << true << QByteArray("CM1\r\n-\r\n 1 \r\n") << u"CM1"_s << QString() << 0;
        QTest::addRow("password") << true << QByteArray("CM1\r\n5ZSf\r\n 0 \r\n") << u"CM1"_s
                                  << u"Chat"_s << 1;
        QTest::addRow("password and codes")
            << true << QByteArray("CM1\r\n5ZSf\r\n 1 \r\n") << u"CM1"_s << u"Chat"_s << 2;
        QTest::addRow("empty line 2")
            << true << QByteArray("CM1\r\n\r\n 0 \r\n") << u"CM1"_s << QString() << 1;
        // The dash must stand alone. "- " is a real password, and adding 14 to each byte gives
        // ";.".
        QTest::addRow("dash with a space is a password")
            << true << QByteArray("CM1\r\n- \r\n 0 \r\n") << u"CM1"_s << u";."_s << 1;
        QTest::addRow("blank name")
            << true << QByteArray("   \r\n-\r\n 0 \r\n") << defaut << QString() << 0;
        QTest::addRow("name with accents")
            << true << QByteArray("\xc9l\xe8ves de CE2\r\n-\r\n 0 \r\n") << u"Élèves de CE2"_s
            << QString() << 0;
        QTest::addRow("empty file") << true << QByteArray() << defaut << QString() << 0;
        QTest::addRow("name only") << true << QByteArray("CM1\r\n") << u"CM1"_s << QString() << 0;
        QTest::addRow("no line 3")
            << true << QByteArray("CM1\r\n5ZSf\r\n") << u"CM1"_s << u"Chat"_s << 1;
        QTest::addRow("lone LF ends")
            << true << QByteArray("CM1\n5ZSf\n 1 \n") << u"CM1"_s << u"Chat"_s << 2;
        QTest::addRow("binary line 3")
            << true << QByteArray("CM1\r\n5ZSf\r\n\x01\xff\r\n") << u"CM1"_s << u"Chat"_s << 1;
    }
    void parameters()
    {
        QFETCH(bool, existe);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, nom);
        QFETCH(QString, mot_de_passe);
        QFETCH(int, mode);
        if (existe)
            ecrit(d(u"GROUPE07.PAR"_s), contenu);
        // Class 7 reads GROUPE07.PAR, the file written above.
        const ParametresClasse p = lit_parametres_classe(groupes(), 7, textes_demo());
        QCOMPARE(p.nom, nom);
        QCOMPARE(p.mot_de_passe, mot_de_passe);
        QCOMPARE(p.mode_mot_de_passe, mode);
    }

    void names_in_the_class_list()
    {
        const TableLibelles t = textes_demo();
        ecrit(d(u"GROUPE00.DAT"_s), {});
        ecrit(d(u"groupe01.dat"_s), {});
        ecrit(d(u"GROUPE01.PAR"_s), "CE1 rouge\r\n-\r\n 0 \r\n");
        ecrit(d(u"GROUPE02.DAT"_s), {});
        ecrit(d(u"GROUPE02.PAR"_s), "  \r\n-\r\n 0 \r\n");
        // Without a name the list counts from 1 without leading zeros.
        QCOMPARE(nom_dans_liste(groupes(), u"GROUPE00.DAT"_s, 0, t), u"Classe 1"_s);
        // groupe01.dat finds its name in GROUPE01.PAR even though the two names differ in case.
        QCOMPARE(nom_dans_liste(groupes(), u"groupe01.dat"_s, 1, t), u"CE1 rouge"_s);
        QCOMPARE(nom_dans_liste(groupes(), u"GROUPE02.DAT"_s, 2, t), u"Classe 3"_s);
        QCOMPARE(nom_dans_liste(groupes(), u"GROUPE02.DAT"_s, 11, t), u"Classe 12"_s);
    }

    // The results file name is the text, an underscore, the class number in two digits, the pupil
    // number in two digits, then ".DAT". For example, class 7 and pupil 12 give EXO_0712.DAT.
    void results_file_names_data()
    {
        QTest::addColumn<QString>("texte802");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("eleve");
        QTest::addColumn<QString>("nom");
        QTest::addRow("class 07 pupil 12") << u"EXO"_s << 7 << 12 << u"EXO_0712.DAT"_s;
        QTest::addRow("class 03 pupil 7") << u"abc"_s << 3 << 7 << u"abc_0307.DAT"_s;
        QTest::addRow("first") << u"EXO"_s << 0 << 0 << u"EXO_0000.DAT"_s;
        QTest::addRow("last") << u"EXO"_s << 99 << 43 << u"EXO_9943.DAT"_s;
    }
    void results_file_names()
    {
        QFETCH(QString, texte802);
        QFETCH(int, classe);
        QFETCH(int, eleve);
        QFETCH(QString, nom);
        QCOMPARE(nom_fichier_bilan(texte802, classe, eleve), nom);
    }

    void results_files_of_a_pupil()
    {
        for (const QString& nom : {u"EXO_0307.DAT"_s, u"abc_0307.dat"_s, u"EXO_0308.DAT"_s,
                                   u"EXO_1307.DAT"_s, u"LONG_0307.DAT"_s, u"EXO_0307.LST"_s})
            ecrit(d(nom), "x");
        // Files for pupil 08, for class 13, and with the .LST extension are not returned, and
        // neither is LONG_0307.DAT when the text is EXO.
        QStringList trouves = fichiers_bilan_eleve(groupes(), u"EXO"_s, 3, 7);
        // The results are sorted before comparing because directory listing order is not fixed.
        trouves.sort(Qt::CaseInsensitive);
        QCOMPARE(trouves, QStringList({u"abc_0307.dat"_s, u"EXO_0307.DAT"_s}));
        // With a text 802 of another length the file's own name still finds it.
        trouves = fichiers_bilan_eleve(groupes(), u"LONG"_s, 3, 7);
        trouves.sort(Qt::CaseInsensitive);
        QCOMPARE(trouves, QStringList({u"abc_0307.dat"_s, u"EXO_0307.DAT"_s, u"LONG_0307.DAT"_s}));
        QCOMPARE(fichiers_bilan_eleve(groupes(), u"EXO"_s, 4, 7), QStringList());
    }
};

// QTEST_APPLESS_MAIN makes a main that runs the slots with no application object. The code tested
// here only needs QtCore file access.
QTEST_APPLESS_MAIN(TestClasses)
#include "tst_classes.moc"
