/*
 * Exercises the file helpers in the vek namespace against one private temporary folder, which init
 * empties and recreates before every test so that no test sees another's files. Fixtures are
 * written with ecrit and read back as raw bytes with lit, so each check compares exact bytes. The
 * tests cover probes for files and folders, path splitting, names found without regard to case,
 * listing order, reading first lines and splitting lines, and the write paths ecrit_lignes,
 * ajoute_lignes and ecrit_en_place with their ErreurFichier results. Each slot ending in _data
 * adds named rows that the slot of the same stem fetches with QFETCH, so every row runs as a
 * separate case.
 */
#include "foundation/fichiers.h"
#include "support/octets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

class TestFichiers final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    // The name may hold subfolders, as in "a.txt/b.txt", so tests can build paths below files or
    // folders that do not exist.
    QString d(const QString& nom) const { return m_dossier.filePath(nom); }

private slots:
    // Qt Test calls init before each test function.
    void init()
    {
        // removeRecursively also deletes the folder itself, so mkpath must bring it back. Without
        // this step, files left by one test would break the empty-folder and entry-count checks in
        // later tests.
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
    }

    void probes_on_files_and_folders()
    {
        ecrit(d(u"a.txt"_s), "x");
        QDir().mkpath(d(u"sous"_s));
        QVERIFY(fichier_existe(d(u"a.txt"_s)));
        QVERIFY(!fichier_existe(d(u"sous"_s))); // a folder is not a file
        QVERIFY(!fichier_existe(d(u"absent.txt"_s)));
        // A path below a regular file cannot exist; it must give false and not an error.
        QVERIFY(!fichier_existe(d(u"a.txt/b.txt"_s))); // a path under a regular file
        QVERIFY(!fichier_existe(QString()));
        // The three results expected here are 2 for a missing file, 0 for a writable file and -1
        // once every write bit is cleared.
        QCOMPARE(lecture_seule(d(u"absent.txt"_s)), 2);
        QCOMPARE(lecture_seule(d(u"a.txt"_s)), 0);
        QFile::setPermissions(d(u"a.txt"_s),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QCOMPARE(lecture_seule(d(u"a.txt"_s)), -1);
    }

    void writable_folder_probe_leaves_nothing_behind()
    {
        QVERIFY(dossier_inscriptible(m_dossier.path()));
        // Hidden entries are counted as well, so a dot-named or leftover probe file would make the
        // count nonzero.
        QCOMPARE(QDir(m_dossier.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                     .size(),
                 0);
        // A file with this name already in the folder must keep its bytes after the probe runs.
        ecrit(d(u"~essai.tmp"_s), "the user's own file");
        QVERIFY(dossier_inscriptible(m_dossier.path()));
        QCOMPARE(lit(d(u"~essai.tmp"_s)), QByteArray("the user's own file"));

        QVERIFY(!dossier_inscriptible(d(u"absent"_s)));
        ecrit(d(u"fichier"_s), "x");
        QVERIFY(!dossier_inscriptible(d(u"fichier"_s)));         // a file given as folder
        QVERIFY(!dossier_inscriptible(d(u"fichier/dessous"_s))); // under a regular file
    }

    void read_only_folder_is_not_writable()
    {
        // A process with effective user id 0 can write through permission bits, so this check
        // would fail there.
        if (geteuid() == 0)
            QSKIP("root writes through permission bits; covered by the folder-as-file case");
        QDir().mkpath(d(u"protege"_s));
        QFile::setPermissions(d(u"protege"_s), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!dossier_inscriptible(d(u"protege"_s)));
        // Owner write is given back so that init and QTemporaryDir can still remove the folder.
        QFile::setPermissions(d(u"protege"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void parent_folder_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("parent");
        // The trailing separator is kept on both sides: "/Ecole/Prog/" loses its last component
        // and gives "/Ecole/".
        QTest::addRow("two levels") << u"/Ecole/Prog/"_s << u"/Ecole/"_s;
        QTest::addRow("one level") << u"/Prog/"_s << u"/"_s;
        QTest::addRow("deep") << u"/srv/partage/Ecole/Prog/"_s << u"/srv/partage/Ecole/"_s;
        QTest::addRow("root stays root") << u"/"_s << u"/"_s;
    }
    void parent_folder()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, parent);
        QCOMPARE(dossier_parent(chemin), parent);
    }

    void file_name_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nom");
        QTest::addRow("full path") << u"/Ecole/liste.txt"_s << u"liste.txt"_s;
        QTest::addRow("bare name") << u"liste.txt"_s << u"liste.txt"_s;
        // A path ending with a separator names a folder, so the file name is empty.
        QTest::addRow("folder") << u"/Ecole/"_s << QString();
    }
    void file_name()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, nom);
        QCOMPARE(nom_fichier(chemin), nom);
    }

    void temporary_folder_ends_with_separator()
    {
        // Ending with '/' lets callers append a file name directly.
        QVERIFY(dossier_temporaire().endsWith(u'/'));
        QVERIFY(QDir(dossier_temporaire()).exists());
    }

    void names_are_found_without_regard_to_case()
    {
        QDir().mkpath(d(u"_GROUPES"_s));
        ecrit(d(u"_GROUPES/Groupe00.dat"_s), "x");
        // Each component is matched against what is on disk regardless of case, and the on-disk
        // spelling is returned.
        QCOMPARE(resoudre(d(u"_groupes/GROUPE00.DAT"_s)), d(u"_GROUPES/Groupe00.dat"_s));
        QVERIFY(fichier_existe(d(u"_groupes/groupe00.dat"_s)));
        // A missing name keeps its spelling below the folders that exist.
        QCOMPARE(resoudre(d(u"_groupes/GROUPE01.DAT"_s)), d(u"_GROUPES/GROUPE01.DAT"_s));
        // When even the first folder is missing, the whole path is returned as given.
        QCOMPARE(resoudre(d(u"absent/x/y"_s)), d(u"absent/x/y"_s));
    }

    void listing_by_pattern_in_name_order()
    {
        // The names mix case and extensions, so both matching and ordering are tested.
        for (const QString& nom : {u"GROUPE01.DAT"_s, u"groupe00.dat"_s, u"GROUPE02.PAR"_s,
                                   u"EXO_0001.DAT"_s, u"GROUPE10.DAT"_s})
            ecrit(d(nom), "x");
        QDir().mkpath(d(u"GROUPE99.DAT"_s));                              // a folder is not listed
        QVERIFY(QFile::link(d(u"GROUPE99.DAT"_s), d(u"GROUPE98.DAT"_s))); // nor a link to one
        // A dangling link still matches and is listed, so it can be erased; links to folders and
        // folders themselves are left out.
        QVERIFY(QFile::link(d(u"absent"_s), d(u"GROUPE97.DAT"_s))); // a dead link can be erased
        // "GROUPE02.PAR" fails on its extension and "EXO_0001.DAT" on its prefix, while
        // "groupe00.dat" matches despite its case and sorts first.
        QCOMPARE(liste_fichiers(m_dossier.path(), u"GROUPE*.DAT"_s),
                 QStringList(
                     {u"groupe00.dat"_s, u"GROUPE01.DAT"_s, u"GROUPE10.DAT"_s, u"GROUPE97.DAT"_s}));
        // Each '?' stands for exactly one character, so the four characters "EXO_" fill the four
        // marks.
        QCOMPARE(liste_fichiers(m_dossier.path(), u"????0001.DAT"_s),
                 QStringList{u"EXO_0001.DAT"_s});
        // A missing folder gives an empty list, not an error.
        QVERIFY(liste_fichiers(d(u"absent"_s), u"*"_s).isEmpty());
    }

    void listing_order_folds_case_to_small_letters()
    {
        // Ties without regard to case fall back to the exact names; a character folded to
        // small letters sorts "_" and "[" before letters and "~" after them.
        const QStringList ordre{u".cache.vek"_s, u"[1].vek"_s, u"_x.vek"_s, u"a.b.vek"_s,
                                u"A.VEK"_s,      u"a.vek"_s,   u"a1.vek"_s, u"AB.VEK"_s,
                                u"Ab.vek"_s,     u"ab.vek"_s,  u"b.vek"_s,  u"e.vek"_s,
                                u"k.vek"_s,
                                u"\u212A.vek"_s, // Kelvin sign, folded to k
                                u"Z.VEK"_s,      u"~.vek"_s,   u"É.VEK"_s,  u"é.vek"_s};
        // The files are created in reverse order, so creation order cannot produce the expected
        // listing by chance.
        for (qsizetype i = ordre.size() - 1; i >= 0; --i)
            ecrit(d(ordre[i]), "x");
        // The pattern "*.VEK" also matches the lower-case ".vek" names.
        QCOMPARE(liste_fichiers(m_dossier.path(), u"*.VEK"_s), ordre);
    }

    void first_line_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("ligne");
        // CR LF, a lone CR and a lone LF each end the first line.
        QTest::addRow("CR LF") << QByteArray("Titre\r\nun|one\r\n") << u"Titre"_s;
        QTest::addRow("lone CR") << QByteArray("Titre\run|one") << u"Titre"_s;
        QTest::addRow("lone LF") << QByteArray("Titre\nun|one\n") << u"Titre"_s;
        QTest::addRow("no line end") << QByteArray("Titre") << u"Titre"_s;
        QTest::addRow("empty file") << QByteArray() << QString();
        QTest::addRow("empty first line") << QByteArray("\r\nTitre\r\n") << QString();
        // Bytes are decoded as Windows-1252, including the bytes the expected text turns into "€"
        // and "œ".
        QTest::addRow("Windows-1252") << QByteArray("\xc9t\xe9 \x80 \x9c\r\n") << u"Été € œ"_s;
        // With no line end, reading stops after 4096 bytes: 5000 bytes give a line of 4096
        // characters.
        QTest::addRow("binary without line end")
            << QByteArray(5000, '\x01') << QString(4096, QChar(1));
        // A line end placed after byte 4096 is never reached, so the result is the first 4096
        // characters.
        QTest::addRow("line end beyond 4096 bytes")
            << QByteArray(4100, 'a') + "\r\nb" << QString(4096, u'a');
    }
    void first_line()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, ligne);
        ecrit(d(u"Exo.vek"_s), octets);
        QCOMPARE(premiere_ligne(d(u"Exo.vek"_s)), std::optional<QString>(ligne));
        // The same file found under an upper-case spelling must give the same line.
        QCOMPARE(premiere_ligne(d(u"EXO.VEK"_s)), std::optional<QString>(ligne));
    }

    void first_line_only_of_a_file_that_can_be_read()
    {
        // An empty path, a missing file and a folder all give no value, not an empty line.
        QVERIFY(!premiere_ligne(QString()));
        QVERIFY(!premiere_ligne(d(u"absent.vek"_s)));
        QDir().mkpath(d(u"sous.vek"_s));
        QVERIFY(!premiere_ligne(d(u"sous.vek"_s)));
        // A pipe named like a file has no first line, and no writer must be awaited.
        QCOMPARE(::mkfifo(QFile::encodeName(d(u"tube.vek"_s)).constData(), 0600), 0);
        QVERIFY(!premiere_ligne(d(u"tube.vek"_s)));
        QVERIFY(!premiere_ligne(d(u"TUBE.VEK"_s)));
    }

    void line_ends_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        // A line end at the very end does not add an empty last line.
        QTest::addRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("lone CR") << QByteArray("a\rb") << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("lone LF") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("empty lines kept")
            << QByteArray("a\r\n\r\nb") << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::addRow("empty file") << QByteArray() << QStringList();
        // A file holding only one line end still has one line, and that line is empty.
        QTest::addRow("one empty line") << QByteArray("\r\n") << QStringList{QString()};
        // Byte 0 and bytes with no Windows-1252 character keep their own value as the character
        // code, so binary input still decodes to one line.
        QTest::addRow("binary bytes") << QByteArray("\x00\xff\x81", 3)
                                      << QStringList{QString(QChar(0)) + u"ÿ"_s + QChar(0x81)};
    }
    void line_ends()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QCOMPARE(decoupe_lignes(octets), lignes);
    }

    void whole_file_writes_are_byte_exact_and_refuse_what_cannot_be_held()
    {
        const QString f = d(u"liste.txt"_s);
        // Each line is written in Windows-1252 and followed by CR LF, including the last one and
        // any empty ones.
        QCOMPARE(ecrit_lignes(f, {u"été"_s, QString(), u"€"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray("\xe9t\xe9\r\n\r\n\x80\r\n"));
        // Nothing is written when one character cannot be held: the old file stays whole.
        QCOMPARE(ecrit_lignes(f, {u"ok"_s, u"flèche →"_s}), ErreurFichier::CaractereInvalide);
        QCOMPARE(lit(f), QByteArray("\xe9t\xe9\r\n\r\n\x80\r\n"));
        // Only one file remains, so a refused write leaves no partial or temporary file behind.
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files).size(), 1);
    }

    void a_rewrite_keeps_the_permissions_and_leaves_nothing_beside()
    {
        const QString f = d(u"GROUPE00.DAT"_s);
        ecrit(f, "ancien\r\n");
        // A class folder shared by a group of accounts: the group writes the roster too.
        const auto partage = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::WriteGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(f, partage));
        QCOMPARE(ecrit_lignes(f, {u"nouveau"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray("nouveau\r\n"));
        // The User flags follow whatever the current user may do, so they are masked out and only
        // the Owner, Group and Other bits are compared.
        QCOMPARE(QFile::permissions(f) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 partage);
        // Hidden entries are listed as well, so a leftover dot-named working file would be caught.
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"GROUPE00.DAT"_s});
        // A link is followed, and stays a link.
        QVERIFY(QFile::link(f, d(u"lien.DAT"_s)));
        // Writing through a link rewrites the target file and leaves the link as a link.
        QCOMPARE(ecrit_lignes(d(u"lien.DAT"_s), {u"par le lien"_s}), ErreurFichier::Aucune);
        QVERIFY(QFileInfo(d(u"lien.DAT"_s)).isSymLink());
        QCOMPARE(lit(f), QByteArray("par le lien\r\n"));
        // A link to a link too: the file at the end is rewritten, both links stay.
        QVERIFY(QFile::link(u"lien.DAT"_s, d(u"lien2.DAT"_s)));
        QCOMPARE(ecrit_lignes(d(u"lien2.DAT"_s), {u"par deux liens"_s}), ErreurFichier::Aucune);
        QVERIFY(QFileInfo(d(u"lien2.DAT"_s)).isSymLink());
        QVERIFY(QFileInfo(d(u"lien.DAT"_s)).isSymLink());
        QCOMPARE(lit(f), QByteArray("par deux liens\r\n"));
    }

    void a_read_only_file_is_not_replaced()
    {
        const QString f = d(u"protege.txt"_s);
        ecrit(f, "ancien\r\n");
        QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // A file without write bits is refused with LectureSeule by both the rewrite and the
        // append, and its old bytes stay.
        QCOMPARE(ecrit_lignes(f, {u"nouveau"_s}), ErreurFichier::LectureSeule);
        QCOMPARE(ajoute_lignes(f, {u"nouveau"_s}), ErreurFichier::LectureSeule);
        QCOMPARE(lit(f), QByteArray("ancien\r\n"));
    }

    void writing_into_a_missing_folder_fails_cleanly()
    {
        ecrit(d(u"fichier"_s), "x");
        // The parent path is a regular file, so no file can be created below it and both writers
        // report Ecriture.
        QCOMPARE(ecrit_lignes(d(u"fichier/dessous.txt"_s), {u"a"_s}), ErreurFichier::Ecriture);
        QCOMPARE(ajoute_lignes(d(u"fichier/dessous.txt"_s), {u"a"_s}), ErreurFichier::Ecriture);
    }

    void appending_creates_then_adds_at_the_end()
    {
        const QString f = d(u"EXO_0001.DAT"_s);
        // Appending to a missing file creates it.
        QCOMPARE(ajoute_lignes(f, {u"un"_s}), ErreurFichier::Aucune);
        // The lower-case spelling reaches the same file, so "deux" goes after "un".
        QCOMPARE(ajoute_lignes(d(u"exo_0001.dat"_s), {u"deux"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray("un\r\ndeux\r\n"));
        // A line that cannot be held in Windows-1252 is refused and nothing is appended.
        QCOMPARE(ajoute_lignes(f, {u"→"_s}), ErreurFichier::CaractereInvalide);
        QCOMPARE(lit(f), QByteArray("un\r\ndeux\r\n"));
    }

    void a_line_cut_by_a_crash_stays_alone_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("apres");
        // ajoute_lignes first ends a trailing line that was left cut off. "09-03|Ti" gets CR LF
        // before "L", and a file ending in a lone CR gets only the LF it lacks.
        QTest::addRow("new file") << QByteArray() << QByteArray("L\r\n");
        QTest::addRow("whole lines") << QByteArray("a\r\n") << QByteArray("a\r\nL\r\n");
        QTest::addRow("cut in the text")
            << QByteArray("a\r\n09-03|Ti") << QByteArray("a\r\n09-03|Ti\r\nL\r\n");
        QTest::addRow("cut after its CR") << QByteArray("a\r") << QByteArray("a\r\nL\r\n");
        // A line already ended by LF alone counts as whole and is not given a CR.
        QTest::addRow("a line ended by LF alone") << QByteArray("a\n") << QByteArray("a\nL\r\n");
    }
    void a_line_cut_by_a_crash_stays_alone()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        const QString f = d(u"EXO_0102.DAT"_s);
        if (!avant.isEmpty())
            ecrit(f, avant);
        QCOMPARE(ajoute_lignes(f, {u"L"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(f), apres);
        // Whatever the file held before, "L" must come out as a line of its own.
        QCOMPARE(decoupe_lignes(lit(f)).last(), u"L"_s);
    }

    void millions_of_empty_lines_are_too_large()
    {
        const QString f = d(u"vide.txt"_s);
        // These 400,000 LF bytes make 400,000 empty lines, which is more than the default line cap
        // allows, so lit_lignes reports TropGrand.
        ecrit(f, QByteArray(2 * 200'000, '\n'));
        QCOMPARE(lit_lignes(f).erreur, ErreurFichier::TropGrand);
        // The third argument raises the line cap, so the same file then reads whole.
        QCOMPARE(lit_lignes(f, taille_max_texte, 400'000).lignes.size(), 400'000);
        // Mixed line ends count as 4, a trailing line end adds no line, and empty input gives 0.
        QCOMPARE(compte_lignes("a\r\nb\rc\nd"), 4);
        QCOMPARE(compte_lignes("a\r\n"), 1);
        QCOMPARE(compte_lignes(""), 0);
    }

    void records_are_written_in_place()
    {
        const QString f = d(u"GROUPE00.DAT"_s);
        ecrit(f, QByteArray(36, ' '));
        // The bytes go in at offset 18 and replace three bytes; the size stays 36, since 18 + 3 +
        // 15 = 36.
        QCOMPARE(ecrit_en_place(f, 18, "Zo\xe9"), ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray(18, ' ') + "Zo\xe9" + QByteArray(15, ' '));
        // A missing file is reported as Absent and is not created.
        QCOMPARE(ecrit_en_place(d(u"absent.DAT"_s), 0, "x"), ErreurFichier::Absent);
    }

    void oversized_files_are_not_read_whole()
    {
        const QString f = d(u"gros.txt"_s);
        ecrit(f, QByteArray(2000, 'a'));
        // The second argument caps the size in bytes: 2000 bytes exceed a cap of 1000 and fit
        // within a cap of 4000.
        QCOMPARE(lit_lignes(f, 1000).erreur, ErreurFichier::TropGrand);
        QCOMPARE(lit_lignes(f, 4000).lignes.size(), 1);
        QCOMPARE(lit_lignes(d(u"absent"_s)).erreur, ErreurFichier::Absent);
        // premiere_ligne ignores this size cap; 2000 characters without a line end are still below
        // its 4096 limit.
        QCOMPARE(premiere_ligne(f)->size(), 2000);
        QVERIFY(!premiere_ligne(d(u"absent"_s)).has_value());
    }
};

// QTEST_APPLESS_MAIN builds main without creating a QApplication.
QTEST_APPLESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
