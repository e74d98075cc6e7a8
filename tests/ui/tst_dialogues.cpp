#include "support/contexte_test.h"
#include "support/modal.h"
#include "ui/seams_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

// The program's message boxes, as a pupil at the keyboard meets them.
class TestDialogues final : public QObject {
    Q_OBJECT

private slots:
    // A question whose Yes loses something leaves a keyboard player's next Enter or Space
    // on No: No is its default button, and has the focus.
    void a_cautious_question_keeps_what_is_there_on_enter_or_space_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addRow("enter") << int(Qt::Key_Return);
        QTest::addRow("space") << int(Qt::Key_Space);
    }
    void a_cautious_question_keeps_what_is_there_on_enter_or_space()
    {
        QFETCH(int, touche);
        test::ContexteTest t;
        ui::DialoguesQt dialogues(t.textes, t.ecran);
        QString defaut;
        test::quand_modal([&](QWidget* w) {
            auto* boite = qobject_cast<QMessageBox*>(w);
            QVERIFY(boite);
            defaut = boite->defaultButton() ? boite->defaultButton()->text() : QString();
            QApplication::setActiveWindow(boite);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
            if (boite->isVisible())
                boite->done(QMessageBox::Yes);
        });
        QCOMPARE(dialogues.question_prudente(u"Quitter ?"_s, u"Vek"_s), Reponse::Non);
        QCOMPARE(defaut, QMessageBox(QMessageBox::Question, {}, {}, QMessageBox::No)
                             .button(QMessageBox::No)
                             ->text());
    }

    // Other questions keep the toolkit's default, Yes, as before.
    void other_questions_keep_yes_as_their_default()
    {
        test::ContexteTest t;
        ui::DialoguesQt dialogues(t.textes, t.ecran);
        test::quand_modal([](QWidget* w) {
            QApplication::setActiveWindow(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(dialogues.message(u"Ouvrir les réglages ?"_s, u"Vek"_s, Icone::Question,
                                   Boutons::OuiNon),
                 Reponse::Oui);
    }

    // The scripted seam of the tests sees the cautious question as a Yes/No message.
    void tests_see_a_cautious_question_as_a_yes_no_message()
    {
        test::ContexteTest t;
        t.dialogues.reponses = {Reponse::Oui};
        QCOMPARE(t.ctx.dialogues.question_prudente(u"Quitter ?"_s, u"Vek"_s), Reponse::Oui);
        QCOMPARE(t.dialogues.questions.size(), 1);
        QCOMPARE(t.dialogues.questions[0].boutons, Boutons::OuiNon);
        QCOMPARE(t.dialogues.questions[0].icone, Icone::Question);
    }
};

QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
