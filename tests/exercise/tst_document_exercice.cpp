/*
 * Checks how exercise files are written and read back. The writer is checked byte for byte against
 * a fixture and line by line through lignes_exercice. It must refuse to write a read-only file, an
 * unencodable character or a file changed since it was read. The editor reader
 * (lire_fichier_editeur, document_depuis_lignes) and the other reader (lire_exercice) must rebuild
 * what was saved. The old DOS import must turn separators into bars. animaux_troue is the input
 * with gaps, and animaux_lu is what the editor should read back after saving it.
 */
#include "exercise/document_exercice.h"
#include "exercise/lecture_exercice.h"
#include "pages_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;
using test::resume;

namespace {

// The worked example, spread over the editor's rows with holes that saving closes up.
DocumentExercice animaux_troue()
{
    DocumentExercice d;
    d.titre = u"  Les animaux et leurs petits  "_s;
    d.pages[0][0] = u"la vache|le veau"_s;
    // Only spaces, so saving drops this row and the next filled row moves up to row 2, as
    // animaux_lu shows.
    d.pages[0][1] = u"   "_s; // a blank row
    d.pages[0][2] = u"la chèvre|le chevreau"_s;
    // Row 12 of page 1 closes up to row 3 once the blank row and rows 4–11 are skipped.
    d.pages[0][11] = u"la poule|le poussin"_s;
    // page 2 left empty: it vanishes and page 3 moves up
    d.pages[2][4] = u"le cheval|le poulain"_s;
    // Page index 1 is empty, so these two rows come out as page 2 rows 1 and 2 in animaux_lu.
    d.pages[2][5] = u"la jument|le poulain"_s;
    // The empty middle line must survive the round trip, since help lines are kept rather than
    // joined.
    d.aide = u"Pense aux animaux de la ferme.\r\n\r\nUn petit peut avoir deux parents."_s;
    // Leading and trailing blanks are trimmed on save; animaux_lu expects the bare sentence.
    d.consigne = u" Associe chaque animal à son petit.  "_s;
    // Non-default values (the defaults are 0, bold and 1) so the round trip proves they are
    // written and read.
    d.police = 1;
    d.gras = true;
    d.taille = 2;
    return d;
}

// What the editor shows after reading back what it saved: rows closed up, fields trimmed.
DocumentExercice animaux_lu()
{
    DocumentExercice d;
    d.titre = u"Les animaux et leurs petits"_s;
    d.pages[0][0] = u"la vache|le veau"_s;
    d.pages[0][1] = u"la chèvre|le chevreau"_s;
    d.pages[0][2] = u"la poule|le poussin"_s;
    d.pages[1][0] = u"le cheval|le poulain"_s;
    d.pages[1][1] = u"la jument|le poulain"_s;
    d.aide = u"Pense aux animaux de la ferme.\r\n\r\nUn petit peut avoir deux parents."_s;
    d.consigne = u"Associe chaque animal à son petit."_s;
    d.police = 1;
    d.gras = true;
    d.taille = 2;
    return d;
}

// Saves over the file as it is now, as the editor does once it has read it.
ErreurFichier ecrit_exercice(const QString& chemin, const DocumentExercice& document)
{
    // Fingerprints the file as it stands, so the writer sees no outside change. When the path has
    // no file yet, as for ANIMAUX.VEK, the write still succeeds.
    Empreinte lue = Empreinte::lue(chemin);
    return vek::ecrit_exercice(chemin, document, lue);
}

} // namespace

// The exercise file as the editor writes it and reads it back.
class TestDocumentExercice final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString d(const QString& nom) const { return m_dossier.filePath(nom); }

private slots:
    // Compares raw bytes, so line endings and character encoding are checked as well as content.
    void the_writer_closes_up_rows_and_pages_byte_for_byte()
    {
        QCOMPARE(ecrit_exercice(d(u"ANIMAUX.VEK"_s), animaux_troue()), ErreurFichier::Aucune);
        QCOMPARE(lit(d(u"ANIMAUX.VEK"_s)), lit(test::fixture(__FILE__, u"animaux.vek"_s)));
    }

    void the_writer_forms_data()
    {
        QTest::addColumn<QString>("aide");
        QTest::addColumn<QString>("consigne");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<QStringList>("fin");
        // Blank help and instruction produce no @A or @C line. With no pages at all, there is no
        // "-----" line either, and the file goes straight to @P, @G, @T.
        QTest::addRow("no help, no instruction, not bold")
            << u"   "_s << u" "_s << false << QStringList{u"@P0"_s, u"@G0"_s, u"@T0"_s};
        // "a\r\n" splits into "a" and an empty line, so two @A lines are written.
        QTest::addRow("help ending with a line break gives a last empty @A")
            << u"a\r\n"_s << QString() << true
            << QStringList{u"@Aa"_s, u"@A"_s, u"@P0"_s, u"@G1"_s, u"@T0"_s};
        // A lone \n and a lone \r each end a line, so "a\nb\rc" gives three @A lines.
        QTest::addRow("lone CR or LF in the help still start a new @A line")
            << u"a\nb\rc"_s << u"x"_s << true
            << QStringList{u"@Aa"_s, u"@Ab"_s, u"@Ac"_s, u"@Cx"_s, u"@P0"_s, u"@G1"_s, u"@T0"_s};
        // Help made only of a break is not trimmed away: the empty text on each side gives one @A
        // line each.
        QTest::addRow("empty help lines only are not blank")
            << u"\r\n"_s << QString() << true
            << QStringList{u"@A"_s, u"@A"_s, u"@P0"_s, u"@G1"_s, u"@T0"_s};
    }
    void the_writer_forms()
    {
        QFETCH(QString, aide);
        QFETCH(QString, consigne);
        QFETCH(bool, gras);
        QFETCH(QStringList, fin);
        DocumentExercice doc;
        doc.titre = u"T"_s;
        doc.aide = aide;
        doc.consigne = consigne;
        doc.gras = gras;
        doc.police = 0;
        doc.taille = 0;
        // The expected list is the title followed by the row's tail. No page lines come between
        // them because every page is empty.
        QCOMPARE(lignes_exercice(doc), QStringList{u"T"_s} + fin);
    }

    // Inside single-line fields each CR or LF becomes a space before trimming. So
    // "le\r\n\r\nposte" becomes "le  poste" with two spaces, and "la vache\r|" becomes "la vache
    // |". A row or page made only of breaks writes nothing, which leaves a single "-----". The
    // closing @P0 @G1 @T1 are the defaults of a fresh DocumentExercice.
    void line_breaks_never_split_a_line_of_the_file()
    {
        DocumentExercice doc;
        doc.titre = u" Les animaux\r\net leurs petits "_s;
        doc.consigne = u"Associe\nchaque animal\r"_s;
        doc.pages[0][0] = u"la vache\r|le veau"_s;
        doc.pages[0][1] = u"\r\n"_s; // nothing but a break: no line at all
        doc.pages[0][2] = u"la poule|le\r\n\r\nposte"_s;
        doc.pages[1][0] = u"\n"_s;  // a page of breaks only vanishes
        doc.aide = u"un\r\ndeux"_s; // the help keeps its lines
        QCOMPARE(lignes_exercice(doc),
                 (QStringList{u"Les animaux et leurs petits"_s, u"la vache |le veau"_s,
                              u"la poule|le  poste"_s, u"-----"_s, u"@Aun"_s, u"@Adeux"_s,
                              u"@CAssocie chaque animal"_s, u"@P0"_s, u"@G1"_s, u"@T1"_s}));
    }

    void a_read_only_file_is_not_overwritten()
    {
        ecrit(d(u"RO.VEK"_s), "ancien\r\n");
        // Only the owner's read permission is left, so the writer must report LectureSeule and
        // keep the old bytes.
        QFile::setPermissions(d(u"RO.VEK"_s), QFile::ReadOwner);
        QCOMPARE(ecrit_exercice(d(u"RO.VEK"_s), animaux_troue()), ErreurFichier::LectureSeule);
        QCOMPARE(lit(d(u"RO.VEK"_s)), QByteArray("ancien\r\n"));
        DocumentExercice grec;
        grec.titre = u"Ωmega"_s;
        // A title character the writer cannot encode stops the save before any file is created.
        QCOMPARE(ecrit_exercice(d(u"NEUF.VEK"_s), grec), ErreurFichier::CaractereInvalide);
        QVERIFY(!QFile::exists(d(u"NEUF.VEK"_s)));
    }

    void a_save_over_an_exercise_changed_elsewhere_writes_nothing()
    {
        ecrit(d(u"PARTAGE.VEK"_s), "Version lue\r\nun|one\r\n");
        // Read under the lower-case name of the upper-case file; lu.lue keeps the bytes as read,
        // which become the fingerprint for the later saves.
        DocumentLu lu = lire_fichier_editeur(d(u"partage.vek"_s), false);
        QVERIFY(lu.ok());
        QCOMPARE(lu.lue.octets(), QByteArray("Version lue\r\nun|one\r\n"));
        // A colleague saves the same exercise from another PC, then deletes it.
        ecrit(d(u"PARTAGE.VEK"_s), "Version du coll\xe8gue\r\nun|one\r\n");
        // The file's bytes no longer match the fingerprint, so nothing is written and the
        // colleague's version stays.
        QCOMPARE(vek::ecrit_exercice(d(u"PARTAGE.VEK"_s), animaux_troue(), lu.lue),
                 ErreurFichier::Modifie);
        QCOMPARE(lit(d(u"PARTAGE.VEK"_s)), QByteArray("Version du coll\xe8gue\r\nun|one\r\n"));
        QVERIFY(QFile::remove(d(u"PARTAGE.VEK"_s)));
        // A file that has vanished also differs from what was read; the writer does not recreate
        // it.
        QCOMPARE(vek::ecrit_exercice(d(u"PARTAGE.VEK"_s), animaux_troue(), lu.lue),
                 ErreurFichier::Modifie);
        QVERIFY(!QFile::exists(d(u"PARTAGE.VEK"_s)));
        // A new exercise's name taken meanwhile on another PC is not replaced either.
        Empreinte aucune;
        ecrit(d(u"NOUVEAU.VEK"_s), "Autre\r\n");
        // A default Empreinte stands for "no file was read", so finding one at that path counts as
        // a change.
        QCOMPARE(vek::ecrit_exercice(d(u"NOUVEAU.VEK"_s), animaux_troue(), aucune),
                 ErreurFichier::Modifie);
        QCOMPARE(lit(d(u"NOUVEAU.VEK"_s)), QByteArray("Autre\r\n"));
    }

    void saving_then_reading_gives_the_same_exercise_in_both_readers()
    {
        QCOMPARE(ecrit_exercice(d(u"rt.vek"_s), animaux_troue()), ErreurFichier::Aucune);
        // Read back under the upper-case name to show the name's case does not matter.
        const DocumentLu editeur = lire_fichier_editeur(d(u"RT.VEK"_s), false); // any case
        QVERIFY(editeur.ok());
        QCOMPARE(editeur.document, animaux_lu());
        // Saved again unchanged, the file is the same bytes.
        QCOMPARE(ecrit_exercice(d(u"rt2.vek"_s), editeur.document), ErreurFichier::Aucune);
        QCOMPARE(lit(d(u"rt2.vek"_s)), lit(d(u"rt.vek"_s)));

        // The second reader must agree with the editor's reading on every field.
        const ExerciceLu plateau = lire_exercice(d(u"rt.vek"_s));
        QCOMPARE(plateau.erreur, ErreurFichier::Aucune);
        QCOMPARE(plateau.titre, animaux_lu().titre);
        QCOMPARE(resume(plateau.pages), resume(animaux_lu().pages));
        // value_or with "?" makes a missing help fail the comparison instead of passing as empty.
        QCOMPARE(plateau.aide.value_or(u"?"_s), animaux_lu().aide);
        QCOMPARE(plateau.consigne, animaux_lu().consigne);
        QCOMPARE(plateau.police, 1);
        QVERIFY(plateau.gras);
        QCOMPARE(plateau.taille, 2);
        // Five items: three pairs on page 1 plus two on page 2.
        QCOMPARE(plateau.nb_items, 5);
    }

    void every_font_bold_and_size_survive_the_round_trip_data()
    {
        QTest::addColumn<int>("police");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<int>("taille");
        // 3 fonts × 3 sizes × 2 bold values gives 18 rows.
        for (int p = 0; p <= 2; ++p)
            for (int t = 0; t <= 2; ++t)
                for (bool g : {false, true})
                    QTest::addRow("P%d T%d G%d", p, t, int(g)) << p << g << t;
    }
    void every_font_bold_and_size_survive_the_round_trip()
    {
        QFETCH(int, police);
        QFETCH(bool, gras);
        QFETCH(int, taille);
        DocumentExercice doc = animaux_lu();
        doc.police = police;
        doc.gras = gras;
        doc.taille = taille;
        QCOMPARE(ecrit_exercice(d(u"f.vek"_s), doc), ErreurFichier::Aucune);
        QCOMPARE(lire_fichier_editeur(d(u"f.vek"_s), false).document, doc);
        const ExerciceLu e = lire_exercice(d(u"f.vek"_s));
        QCOMPARE(e.police, police);
        QCOMPARE(e.gras, gras);
        QCOMPARE(e.taille, taille);
    }

    void editor_reading_rules_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("police");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<int>("taille");
        QTest::addColumn<QString>("aide");

        // With no directives the editor's defaults apply: font 0, bold, size 1, empty help.
        QTest::addRow("title only: empty page, editor's defaults")
            << QStringList{u"Titre"_s} << QString() << 0 << true << 1 << QString();
        QStringList quatorze{u"T"_s};
        for (int i = 1; i <= 14; ++i)
            quatorze.append(u"g%1|d%1"_s.arg(i));
        QString douze;
        for (int i = 1; i <= 11; ++i)
            douze += u"1.%1=g%1|d%1 "_s.arg(i);
        // Rows stop at 12: entries 12, 13 and 14 all land on row 12, so the last one wins.
        QTest::addRow("a 14th line overwrites row 12")
            << quatorze << douze + u"1.12=g14|d14"_s << 0 << true << 1 << QString();
        QStringList onze{u"T"_s};
        for (int p = 1; p <= 11; ++p)
            onze << u"a%1|b"_s.arg(p) << u"c%1|d"_s.arg(p) << u"-----"_s;
        // The removed element is "c10|d": counting back from the end, after the final "-----",
        // "c11", "a11" and the previous "-----", the fifth is "c10|d". Page 10 then keeps only row
        // 1, and page 11's two rows replace page 10's rows 1 and 2.
        onze.removeAt(onze.size() - 5); // page 10 holds one line, page 11 two
        QString dix;
        for (int p = 1; p <= 9; ++p)
            dix += u"%1.1=a%1|b %1.2=c%1|d "_s.arg(p);
        QTest::addRow("an 11th page overwrites page 10 from row 1")
            << onze << dix + u"10.1=a11|b 10.2=c11|d"_s << 0 << true << 1 << QString();
        // The empty line still moves the row counter, so "c|d" lands on row 3.
        QTest::addRow("an empty line takes a row")
            << QStringList{u"T"_s, u"a|b"_s, QString(), u"c|d"_s} << u"1.1=a|b 1.3=c|d"_s << 0
            << true << 1 << QString();
        // "@P12" ends in 2, giving font 2; "@T 0" ends in 0, giving size 0.
        QTest::addRow("last character counts for @P and @T")
            << QStringList{u"T"_s, u"@P12"_s, u"@T 0"_s} << QString() << 2 << true << 0
            << QString();
        // The later bare "@P" resets the font from 2 to 0.
        QTest::addRow("@P and @T alone select 0") << QStringList{u"T"_s, u"@P2"_s, u"@P"_s, u"@T"_s}
                                                  << QString() << 0 << true << 0 << QString();
        // "@P7" and "@T9" are out of range and ignored, so the earlier 1 and 2 remain.
        QTest::addRow("an entry the editor does not offer leaves the choice")
            << QStringList{u"T"_s, u"@P1"_s, u"@P7"_s, u"@T2"_s, u"@T9"_s} << QString() << 1 << true
            << 2 << QString();
        QTest::addRow("@G with anything but a last 0 is bold")
            << QStringList{u"T"_s, u"@G0"_s, u"@Gx"_s} << QString() << 0 << true << 1 << QString();
        QTest::addRow("@G ending in 0 is not bold")
            << QStringList{u"T"_s, u"@G"_s, u"@G10"_s} << QString() << 0 << false << 1 << QString();
        // Help lines are joined with CRLF, the empty one included, and no break follows "deux".
        QTest::addRow("help keeps its empty lines, loses its last break")
            << QStringList{u"T"_s, u"@Aun"_s, u"@A"_s, u"@Adeux"_s} << QString() << 0 << true << 1
            << u"un\r\n\r\ndeux"_s;
        // Unknown "@Z" and a bare "@" are skipped even with a bar in them. "---x" starts a new
        // page because it begins with three hyphens, while "--|c" is an ordinary pair on page 2.
        QTest::addRow("unknown directives and separators of three hyphens")
            << QStringList{u"T"_s, u"@Zz|y"_s, u"@"_s, u"a|b"_s, u"---x"_s, u"--|c"_s}
            << u"1.1=a|b 2.1=--|c"_s << 0 << true << 1 << QString();
    }
    void editor_reading_rules()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QString, pages);
        QFETCH(int, police);
        QFETCH(bool, gras);
        QFETCH(int, taille);
        QFETCH(QString, aide);
        // The title is the first line as given, untrimmed, which the next check relies on.
        const DocumentExercice doc = document_depuis_lignes(lignes);
        QCOMPARE(doc.titre, lignes.first());
        QCOMPARE(resume(doc.pages), pages);
        QCOMPARE(doc.police, police);
        QCOMPARE(doc.gras, gras);
        QCOMPARE(doc.taille, taille);
        QCOMPARE(doc.aide, aide);
    }

    void import_converts_old_dos_lists()
    {
        const DocumentLu lu =
            lire_fichier_editeur(test::fixture(__FILE__, u"ancien_dos.txt"_s), true);
        QVERIFY(lu.ok());
        QCOMPARE(lu.document.titre, u"Les fêtes de l'année"_s);
        // The third line shows that once a backslash has become the bar, any slash in it is kept.
        QCOMPARE(resume(lu.document.pages),
                 u"1.1=Noël|décembre 1.2=Pâques|printemps 1.3=la fête/du 14 juillet|été"_s);
        // The replacement touches directive lines too.
        QCOMPARE(lu.document.consigne, u"Relie chaque fête à sa saison|son mois."_s);
        QVERIFY(lu.document.gras);
        // Without conversion the same bytes are Windows-1252 and keep their separators.
        const DocumentLu brut =
            lire_fichier_editeur(test::fixture(__FILE__, u"ancien_dos.txt"_s), false);
        QVERIFY(brut.ok());
        // Only the start is checked, because the accented letter decodes differently without
        // conversion.
        QVERIFY(brut.document.pages[0][0].startsWith(u"No"_s));
        QVERIFY(brut.document.pages[0][0].contains(u'\\'));
    }

    void separator_of_an_imported_line_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("attendu");
        // The first backslash wins; a slash is used only when there is no backslash; only one
        // separator is replaced.
        QTest::addRow("backslash first") << u"a/b\\c"_s << u"a/b|c"_s;
        QTest::addRow("slash when no backslash") << u"a/b/c"_s << u"a|b/c"_s;
        QTest::addRow("neither") << u"abc"_s << u"abc"_s;
        QTest::addRow("only the first backslash") << u"a\\b\\c"_s << u"a|b\\c"_s;
    }
    void separator_of_an_imported_line()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, attendu);
        QCOMPARE(separateur_importe(ligne), attendu);
    }

    void a_missing_file_is_not_read()
    {
        // Checked in both modes, since the import conversion must not change the missing-file
        // error.
        QCOMPARE(lire_fichier_editeur(d(u"absent.vek"_s), false).erreur, ErreurFichier::Absent);
        QCOMPARE(lire_fichier_editeur(d(u"absent.vek"_s), true).erreur, ErreurFichier::Absent);
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestDocumentExercice)
#include "tst_document_exercice.moc"
