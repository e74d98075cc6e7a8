/*
 * Drives the sign-in window as a teacher on a class built by hand: a roster, a parameters file
 * with a scrambled password, and three result lines for the first pupil. ContexteTest supplies the
 * typed passwords, the answers and the desktop's association, and records launches and printed
 * PDFs. quand_modal handlers run the results window and the quitting dialog while the clicks that
 * open them are in progress. The data row decides whether the log leaves through the RTF program
 * or as a PDF.
 */
#include "foundation/aides.h"
#include "foundation/cp1252.h"
#include "foundation/dossier_personnel.h"
#include "results/journal.h"
#include "signin/choix_elv.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "support/pdf_test.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;
using test::controle;

namespace {

// Clicks the row's centre in the viewport, so the selection goes through the list's own mouse
// handling.
void clique_ligne(QListWidget* liste, int rang)
{
    const QRect r = liste->visualItemRect(liste->item(rang));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// Written to the file in the order mars, noel, janvier; the window lists noel, then janvier, then
// mars, so row 2 below is mars.
const QByteArray mars =
    "09-03-02|Les capitales d'Europe                       |  12|  12|   0|   0|  95|";
const QByteArray noel =
    "08-12-25|Les animaux et leurs petits                  |   5|   5|   1|   2| 143|";
const QByteArray janvier =
    "09-01-15|Les contraires                               |  10|   9|   0|   3| 210|";

} // namespace

// A class with a password: the teacher opens a pupil's results from the name grid, sends a
// line to the print log, erases another, and on quitting prints the log and erases it.
class TestParcoursEnseignant final : public QObject {
    Q_OBJECT
    QTemporaryDir m_temporaire;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The program's temporary files land in this folder, where the RTF copy is looked for.
        qputenv("TMPDIR", m_temporaire.path().toLocal8Bit());
    }

    void results_printed_then_the_log_printed_on_quitting_data()
    {
        QTest::addColumn<bool>("programme_rtf");
        QTest::addRow("with the desktop's RTF program") << true;
        QTest::addRow("to a PDF, on a desktop without an RTF program") << false;
    }
    void results_printed_then_the_log_printed_on_quitting()
    {
        QFETCH(bool, programme_rtf);
        test::DeploiementTest d;
        QDir().mkpath(d.ecole() + u"/_groupes"_s);
        QFile roster(d.ecole() + u"/_groupes/GROUPE00.DAT"_s);
        QVERIFY(roster.open(QIODevice::WriteOnly));
        // Three name bytes and 15 spaces make one 18-byte record, and 43 blank records follow, 792
        // bytes in all.
        roster.write("L\xe9\x61" + QByteArray(15, ' ') + QByteArray(43 * 18, ' '));
        roster.close();
        QFile parametres(d.ecole() + u"/_groupes/GROUPE00.PAR"_s);
        QVERIFY(parametres.open(QIODevice::WriteOnly));
        parametres.write("CE1 de Mme Roux\r\n" + *cp1252::encode(brouille(u"chat"_s, 1)) +
                         "\r\n 0 \r\n");
        parametres.close();
        d.ecrit(u"_bilan/EXO_0000.DAT"_s, mars + "\r\n" + noel + "\r\n" + janvier + "\r\n");

        test::ContexteTest t;
        t.dialogues.saisies = {u"chat"_s, u"bavunt"_s}; // class password, then master password
        // Whether the desktop reports a program for RTF files, set per data row.
        t.bureau.associe = programme_rtf;
        t.dialogues.choisis = {1}; // the RTF program, when there is one
        // The path the test printer writes its PDF to.
        t.imprimante.pdf = m_temporaire.filePath(u"bilans.pdf"_s);
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        QCOMPARE(t.g.mode_mot_de_passe, 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        auto* lea = controle(&w, u"btn_nom(0)"_s);
        QTest::mouseClick(lea, Qt::LeftButton);
        bool vu = false;
        test::quand_modal([&](QWidget* bilan) {
            vu = true;
            QCOMPARE(bilan->objectName(), u"bilan"_s);
            auto* liste = bilan->findChild<QListWidget*>(u"liste_bilan"_s);
            QCOMPARE(liste->count(), 3);
            QCOMPARE(liste->item(0)->text().toLatin1(), noel); // sorted by date
            clique_ligne(liste, 0);
            auto* imprimer = controle(bilan, u"Btn_imprimer"_s);
            QTest::mouseClick(imprimer, Qt::LeftButton);
            // Once a line is sent to the log, the print button is hidden.
            QVERIFY(!imprimer->isVisible());
            // Row 2 is mars, which the results file and the log must then lack.
            clique_ligne(liste, 2);
            QTest::mouseClick(controle(bilan, u"btn_effacer"_s), Qt::LeftButton);
            QCOMPARE(liste->count(), 2);
            QTest::mouseClick(controle(bilan, u"btn_quitter"_s), Qt::LeftButton);
        });
        QTest::mouseClick(lea, Qt::RightButton); // the results of the selected pupil
        QVERIFY(vu);
        QCOMPARE(d.lit(u"_bilan/EXO_0000.DAT"_s), noel + "\r\n" + janvier + "\r\n");
        const QByteArray journal = d.lit(u"_bilan/BILAN.RTF"_s);
        QVERIFY(journal.startsWith(cp1252::encode(prologue_rtf())->append("\r\n")));
        QVERIFY(journal.contains("CE1 de Mme Roux - \\b L\xe9\x61\\b0\\par\r\n"));
        QVERIFY(journal.contains(noel + "\\par\r\n"));
        QVERIFY(!journal.contains(mars));

        vu = false;
        test::quand_modal([&](QWidget* dialogue) {
            vu = true;
            QCOMPARE(dialogue->objectName(), u"bilanjr"_s);
            QTest::mouseClick(controle(dialogue, u"Option_BilanJour(0)"_s), Qt::LeftButton);
            qobject_cast<QPushButton*>(controle(dialogue, u"btn_ok"_s))->click();
        });
        t.dialogues.reponses = {Reponse::Oui}; // close vek on this PC
        QTest::mouseClick(controle(&w, u"btn_quitter"_s), Qt::LeftButton);
        QVERIFY(vu);

        if (programme_rtf) {
            const QString sortie =
                m_temporaire.filePath(nom_dossier_personnel() + u"/VIRN_sortie.rtf"_s);
            QFile copie(sortie);
            QVERIFY(copie.open(QIODevice::ReadOnly));
            // The log on disk has no closing brace; the copy handed to the RTF program has it
            // appended.
            QCOMPARE(copie.readAll(), journal + "}\r\n");
            QCOMPARE(t.bureau.lances.size(), 1);
            QCOMPARE(t.bureau.lances[0].second, sortie);
            QVERIFY(t.imprimante.documents.isEmpty());
        } else {
            // Without an RTF program nothing is launched and the choice of program is never asked.
            QVERIFY(t.bureau.lances.isEmpty());
            QVERIFY(t.dialogues.choix_poses.isEmpty());
            QCOMPARE(t.imprimante.pdfs, QStringList{t.imprimante.pdf});
            const auto texte = test::texte_pdf(t.imprimante.pdf);
            if (!texte)
                QSKIP(test::pdftotext_absent);
            QVERIFY(texte->contains(u"CE1 de Mme Roux - Léa"_s));
            // simplified folds the column padding into single spaces.
            QVERIFY(texte->simplified().contains(
                u"08-12-25|Les animaux et leurs petits | 5| 5| 1| 2| 143|"_s));
        }
        QVERIFY(!d.existe(u"_bilan/BILAN.RTF"_s)); // printed, then erased
        // The two passwords are the only inputs asked for.
        QCOMPARE(t.dialogues.demandes.size(), 2);
        QCOMPARE(t.dialogues.imprevus, 0);
        // After the Oui answer the window is no longer shown.
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestParcoursEnseignant)
#include "tst_parcours_enseignant.moc"
