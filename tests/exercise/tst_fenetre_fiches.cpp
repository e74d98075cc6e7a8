/*
 * Drives the print-choice window and the printing flow for chosen exercises against fakes held in
 * a test context: a printer that records documents and reports a scripted outcome, a dialog
 * service that records questions, and a scripted random source. Each test arms a callback with
 * test::quand_modal that acts on the dialog widget it receives, then calls imprime_fiches and
 * inspects what was recorded. init clears those records before every test, so no count carries
 * over from another test.
 */
#include "exercise/fenetre_fiches.h"
#include "support/accessibles.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

// Registering IssueImpression as a metatype lets it serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(vek::IssueImpression)

namespace {

// Looks a control up by name under w and casts it to T with qobject_cast, which yields nullptr
// when the found object is not a T; T defaults to QWidget when only the widget itself is needed.
template <typename T = QWidget> T* c(QWidget* w, const QString& nom)
{
    return qobject_cast<T*>(test::controle(w, nom));
}

} // namespace

// What to print of the chosen exercises, and the printing that follows.
class TestFenetreFiches final : public QObject {
    Q_OBJECT
    test::DeploiementTest m_d{true, true};
    test::ContexteTest m_t;

    // Paths of the exercises shipped in the test deployment's EXO folder.
    QString exo(const QString& nom) const { return m_d.chemin(u"EXO/"_s + nom); }

private slots:
    void initTestCase() { m_t.charge_textes_demo(); }
    // Runs before every test function: puts QStandardPaths in test mode and resets the printer
    // outcome to Imprime, so a test that scripts a failure leaves no trace in the next one.
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_t.imprimante.documents.clear();
        m_t.imprimante.issues.clear();
        m_t.imprimante.issue = IssueImpression::Imprime;
        m_t.dialogues.questions.clear();
        m_t.dialogues.imprevus = 0;
    }

    void the_window_says_what_each_choice_is()
    {
        // With false as the third argument the help box is disabled below, while the next test
        // passes true and can tick it; 4711 comes back unchanged from melange().
        FenetreFiches f(m_t.ctx, 4711, false);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY2(test::noms_muets(f).isEmpty(), qPrintable(test::noms_muets(f).join(u", ")));
        QCOMPARE(f.windowTitle(), m_t.textes.libelle(760));
        QCOMPARE(c<QCheckBox>(&f, u"Coche_fiche"_s)->text(), m_t.textes.libelle(761));
        QCOMPARE(c<QCheckBox>(&f, u"Coche_corrige"_s)->text(), m_t.textes.libelle(762));
        QCOMPARE(c<QCheckBox>(&f, u"Coche_aide"_s)->text(), m_t.textes.libelle(763));
        QCOMPARE(QApplication::focusWidget(), c(&f, u"Coche_fiche"_s));
        // Sheets and keys by default; no help to print in an exercise without one.
        QVERIFY(f.fiche() && f.corrige());
        QVERIFY(!c(&f, u"Coche_aide"_s)->isEnabled());
        QVERIFY(!f.aide());
        QCOMPARE(f.melange(), 4711u);
    }

    void nothing_ticked_nothing_to_confirm()
    {
        FenetreFiches f(m_t.ctx, 4711, true);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* ok = c<QPushButton>(&f, u"btn_ok"_s);
        // Space on the focused sheet box unticks it, and OK stays enabled while the key box is
        // still ticked; it goes grey only once both are off.
        QTest::keyClick(c(&f, u"Coche_fiche"_s), Qt::Key_Space);
        QVERIFY(ok->isEnabled());
        c<QCheckBox>(&f, u"Coche_corrige"_s)->setChecked(false);
        QVERIFY(!ok->isEnabled());
        c<QCheckBox>(&f, u"Coche_corrige"_s)->setChecked(true);
        QVERIFY(ok->isEnabled());
        QVERIFY(!f.fiche() && f.corrige());
        c<QCheckBox>(&f, u"Coche_aide"_s)->setChecked(true);
        QVERIFY(f.aide());
    }

    void a_number_typed_prints_again_the_sheets_of_that_number()
    {
        bool vu = false;
        test::quand_modal([&](QWidget* w) {
            vu = true;
            auto* melange = c<QSpinBox>(w, u"saisie_melange"_s);
            QCOMPARE(melange->value(), 5500); // drawn through the random seam
            melange->setFocus();
            melange->selectAll();
            // selectAll makes the typed digits replace 5500 rather than add to it, and Return
            // accepts the dialog with 1234.
            QTest::keyClicks(melange, u"1234"_s);
            QTest::keyClick(w, Qt::Key_Return);
        });
        // The scripted draw of 0.5 is set before imprime_fiches runs, and the callback above
        // expects it to show as 5500.
        m_t.hasard.tirages = {0.5};
        imprime_fiches(m_t.ctx, {exo(u"ANIMAUX.VEK"_s)}, nullptr);
        QVERIFY(vu);
        // Two documents, sheets and keys by default, and both footers end with the typed number.
        QCOMPARE(m_t.imprimante.documents.size(), 2);
        for (const DocumentImprime& d : std::as_const(m_t.imprimante.documents))
            QVERIFY(d.pied.endsWith(m_t.textes.libelle(743) + u" 1234"_s));
        QCOMPARE(m_t.dialogues.imprevus, 0);
    }

    void an_unreadable_exercise_is_named_and_the_others_printed()
    {
        test::quand_modal([](QWidget* w) { QTest::mouseClick(c(w, u"btn_ok"_s), Qt::LeftButton); });
        m_t.dialogues.reponses = {Reponse::Ok};
        // ABSENT.VEK cannot be read, so one question names it by label 770 and its native path,
        // while MOTS.VEK still yields its two documents.
        imprime_fiches(m_t.ctx, {exo(u"ABSENT.VEK"_s), exo(u"MOTS.VEK"_s)}, nullptr);
        QCOMPARE(m_t.dialogues.questions.size(), 1);
        QVERIFY(m_t.dialogues.questions[0].texte.startsWith(m_t.textes.libelle(770)));
        QVERIFY(m_t.dialogues.questions[0].texte.endsWith(
            QDir::toNativeSeparators(exo(u"ABSENT.VEK"_s))));
        QCOMPARE(m_t.imprimante.documents.size(), 2);
    }

    void a_cancelled_or_refused_print_goes_no_further_data()
    {
        QTest::addColumn<IssueImpression>("issue");
        QTest::addColumn<int>("messages");
        // A cancel is silent; a refusal raises exactly one message, label 756.
        QTest::addRow("cancelled") << IssueImpression::Annule << 0;
        QTest::addRow("refused") << IssueImpression::Echec << 1;
    }
    void a_cancelled_or_refused_print_goes_no_further()
    {
        QFETCH(IssueImpression, issue);
        QFETCH(int, messages);
        test::quand_modal([](QWidget* w) { QTest::mouseClick(c(w, u"btn_ok"_s), Qt::LeftButton); });
        // The fake printer reports this scripted outcome, and the Ok reply answers the refusal
        // message when there is one.
        m_t.imprimante.issues = {issue};
        m_t.dialogues.reponses = {Reponse::Ok};
        imprime_fiches(m_t.ctx, {exo(u"ANIMAUX.VEK"_s)}, nullptr);
        // The sheets' dialog alone: the keys are not asked for after it.
        QCOMPARE(m_t.imprimante.documents.size(), 1);
        QCOMPARE(m_t.dialogues.questions.size(), messages);
        if (messages)
            QCOMPARE(m_t.dialogues.questions[0].texte, m_t.textes.libelle(756));
    }

    void escape_prints_nothing()
    {
        // Escape dismisses the choice window, so imprime_fiches hands nothing to the printer.
        test::quand_modal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        imprime_fiches(m_t.ctx, {exo(u"ANIMAUX.VEK"_s)}, nullptr);
        QVERIFY(m_t.imprimante.documents.isEmpty());
    }
};

// QTEST_MAIN supplies main with an application object, and the moc include is needed because this
// Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TestFenetreFiches)
#include "tst_fenetre_fiches.moc"
