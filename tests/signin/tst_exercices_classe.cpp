/*
 * Tests the functions that turn exercise files into picker rows, read a class's exercise list, and
 * decide what a pupil is offered. `ligne_exercice` makes one row and `liste_exercices` lists a
 * folder. `lit_liste_classe` reads a class list, `exercices_offerts` combines it with the folder,
 * and `trie_lignes` orders rows. Before each test, `init` rebuilds an empty temporary tree holding
 * an EXO folder for exercises and a `_bilan` folder for class lists, and each test writes only the
 * files it needs. A row is a title held to 45 characters followed by the upper-cased file name,
 * and tests recover the name through `fichier_de_ligne`.
 */
#include "foundation/cp1252.h"
#include "foundation/fichiers.h"
#include "foundation/globales.h"
#include "foundation/table_libelles.h"
#include "signin/exercices_classe.h"
#include "support/octets.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;

namespace {

// The row the picker shows for a title and a file name.
QString rangee(const QString& titre, const QString& fichier)
{
    // `leftJustified` without truncation only pads: "Tables" gets 39 spaces, so the file name
    // starts at index 45. A longer title stays whole here, so the cut rows are built by hand in
    // the data.
    return titre.leftJustified(45, u' ') + fichier;
}

} // namespace

// The temporary directory lives as long as the test object, and `init` empties and rebuilds it
// before every test function.
class TestExercicesClasse final : public QObject {
    Q_OBJECT
    QTemporaryDir m_racine;
    // The globals given to `exercices_offerts`. `init` points `chemin_appli` and `chemin_bilan`
    // into the temporary tree and resets everything else.
    Globales m_g;
    // The label table given to `exercices_offerts`. `init` fills it with two entries whose texts
    // are the EXO folder name and the *.VEK pattern.
    TableLibelles m_textes;

    // Has no trailing slash, so callers add '/' before a file name.
    QString exo() const { return m_g.chemin_appli + u"EXO"_s; }
    void exercice(const QString& fichier, const QByteArray& titre)
    {
        // The title bytes are written as given, so callers pass Windows-1252 bytes. One CRLF-ended
        // item line follows the title.
        ecrit(exo() + u'/' + fichier, titre + "\r\nun|one\r\n");
    }
    void liste(int classe, const QByteArray& contenu)
    {
        // The class number is zero-padded to two digits: class 3 gives `_bilan/EXO_03.LST`, the
        // file that `fichier_liste_classe(chemin_bilan, "EXO", 3)` is expected to name.
        ecrit(m_g.chemin_bilan + u"EXO_"_s + QString::number(classe).rightJustified(2, u'0') +
                  u".LST"_s,
              contenu);
    }

private slots:
    void init()
    {
        // Removes the temporary directory itself as well as its contents. The `mkpath` calls below
        // recreate the whole path.
        QDir(m_racine.path()).removeRecursively();
        // A fresh `Globales` keeps options and `classe_courante` set by one test from reaching the
        // next.
        m_g = Globales();
        m_g.chemin_appli = m_racine.path() + u"/vek/"_s;
        m_g.chemin_bilan = m_g.chemin_appli + u"_bilan/"_s;
        QDir().mkpath(exo());
        QDir().mkpath(m_g.chemin_bilan);
        m_textes = TableLibelles();
        m_textes.ajoute_ligne(u"802 EXO"_s);
        m_textes.ajoute_ligne(u"808 *.VEK"_s);
    }

    // The columns are the raw first line of the file, the name as written on disk, and the whole
    // row expected back.
    void exercise_rows_data()
    {
        QTest::addColumn<QByteArray>("premiere_ligne");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("ligne");
        QTest::addRow("plain") << QByteArray("Les animaux et leurs petits") << u"ANIMAUX.VEK"_s
                               << rangee(u"Les animaux et leurs petits"_s, u"ANIMAUX.VEK"_s);
        // Both the outer quotes and the inner ones disappear, leaving "Les contraires".
        QTest::addRow("quotes removed") << QByteArray("\"Les \"contraires\"\"") << u"CONTRAIR.VEK"_s
                                        << rangee(u"Les contraires"_s, u"CONTRAIR.VEK"_s);
        // This title is 55 characters long. Its first 45 end with the space after "45", and the
        // file name follows with no further gap.
        const QByteArray long_ = "Un titre beaucoup trop long pour tenir en 45 caracteres";
        QTest::addRow("cut to 45")
            << long_ << u"LONG.VEK"_s << QString::fromLatin1(long_.left(45)) + u"LONG.VEK"_s;
        // A title of exactly 45 characters gets neither padding nor a cut.
        const QByteArray juste(45, 'x');
        QTest::addRow("exactly 45")
            << juste << u"X.VEK"_s << QString::fromLatin1(juste) + u"X.VEK"_s;
        // Byte 0xE9 is é in Windows-1252, so the title reads "Féminin". The name on disk is lower
        // case while the row shows it in capitals, and the body still expects the file to be found
        // through the row.
        QTest::addRow("file name in capitals") << QByteArray("F\xe9minin") << u"feminin.vek"_s
                                               << rangee(u"Féminin"_s, u"FEMININ.VEK"_s);
        QTest::addRow("empty title")
            << QByteArray() << u"VIDE.VEK"_s << rangee(QString(), u"VIDE.VEK"_s);
        // Only capitals of one Windows-1252 character: the row still names its file and can
        // still be stored in a class list.
        QTest::addRow("sharp s has no capital")
            << QByteArray("Rue") << u"straße.vek"_s << rangee(u"Rue"_s, u"STRAßE.VEK"_s);
        // The Unicode capital of the micro sign is not in Windows-1252, so µ stays as it is while
        // m becomes M.
        QTest::addRow("micro sign stays")
            << QByteArray("Mesures") << u"µm.vek"_s << rangee(u"Mesures"_s, u"µM.VEK"_s);
        // É and Ÿ both exist in Windows-1252, so both letters are raised.
        QTest::addRow("accents and y diaeresis")
            << QByteArray("Noms") << u"éÿ.vek"_s << rangee(u"Noms"_s, u"ÉŸ.VEK"_s);
    }
    void exercise_rows()
    {
        QFETCH(QByteArray, premiere_ligne);
        QFETCH(QString, fichier);
        QFETCH(QString, ligne);
        exercice(fichier, premiere_ligne);
        // `ligne_exercice` returns an optional, so this compares presence and the full row text at
        // once.
        QCOMPARE(ligne_exercice(exo(), fichier), std::optional<QString>(ligne));
        // The file name read back from the row must name a file that exists, even when its case
        // differs from the name on disk.
        QVERIFY(fichier_existe(exo() + u'/' + fichier_de_ligne(ligne)));
        // The row must encode to Windows-1252 so that it can be written into a class list file.
        QVERIFY(cp1252::encode(ligne));
    }

    // SECRET.VEK really exists one level up, so the "../SECRET.VEK" case is refused for where the
    // file lies, not because it is missing.
    void no_row_for_a_file_that_cannot_be_read_or_lies_elsewhere()
    {
        QVERIFY(!ligne_exercice(exo(), u"ABSENT.VEK"_s));
        ecrit(m_g.chemin_appli + u"SECRET.VEK"_s, "hors du dossier\r\n");
        QVERIFY(!ligne_exercice(exo(), u"../SECRET.VEK"_s));
        QVERIFY(!ligne_exercice(exo(), u".."_s));
    }

    // On disk the folder is "Exo" while `exo()` asks for "EXO". The files also mix cases, line
    // ends and second lines.
    void the_folder_is_listed_whatever_the_case_of_its_names()
    {
        // The folder as another program of the family named it, files copied from elsewhere,
        // and names of the pattern that are no readable file.
        QDir(exo()).removeRecursively();
        const QString disque = m_g.chemin_appli + u"Exo/"_s;
        QDir().mkpath(disque);
        ecrit(disque + u"animaux.vek"_s, "Les \"animaux\"\r\nun|one\r\n");
        ecrit(disque + u"Tables.Vek"_s, "Tables\r\n");
        ecrit(disque + u"CHAT.VEK"_s, "Chat\n");
        ecrit(disque + u"NOTES.TXT"_s, "pas un exercice\r\n");
        // The symbolic link gets its own row, carrying the title of the file it points to.
        QVERIFY(QFile::link(disque + u"CHAT.VEK"_s, disque + u"lien.vek"_s));
        // A directory and a FIFO match the pattern but are not readable files, and neither may
        // appear in the list.
        QDir().mkpath(disque + u"RANGE.VEK"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(disque + u"TUBE.VEK"_s).constData(), 0600), 0);

        // The expected rows are ordered by upper-cased file name (ANIMAUX, CHAT, LIEN, TABLES),
        // not by title. "Tables" has no second line and is still listed.
        const QStringList lignes = liste_exercices(exo(), u"*.VEK"_s);
        QCOMPARE(lignes,
                 QStringList({rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s),
                              rangee(u"Chat"_s, u"CHAT.VEK"_s), rangee(u"Chat"_s, u"LIEN.VEK"_s),
                              rangee(u"Tables"_s, u"TABLES.VEK"_s)}));
        // Each row is the one its file gives alone, found through the row's own spelling.
        for (const QString& ligne : lignes)
            QCOMPARE(ligne_exercice(exo(), fichier_de_ligne(ligne)), std::optional<QString>(ligne));
    }

    // The exercise is written as "animaux.vek" but listed as "ANIMAUX.VEK", and the row is still
    // kept.
    void class_list_options_and_rows()
    {
        exercice(u"animaux.vek"_s, "Les animaux");
        exercice(u"TABLES.VEK"_s, "Tables");
        ecrit(m_g.chemin_appli + u"SECRET.VEK"_s, "hors du dossier\r\n");
        const QString a = rangee(u"Les animaux"_s, u"ANIMAUX.VEK"_s);
        const QString t = rangee(u"Tables"_s, u"TABLES.VEK"_s);
        const QString efface = rangee(u"Supprimé"_s, u"EFFACE.VEK"_s);
        const QString dehors = rangee(u"Dehors"_s, u"../SECRET.VEK"_s);
        // The class list holds the options "01", a kept row, a blank line, a row for a missing
        // file, a row pointing outside the folder, and another kept row.
        liste(3, "01\r\n" + t.toLatin1() + "\r\n\r\n" + efface.toLatin1() + "\r\n" +
                     dehors.toLatin1() + "\r\n" + a.toLatin1() + "\r\n");

        const auto l = lit_liste_classe(fichier_liste_classe(m_g.chemin_bilan, u"EXO"_s, 3), exo());
        QVERIFY(l);
        // In "01", the first digit gives `option_son` and the second gives `option_impression`.
        QCOMPARE(l->option_son, 0);
        QCOMPARE(l->option_impression, 1);
        // The file's order, without the deleted exercise, the empty line and the stray path.
        QCOMPARE(l->lignes, QStringList({t, a}));
        // Class 4 has no list file, so no list is returned at all.
        QVERIFY(!lit_liste_classe(fichier_liste_classe(m_g.chemin_bilan, u"EXO"_s, 4), exo()));
    }

    // In these expectations a single "1" sets both options, while an empty line or letters leave
    // both at 0.
    void class_list_first_line_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<int>("son");
        QTest::addColumn<int>("impression");
        QTest::addRow("10") << QByteArray("10") << 1 << 0;
        QTest::addRow("01") << QByteArray("01") << 0 << 1;
        QTest::addRow("11") << QByteArray("11") << 1 << 1;
        QTest::addRow("empty") << QByteArray() << 0 << 0;
        QTest::addRow("one digit") << QByteArray("1") << 1 << 1;
        QTest::addRow("letters") << QByteArray("ab") << 0 << 0;
    }
    // The list here holds only its option line, so the rows come back empty.
    void class_list_first_line()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(int, son);
        QFETCH(int, impression);
        liste(0, ligne + "\r\n");
        const auto l = lit_liste_classe(fichier_liste_classe(m_g.chemin_bilan, u"EXO"_s, 0), exo());
        QVERIFY(l);
        QCOMPARE(l->option_son, son);
        QCOMPARE(l->option_impression, impression);
        QVERIFY(l->lignes.isEmpty());
    }

    void the_offer_data()
    {
        // Each exercise is "FILE=Title"; the class list names files, "-" when there is none;
        // each offered row is seen as "Title|FILE".
        QTest::addColumn<QStringList>("dossier");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<bool>("choix");
        QTest::addColumn<QStringList>("titres");
        // A list naming a single existing exercise gives `choix` false, and only that one exercise
        // is offered.
        QTest::addRow("list of one")
            << QStringList{u"A.VEK=Alpha"_s, u"B.VEK=Beta"_s} << QStringList{u"B.VEK"_s} << false
            << QStringList{u"Beta|B.VEK"_s};
        // Only the listed files are offered, ordered by title without regard to case, so "Chat"
        // comes before "zèbre".
        QTest::addRow("list of two, sorted by title")
            << QStringList{u"A.VEK=zèbre"_s, u"B.VEK=Âne"_s, u"C.VEK=Chat"_s}
            << QStringList{u"A.VEK"_s, u"C.VEK"_s} << true
            << QStringList{u"Chat|C.VEK"_s, u"zèbre|A.VEK"_s};
        // When every listed file is missing, the whole folder is offered, and `choix` is true even
        // for a single exercise.
        QTest::addRow("list all deleted, folder of one")
            << QStringList{u"A.VEK=Alpha"_s} << QStringList{u"X.VEK"_s, u"Y.VEK"_s} << true
            << QStringList{u"Alpha|A.VEK"_s};
        QTest::addRow("no list, folder of three")
            << QStringList{u"A.VEK=chat"_s, u"B.VEK=Abeille"_s, u"C.VEK=Baleine"_s}
            << QStringList{u"-"_s} << true
            << QStringList{u"Abeille|B.VEK"_s, u"Baleine|C.VEK"_s, u"chat|A.VEK"_s};
        // Without a list, a folder of one exercise gives `choix` false.
        QTest::addRow("no list, folder of one")
            << QStringList{u"A.VEK=Alpha"_s} << QStringList{u"-"_s} << false
            << QStringList{u"Alpha|A.VEK"_s};
        // An empty folder with no list still gives `choix` true, with no rows.
        QTest::addRow("no list, empty folder")
            << QStringList() << QStringList{u"-"_s} << true << QStringList();
        // Two equal titles are ordered by file name, so A.VEK comes before B.VEK.
        QTest::addRow("same title, by file name")
            << QStringList{u"B.VEK=Même"_s, u"A.VEK=Même"_s} << QStringList{u"-"_s} << true
            << QStringList{u"Même|A.VEK"_s, u"Même|B.VEK"_s};
    }
    void the_offer()
    {
        QFETCH(QStringList, dossier);
        QFETCH(QStringList, liste);
        QFETCH(bool, choix);
        QFETCH(QStringList, titres);
        QHash<QString, QString> titre_de;
        for (const QString& e : dossier) {
            const QStringList parts = e.split(u'=');
            titre_de.insert(parts[0], parts[1]);
            // The dereference relies on every title in the data encoding to Windows-1252.
            exercice(parts[0], *cp1252::encode(parts[1]));
        }
        // A file that does not match the pattern must never be offered.
        ecrit(exo() + u"/NOTES.TXT"_s, "pas un exercice\r\n");
        if (liste != QStringList{u"-"_s}) {
            QByteArray contenu = "10\r\n";
            for (const QString& f : liste)
                contenu += *cp1252::encode(rangee(titre_de.value(f, u"?"_s), f)) + "\r\n";
            this->liste(5, contenu);
        }
        // Class 5 matches the list written just above as `EXO_05.LST`.
        m_g.classe_courante = 5;
        const Offre offre = exercices_offerts(m_g, m_textes);
        QCOMPARE(offre.choix, choix);
        QStringList vus;
        for (const QString& l : offre.lignes)
            vus << l.left(45).trimmed() + u'|' + fichier_de_ligne(l);
        QCOMPARE(vus, titres);
    }

    // Without a class list the options keep the values already set. Once a list exists, its first
    // line "01" overwrites them with 0 and 1.
    void options_keep_their_values_without_a_class_list()
    {
        exercice(u"A.VEK"_s, "Alpha");
        m_g.option_son = 1;
        m_g.option_impression = 1;
        m_g.classe_courante = 2;
        exercices_offerts(m_g, m_textes);
        QCOMPARE(m_g.option_son, 1);
        QCOMPARE(m_g.option_impression, 1);
        liste(2, "01\r\n");
        exercices_offerts(m_g, m_textes);
        QCOMPARE(m_g.option_son, 0);
        QCOMPARE(m_g.option_impression, 1);
    }

    void rows_sort_for_a_reader_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("triees");
        // Case alone does not order rows: "a" comes before "B" and "b".
        QTest::addRow("without regard to case") << QStringList{u"b"_s, u"C"_s, u"a"_s, u"B"_s}
                                                << QStringList{u"a"_s, u"B"_s, u"b"_s, u"C"_s};
        // É sorts among the E titles, before O and Z, instead of after every plain letter.
        QTest::addRow("accented capitals among the letters")
            << QStringList{rangee(u"Zoo"_s, u"ZOO.VEK"_s), rangee(u"Écrire"_s, u"ECRIRE.VEK"_s),
                           rangee(u"Ours"_s, u"OURS.VEK"_s)}
            << QStringList{rangee(u"Écrire"_s, u"ECRIRE.VEK"_s), rangee(u"Ours"_s, u"OURS.VEK"_s),
                           rangee(u"Zoo"_s, u"ZOO.VEK"_s)};
        // "ete" and "Été" count as the same title, so file name A before B settles their order.
        // "Etre" comes after both.
        QTest::addRow("accents and case do not split a title")
            << QStringList{rangee(u"Été"_s, u"B.VEK"_s), rangee(u"ete"_s, u"A.VEK"_s),
                           rangee(u"Etre"_s, u"C.VEK"_s)}
            << QStringList{rangee(u"ete"_s, u"A.VEK"_s), rangee(u"Été"_s, u"B.VEK"_s),
                           rangee(u"Etre"_s, u"C.VEK"_s)};
        // The three equal titles are ordered by file name: ABC, then ÉTÉ with É taken as E, then
        // ZOO.
        QTest::addRow("same title, by file name")
            << QStringList{rangee(u"Même"_s, u"ÉTÉ.VEK"_s), rangee(u"même"_s, u"ZOO.VEK"_s),
                           rangee(u"Même"_s, u"ABC.VEK"_s)}
            << QStringList{rangee(u"Même"_s, u"ABC.VEK"_s), rangee(u"Même"_s, u"ÉTÉ.VEK"_s),
                           rangee(u"même"_s, u"ZOO.VEK"_s)};
    }
    void rows_sort_for_a_reader()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, triees);
        // Sorts the list in place.
        trie_lignes(lignes);
        QCOMPARE(lignes, triees);
    }
};

QTEST_APPLESS_MAIN(TestExercicesClasse)
#include "tst_exercices_classe.moc"
