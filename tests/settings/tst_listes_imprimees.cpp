/*
 * Tests building the RTF documents that list exercises for printing. The pool list and the chosen
 * exercises are encoded to Windows-1252 and compared byte for byte with fixture files. Single
 * exercise blocks are checked line by line for titles, directives and empty files, along with an
 * unreadable exercise among readable ones. Printing is checked by writing into a personal
 * temporary folder under a redirected TMPDIR and opening the result on the desktop.
 */
#include "foundation/contexte.h"
#include "foundation/cp1252.h"
#include "foundation/dossier_personnel.h"
#include "foundation/fichiers.h"
#include "results/journal.h"
#include "settings/listes_exercices.h"
#include "settings/listes_imprimees.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::fixture;
using test::lit;

namespace {

// encode_lignes gives nothing when a line has a character outside Windows-1252; a marker text is
// returned instead, so the comparison fails with readable output.
QByteArray octets(const QStringList& lignes)
{
    const auto o = encode_lignes(lignes);
    return o ? *o : QByteArray("(not Windows-1252)");
}

// Three exercises: one of two pages with every kind of line, braces, backslashes and an
// 80-character title; one of 10 characters with quotes; one with accents.
QString exo()
{
    return fixture(__FILE__, u"EXO"_s);
}

} // namespace

class TestListesImprimees final : public QObject {
    Q_OBJECT
    QTemporaryDir m_temporaire;

private slots:
    // TMPDIR points into this run's temporary folder, so the personal temporary folder used by
    // printing lies inside it.
    void initTestCase() { qputenv("TMPDIR", m_temporaire.path().toLocal8Bit()); }

    void the_pool_list_byte_for_byte()
    {
        const Reserve r = reserve_exercices(exo(), u"*.VEK"_s, {});
        QCOMPARE(r.entrees.size(), 3);
        QVERIFY(r.entrees[0].endsWith(u"ELEPHANT.VEK"_s)); // É sorts as E
        QCOMPARE(octets(document_reserve(u"Vek - Relier les mots"_s, r.entrees)),
                 lit(fixture(__FILE__, u"liste_reserve.rtf"_s)));
    }

    void the_chosen_exercises_byte_for_byte()
    {
        const Reserve r = reserve_exercices(exo(), u"*.VEK"_s, {});
        QCOMPARE(octets(document_selection(exo(), r.entrees, u"illisible"_s)),
                 lit(fixture(__FILE__, u"exercices_choisis.rtf"_s)));
    }

    void a_block_data()
    {
        QTest::addColumn<QStringList>("fichier");
        QTest::addColumn<QStringList>("attendu");
        // Every block ends with a rule of 40 em dashes.
        const QString rule = QString(40, QChar(0x2014)) + u"\\par"_s;
        const QString tete = u"\\viewkind4\\uc1\\pard\\b\\f0\\fs24 "_s;
        // The file's first line is the title, padded to 70 characters: 10 characters get 60
        // spaces, 80 are cut to 70, and an empty file gives 70 spaces.
        QTest::addRow("title of 10 then 60 spaces")
            << QStringList{u"0123456789"_s}
            << QStringList{tete + u"0123456789"_s + QString(60, u' ') + u"\\b0 F.VEK"_s,
                           u"\\pard\\par\\li852\\fs20 "_s, rule};
        QTest::addRow("title of 80 cut to 70")
            << QStringList{QString(70, u'a') + u"bbbbbbbbbb"_s}
            << QStringList{tete + QString(70, u'a') + u"\\b0 F.VEK"_s,
                           u"\\pard\\par\\li852\\fs20 "_s, rule};
        // Plain lines are kept; @A and @C lines become italics, with braces turned to parentheses;
        // @P, @G, @T and @X lines are dropped; an empty line becomes a bare paragraph.
        QTest::addRow("directives, help and instruction")
            << QStringList{u"T"_s,       u"a|b"_s,         u"-----"_s, u"@A"_s,
                           u"@Aaide"_s,  u"@P1"_s,         u"@G1"_s,   u"@T2"_s,
                           u"@Xautre"_s, u"@Cfais {ça}"_s, QString()}
            << QStringList{tete + u"T"_s + QString(69, u' ') + u"\\b0 F.VEK"_s,
                           u"\\pard\\par\\li852\\fs20 "_s,
                           u"a|b\\par"_s,
                           u"-----\\par"_s,
                           u"\\i \\i0\\par"_s,
                           u"\\i aide\\i0\\par"_s,
                           u"\\i fais (ça)\\i0\\par"_s,
                           u"\\par"_s,
                           rule};
        QTest::addRow("empty file") << QStringList{}
                                    << QStringList{tete + QString(70, u' ') + u"\\b0 F.VEK"_s,
                                                   u"\\pard\\par\\li852\\fs20 "_s, rule};
    }
    void a_block()
    {
        QFETCH(QStringList, fichier);
        QFETCH(QStringList, attendu);
        // The entry holds a title column 45 characters wide, then the file name that the block
        // header shows.
        const QString entree = u"T"_s.leftJustified(45, u' ') + u"F.VEK"_s;
        QCOMPARE(bloc_exercice(entree, fichier, u"illisible"_s), attendu);
    }

    void an_unreadable_exercise_leaves_the_others_printed()
    {
        QTemporaryDir dossier;
        QVERIFY(QFile::copy(exo() + u"/COURT.VEK"_s, dossier.filePath(u"COURT.VEK"_s)));
        const QString court = u"Les mots"_s.leftJustified(45, u' ') + u"COURT.VEK"_s;
        // PARTI.VEK is not copied, so its block carries the given message, and the braces of its
        // title become parentheses.
        const QString parti = u"{Parti}"_s.leftJustified(45, u' ') + u"PARTI.VEK"_s;
        const QStringList doc =
            document_selection(dossier.path(), {parti, court}, u"Ce fichier n'a pas pu être lu."_s);
        const QString tete = u"\\viewkind4\\uc1\\pard\\b\\f0\\fs24 "_s;
        QCOMPARE(doc.mid(1, 4),
                 (QStringList{tete + u"(Parti)"_s.leftJustified(70, u' ') + u"\\b0 PARTI.VEK"_s,
                              u"\\pard\\par\\li852\\fs20 "_s,
                              u"\\i Ce fichier n'a pas pu être lu.\\i0\\par"_s,
                              QString(40, QChar(0x2014)) + u"\\par"_s}));
        // The readable exercise still follows the unreadable one's four lines, and the document
        // closes with a single brace.
        QCOMPARE(doc[5], tete + u"Les \"mots\""_s + QString(60, u' ') + u"\\b0 COURT.VEK"_s);
        QCOMPARE(doc.last(), u"}"_s);
        QCOMPARE(doc.count(u"}"_s), 1);
    }

    void printing_replaces_the_temporary_document_and_opens_it()
    {
        test::ContexteTest t;
        const QString cible =
            m_temporaire.filePath(nom_dossier_personnel() + u"/VIRN_sortie.rtf"_s);
        QVERIFY(!dossier_temporaire_personnel().isEmpty());
        // The target is filled first with 5000 bytes, so the check below shows it is replaced, not
        // added to; lines end with CRLF.
        test::ecrit(cible, QByteArray(5000, 'x'));
        QCOMPARE(imprime_document(t.ctx, {u"{\\rtf1"_s, u"}"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(cible), QByteArray("{\\rtf1\r\n}\r\n"));
        QCOMPARE(t.bureau.lances.size(), 1);
        QCOMPARE(t.bureau.lances[0].second, cible);

        // No program for RTF documents: the document stays written, nothing is said.
        t.bureau.associe = false;
        QCOMPARE(imprime_document(t.ctx, {u"}"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(cible), QByteArray("}\r\n"));
        QCOMPARE(t.bureau.lances.size(), 1);
        QVERIFY(t.dialogues.questions.isEmpty());

        // Held read-only by another program: nothing opened, the caller is told.
        QFile::setPermissions(cible, QFile::ReadOwner);
        t.bureau.associe = true;
        QCOMPARE(imprime_document(t.ctx, {u"}"_s}), ErreurFichier::LectureSeule);
        QCOMPARE(t.bureau.lances.size(), 1);
        QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner);
    }
};

QTEST_MAIN(TestListesImprimees)
#include "tst_listes_imprimees.moc"
