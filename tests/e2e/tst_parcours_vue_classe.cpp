#include "exercise/exercice.h"
#include "foundation/cp1252.h"
#include "results/modele_ensemble.h"
#include "signin/choix_elv.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "support/octets.h"
#include "support/plateau_test.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>

using namespace Qt::StringLiterals;
using namespace vek;
using test::controle;
using test::indice;
using test::mauvaise_paire;

namespace {

struct Partie {
    int eleve;    // the cell on the sign-in grid
    int faux;     // wrong links made on the first page
    bool termine; // every page linked, or left after the first
    int secondes;
};

} // namespace

// Three pupils of the demo class play through the real board; the teacher opens the class
// overview from the sign-in screen, finds each of them, and exports the class's lines as a
// CSV file that a script reads back.
class TestParcoursVueClasse final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void three_pupils_play_and_the_teacher_sees_and_exports_the_class()
    {
        test::DeploiementTest d(true, true);
        // Two exercises chosen for the class; only the first is played.
        d.ecrit(u"_bilan/EXO_00.LST"_s,
                "10\r\n" +
                    *cp1252::encode(u"Les animaux et leurs petits"_s.leftJustified(45) +
                                    u"ANIMAUX.VEK\r\n"_s + u"Les contraires"_s.leftJustified(45) +
                                    u"CONTRAIR.VEK\r\n"_s));
        test::ContexteTest t;
        t.dialogues.reponses = {Reponse::Non}; // no class settings at first start
        ChoixElv w(t.ctx);
        QVERIFY(w.demarre(d.programme()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Léa finishes without a mistake, Hugo with two wrong links, Chloé leaves after the
        // first page. Each starts the exercise with a second click on their name: the class
        // list offers two exercises, so the picker is answered with the first.
        const QList<Partie> parties{{0, 0, true, 95}, {1, 2, true, 180}, {2, 0, false, 40}};
        for (const Partie& p : parties) {
            auto* cellule = controle(&w, u"btn_nom(%1)"_s.arg(p.eleve));
            QTest::mouseClick(cellule, Qt::LeftButton);
            bool joue = false;
            test::quand_modal([&](QWidget* choix) {
                t.g.reponse = u"ANIMAUX.VEK"_s;
                test::quand_modal([&](QWidget* fenetre) {
                    auto* board = qobject_cast<Exercice*>(fenetre);
                    QVERIFY(board);
                    joue = true;
                    auto* chrono = board->findChild<QTimer*>(u"chrono"_s);
                    chrono->setInterval(INT_MAX);
                    for (int s = 0; s < p.secondes; ++s)
                        QMetaObject::invokeMethod(chrono, "timeout");
                    const auto [g, dr] = mauvaise_paire(board->plateau());
                    for (int fois = 0; fois < p.faux; ++fois) {
                        QTest::mouseClick(controle(board, indice("pointg", g)), Qt::LeftButton);
                        QTest::mouseClick(controle(board, indice("pointd", dr)), Qt::LeftButton);
                    }
                    for (;;) {
                        test::lie_la_page(board);
                        if (!p.termine || board->plateau().termine())
                            break;
                        qobject_cast<QPushButton*>(controle(board, u"BTN_Suite"_s))->click();
                    }
                    qobject_cast<QPushButton*>(controle(board, u"btn_quitter"_s))->click();
                });
                static_cast<QDialog*>(choix)->accept();
            });
            QTest::mouseClick(cellule, Qt::LeftButton);
            QVERIFY(joue);
        }

        // The teacher: F7, Yes (the demo class has no password), the overview.
        QTemporaryDir dossier;
        const QString csv = dossier.filePath(u"classe.csv"_s);
        t.dialogues.reponses = {Reponse::Oui, Reponse::Ok}; // open it; the file is saved
        t.dialogues.fichiers = {csv};
        t.bureau.associe = false;
        QStringList cellules;
        QStringList lignes_lea;
        test::quand_modal([&](QWidget* vue) {
            auto* grille = vue->findChild<QTableView*>(u"grille_classe"_s);
            const QAbstractItemModel* m = grille->model();
            for (int r = 0; r < 3; ++r)
                cellules << m->headerData(r, Qt::Vertical).toString() + u' ' +
                                m->index(r, 0).data().toString().section(u'\n', 0, 0) + u' ' +
                                m->index(r, 1).data().toString();
            auto* lignes = vue->findChild<QListWidget*>(u"liste_lignes"_s);
            for (int i = 0; i < lignes->count(); ++i)
                lignes_lea << lignes->item(i)->text();
            vue->findChild<QPushButton*>(u"btn_exporter_lignes"_s)->click();
            QTest::keyClick(vue, Qt::Key_Escape);
        });
        QTest::keyClick(&w, Qt::Key_F7);

        // Each pupil with how their try went; nobody has tried "Les contraires".
        QCOMPARE(cellules, (QStringList{u"Léa \u2714 17/17 \u25CB"_s, u"Hugo \u26A0 17/17 \u25CB"_s,
                                        u"Chloé \u25D0 6/17 \u25CB"_s}));
        QCOMPARE(lignes_lea,
                 QStringList{u"09-03-25|Les animaux et leurs petits                  |  17|  17|   "
                             u"0|   0|  95|"_s});
        QCOMPARE(test::lit(csv),
                 "\xEF\xBB\xBF" +
                     u"Élève;Case;Date;Exercice;Éléments;Liens trouvés;Aides;Liens faux;"
                     u"Secondes\r\n"
                     u"Léa;1;2009-03-25;Les animaux et leurs petits;17;17;0;0;95\r\n"
                     u"Hugo;2;2009-03-25;Les animaux et leurs petits;17;17;0;2;180\r\n"
                     u"Chloé;3;2009-03-25;Les animaux et leurs petits;17;6;0;0;40\r\n"_s.toUtf8());
        QCOMPARE(t.dialogues.imprevus, 0);
        QVERIFY(t.dialogues.questions.last().texte.endsWith(QDir::toNativeSeparators(csv)));
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestParcoursVueClasse)
#include "tst_parcours_vue_classe.moc"
