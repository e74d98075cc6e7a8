/*
 * Tests ClaviersSpeciaux on a bare panel holding a one-line box and a multi-line box. init builds
 * a fresh panel before each test and cleanup deletes it, so no test sees another's keyboards or
 * text. The panel sends caractere_choisi to whichever text box has the focus, through
 * est_boite_texte and remplace_selection. The tests therefore also show that clicking a character
 * button leaves the focus where it was.
 */
#include "editor/boites_texte.h"
#include "editor/claviers_speciaux.h"
#include "ui/etiquette_bouton.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

// The keyboards on a panel of their own, with two boxes to type in.
class TestClaviersSpeciaux final : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> m_support;
    // Children of m_support: they are deleted with it in cleanup and made again by init, so they
    // are valid only inside a test.
    QLineEdit* m_ligne = nullptr;
    QPlainTextEdit* m_aide = nullptr;
    ClaviersSpeciaux* m_claviers = nullptr;

    // One character per button index: the button's text when shown, "." when hidden, "!" when
    // button and frame disagree. Spanish alone reads ".áíñóú¡¿....", so index 0 belongs to German
    // and 8 to 11 to French.
    QString visibles() const
    {
        QString vus;
        for (int i = 0; i < ClaviersSpeciaux::nb_boutons; ++i) {
            // A button shown without its frame (or the reverse) shows as "!".
            if (m_claviers->cadre(i)->isVisible() != m_claviers->bouton(i)->isVisible())
                vus += u'!';
            else
                vus += m_claviers->bouton(i)->isVisible() ? m_claviers->bouton(i)->text() : u"."_s;
        }
        return vus;
    }

private slots:
    void init()
    {
        m_support = std::make_unique<QWidget>();
        m_support->resize(700, 450);
        m_ligne = new QLineEdit(m_support.get());
        m_aide = new QPlainTextEdit(m_support.get());
        m_aide->move(0, 40);
        m_claviers = new ClaviersSpeciaux(m_support.get());
        connect(m_claviers, &ClaviersSpeciaux::caractere_choisi, m_support.get(),
                [](const QString& c) {
                    // The focus is read when the signal arrives, so a button that took the focus
                    // would find no text box and insert nothing.
                    if (QWidget* f = QApplication::focusWidget(); est_boite_texte(f))
                        remplace_selection(f, c);
                });
        m_support->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_support.get()));
    }
    void cleanup() { m_support.reset(); }

    void keyboards_show_and_hide_their_own_buttons()
    {
        QCOMPARE(visibles(), u"............"_s);
        m_claviers->montre(ClaviersSpeciaux::Espagnol, true);
        QCOMPARE(visibles(), u".áíñóú¡¿...."_s);
        m_claviers->montre(ClaviersSpeciaux::Allemand, true);
        m_claviers->montre(ClaviersSpeciaux::Francais, true);
        QCOMPARE(visibles(), u"ßáíñóú¡¿æœ«»"_s);
        // Hiding one keyboard clears only its own places (1 to 7 here); German's place 0 and
        // French's 8 to 11 stay.
        m_claviers->montre(ClaviersSpeciaux::Espagnol, false);
        QCOMPARE(visibles(), u"ß.......æœ«»"_s);
        QCOMPARE(m_claviers->bouton(9)->objectName(), u"btn_car(9)"_s);
        QCOMPARE(m_claviers->cadre(9)->objectName(), u"cadre_car(9)"_s);
    }

    void a_click_inserts_at_the_caret_and_leaves_the_focus()
    {
        m_claviers->montre(ClaviersSpeciaux::Espagnol, true);
        m_ligne->setFocus();
        m_ligne->setText(u"nio"_s);
        // The caret sits after "n", so button 3 (ñ) goes between "n" and "io".
        m_ligne->setCursorPosition(1);
        QTest::mouseClick(m_claviers->bouton(3), Qt::LeftButton);
        QCOMPARE(m_ligne->text(), u"nñio"_s);
        QCOMPARE(QApplication::focusWidget(), m_ligne);
        // A selection is replaced; a double click (a click, then the double-click event)
        // inserts once.
        m_ligne->setSelection(2, 2);
        // The selection covers "io" (start 2, length 2); ¿ replaces it, and the extra double-click
        // event adds no second ¿.
        QTest::mouseClick(m_claviers->bouton(7), Qt::LeftButton);
        QTest::mouseDClick(m_claviers->bouton(7), Qt::LeftButton);
        QCOMPARE(m_ligne->text(), u"nñ¿"_s);

        m_aide->setFocus();
        m_aide->setPlainText(u"a\nb"_s);
        m_aide->moveCursor(QTextCursor::End);
        m_claviers->montre(ClaviersSpeciaux::Francais, true);
        // The multi-line box takes œ at its caret, after "b"; French is shown here on top of
        // Spanish.
        QTest::mouseClick(m_claviers->bouton(9), Qt::LeftButton);
        QCOMPARE(m_aide->toPlainText(), u"a\nbœ"_s);
    }

    void without_a_text_box_in_focus_nothing_happens()
    {
        m_claviers->montre(ClaviersSpeciaux::Allemand, true);
        m_ligne->clearFocus();
        m_aide->clearFocus();
        // Button 0 is German's ß; with no box in focus, the connected lambda has nowhere to write
        // it.
        QTest::mouseClick(m_claviers->bouton(0), Qt::LeftButton);
        QVERIFY(m_ligne->text().isEmpty());
        QVERIFY(m_aide->toPlainText().isEmpty());
    }
};

QTEST_MAIN(TestClaviersSpeciaux)
#include "tst_claviers_speciaux.moc"
