/*
 * Tests the printing of the print log BILAN.RTF kept in the results folder of a test context.
 * Before each test, init points that folder into a fresh temporary directory, removes any log left
 * behind and empties the list of documents the context's printer has received. One test renders
 * document_journal of a fixture straight to a PDF and reads its text back. The other tests go
 * through imprimer_journal_direct. They check the read error and print outcome it reports, what
 * reached the printer, and that the log file is left in place.
 */
#include "foundation/verrou_fichier.h"
#include "impression/rendu.h"
#include "results/journal.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"
#include "support/pdf_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

// The print log printed by vek itself: what the PDF says, and when the log is read.
class TestJournalImprime final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Holds the settings (g), the texts and the printer that the code under test reads through
    // ctx.
    test::ContexteTest m_t;

    // chemin_bilan is set with a trailing slash in init, so the file name is appended directly.
    QString journal() const { return m_t.g.chemin_bilan + u"BILAN.RTF"_s; }

private slots:
    void init()
    {
        m_t.charge_textes_demo();
        // Each test reads only what it writes itself, under this test's temporary directory.
        m_t.g.chemin_bilan = m_dossier.path() + u"/_bilan/"_s;
        QDir().mkpath(m_t.g.chemin_bilan);
        // The temporary directory lives as long as the test object, so a log written by an earlier
        // test would still be there.
        QFile::remove(journal());
        // Empties the printer's list so that the size checks count only this test's documents.
        m_t.imprimante.documents.clear();
    }

    void the_pdf_of_the_log_holds_every_entry_in_order()
    {
        const QByteArray octets =
            test::lit(test::fixture(__FILE__, u"journal_quatre_entrees.rtf"_s));
        const QString chemin = m_dossier.filePath(u"journal.pdf"_s);
        // Renders the fixture with the title "Bilans" and the page label "Page" and expects no
        // file error.
        QCOMPARE(ecrit_pdf(document_journal(octets, u"Bilans"_s, u"Page"_s), chemin),
                 ErreurFichier::Aucune);
        const auto texte = test::texte_pdf(chemin);
        // An empty result means pdftotext could not be run, so the text cannot be checked.
        if (!texte)
            QSKIP(test::pdftotext_absent);
        // pdftotext gives runs of spaces as it sees fit: compare words.
        const QString mots = texte->simplified();
        // The pieces must appear in this order. The 80 em dashes and the 80 hyphens are the rules
        // drawn between parts of the log, and the closing "Page 1 / 1" shows that all four entries
        // fit on one page.
        QVERIFY2(
            test::dans_l_ordre(
                mots,
                {u"VIRN : Vek - Relier les mots - CE1 Les Hiboux - 09-03-25 - Léa"_s,
                 u"Exercice | Nb.|Lien|Aide|Faux|Sec.|"_s,
                 u"Les animaux et leurs petits | 5| 5| 1| 2| 143|"_s, QString(80, QChar(0x2014)),
                 u"CE1 Les Hiboux - 09-03-26 - Noé"_s, u"Les contraires | 12| 12| 0| 4| 98|"_s,
                 u"CM1 (Mme Dupré) - Chloé"_s, u"Date |Exercice"_s, QString(80, u'-'),
                 u"09-03-02|Fruits (et) légumes | 12| 12| 0| 1| 75|"_s,
                 u"09-03-03|Les capitales d'Europe | 10| 9| 2| 3| 210|"_s,
                 u"CE2 - 09-03-27 - Zoé"_s,
                 u"Tables de multiplication de 6 à 9 | 26| 26| 0| 7| 301|"_s, u"Page 1 / 1"_s}),
            qPrintable(mots));
        // Counts the entries by their shared prefix, so an entry that is dropped or repeated is
        // caught.
        QCOMPARE(mots.count(u"VIRN : "_s), 4);
    }

    void the_log_is_read_under_its_lock_and_printed_as_it_was()
    {
        const QByteArray octets =
            test::lit(test::fixture(__FILE__, u"journal_quatre_entrees.rtf"_s));
        test::ecrit(journal(), octets);
        const ImpressionDirecte r = imprimer_journal_direct(m_t.ctx, false);
        QCOMPARE(r.lecture, ErreurFichier::Aucune);
        QCOMPARE(r.issue, IssueImpression::Imprime);
        QCOMPARE(m_t.imprimante.documents.size(), 1);
        // The printed document must equal document_journal of the file's bytes, with title labels
        // 800 and 40 joined by an em dash and page label 964, so printing adds nothing else.
        QCOMPARE(m_t.imprimante.documents[0],
                 document_journal(octets,
                                  m_t.textes.libelle(800) + u" \u2014 "_s + m_t.textes.libelle(40),
                                  m_t.textes.libelle(964)));
        // Reading the log for printing leaves its bytes unchanged.
        QCOMPARE(test::lit(journal()), octets);
    }

    void a_log_another_computer_is_writing_is_not_printed()
    {
        test::ecrit(journal(), "{\\rtf1 x\\par\r\n");
        // Another holder takes the lock on the log, as a computer still writing it would; tenu
        // confirms the lock is held before printing is tried.
        const VerrouFichier autre(journal());
        QVERIFY(autre.tenu());
        const ImpressionDirecte r = imprimer_journal_direct(m_t.ctx, true);
        // A held lock is reported as Occupe. Nothing is printed and the log is not removed.
        QCOMPARE(r.lecture, ErreurFichier::Occupe);
        QVERIFY(m_t.imprimante.documents.isEmpty());
        QVERIFY(QFile::exists(journal()));
    }

    void no_log_prints_nothing()
    {
        // With no log file, Absent is reported and no document reaches the printer.
        const ImpressionDirecte r = imprimer_journal_direct(m_t.ctx, true);
        QCOMPARE(r.lecture, ErreurFichier::Absent);
        QVERIFY(m_t.imprimante.documents.isEmpty());
    }
};

QTEST_MAIN(TestJournalImprime)
#include "tst_journal_imprime.moc"
