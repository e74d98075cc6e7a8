/*
 * Tests the modal input box through demande, which blocks until the box closes. Each test
 * therefore arms quand_modal first, so the typing and the closing key run once the box is on
 * screen. The tests cover trimming, Escape, the length limit, echo mode, refused characters, a
 * fresh box on each use, accessible names and placement.
 */
#include "ui/boite_saisie.h"
#include "support/accessibles.h"
#include "support/contexte_test.h"
#include "support/modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

class TestBoiteSaisie final : public QObject {
    Q_OBJECT
    test::ContexteTest t;

    // Types into the box once it is on screen, then presses a key.
    static void repond(const QString& frappe, Qt::Key touche)
    {
        test::quand_modal([frappe, touche](QWidget* w) {
            auto* saisie = w->findChild<QLineEdit*>(u"saisie_texte"_s);
            // The field must have keyboard focus as soon as the box opens, or the typed keys would
            // go elsewhere.
            QVERIFY(saisie->hasFocus());
            QTest::keyClicks(saisie, frappe);
            QTest::keyClick(saisie, touche);
        });
    }

private slots:
    void initTestCase() { t.charge_textes_demo(); }

    void enter_gives_the_trimmed_text()
    {
        BoiteSaisie b(t.textes, t.ecran);
        repond(u"  chat  "_s, Qt::Key_Return);
        // "  chat  " comes back as "chat" because the text is trimmed; true as third argument
        // gives password echo.
        QCOMPARE(b.demande(u"Mot de passe ?"_s, 20, true), u"chat"_s);
        QCOMPARE(b.findChild<QLabel*>(u"Etiqu_comment"_s)->text(), u"Mot de passe ?"_s);
        QCOMPARE(b.findChild<QLineEdit*>(u"saisie_texte"_s)->echoMode(), QLineEdit::Password);
    }

    void escape_cancels_even_when_typed()
    {
        BoiteSaisie b(t.textes, t.ecran);
        repond(u"chat"_s, Qt::Key_Escape);
        QCOMPARE(b.demande(u"?"_s, 20, true), QString());
    }

    void the_length_limit_and_the_shown_typing()
    {
        BoiteSaisie b(t.textes, t.ecran);
        repond(u"abcdef"_s, Qt::Key_Enter);
        // The limit of 3 stops the typing at "abc"; the keypad Enter closes the box like Return.
        QCOMPARE(b.demande(u"Code ?"_s, 3, false), u"abc"_s);
        QCOMPARE(b.findChild<QLineEdit*>(u"saisie_texte"_s)->echoMode(), QLineEdit::Normal);
    }

    void characters_the_files_cannot_hold_are_refused_at_the_keyboard()
    {
        BoiteSaisie b(t.textes, t.ecran);
        test::quand_modal([](QWidget* w) {
            auto* saisie = w->findChild<QLineEdit*>(u"saisie_texte"_s);
            for (const QString& c : {u"a"_s, u"→"_s, u"b"_s}) {
                // Key_unknown with a text reaches the field as typed text; the arrow is refused,
                // so only "a" and "b" land and "ab" comes back.
                QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
                QApplication::sendEvent(saisie, &e);
            }
            QTest::keyClick(saisie, Qt::Key_Return);
        });
        QCOMPARE(b.demande(u"?"_s, 20, false), u"ab"_s);
    }

    void each_use_starts_empty_with_its_captions()
    {
        BoiteSaisie b(t.textes, t.ecran);
        repond(u"un"_s, Qt::Key_Return);
        QCOMPARE(b.demande(u"?"_s, 20, false), u"un"_s);
        repond(u"deux"_s, Qt::Key_Return);
        QCOMPARE(b.demande(u"?"_s, 20, false), u"deux"_s);
        // Both captions come from entries 10 and 11 of the text table.
        QCOMPARE(b.findChild<QPushButton*>(u"btn_ok"_s)->text(), t.textes.libelle(10));
        QCOMPARE(b.findChild<QPushButton*>(u"btn_annuler"_s)->text(), t.textes.libelle(11));
        QVERIFY(!(b.windowFlags() & Qt::WindowCloseButtonHint));
    }

    void every_control_has_a_name_a_person_would_say()
    {
        BoiteSaisie b(t.textes, t.ecran);
        // Starts non-empty, so the check fails if the box never appears and the lambda never runs.
        QStringList muets{u"pas vu"_s};
        test::quand_modal([&muets](QWidget* w) {
            muets = test::noms_muets(*w);
            QTest::keyClick(w->findChild<QLineEdit*>(u"saisie_texte"_s), Qt::Key_Escape);
        });
        b.demande(u"Mot de passe ?"_s, 20, true);
        QVERIFY2(muets.isEmpty(), qPrintable(muets.join(u", ")));
    }

    void placed_a_little_above_the_middle()
    {
        BoiteSaisie b(t.textes, t.ecran); // 15360 x 11520 twips
        // x = (15360 − 4110) / 2 / 15 = 375 px; y = (11520 − 2490) / 2 × 0.85 / 15 = 255.85,
        // rounded to 256 px.
        QCOMPARE(b.pos(), QPoint(qRound((15360 - 4110) / 2.0 / 15),
                                 qRound((11520 - 2490) / 2.0 * 0.85 / 15)));
    }
};

QTEST_MAIN(TestBoiteSaisie)
#include "tst_boite_saisie.moc"
