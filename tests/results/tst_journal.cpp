/*
 * Exercises the RTF log of finished exercises and its printing. Entries for one exercise or for a
 * selection are built as lists of RTF lines and compared byte for byte with fixtures once encoded;
 * the log file gets a fixed prologue on its first append and is extended afterwards. Printing
 * writes a copy closed by a brace into a per-user folder of the system's temporary folder, opens
 * it through the test desktop and deletes the log only when the copy was shown. init empties the
 * shared temporary folder and points TMPDIR into it before each test, so no test sees another's
 * files.
 */
#include "foundation/dossier_personnel.h"
#include "foundation/fichiers.h"
#include "foundation/verrou_fichier.h"
#include "results/journal.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

// Lets QTest hold Ouverture values in a data column.
Q_DECLARE_METATYPE(vek::Ouverture)

namespace {

// The 80-character column heading passed as the entry's heading text.
const QString entete =
    u"Date    |Exercice                                     | Nb.|Lien|Aide|Faux|Sec.|"_s;
// One result line in the same column layout, used as a pupil's finished exercise.
const QString animaux =
    u"09-03-24|Les animaux et leurs petits                  |   5|   5|   1|   2| 143|"_s;

// The prologue as the family's other programs write it, character for character.
const QByteArray prologue =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Arial;}{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}{\\f2\\fnil\\fcharset0 Times New "
    "Roman;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";

} // namespace

// A single temporary folder serves the whole run; init rebuilds its contents before each test.
class TestJournal final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString m_temp;

    // Ends in a slash, so file names are appended directly.
    QString bilan() const { return m_dossier.path() + u"/_bilan/"_s; }

private slots:
    void init()
    {
        // removeRecursively also removes the root folder, which mkpath then recreates along with
        // _bilan and tmp.
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(bilan());
        QDir().mkpath(m_dossier.path() + u"/tmp"_s);
        // The temporary folder of the system, as the copy for printing finds it.
        qputenv("TMPDIR", QFile::encodeName(m_dossier.path() + u"/tmp"_s));
    }

    void the_exercise_entry_byte_for_byte()
    {
        const QStringList entree = entree_exercice(u"Vek - Relier les mots"_s, u"CM1 {Mme Dupré}"_s,
                                                   u"Chloé"_s, animaux, entete);
        // The encoded lines must equal the fixture's bytes exactly.
        QCOMPARE(*encode_lignes(entree), lit(test::fixture(__FILE__, u"entree_exercice.rtf"_s)));
    }

    void the_selection_entry_byte_for_byte()
    {
        // The title holds braces and a backslash, like the class name, so the fixture fixes how
        // these RTF characters come out.
        const QString fruits = u"09-03-02|Fruits {et} légumes \\ saisons                |  12|  "
                               u"12|   0|   0|  95|"_s;
        // The same exercise with its first 8 characters, the date, replaced.
        const QString petits = u"08-12-25"_s + animaux.mid(8);
        const QStringList entree = entree_selection(
            u"Vek - Relier les mots"_s, u"CM1 {Mme Dupré}"_s, u"Chloé"_s, {fruits, petits}, entete);
        QCOMPARE(*encode_lignes(entree), lit(test::fixture(__FILE__, u"entree_selection.rtf"_s)));
    }

    void the_rules_follow_the_heading_data()
    {
        QTest::addColumn<QString>("texte830");
        QTest::addColumn<QString>("ligne2_exercice");
        // The second line repeats the heading from its tenth character on (mid(9) drops "Date
        // |"); a heading of 9 characters or fewer leaves nothing after the font command.
        QTest::addRow("80 characters")
            << entete << u"\\pard\\par\\f1\\fs18 "_s + entete.mid(9) + u"\\par"_s;
        QTest::addRow("9 characters") << u"Date    |"_s << u"\\pard\\par\\f1\\fs18 \\par"_s;
        QTest::addRow("4 characters") << u"Date"_s << u"\\pard\\par\\f1\\fs18 \\par"_s;
        QTest::addRow("none") << QString() << u"\\pard\\par\\f1\\fs18 \\par"_s;
    }
    void the_rules_follow_the_heading()
    {
        QFETCH(QString, texte830);
        QFETCH(QString, ligne2_exercice);
        // An exercise entry has four lines and always ends with 80 em dashes, whatever the
        // heading's length.
        const QStringList exercice = entree_exercice(u"T"_s, u"C"_s, u"N"_s, animaux, texte830);
        QCOMPARE(exercice.size(), 4);
        QCOMPARE(exercice[1], ligne2_exercice);
        QCOMPARE(exercice[3], QString(80, QChar(0x2014)) + u"\\par"_s);

        // A selection entry has five lines whose rules follow the heading's length, so "Date"
        // gives 4 hyphens and 4 em dashes and an empty heading gives bare \par lines.
        const QStringList selection = entree_selection(u"T"_s, u"C"_s, u"N"_s, {animaux}, texte830);
        QCOMPARE(selection.size(), 5);
        QCOMPARE(selection[2], QString(texte830.size(), u'-') + u"\\par"_s);
        QCOMPARE(selection[4], QString(texte830.size(), QChar(0x2014)) + u"\\par"_s);
    }

    void the_log_is_created_with_its_prologue_and_then_appended_to()
    {
        test::ContexteTest t;
        t.g.chemin_bilan = bilan();
        const QString journal = chemin_journal(t.g);
        const QStringList un = {u"\\par un"_s};
        const QStringList deux = {u"\\par deux"_s, u"\\par trois"_s};
        // The prologue must fit in Latin-1 and match the other programs' prologue exactly.
        QCOMPARE(prologue_rtf().toLatin1(), prologue);

        QCOMPARE(ajoute_au_journal(journal, un), ErreurFichier::Aucune);
        // The first append creates the file as the prologue and CR LF, then each line with its own
        // CR LF.
        QCOMPARE(lit(journal), prologue + "\r\n\\par un\r\n");
        QCOMPARE(ajoute_au_journal(journal, deux), ErreurFichier::Aucune);
        QCOMPARE(lit(journal), prologue + "\r\n\\par un\r\n\\par deux\r\n\\par trois\r\n");

        QCOMPARE(supprime_journal(t.g), ErreurFichier::Aucune);
        QVERIFY(!QFile::exists(journal));
        // After deletion the next append starts over with the prologue.
        QCOMPARE(ajoute_au_journal(journal, deux), ErreurFichier::Aucune);
        QCOMPARE(lit(journal), prologue + "\r\n\\par deux\r\n\\par trois\r\n");
    }

    void the_log_is_found_whatever_the_case_of_its_name()
    {
        test::ContexteTest t;
        t.g.chemin_bilan = bilan();
        const QString minuscules = bilan() + u"bilan.rtf"_s;
        // A log present under a lowercase name is the one appended to and later deleted; no
        // uppercase twin is created.
        ecrit(minuscules, prologue + "\r\n");
        QCOMPARE(ajoute_au_journal(chemin_journal(t.g), {u"x"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(minuscules), prologue + "\r\nx\r\n");
        QVERIFY(!QFile::exists(bilan() + u"BILAN.RTF"_s));
        QCOMPARE(supprime_journal(t.g), ErreurFichier::Aucune);
        QVERIFY(!QFile::exists(minuscules));
    }

    void a_read_only_log_is_not_touched_and_the_caller_told()
    {
        test::ContexteTest t;
        t.g.chemin_bilan = bilan();
        const QString journal = chemin_journal(t.g);
        ecrit(journal, prologue + "\r\n");
        // With no write permission, the append must report LectureSeule before changing anything.
        QVERIFY(QFile::setPermissions(journal, QFile::ReadOwner | QFile::ReadGroup));
        QCOMPARE(ajoute_au_journal(journal, {u"x"_s}), ErreurFichier::LectureSeule);
        QCOMPARE(lit(journal), prologue + "\r\n");
    }

    void finished_exercises_go_to_the_log_only_with_the_printing_option()
    {
        test::ContexteTest t;
        t.charge_textes_demo();
        t.g.chemin_bilan = bilan();
        t.g.nom_classe = u"CM1 {Mme Dupré}"_s;
        // With option_impression 0 nothing is written, yet the call reports no error.
        t.g.option_impression = 0;
        QCOMPARE(ajouter_journal(t.ctx, u"Chloé"_s, animaux), ErreurFichier::Aucune);
        QVERIFY(!fichier_existe(chemin_journal(t.g)));
        t.g.option_impression = 1;
        QCOMPARE(ajouter_journal(t.ctx, u"Chloé"_s, animaux), ErreurFichier::Aucune);
        // The entry from ajouter_journal equals the fixture built directly from the same class,
        // pupil and line.
        QCOMPARE(lit(chemin_journal(t.g)),
                 prologue + "\r\n" + lit(test::fixture(__FILE__, u"entree_exercice.rtf"_s)));
    }

    void the_copy_for_printing_is_the_log_closed_by_a_brace()
    {
        test::ContexteTest t;
        t.g.chemin_bilan = bilan();
        const QString journal = chemin_journal(t.g);
        // The two accented characters are raw single bytes, so the copy must carry bytes untouched
        // rather than re-encode text.
        const QByteArray contenu = prologue + "\r\n\\par \xe9l\xe8ve\r\n";
        ecrit(journal, contenu);
        const QString cible = chemin_sortie();
        // In this user's own folder of the temporary folder, which the system shares.
        QCOMPARE(cible,
                 m_dossier.path() + u"/tmp/"_s + nom_dossier_personnel() + u"/VIRN_sortie.rtf"_s);
        QVERIFY(QDir().mkpath(QFileInfo(cible).path()));
        ecrit(cible, QByteArray(5000, 'z')); // an earlier, longer copy is replaced whole
        QCOMPARE(copie_pour_impression(journal, cible), ErreurFichier::Aucune);
        QCOMPARE(lit(cible), contenu + "}\r\n");
        QCOMPARE(lit(journal), contenu); // the log itself stays open for more entries

        QFile::remove(journal);
        // With the log gone the copy reports Absent and the earlier copy stays in place.
        QCOMPARE(copie_pour_impression(journal, cible), ErreurFichier::Absent);
        QCOMPARE(lit(cible), contenu + "}\r\n");
    }

    void printing_opens_the_copy_and_only_a_copy_that_was_written()
    {
        test::ContexteTest t;
        t.g.chemin_bilan = bilan();
        ecrit(chemin_journal(t.g), prologue + "\r\n");
        // The test desktop records each launch; the second element of a record is the path opened.
        QCOMPARE(imprimer_journal(t.ctx).copie, ErreurFichier::Aucune);
        QCOMPARE(t.bureau.lances.size(), 1);
        QCOMPARE(t.bureau.lances[0].second, chemin_sortie());
        QCOMPARE(lit(chemin_sortie()), prologue + "\r\n}\r\n");

        // A folder in the way of the copy: nothing is opened and the caller knows.
        QFile::remove(chemin_sortie());
        // A folder at the copy's path makes writing it fail.
        QVERIFY(QDir().mkpath(chemin_sortie()));
        QCOMPARE(imprimer_journal(t.ctx, true).copie, ErreurFichier::Ecriture);
        QVERIFY(fichier_existe(chemin_journal(t.g))); // not deleted without its copy
        // No new launch: a copy that was not written is never opened.
        QCOMPARE(t.bureau.lances.size(), 1);
    }

    void the_log_is_deleted_only_once_its_copy_is_shown_data()
    {
        // associe says whether a program is registered for RTF and reussit whether its launch
        // succeeds; together they give the expected Ouverture.
        QTest::addColumn<bool>("associe");
        QTest::addColumn<bool>("reussit");
        QTest::addColumn<Ouverture>("ouverture");
        QTest::addRow("shown") << true << true << Ouverture::Ouverte;
        QTest::addRow("no program for RTF") << false << true << Ouverture::SansProgramme;
        QTest::addRow("the program does not start") << true << false << Ouverture::Echec;
    }
    void the_log_is_deleted_only_once_its_copy_is_shown()
    {
        QFETCH(bool, associe);
        QFETCH(bool, reussit);
        QFETCH(Ouverture, ouverture);
        test::ContexteTest t;
        t.textes.ajoute_ligne(u"587 Impossible d'ouvrir"_s);
        t.g.chemin_bilan = bilan();
        t.bureau.associe = associe;
        t.bureau.reussit = reussit;
        ecrit(chemin_journal(t.g), prologue + "\r\n");
        const Impression r = imprimer_journal(t.ctx, true);
        QCOMPARE(r.copie, ErreurFichier::Aucune);
        QCOMPARE(r.ouverture, ouverture);
        const bool montre = ouverture == Ouverture::Ouverte;
        // The log is deleted only when the copy opened, while the copy itself stays in every case.
        QCOMPARE(r.supprime, montre);
        QCOMPARE(fichier_existe(chemin_journal(t.g)), !montre);
        QCOMPARE(lit(chemin_sortie()), prologue + "\r\n}\r\n");
        // The failure to start is told once the log's lock is let go.
        QCOMPARE(t.dialogues.questions.size(), ouverture == Ouverture::Echec ? 1 : 0);
        // chemin_verrou names the log's lock file, which no case leaves behind.
        QVERIFY(!QFile::exists(chemin_verrou(chemin_journal(t.g))));
    }
};

QTEST_APPLESS_MAIN(TestJournal)
#include "tst_journal.moc"
