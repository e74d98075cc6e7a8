#include "exercise/exercice.h"
#include "foundation/aides.h"
#include "foundation/cp1252.h"
#include "signin/choix_elv.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "support/plateau_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>

using namespace Qt::StringLiterals;
using namespace vek;
using test::controle;
using test::indice;
using test::lie_la_page;

namespace {

QListWidgetItem* entree(QListWidget* liste, const QString& fichier)
{
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text().mid(45).compare(fichier, Qt::CaseInsensitive) == 0)
            return liste->item(i);
    return nullptr;
}

} // namespace

// First start: the teacher names the first class, gives it a password and pupils' codes,
// turns sound off, writes a new exercise in the editor and chooses it for the class. A pupil
// then picks a code and lands straight on that exercise; the results line reaches their file.
class TestParcoursReglages final : public QObject {
    Q_OBJECT
    QTemporaryDir m_temporaire;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("TMPDIR", m_temporaire.path().toLocal8Bit());
    }

    void from_a_new_class_to_a_pupils_result()
    {
        test::DeploiementTest d(true, true);
        test::ContexteTest t;
        t.dialogues.reponses = {Reponse::Oui}; // open the settings of the new class
        QString exercice;                      // the file the editor saved
        bool reglages = false;
        bool edite = false;
        test::quand_modal([&](QWidget* w) {
            reglages = true;
            QCOMPARE(w->objectName(), u"paramètres"_s);
            auto* nom = w->findChild<QLineEdit*>(u"Saisie_NomGroupe"_s);
            nom->selectAll();
            QTest::keyClicks(nom, u"CM1 de M. Roux"_s);
            QTest::mouseClick(controle(w, u"Coche_motPasse"_s), Qt::LeftButton);
            QTest::keyClicks(controle(w, u"saisie_motPasse"_s), u"Chat"_s);
            QTest::mouseClick(controle(w, u"Coche_MotPasseElève"_s), Qt::LeftButton);
            qobject_cast<QCheckBox*>(controle(w, u"Coche_son"_s))->click();

            test::quand_modal([&](QWidget* editeur) {
                edite = true;
                QCOMPARE(editeur->objectName(), u"Editeur"_s);
                exercice = t.g.reponse; // the new exercise's generated name
                qobject_cast<QLineEdit*>(controle(editeur, u"Saisie_titre"_s))
                    ->setText(u"Les fruits en anglais"_s);
                qobject_cast<QLineEdit*>(controle(editeur, indice("saisie_gauche", 0)))
                    ->setText(u"la pomme"_s);
                qobject_cast<QLineEdit*>(controle(editeur, indice("saisie_droite", 0)))
                    ->setText(u"apple"_s);
                qobject_cast<QLineEdit*>(controle(editeur, indice("saisie_gauche", 1)))
                    ->setText(u"la poire"_s);
                qobject_cast<QLineEdit*>(controle(editeur, indice("saisie_droite", 1)))
                    ->setText(u"pear"_s);
                // As the teacher does it: the File menu, Save, then Quit.
                auto* fichier = editeur->findChild<QMenu*>(u"Menu_Fichier"_s);
                emit fichier->aboutToShow();
                auto* enregistrer = editeur->findChild<QAction*>(u"Btn_Enregistrer"_s);
                QVERIFY(enregistrer->isEnabled());
                enregistrer->trigger();
                emit fichier->aboutToShow();
                t.dialogues.reponses = {Reponse::Oui}; // leave the editor (text 341)
                editeur->findChild<QAction*>(u"btn_Quitter"_s)->trigger();
            });
            QTest::mouseClick(controle(w, u"btn_nouveau"_s), Qt::LeftButton);
            QVERIFY(edite);

            // The new exercise is in the pool; it goes down into the class's list.
            auto* source = w->findChild<QListWidget*>(u"Liste_source"_s);
            QListWidgetItem* nouveau = entree(source, nom_fichier(exercice));
            QVERIFY(nouveau);
            QVERIFY(nouveau->text().startsWith(u"Les fruits en anglais "_s));
            source->clearSelection();
            nouveau->setSelected(true);
            QTest::mouseClick(controle(w, u"btn_ajouter"_s), Qt::LeftButton);
            auto* retenus = w->findChild<QListWidget*>(u"Liste_retenus"_s);
            QCOMPARE(retenus->count(), 1);
            QTest::mouseClick(controle(w, u"btn_ok"_s), Qt::LeftButton);
        });
        ChoixElv choix(t.ctx);
        QVERIFY(choix.demarre(d.programme()));
        QVERIFY(reglages);
        QVERIFY(QFileInfo(exercice).isFile());
        QCOMPARE(QFileInfo(exercice).absolutePath(), d.chemin(u"EXO"_s));

        // The sign-in screen shows the class under its new name and behind its password.
        QCOMPARE(choix.findChild<QComboBox*>(u"Liste_classes"_s)->itemText(0), u"CM1 de M. Roux"_s);
        QCOMPARE(t.g.mode_mot_de_passe, 2);
        QCOMPARE(t.g.mot_de_passe, u"Chat"_s);
        const QString liste = d.chemin(u"_bilan/EXO_00.LST"_s);
        QFile f(liste);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), "01\r\n" +
                                  *cp1252::encode(cadre_gauche(u"Les fruits en anglais"_s, 45) +
                                                  majuscules(nom_fichier(exercice))) +
                                  "\r\n");
        f.close();

        choix.show();
        QVERIFY(QTest::qWaitForWindowExposed(&choix));
        auto* lea = controle(&choix, u"btn_nom(0)"_s);
        QTest::mouseClick(lea, Qt::LeftButton);
        QCOMPARE(t.g.fichier_bilan, u"EXO_0000.DAT"_s);

        // Léa has no code yet: she chooses one, then the only exercise starts at once.
        t.dialogues.saisies = {u"abc"_s};
        bool joue = false;
        test::quand_modal([&](QWidget* fenetre) {
            auto* board = qobject_cast<Exercice*>(fenetre);
            QVERIFY(board);
            joue = true;
            QCOMPARE(t.g.reponse, exercice);
            board->findChild<QTimer*>(u"chrono"_s)->setInterval(INT_MAX);
            lie_la_page(board);
            QVERIFY(board->plateau().termine());
            qobject_cast<QPushButton*>(controle(board, u"btn_quitter"_s))->click();
        });
        QTest::mouseClick(lea, Qt::LeftButton);
        QVERIFY(joue);
        QCOMPARE(t.dialogues.demandes.size(), 1);
        QCOMPARE(t.dialogues.demandes[0].question, t.textes.libelle(161));

        QCOMPARE(d.lit(u"_bilan/EXO_0000.DAT"_s),
                 QByteArray("09-03-25|Les fruits en anglais                        |   2|   2|   "
                            "0|   0|   0|\r\n"));
        QFile roster(d.ecole() + u"/_groupes/GROUPE00.DAT"_s);
        QVERIFY(roster.open(QIODevice::ReadOnly));
        QCOMPARE(roster.read(18), QByteArray("L\xe9\x61            abc"));
        QVERIFY(t.son.joues.isEmpty()); // sound is off for this class
        // Printing is on: the exercise went to the print log under the class's name.
        QVERIFY(
            d.lit(u"_bilan/BILAN.RTF"_s).contains(" - CM1 de M. Roux - 09-03-25 - \\b L\xe9\x61"));
        QCOMPARE(t.dialogues.imprevus, 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestParcoursReglages)
#include "tst_parcours_reglages.moc"
