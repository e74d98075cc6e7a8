/*
 * Checks that no caption is cut on the teacher's screens, once with French and once with English.
 * The screens are the editor and its dialogs, class settings, the class overview and the worksheet
 * window. The language is set by writing ressourc/VEK.INI before start-up reads it. Each window is
 * shown before measuring, so its layout has given controls their real sizes. texte_coupe then
 * compares each one-line text's width in the control's font with the room the control gives it.
 */
#include "editor/editeur.h"
#include "editor/enregistrer.h"
#include "editor/ouvre.h"
#include "exercise/fenetre_fiches.h"
#include "foundation/demarrage.h"
#include "results/classe_test.h"
#include "results/vue_ensemble.h"
#include "settings/parametres.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// The first one-line label or button of the window whose text is wider than the room it
// has, or "": a caption cut at its start or end reads as another word.
QString texte_coupe(const QWidget* fenetre)
{
    for (const QLabel* l : fenetre->findChildren<QLabel*>()) {
        // Wrapped or multi-line labels can break their text, so only single-line captions are
        // measured.
        if (l->text().isEmpty() || l->wordWrap() || l->text().contains(u'\n'))
            continue;
        const int besoin = l->fontMetrics().horizontalAdvance(l->text());
        // The room is the contents width less the margin on both sides and the indent; for
        // example, 100 − 2 × 2 − 0 = 96 px.
        const int place = l->contentsRect().width() - 2 * l->margin() - l->indent();
        if (besoin > place)
            return fenetre->objectName() + u'/' + l->objectName() + u" \""_s + l->text() +
                   u"\" "_s + QString::number(besoin) + u" > "_s + QString::number(place);
    }
    for (const QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        // A tool button that shows only its icon keeps its text for the tip.
        const auto* outil = qobject_cast<const QToolButton*>(b);
        if (b->text().isEmpty() || (outil && outil->toolButtonStyle() == Qt::ToolButtonIconOnly))
            continue;
        const int besoin = b->fontMetrics().horizontalAdvance(b->text());
        // A button's text is compared with the full width of the button.
        if (besoin > b->width())
            return fenetre->objectName() + u'/' + b->objectName() + u" \""_s + b->text() +
                   u"\" "_s + QString::number(besoin) + u" > "_s + QString::number(b->width());
    }
    return {};
}

} // namespace

// The teacher's screens in each language of the demo: every caption fits its place.
class TestTextesTiennent final : public QObject {
    Q_OBJECT

    static void langues()
    {
        QTest::addColumn<QByteArray>("reglage");
        QTest::addRow("French") << QByteArray("langue=fr\r\n");
        QTest::addRow("English") << QByteArray("langue=en\r\n");
    }

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void editor_and_its_dialogs_data() { langues(); }
    void editor_and_its_dialogs()
    {
        QFETCH(QByteArray, reglage);
        test::DeploiementTest d(true, true);
        // The language line goes in before demarre, which reads it.
        d.ecrit(u"ressourc/VEK.INI"_s, reglage);
        test::ContexteTest t;
        QVERIFY(demarre(t.g, t.textes, d.programme()) == EchecDemarrage::Aucun);
        const auto retour =
            qScopeGuard([courant = QDir::currentPath()] { QDir::setCurrent(courant); });
        Editeur editeur(t.ctx);
        editeur.show();
        QCOMPARE(texte_coupe(&editeur), QString());
        Ouvre ouvre(t.ctx);
        // Each dialog is shown before measuring, so its layout has sized the controls.
        ouvre.show();
        QCOMPARE(texte_coupe(&ouvre), QString());
        Enregistrer enregistrer(t.ctx);
        enregistrer.show();
        QCOMPARE(texte_coupe(&enregistrer), QString());
    }

    void class_settings_data() { langues(); }
    void class_settings()
    {
        QFETCH(QByteArray, reglage);
        test::DeploiementTest d(true, true);
        d.ecrit(u"ressourc/VEK.INI"_s, reglage);
        test::ContexteTest t;
        QVERIFY(demarre(t.g, t.textes, d.programme()) == EchecDemarrage::Aucun);
        // A class with a password and pupil codes shows every caption of the screen.
        QDir().mkpath(t.g.chemin_groupes);
        // The class "Classe" with a password and pupil codes, so every caption of the settings
        // screen appears.
        d.ecrit(u"../_groupes/GROUPE00.PAR"_s, "Classe\r\n5ZSf\r\n 1 \r\n");
        Parametres w(t.ctx);
        w.show();
        QCOMPARE(texte_coupe(&w), QString());
    }

    void class_overview_data() { langues(); }
    void class_overview()
    {
        QFETCH(QByteArray, reglage);
        test::ClasseTest c;
        c.d.ecrit(u"ressourc/VEK.INI"_s, reglage);
        test::ContexteTest t;
        c.demarre(t);
        t.g.nom_classe = u"CM1"_s;
        VueEnsemble w(t.ctx);
        w.show();
        QCOMPARE(texte_coupe(&w), QString());
        // The longest heading of the lines: a title of 45 characters and a long name.
        w.findChild<QTableView*>(u"grille_classe"_s)
            ->setCurrentIndex(w.findChild<QTableView*>(u"grille_classe"_s)->model()->index(0, 4));
        QCOMPARE(texte_coupe(&w), QString());
    }

    void worksheet_window_data() { langues(); }
    void worksheet_window()
    {
        QFETCH(QByteArray, reglage);
        test::DeploiementTest d(true, true);
        d.ecrit(u"ressourc/VEK.INI"_s, reglage);
        test::ContexteTest t;
        QVERIFY(demarre(t.g, t.textes, d.programme()) == EchecDemarrage::Aucun);
        FenetreFiches w(t.ctx, 999999, true);
        w.show();
        QCOMPARE(texte_coupe(&w), QString());
    }
};

QTEST_MAIN(TestTextesTiennent)
#include "tst_textes_tiennent.moc"
