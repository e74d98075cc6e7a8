/*
 * Drives the sign-in window and an exercise board end to end on a deployment written by hand: one
 * exercise file of two pages, its sound files and a class list naming it. The shared ContexteTest
 * records the questions, sounds and answers given in place of real dialogs. quand_modal handlers
 * are armed before the click that opens a modal window and run the board while that click is in
 * progress. The results file is then compared byte for byte.
 */
#include "exercise/exercice.h"
#include "signin/choix_elv.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "support/plateau_test.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <climits>

using namespace Qt::StringLiterals;
using namespace vek;
using test::controle;
using test::indice;
using test::lie_la_page;
using test::mauvaise_paire;

// First start, a pupil signs in, starts the only exercise of the class list, links every
// pair and quits: the results file holds the line the board showed.
class TestParcoursEleve final : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps standard paths away from the user's real folders.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void from_first_start_to_the_results_line()
    {
        test::DeploiementTest d;
        // Two pages split by the dashed lines, three pairs then two, five in all, which is the 5
        // in the results line.
        d.ecrit(u"EXO/ANIMAUX.VEK"_s, "Les animaux et leurs petits\r\n"
                                      "la vache|le veau\r\nla ch\xe8vre|le chevreau\r\n"
                                      "la poule|le poussin\r\n-----\r\n"
                                      "le cheval|le poulain\r\nla jument|le poulain\r\n-----\r\n"
                                      "@APense aux animaux de la ferme.\r\n@CAssocie.\r\n@G1\r\n");
        for (const char* son : {"juste.wav", "deja.wav", "choix.wav", "faux.wav"})
            d.ecrit(u"ressourc/"_s + QLatin1StringView(son), "RIFF");
        // The class list holds a first line, then the title padded to 45 columns and followed by
        // the file name.
        d.ecrit(u"_bilan/EXO_00.LST"_s,
                "10\r\nLes animaux et leurs petits                  ANIMAUX.VEK\r\n");

        test::ContexteTest t;
        t.dialogues.reponses = {Reponse::Non}; // no class settings at first start
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        QCOMPARE(t.dialogues.questions.size(), 1);
        QCOMPARE(t.dialogues.questions[0].texte, t.textes.libelle(164));
        QFile roster(d.ecole() + u"/_groupes/GROUPE00.DAT"_s);
        QVERIFY(roster.open(QIODevice::ReadOnly));
        const QByteArray fiches = roster.readAll();
        // 792 bytes are 44 records of 18, the same size the teacher's test builds by hand.
        QCOMPARE(fiches.size(), 792);
        QVERIFY(fiches.startsWith("L\xe9\x61"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        auto* lea = controle(&w, u"btn_nom(0)"_s);
        QTest::mouseClick(lea, Qt::LeftButton);
        QCOMPARE(t.g.nom_eleve, u"Léa"_s);
        QCOMPARE(t.g.fichier_bilan, u"EXO_0000.DAT"_s);

        bool joue = false;
        test::quand_modal([&](QWidget* fenetre) {
            auto* board = qobject_cast<Exercice*>(fenetre);
            QVERIFY(board);
            joue = true;
            // The seconds are counted by hand so that the line is exact.
            auto* chrono = board->findChild<QTimer*>(u"chrono"_s);
            // The real timer never fires, so the seconds come only from the timeouts sent below.
            chrono->setInterval(INT_MAX);
            const auto [g, dr] = mauvaise_paire(board->plateau());
            // Two wrong tries on the same pair.
            for (int fois = 0; fois < 2; ++fois) {
                QTest::mouseClick(controle(board, indice("pointg", g)), Qt::LeftButton);
                QTest::mouseClick(controle(board, indice("pointd", dr)), Qt::LeftButton);
            }
            test::quand_modal([](QWidget* aide) {
                QCOMPARE(aide->objectName(), u"aide"_s);
                aide->findChild<QPushButton*>(u"btn_ok"_s)->click();
            });
            qobject_cast<QPushButton*>(controle(board, u"btn_aide"_s))->click();
            // 143 ticks give the 143 seconds at the end of the line, which also holds 1 and 2 for
            // the help request and the two wrong tries made above.
            for (int s = 0; s < 143; ++s)
                QMetaObject::invokeMethod(chrono, "timeout");
            lie_la_page(board);
            QVERIFY(board->plateau().page_complete());
            // The first page is complete; Suite moves to the second page, which is linked in turn.
            qobject_cast<QPushButton*>(controle(board, u"BTN_Suite"_s))->click();
            lie_la_page(board);
            QVERIFY(board->plateau().termine());
            auto* quitter = qobject_cast<QPushButton*>(controle(board, u"btn_quitter"_s));
            QCOMPARE(quitter->text(), t.textes.libelle(12));
            quitter->click();
        });
        QTest::mouseClick(lea, Qt::LeftButton); // the second click starts the exercise
        QVERIFY(joue);

        QCOMPARE(d.lit(u"_bilan/EXO_0000.DAT"_s),
                 QByteArray("09-03-25|Les animaux et leurs petits                  |   5|   5|   "
                            "1|   2| 143|\r\n"));
        QVERIFY(!d.existe(u"_bilan/BILAN.RTF"_s)); // the class prints nothing
        QVERIFY(!t.son.joues.isEmpty());           // and plays its sounds
        QCOMPARE(t.dialogues.imprevus, 0);
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestParcoursEleve)
#include "tst_parcours_eleve.moc"
